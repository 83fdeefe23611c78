/*
 * Declares plain records that carry an alarm query in and its result out. Receiving types derive
 * from IInboundData and returned ones from IReturnData, and each struct closes with the record
 * macro matching its base. A result nests three levels deep: the outer wrapper holds the result
 * record, which holds the list of log entries.
 */
#pragma once
// Vehicle alarm logs of the alarm centre: the query, its entries, and the alarm call-back record.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DataStatistics/StatisticsShared.h"

namespace protocol {

struct AlarmAdditionCallBack : IInboundData {
    int connectType = 0;
    int command = 0;
    std::string deviceGuid;
    std::string alarmInfo;
    int len = 0;
    PROTOCOL_INBOUND_RECORD(AlarmAdditionCallBack)
};

struct DSAlarmLogQueryData : IInboundData {
    std::string queryGuid;
    int isCancel = 0;
    int searchType = 0;
    int province = 0;
    std::string plateNumber;
    std::vector<ChannelCond> channelList;
    Time time;
    PROTOCOL_INBOUND_RECORD(DSAlarmLogQueryData)
};

struct DSAlarmLog : IReturnData {
    std::string pictureUrl;
    std::string time;
    std::string plateNumber;
    int vehicleType = 0;
    PROTOCOL_RECORD(DSAlarmLog)
};

struct DSAlarmLogResultData : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    std::vector<DSAlarmLog> DSAlarmLogList;
    PROTOCOL_RECORD(DSAlarmLogResultData)
};

struct DSAlarmLogResultDataData : IReturnData {
    // The type is written with protocol:: because the member has the same name. Inside the struct
    // the plain name would stand for both type and member, which the language does not allow.
    protocol::DSAlarmLogResultData DSAlarmLogResultData;
    PROTOCOL_RECORD(DSAlarmLogResultDataData)
};

}  // namespace protocol
