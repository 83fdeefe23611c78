/*
 * Maps the JSON keys of the palm capture, deletion and status documents to record members. The
 * capture documents nest PPData and PVData, whose tables belong to the palm records, so a key
 * change there shows up in these documents too. Deletion comes in several shapes that differ in
 * list key and element, and the status replies end in a list of wrapped statuses.
 */
#include "JSONStruct/DeviceBiometric/PalmCaptureRecords.h"

#include "JSONStruct/DeviceBiometric/SharedKeys.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PPCaptureTaskCond, "PPCaptureTaskCond") {
    return {key("PPID", &Self::PPID), key("filePathType", &Self::filePathType), key("timeout", &Self::timeout)};
}

PROTOCOL_INBOUND_SCHEMA(CapturePPAndPVDataProgress, "CapturePPAndPVDataProgress") {
    return {
        key("collectStatus", &Self::collectStatus),
        key("palmStatus", &Self::palmStatus),
        key("reason", &Self::reason),
        key("PPData", &Self::PPData),
        key("PVData", &Self::PVData),
        key("PPAndPVIsRepeat", &Self::PPAndPVIsRepeat),
    };
}

// The outcome key is collectionResult here but collectStatus in the progress document, so code
// that reads one cannot be reused for the other unchanged.
PROTOCOL_INBOUND_SCHEMA(PPAndPVCaptureData, "PPAndPVCaptureData") {
    return {
        key("collectionResult", &Self::collectionResult),
        key("reason", &Self::reason),
        key("PPData", &Self::PPData),
        key("PVData", &Self::PVData),
    };
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVDataType, "PPAndPVDataType") {
    return {key("@opt", &Self::opt)};
}

// Gives {"PPAndPVDataType":{"@opt":[...]}}, the options sitting one object deeper than the type
// key.
PROTOCOL_INBOUND_SCHEMA(CapturePPAndPVDataCap, "CapturePPAndPVDataCap") {
    return {key("PPAndPVDataType", &Self::PPAndPVDataType)};
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVInfoAndNo, "EmployeeNo") {
    return {key("employeeNo", &Self::employeeNo), key("PPAndPVIdList", &Self::PPAndPVIdList)};
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVInfoDelCond, "PPAndPVInfoDelCond") {
    return {key("EmployeeNoList", &Self::EmployeeNoList)};
}

// Shares the root name "EmployeeNo" with PPAndPVInfoAndNo, but its IDs are under PPID instead of
// PPAndPVIdList.
PROTOCOL_INBOUND_SCHEMA(PPAndPVInfoDelData, "EmployeeNo") {
    return {key("employeeNo", &Self::employeeNo), key("PPID", &Self::PPID)};
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVValue, "PPAndPVID") { return {key("value", &Self::value)}; }

// Uses the root and list key of PPAndPVInfoDelCond, but with elements of the form {"value": ...}.
PROTOCOL_INBOUND_SCHEMA(DelPPAndPVRecordReq, "PPAndPVInfoDelCond") {
    return {key("EmployeeNoList", &Self::EmployeeNoList)};
}

PROTOCOL_INBOUND_SCHEMA(DelPPAndPV, "PPAndPVID") { return {key("value", &Self::value)}; }

PROTOCOL_INBOUND_SCHEMA(PPAndPVEmployeeNo, "employeeNo") { return {key("employeeNo", &Self::employeeNo)}; }

// The list key begins with a small letter here, unlike EmployeeNoList in the other deletion
// documents.
PROTOCOL_INBOUND_SCHEMA(DeletePPAndPVInfo, "DeletePPAndPVInfo") {
    return {key("employeeNoList", &Self::employeeNoList)};
}

PROTOCOL_REPLY_SCHEMA(ReturnPPAndPVData) { return biometrickeys::deviceStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(PPAndPVStatus) { return biometrickeys::itemStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(PPAndPVStatusStr) { return {key("Status", &Self::Status)}; }

PROTOCOL_REPLY_SCHEMA(PPAttachData) { return {key("StatusList", &Self::StatusList)}; }

// Writes its keys out, where StatusResponseData uses a shared template; the nested part is called
// PPAttachData here, not AttachInfo.
PROTOCOL_REPLY_SCHEMA(PPStatusResponseData) {
    return {
        key("statusCode", &Self::statusCode),
        key("statusString", &Self::statusString),
        key("subStatusCode", &Self::subStatusCode),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
        key("id", &Self::id),
        key("PPAttachData", &Self::PPAttachData),
    };
}

}  // namespace protocol
