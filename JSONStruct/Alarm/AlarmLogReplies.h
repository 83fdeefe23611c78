#pragma once
// The alarm-log query's page of rows, and the details query of one row with its processing history,
// identity card and mobile-terminal records.
#include "JSONStruct/Alarm/AlarmLogRows.h"

namespace protocol {

struct AlarmLogData : IReturnData {
    Common common;
    AlarmHostLogList alarmHostLogList;
    AccessLogList accessLogList;
    UnlockingLogList unlockingLogList;
    PROTOCOL_RECORD(AlarmLogData)
};

struct AlarmLogResponse : IReturnData {
    int total = 0;
    int totalPages = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<AlarmLogData> alarmLogDataList;
    PROTOCOL_RECORD(AlarmLogResponse)
};

struct AlarmLogResponseData : IReturnData {
    std::string queryGuid;
    int responseState = 0;
    AlarmLogResponse alarmLogResponse;
    PROTOCOL_RECORD(AlarmLogResponseData)
};

struct AlarmLogResponseDataData : IReturnData {
    AlarmLogResponseData alarmLogResponseData;
    PROTOCOL_RECORD(AlarmLogResponseDataData)
};

struct AlarmLogDetailQueryCondition : IInboundData {
    std::string alarmLogGuid;
    std::string idCardGuid;  // not empty: the identity-card fields of the details are deciphered
    std::string occurTime;
    PROTOCOL_INBOUND_RECORD(AlarmLogDetailQueryCondition)
};

struct ProcessedLog : IReturnData {
    std::string time;
    std::string username;  // enciphered on the wire
    std::string processedInfo;
    PROTOCOL_RECORD(ProcessedLog)
};

// The identity card of an alarm-log row; "name", "idNum" and "address" are enciphered on the wire.
struct IdCardInfo : IReturnData {
    std::string name;
    std::string idNum;
    int sex = 0;
    std::string idCardUrl;
    std::string address;
    PROTOCOL_RECORD(IdCardInfo)
};

struct AlarmMEFLog : IReturnData {
    std::string GUID;
    std::string MEFTime;
    std::string IMSI;
    std::string IMEI;
    int BandIdx = -1;
    PROTOCOL_RECORD(AlarmMEFLog)
};

struct AlarmLogDetails : IReturnData {
    std::vector<ProcessedLog> processedLogList;
    IdCardInfo idCardInfo;
    std::vector<AlarmMEFLog> AlarmMEFLogList;
    PROTOCOL_RECORD(AlarmLogDetails)
};

struct AlarmLogDetailsData : IReturnData {
    AlarmLogDetails alarmLogDetails;
    PROTOCOL_RECORD(AlarmLogDetailsData)
};

}  // namespace protocol
