/*
 * Maps the JSON keys of the iris documents to record members, one table per record. Inbound tables
 * also give a root name, which need not match the struct name, while reply tables give none. A
 * nested record or list takes one key in its holder and brings its own table, so a change to the
 * Irisinfo keys reaches both documents that list irises.
 */
#include "JSONStruct/DeviceBiometric/IrisRecords.h"

#include "JSONStruct/DeviceBiometric/SharedKeys.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Irisinfo, "Iris") {
    return {
        key("id", &Self::id),
        key("irisModelData", &Self::irisModelData).skipEmpty(),
        key("irisPicData", &Self::irisPicData),
    };
}

PROTOCOL_INBOUND_SCHEMA(IrisInfoSingleSearch, "IrisInfoSingleSearch") {
    return {key("employeeNo", &Self::employeeNo), key("searchResultPosition", &Self::searchResultPosition)};
}

PROTOCOL_INBOUND_SCHEMA(IrisDataForPerReturn, "IrisInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("irisPicDataType", &Self::irisPicDataType),
        key("IrisData", &Self::IrisData),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureIrisDataProgress, "CaptureIrisDataProgress") {
    return {
        key("captureProgress", &Self::captureProgress),
        key("irisPicDataType", &Self::irisPicDataType),
        key("DataResult", &Self::DataResult),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureIrisData, "CaptureIrisData") { return {key("eyesType", &Self::eyesType)}; }

PROTOCOL_INBOUND_SCHEMA(EyesType, "eyesType") { return {key("@opt", &Self::opt)}; }

// Here eyesType is a nested record, giving {"eyesType":{"@opt":[...]}}, while CaptureIrisData has
// a plain text under the same key.
PROTOCOL_INBOUND_SCHEMA(CaptureIrisDataCap, "CaptureIrisDataCap") { return {key("eyesType", &Self::eyesType)}; }

PROTOCOL_INBOUND_SCHEMA(IrisInfoAndNo, "EmployeeNo") {
    return {key("employeeNo", &Self::employeeNo), key("irisIdList", &Self::irisIdList)};
}

PROTOCOL_INBOUND_SCHEMA(IrisInfoDelCond, "IrisInfoDelCond") { return {key("EmployeeNoList", &Self::EmployeeNoList)}; }

PROTOCOL_INBOUND_SCHEMA(IrisValue, "IrisID") { return {key("value", &Self::value)}; }

// The root name does not tell this document from IrisInfoDelCond; only the shape of the list
// elements does.
PROTOCOL_INBOUND_SCHEMA(DelIrisRecordReq, "IrisInfoDelCond") { return {key("EmployeeNoList", &Self::EmployeeNoList)}; }

PROTOCOL_INBOUND_SCHEMA(DelIris, "IrisID") { return {key("value", &Self::value)}; }

// The keys come from a template that gets nothing but the record type, so the member names it uses
// must stay the same in this record.
PROTOCOL_REPLY_SCHEMA(ReturnIrisData) { return biometrickeys::deviceStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(IrisInfoData) { return {key("IrisInfo", &Self::IrisInfo)}; }

PROTOCOL_REPLY_SCHEMA(IrisStatus) { return biometrickeys::itemStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(IrisStatusStr) { return {key("Status", &Self::Status)}; }

// Each element wraps its status in a further object: {"StatusList":[{"Status":{...}}]}.
PROTOCOL_REPLY_SCHEMA(AttachInfo) { return {key("StatusList", &Self::StatusList)}; }

PROTOCOL_REPLY_SCHEMA(StatusResponseData) { return biometrickeys::statusResponse<Self>(); }

}  // namespace protocol
