/*
 * Data holders only: requests derive from IInboundData, replies from IReturnData, and the closing
 * macro of each pairs with its schema in OriginalRecords.cpp. Numbers start at 0, flags at false,
 * and strings and lists empty. Structs used as members or list elements come before the ones that
 * hold them, since a by-value member needs a complete type.
 */
#pragma once
// Original attendance records (the punches as recorded), their queries and counts, and their
// synchronisation from devices.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Date span, paging, sorting and person filters of record and report queries.
struct FilterCondition : IInboundData {
    std::string beginDate;
    std::string endDate;
    // In a fresh record 0 stands both for a key that did not come and for a 0 that was sent, so
    // code that divides by the page size has to handle 0.
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    int year = 0;
    std::string sortRole;
    bool descending = false;
    int datasource = 0;
    std::string personname;
    std::string jobnumber;
    PROTOCOL_INBOUND_RECORD(FilterCondition)
};

struct OriRecord : IInboundData {
    std::string departGuid;
    std::string personGuid;
    std::vector<std::string> vsPersonGuid;
    std::string department;
    // Named with an underscore because a request already has a name() method.
    std::string name_;
    std::string jobNumber;
    std::string startTime;
    std::string endTime;
    // Text even where it holds digits; convert it before any arithmetic or numeric comparison.
    std::string limit;  // text
    FilterCondition filterCondition;
    PROTOCOL_INBOUND_RECORD(OriRecord)
};

struct OriRecordStatusModify : IInboundData {
    std::string oriRecordGuid;
    std::string authentication;
    PROTOCOL_INBOUND_RECORD(OriRecordStatusModify)
};

struct OriRecordListRe : IReturnData {
    std::string oriRecordGuid;
    std::string personGuid;
    std::string jobNumber;
    std::string name;
    std::string department;
    std::string time;
    std::string authentication;
    std::string cardNumber;
    std::string checkPointGuid;
    std::string checkPointName;
    std::string authenticationType;
    std::string temperatureValue;
    int temperatureOver = 0;
    int temperatureunit = 0;
    std::string customName;
    PROTOCOL_RECORD(OriRecordListRe)
};

struct OriRecordResult : IReturnData {
    std::vector<OriRecordListRe> oriRecordListResult;
    PROTOCOL_RECORD(OriRecordResult)
};

// The integers here have to be filled by whoever builds the reply; none is derived from the rows,
// so a total left alone goes out as 0.
struct OriRecordResultData : IReturnData {
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    int isAll = 0;
    OriRecordResult oriRecordResult;
    PROTOCOL_RECORD(OriRecordResultData)
};

struct OriRecordCountResultData : IReturnData {
    int total = 0;
    PROTOCOL_RECORD(OriRecordCountResultData)
};

struct Device : IInboundData {
    std::string guid;
    PROTOCOL_INBOUND_RECORD(Device)
};

struct Synchronous : IInboundData {
    std::string msgGuid;
    int type = 0;
    std::string startTime;
    std::string endTime;
    std::vector<Device> deviceList;
    PROTOCOL_INBOUND_RECORD(Synchronous)
};

struct SynchronousResult : IReturnData {
    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int state = 0;
    int RecordCount = 0;
    PROTOCOL_RECORD(SynchronousResult)
};

struct SynchronousResultData : IReturnData {
    SynchronousResult synchronousResult;
    PROTOCOL_RECORD(SynchronousResultData)
};

struct Personnel : IInboundData {
    std::string id;
    std::string name_;
    std::string jobnumber;
    PROTOCOL_INBOUND_RECORD(Personnel)
};

}  // namespace protocol
