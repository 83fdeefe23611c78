#pragma once
// Attendance handling: entries per person and date, their adding, listing, paging and the month
// detail.
#include "JSONStruct/Attendance/OriginalRecords.h"
#include "JSONStruct/Attendance/Statistics.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct HandleDataInbound : IInboundData {
    std::string handleRecordID;
    std::string personnelID;
    std::string handleType;
    std::string date;
    std::string supplementType;
    std::string handleTime;
    std::string mainTypeID;
    std::string subTypeID;
    std::string beginTime;
    std::string endTime;
    std::string desc;
    PROTOCOL_INBOUND_RECORD(HandleDataInbound)
};

// As returned: the person's code, name and organisation are written before the person's ID.
struct HandleData : IReturnData {
    std::string handleRecordID;
    std::string personnelCode;
    std::string personnelName;
    std::string orgName;
    std::string personnelID;
    std::string handleType;
    std::string date;
    std::string supplementType;
    std::string handleTime;
    std::string mainTypeID;
    std::string subTypeID;
    std::string beginTime;
    std::string endTime;
    std::string desc;
    PROTOCOL_RECORD(HandleData)
};

struct AddHandleInfos : IInboundData {
    std::vector<HandleDataInbound> detailDatas;
    PROTOCOL_INBOUND_RECORD(AddHandleInfos)
};

// Read from the reply's own object, written under "addHandleResult": reading what it writes gives no IDs.
struct AddHandleResult : IReturnData {
    std::vector<std::string> handleRecordIDList;
    PROTOCOL_RECORD(AddHandleResult)
};

struct DeleteHandleInfos : IInboundData {
    std::vector<std::string> handleRecordIDList;
    PROTOCOL_INBOUND_RECORD(DeleteHandleInfos)
};

struct GetHandleCondition : IInboundData {
    std::string personnelID;
    std::string handleType;
    std::string startDate;
    std::string endDate;
    PROTOCOL_INBOUND_RECORD(GetHandleCondition)
};

struct HandleInfos : IReturnData {
    std::vector<HandleData> detailDatas;
    PROTOCOL_RECORD(HandleInfos)
};

struct DetailDate : IInboundData {
    int year = 0;
    int month = 0;
    PROTOCOL_INBOUND_RECORD(DetailDate)
};

// Its root key begins with a blank.
struct DetailCondition : IInboundData {
    std::string departmentID;
    std::string personelID;
    DetailDate date;
    int type = 0;
    FilterCondition filterCondition;
    PROTOCOL_INBOUND_RECORD(DetailCondition)
};

// One page, under "detail"; without it a read changes nothing.
struct HandleDetail : IReturnData {
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<HandleData> detailDatas;
    PROTOCOL_RECORD(HandleDetail)
};

struct MonthCondition : IInboundData {
    std::string personelID;
    int year = 0;
    int month = 0;
    int type = 0;
    int startYear = 0;
    int startMonth = 0;
    int startDay = 0;
    int endYear = 0;
    int endMonth = 0;
    int endDay = 0;
    PROTOCOL_INBOUND_RECORD(MonthCondition)
};

// The month under "monthDetail"; every read empties the weekend days, the other lists only with the wrapper.
struct MonthDetail : IReturnData {
    std::vector<int> weekenddays;
    std::vector<int> holidays;
    std::vector<HandleData> detailDatas;
    std::vector<StatisticsRepor> calcSummary;
    PROTOCOL_RECORD(MonthDetail)
};

struct CalcDateData : IReturnData {
    std::string date;
    std::string startStatus;  // the peer's key ends in a blank
    std::string endStatus;
    PROTOCOL_RECORD(CalcDateData)
};

}  // namespace protocol
