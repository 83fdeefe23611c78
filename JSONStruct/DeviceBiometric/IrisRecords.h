#pragma once
// Device iris documents: iris records, the irises of a person and of a capture, search, deletion and
// capture conditions, the eye-type capability and the status replies with their status lists.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Irisinfo : IInboundData {
    int id = 0;
    std::string irisPicData;
    std::string irisModelData;  // written only when not empty
    PROTOCOL_INBOUND_RECORD(Irisinfo)
};

struct IrisInfoSingleSearch : IInboundData {
    std::string employeeNo;
    int searchResultPosition = 0;
    PROTOCOL_INBOUND_RECORD(IrisInfoSingleSearch)
};

struct IrisDataForPerReturn : IInboundData {
    std::string employeeNo;
    std::string irisPicDataType;
    std::vector<Irisinfo> IrisData;
    PROTOCOL_INBOUND_RECORD(IrisDataForPerReturn)
};

struct CaptureIrisDataProgress : IInboundData {
    std::string captureProgress;
    std::string irisPicDataType;
    std::vector<Irisinfo> DataResult;
    PROTOCOL_INBOUND_RECORD(CaptureIrisDataProgress)
};

struct CaptureIrisData : IInboundData {
    std::string eyesType;
    PROTOCOL_INBOUND_RECORD(CaptureIrisData)
};

// The options offered, under "@opt" (read, recorded and written as spelled).
struct EyesType : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(EyesType)
};

struct CaptureIrisDataCap : IInboundData {
    EyesType eyesType;
    PROTOCOL_INBOUND_RECORD(CaptureIrisDataCap)
};

struct IrisInfoAndNo : IInboundData {
    std::string employeeNo;
    std::vector<int> irisIdList;
    PROTOCOL_INBOUND_RECORD(IrisInfoAndNo)
};

struct IrisInfoDelCond : IInboundData {
    std::vector<IrisInfoAndNo> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(IrisInfoDelCond)
};

struct IrisValue : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(IrisValue)
};

// Under the same root and list key as IrisInfoDelCond, with elements {"value": ...}.
struct DelIrisRecordReq : IInboundData {
    std::vector<IrisValue> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(DelIrisRecordReq)
};

struct DelIris : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(DelIris)
};

// A device status document whose status code is a text.
struct ReturnIrisData : IReturnData {
    std::string requestURL;
    std::string statusCode;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    PROTOCOL_RECORD(ReturnIrisData)
};

struct IrisInfoData : IReturnData {
    CaptureIrisDataProgress IrisInfo;
    PROTOCOL_RECORD(IrisInfoData)
};

struct IrisStatus : IReturnData {
    int index = 0;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    PROTOCOL_RECORD(IrisStatus)
};

struct IrisStatusStr : IReturnData {
    IrisStatus Status;
    PROTOCOL_RECORD(IrisStatusStr)
};

struct AttachInfo : IReturnData {
    std::vector<IrisStatusStr> StatusList;
    PROTOCOL_RECORD(AttachInfo)
};

struct StatusResponseData : IReturnData {
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    protocol::AttachInfo AttachInfo;
    PROTOCOL_RECORD(StatusResponseData)
};

}  // namespace protocol
