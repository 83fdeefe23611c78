/*
 * Declares the value records for capturing and deleting palm data and for the replies. It builds
 * on the palm records because PPData and PVData are held by value, which needs their full
 * definitions. Requests, progress and results derive from IInboundData, while the status replies
 * derive from IReturnData and nest from the response down to the single status.
 */
#pragma once
// Device palm capture, deletion and status documents.
#include "JSONStruct/DeviceBiometric/PalmRecords.h"

namespace protocol {

struct PPCaptureTaskCond : IInboundData {
    int PPID = 0;
    std::string filePathType;
    int timeout = 0;
    PROTOCOL_INBOUND_RECORD(PPCaptureTaskCond)
};

// Carries print and vein data in each progress record, so both parts exist with empty texts even
// before anything has been captured.
struct CapturePPAndPVDataProgress : IInboundData {
    std::string collectStatus;
    std::string palmStatus;
    std::string reason;
    protocol::PPData PPData;
    protocol::PVData PVData;
    // False is the default too, so it does not by itself show that a repeat check took place.
    bool PPAndPVIsRepeat = false;
    PROTOCOL_INBOUND_RECORD(CapturePPAndPVDataProgress)
};

struct PPAndPVCaptureData : IInboundData {
    std::string collectionResult;
    std::string reason;
    protocol::PPData PPData;
    protocol::PVData PVData;
    PROTOCOL_INBOUND_RECORD(PPAndPVCaptureData)
};

// The palm data types offered, under "@opt" (read, recorded and written as spelled).
struct PPAndPVDataType : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(PPAndPVDataType)
};

struct CapturePPAndPVDataCap : IInboundData {
    protocol::PPAndPVDataType PPAndPVDataType;
    PROTOCOL_INBOUND_RECORD(CapturePPAndPVDataCap)
};

struct PPAndPVInfoAndNo : IInboundData {
    std::string employeeNo;
    std::vector<int> PPAndPVIdList;
    PROTOCOL_INBOUND_RECORD(PPAndPVInfoAndNo)
};

struct PPAndPVInfoDelCond : IInboundData {
    std::vector<PPAndPVInfoAndNo> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(PPAndPVInfoDelCond)
};

struct PPAndPVInfoDelData : IInboundData {
    std::string employeeNo;
    // A list despite the singular name; in PPCaptureTaskCond the same name is a single number.
    std::vector<int> PPID;
    PROTOCOL_INBOUND_RECORD(PPAndPVInfoDelData)
};

struct PPAndPVValue : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(PPAndPVValue)
};

struct DelPPAndPVRecordReq : IInboundData {
    // The elements hold a bare value, not an employee number with IDs, in spite of the list's
    // name.
    std::vector<PPAndPVValue> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(DelPPAndPVRecordReq)
};

struct DelPPAndPV : IInboundData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(DelPPAndPV)
};

struct PPAndPVEmployeeNo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(PPAndPVEmployeeNo)
};

struct DeletePPAndPVInfo : IInboundData {
    std::vector<PPAndPVEmployeeNo> employeeNoList;
    PROTOCOL_INBOUND_RECORD(DeletePPAndPVInfo)
};

struct ReturnPPAndPVData : IReturnData {
    std::string requestURL;
    // A text here, while PPAndPVStatus and PPStatusResponseData have a number under this name, so
    // code that compares status codes has to treat them differently.
    std::string statusCode;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    PROTOCOL_RECORD(ReturnPPAndPVData)
};

struct PPAndPVStatus : IReturnData {
    int index = 0;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    PROTOCOL_RECORD(PPAndPVStatus)
};

// Exists to give each list element its enclosing Status object.
struct PPAndPVStatusStr : IReturnData {
    PPAndPVStatus Status;
    PROTOCOL_RECORD(PPAndPVStatusStr)
};

struct PPAttachData : IReturnData {
    // One entry per item; an empty list is what a reply without item statuses leaves here.
    std::vector<PPAndPVStatusStr> StatusList;
    PROTOCOL_RECORD(PPAttachData)
};

// Holds an overall status and, through PPAttachData, separate ones for the items, so the overall
// code alone does not give the result of each item.
struct PPStatusResponseData : IReturnData {
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int id = 0;
    protocol::PPAttachData PPAttachData;
    PROTOCOL_RECORD(PPStatusResponseData)
};

}  // namespace protocol
