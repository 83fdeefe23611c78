#pragma once
// Automatic recharge tasks of canteen consumption and the persons they apply to.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RechargePerson : IInboundData {
    std::string TaskGuid;
    std::string PersonGuid;
    PROTOCOL_INBOUND_RECORD(RechargePerson)
};

struct RechargePersonResult : IReturnData {
    std::string TaskGuid;
    std::string PersonGuid;
    PROTOCOL_RECORD(RechargePersonResult)
};

// The amount travels as "RechargeMoneyoney"; amount and times are texts.
struct RechargeTask : IInboundData {
    std::string Guid;
    std::string Name;
    std::string RechargeTime;
    std::string RechargeMoneyoney;
    std::string RechargeTimes;
    int RechargeCycle = 0;
    int BalanceEmpty = 0;
    int TimesEmpty = 0;
    std::vector<protocol::RechargePerson> RechargePerson;
    PROTOCOL_INBOUND_RECORD(RechargeTask)
};

struct RechargeTaskResult : IReturnData {
    std::string Guid;
    std::string Name;
    std::string RechargeTime;
    std::string RechargeMoneyoney;
    std::string RechargeTimes;
    int RechargeCycle = 0;
    int BalanceEmpty = 0;
    int TimesEmpty = 0;
    std::vector<RechargePersonResult> RechargePerson;
    PROTOCOL_RECORD(RechargeTaskResult)
};

struct RechargeTaskResultList : IReturnData {
    std::vector<RechargeTaskResult> RechargeTask;
    PROTOCOL_RECORD(RechargeTaskResultList)
};

// A read appends to the list.
struct RechargeTaskDelete : IInboundData {
    std::vector<std::string> taskDeleteList;
    PROTOCOL_INBOUND_RECORD(RechargeTaskDelete)
};

// Records no key.
struct RechargeAddResult : IReturnData {
    std::string TaskGuid;
    PROTOCOL_RECORD(RechargeAddResult)
};

// A read appends to the list.
struct RechargeDeleteResult : IReturnData {
    std::vector<std::string> deleteErrorList;
    PROTOCOL_RECORD(RechargeDeleteResult)
};

}  // namespace protocol
