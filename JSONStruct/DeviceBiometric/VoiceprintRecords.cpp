/*
 * Binds the members of the voiceprint records to their JSON keys, one schema per record, so that
 * the same table serves reading and writing. Inbound schemas also give a root name, which can
 * differ from the type name; reply schemas give none. Key lists for status replies and file
 * records come from the shared templates in biometrickeys. Larger documents are built by nesting:
 * a key whose member is another record, or a vector of them, relies on that record's own schema.
 */
#include "JSONStruct/DeviceBiometric/VoiceprintRecords.h"

#include "JSONStruct/DeviceBiometric/SharedKeys.h"

namespace protocol {

namespace {

// Decides whether a VPRightInfo writes its audio file, by looking at filePathType alone. With
// filePathType "" and filePath "a.wav" the result is false, so the path is left out as well.
bool audioFileNamed(const VPRightInfo& r) { return !r.VPAudioFile.filePathType.empty(); }
bool modelDataNamed(const VPRightInfo& r) { return !r.VPModelData.filePathType.empty(); }

}  // namespace

// The root name here is "Voiceprint", not the type name. Leaving out an empty voiceprintModelData
// keeps a record without model data from sending that key with an empty text.
PROTOCOL_INBOUND_SCHEMA(Voiceprintinfo, "Voiceprint") {
    return {
        key("id", &Self::id),
        key("voiceprintModelData", &Self::voiceprintModelData).skipEmpty(),
        key("voiceprintData", &Self::voiceprintData),
    };
}

PROTOCOL_INBOUND_SCHEMA(VPDataInfo, "VPDataInfo") {
    return {key("id", &Self::id), key("type", &Self::type), key("vpData", &Self::vpData)};
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintInfoSingleSearch, "VoiceprintInfoSingleSearch") {
    return {key("employeeNo", &Self::employeeNo), key("searchResultPosition", &Self::searchResultPosition)};
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintDataForPerReturn, "VoiceprintInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("voiceprintDataType", &Self::voiceprintDataType),
        key("VoiceprintData", &Self::VoiceprintData),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureVoiceprintData, "CaptureVoiceprintData") { return {key("eyesType", &Self::eyesType)}; }

PROTOCOL_INBOUND_SCHEMA(CaptureVoiceprintDataProgress, "CaptureVoiceprintDataProgress") {
    return {
        key("captureProgress", &Self::captureProgress),
        key("voiceprintDataType", &Self::voiceprintDataType),
        key("DataResult", &Self::DataResult),
    };
}

// Puts the capture progress record under "VoiceprintInfo". VoiceprintDataForPerReturn uses the
// same word as its root name but has different keys.
PROTOCOL_REPLY_SCHEMA(VoiceprintInfoData) { return {key("VoiceprintInfo", &Self::VoiceprintInfo)}; }

PROTOCOL_INBOUND_SCHEMA(VoiceType, "voiceType") { return {key("@opt", &Self::opt)}; }

PROTOCOL_INBOUND_SCHEMA(CaptureVoiceprintDataCap, "CaptureVoiceprintDataCap") {
    return {key("voiceType", &Self::voiceType)};
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintInfoAndNo, "EmployeeNo") {
    return {key("employeeNo", &Self::employeeNo), key("voiceprintIdList", &Self::voiceprintIdList)};
}

// Shares its root name and list key with DelVoiceprintRecordReq, but the elements here pair an
// employeeNo with a voiceprintIdList.
PROTOCOL_INBOUND_SCHEMA(VoiceprintInfoDelCond, "VoiceprintInfoDelCond") {
    return {key("EmployeeNoList", &Self::EmployeeNoList)};
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintValue, "VoiceprintID") { return {key("value", &Self::value)}; }

// Elements are VoiceprintValue objects, so the body has the form
// {"EmployeeNoList":[{"value":"12"}]}, with no id list per person.
PROTOCOL_INBOUND_SCHEMA(DelVoiceprintRecordReq, "VoiceprintInfoDelCond") {
    return {key("EmployeeNoList", &Self::EmployeeNoList)};
}

PROTOCOL_INBOUND_SCHEMA(DelVoiceprint, "VoiceprintID") { return {key("value", &Self::value)}; }

PROTOCOL_INBOUND_SCHEMA(VPEmployeeNo, "employeeNo") { return {key("employeeNo", &Self::employeeNo)}; }

PROTOCOL_INBOUND_SCHEMA(DeleteVPInfo, "DeleteVPInfo") { return {key("employeeNoList", &Self::employeeNoList)}; }

// The shared template takes each key's type from the member, so statusCode stays a text here while
// itemStatus binds an int for VoiceprintStatus. A member missing from the record fails to compile.
PROTOCOL_REPLY_SCHEMA(ReturnVoiceprintData) { return biometrickeys::deviceStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(VoiceprintStatus) { return biometrickeys::itemStatus<Self>(); }

PROTOCOL_REPLY_SCHEMA(VoiceprintStatusStr) { return {key("Status", &Self::Status)}; }

PROTOCOL_REPLY_SCHEMA(AttachData) { return {key("StatusList", &Self::StatusList)}; }

PROTOCOL_REPLY_SCHEMA(VoiceStatusResponseData) { return biometrickeys::statusResponse<Self>(); }

PROTOCOL_INBOUND_SCHEMA(VPAudioFile, "VPAudioFile") { return biometrickeys::filePath<Self>(); }

PROTOCOL_INBOUND_SCHEMA(VPModelData, "VPModelData") { return biometrickeys::filePath<Self>(); }

PROTOCOL_INBOUND_SCHEMA(VPCaptureData, "VPCaptureData") {
    return {
        key("percent", &Self::percent),
        key("status", &Self::status),
        key("statusException", &Self::statusException),
        key("VPAudioFile", &Self::VPAudioFile),
        key("VPModelData", &Self::VPModelData),
    };
}

PROTOCOL_INBOUND_SCHEMA(VPSearchData, "VPSearchData") {
    return {
        key("readerID", &Self::readerID),
        key("VPAudioFile", &Self::VPAudioFile),
        key("VPModelData", &Self::VPModelData),
    };
}

// Both file keys are conditional on writing. With the audio filePathType set and the model one
// empty, the output holds "employeeNo" and "VPAudioFile" but no "VPModelData".
PROTOCOL_INBOUND_SCHEMA(VPRightInfo, "VPRightInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("VPAudioFile", &Self::VPAudioFile).writtenWhen(&audioFileNamed),
        key("VPModelData", &Self::VPModelData).writtenWhen(&modelDataNamed),
    };
}

}  // namespace protocol
