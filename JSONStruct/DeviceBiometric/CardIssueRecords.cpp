/*
 * Describes how local card issue, information files and station capabilities map to JSON. Most
 * tables pair one key with one member, and two kinds go further: the issue request writes its
 * payload according to its operation, and the clearing capabilities read attribute keys that start
 * with "@" but use the bare name elsewhere. The capability tables nest, from CardOperationsCap
 * through ClearDataCap down to the option lists.
 */
#include "JSONStruct/DeviceBiometric/CardIssueRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Exact, case-sensitive match. With operation "fingerprint" this is true and issuesFace is false,
// so FPIndex is written and facePic is not. For a text such as "Face" or an empty one both are
// false, and operation is written alone.
bool issuesFingerprint(const LocalIssueRequest& r) { return r.operation == "fingerprint"; }
bool issuesFace(const LocalIssueRequest& r) { return r.operation == "face"; }

// The option list of a capability attribute: read from "@opt", recorded and written as "opt".
template <class R>
std::vector<schema::Field> attributeOptions() {
    // R is spelled out because this helper serves several records and stands outside their schema
    // bodies, where Self would name the record. R must have a member called opt; its element type
    // may differ, text in SupportFunctionCap and bool in the check records.
    return {schema::Def<R>::key("opt", &R::opt).readAs("@opt").recordAs("opt")};
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(LocalIssueCfg, "localIssueCfg") {
    return {key("validFP", &Self::validFP), key("validFacePicture", &Self::validFacePicture)};
}

PROTOCOL_INBOUND_SCHEMA(LocalIssueRequest, "LocalIssueRequest") {
    return {
        key("operation", &Self::operation),
        key("FPIndex", &Self::FPIndex).writtenWhen(&issuesFingerprint),
        key("facePic", &Self::facePic).writtenWhen(&issuesFace),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardIssueStatus, "CardIssueStatus") {
    return {
        key("status", &Self::status),
        key("cardNo", &Self::cardNo),
        key("cardErrorCode", &Self::cardErrorCode),
        key("face", &Self::face),
        key("fingprint1", &Self::fingprint1),
        key("fingprint2", &Self::fingprint2),
        key("customData", &Self::customData),
    };
}

PROTOCOL_INBOUND_SCHEMA(LocalIssueRes, "LocalIssueRes") {
    // Here cardErrorCode is a text, whereas CardIssueStatus keeps an int under the same key.
    return {key("status", &Self::status), key("cardNo", &Self::cardNo), key("cardErrorCode", &Self::cardErrorCode)};
}

PROTOCOL_INBOUND_SCHEMA(InfoFileTemplateCond, "InfoFileTemplateCond") { return {key("dataType ", &Self::dataType)}; }

PROTOCOL_INBOUND_SCHEMA(UploadFailedDetails, "UploadFailedDetails") {
    return {key("description", &Self::description)};
}

PROTOCOL_INBOUND_SCHEMA(InfoFileProgress, "InfoFileProgress") { return {key("percent", &Self::percent)}; }

// The schema name is "ResponseStatus", without the prefix of the C++ type.
PROTOCOL_INBOUND_SCHEMA(USBResponseStatus, "ResponseStatus") {
    return {
        key("requestURL", &Self::requestURL),
        key("statusCode", &Self::statusCode),
        key("statusString", &Self::statusString),
        key("subStatusCode", &Self::subStatusCode),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
        key("tryTimes", &Self::tryTimes),
    };
}

PROTOCOL_INBOUND_SCHEMA(OfflineCaptureCap, "OfflineCaptureCap") {
    // Two of these keys say "isSuport" and two say "isSupport". The strings are the JSON names, so
    // making the spelling uniform would change which keys are used.
    return {
        key("isSuportDownloadOfflineCaptureInfoTemplate", &Self::isSuportDownloadOfflineCaptureInfoTemplate),
        key("isSuportUploadOfflineCaptureInfo", &Self::isSuportUploadOfflineCaptureInfo),
        key("isSupportDownloadCaptureData", &Self::isSupportDownloadCaptureData),
        key("isSupportDeleteAllData", &Self::isSupportDeleteAllData),
    };
}

// Shares its schema name with SupportFunctionCap, but this one uses plain "opt" throughout, so the
// two cannot stand in for one another.
PROTOCOL_INBOUND_SCHEMA(CardSupportFunction, "supportFunction") { return {key("opt", &Self::opt)}; }
PROTOCOL_INBOUND_SCHEMA(CardProtocol, "protocol") { return {key("opt", &Self::opt)}; }

PROTOCOL_INBOUND_SCHEMA(CardProto, "CardProto") {
    return {key("supportFunction", &Self::supportFunction), key("protocol", &Self::protocol)};
}

PROTOCOL_INBOUND_SCHEMA(SupportFunctionCap, "supportFunction") { return attributeOptions<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CheckAll, "checkAll") { return attributeOptions<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CheckFingerprint, "checkFingerprint") { return attributeOptions<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CheckFacePicture, "checkFacePicture") { return attributeOptions<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CheckCustom, "checkCustom") { return attributeOptions<Self>(); }

PROTOCOL_INBOUND_SCHEMA(Fingerprints, "fingerprints") {
    // Does by hand for three numbers what attributeOptions does for one list. The "@" belongs to
    // reading; the record name is given without it.
    return {
        key("size", &Self::size).readAs("@size").recordAs("size"),
        key("min", &Self::min).readAs("@min").recordAs("min"),
        key("max", &Self::max).readAs("@max").recordAs("max"),
    };
}

// The name "ClearData" is also that of the ClearData record, which carries the clearing choices;
// this type carries the options for them.
PROTOCOL_INBOUND_SCHEMA(ClearDataCap, "ClearData") {
    return {
        key("supportFunction", &Self::supportFunction),
        key("checkAll", &Self::checkAll),
        key("checkFingerprint", &Self::checkFingerprint),
        key("fingerprints", &Self::fingerprints),
        key("checkFacePicture", &Self::checkFacePicture),
        key("checkCustom", &Self::checkCustom),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardOperationsCap, "CardOperationsCap") { return {key("ClearData", &Self::ClearData)}; }

}  // namespace protocol
