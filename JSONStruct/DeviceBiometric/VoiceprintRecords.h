/*
 * Declares plain value records that a caller fills in, or reads from JSON, and passes on; their
 * keys are bound in the matching source file. Records derived from IInboundData use the inbound
 * macro, and those derived from IReturnData use the reply one. Nested records and lists are held
 * by value, so a record owns its whole document, and element types must be declared before the
 * records that contain them.
 */
#pragma once
// Device voiceprint documents: stored and collected voiceprints, the voiceprints of a person and their
// search, capture progress and capability, deletions, status replies with per-item statuses, and the
// audio and model files of a capture.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Element type of both VoiceprintDataForPerReturn and CaptureVoiceprintDataProgress, so a change
// to its keys alters both documents.
struct Voiceprintinfo : IInboundData {
    int id = 0;
    std::string voiceprintModelData;  // written only when not empty
    std::string voiceprintData;
    PROTOCOL_INBOUND_RECORD(Voiceprintinfo)
};

struct VPDataInfo : IInboundData {
    int id = 0;
    int type = 0;
    std::string vpData;
    PROTOCOL_INBOUND_RECORD(VPDataInfo)
};

struct VoiceprintInfoSingleSearch : IInboundData {
    std::string employeeNo;
    int searchResultPosition = 0;
    PROTOCOL_INBOUND_RECORD(VoiceprintInfoSingleSearch)
};

struct VoiceprintDataForPerReturn : IInboundData {
    std::string employeeNo;
    std::string voiceprintDataType;
    // Differs only in the case of its first letter from Voiceprintinfo::voiceprintData, which is
    // the text one level down; this one is the list.
    std::vector<Voiceprintinfo> VoiceprintData;
    PROTOCOL_INBOUND_RECORD(VoiceprintDataForPerReturn)
};

struct CaptureVoiceprintData : IInboundData {
    std::string eyesType;
    PROTOCOL_INBOUND_RECORD(CaptureVoiceprintData)
};

// Progress is a text in this record, whereas VPCaptureData carries an int percent, so the two
// cannot be exchanged without conversion.
struct CaptureVoiceprintDataProgress : IInboundData {
    std::string captureProgress;
    std::string voiceprintDataType;
    std::vector<Voiceprintinfo> DataResult;
    PROTOCOL_INBOUND_RECORD(CaptureVoiceprintDataProgress)
};

struct VoiceprintInfoData : IReturnData {
    CaptureVoiceprintDataProgress VoiceprintInfo;
    PROTOCOL_RECORD(VoiceprintInfoData)
};

// The options offered, under "@opt" (read, recorded and written as spelled).
struct VoiceType : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(VoiceType)
};

// The options sit two levels down, as in {"voiceType":{"@opt":["a","b"]}}.
struct CaptureVoiceprintDataCap : IInboundData {
    VoiceType voiceType;
    PROTOCOL_INBOUND_RECORD(CaptureVoiceprintDataCap)
};

struct VoiceprintInfoAndNo : IInboundData {
    std::string employeeNo;
    std::vector<int> voiceprintIdList;
    PROTOCOL_INBOUND_RECORD(VoiceprintInfoAndNo)
};

// Names the voiceprints by number for each person, for example
// {"EmployeeNoList":[{"employeeNo":"7","voiceprintIdList":[1,2]}]}.
struct VoiceprintInfoDelCond : IInboundData {
    std::vector<VoiceprintInfoAndNo> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(VoiceprintInfoDelCond)
};

struct VoiceprintValue : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(VoiceprintValue)
};

// Same root name and list key as VoiceprintInfoDelCond with a different element type, so the root
// name alone does not tell the two bodies apart.
struct DelVoiceprintRecordReq : IInboundData {
    std::vector<VoiceprintValue> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(DelVoiceprintRecordReq)
};

struct DelVoiceprint : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(DelVoiceprint)
};

struct VPEmployeeNo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(VPEmployeeNo)
};

// The list key starts with a lower-case letter here, unlike "EmployeeNoList" in the other two
// list-based deletion bodies, and its elements are objects holding one employeeNo.
struct DeleteVPInfo : IInboundData {
    std::vector<VPEmployeeNo> employeeNoList;
    PROTOCOL_INBOUND_RECORD(DeleteVPInfo)
};

// statusCode is a text in this reply but an int in VoiceprintStatus and VoiceStatusResponseData;
// code that compares status codes must allow for both forms.
struct ReturnVoiceprintData : IReturnData {
    std::string requestURL;
    std::string statusCode;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    PROTOCOL_RECORD(ReturnVoiceprintData)
};

struct VoiceprintStatus : IReturnData {
    int index = 0;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    PROTOCOL_RECORD(VoiceprintStatus)
};

// Adds one object level around a status, because the list items have the form {"Status":{...}} and
// do not carry the status keys directly.
struct VoiceprintStatusStr : IReturnData {
    VoiceprintStatus Status;
    PROTOCOL_RECORD(VoiceprintStatusStr)
};

struct AttachData : IReturnData {
    std::vector<VoiceprintStatusStr> StatusList;
    PROTOCOL_RECORD(AttachData)
};

// An item status is reached through AttachInfo.StatusList[i].Status. The outer statusCode and
// errorCode are separate from those of the items, so a caller has to look at both levels.
struct VoiceStatusResponseData : IReturnData {
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    // The type is qualified because other members in this family share their type's name, and the
    // qualification keeps lookup at namespace scope.
    protocol::AttachData AttachInfo;
    PROTOCOL_RECORD(VoiceStatusResponseData)
};

struct VPAudioFile : IInboundData {
    std::string filePathType;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(VPAudioFile)
};

struct VPModelData : IInboundData {
    std::string filePathType;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(VPModelData)
};

struct VPCaptureData : IInboundData {
    int percent = 0;
    std::string status;
    std::string statusException;
    // The member has the same name as its type. Without the protocol:: prefix the name would
    // change its meaning inside the class, which C++ does not allow.
    protocol::VPAudioFile VPAudioFile;
    protocol::VPModelData VPModelData;
    PROTOCOL_INBOUND_RECORD(VPCaptureData)
};

// Carries the same two file records as VPRightInfo, but their keys have no write condition here.
struct VPSearchData : IInboundData {
    int readerID = 0;
    protocol::VPAudioFile VPAudioFile;
    protocol::VPModelData VPModelData;
    PROTOCOL_INBOUND_RECORD(VPSearchData)
};

// The file records are written only when their "filePathType" is set.
struct VPRightInfo : IInboundData {
    std::string employeeNo;
    protocol::VPAudioFile VPAudioFile;
    protocol::VPModelData VPModelData;
    PROTOCOL_INBOUND_RECORD(VPRightInfo)
};

}  // namespace protocol
