#pragma once
// Recharges of persons' consumption accounts with one result each, and the consumption check.
// Money amounts and balances travel as texts, counts as numbers.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// Written as "guid", "employeeNo", "amount", "chargeType", "times", "index", "online".
struct Charge : IInboundData {
    int index = 0;
    std::string guid;
    std::string employeeNo;
    std::string amount;
    int times = 0;
    int chargeType = 0;
    bool online = false;
    PROTOCOL_INBOUND_RECORD(Charge)
};

struct ChargeParam : IInboundData {
    std::vector<Charge> chargeList;
    PROTOCOL_INBOUND_RECORD(ChargeParam)
};

// Written as "guid", "name", "no", "code", "index", "SpareAmount", "remainingTimes".
struct ChargeResult : IReturnData {
    int index = 0;
    std::string guid;
    std::string name;
    std::string no;
    std::string SpareAmount;
    int remainingTimes = 0;
    int code = 0;  // a plain number
    PROTOCOL_RECORD(ChargeResult)
};

struct ChargeResponsed : IReturnData {
    std::vector<ChargeResult> chargeResultList;
    PROTOCOL_RECORD(ChargeResponsed)
};

struct ChargeResponsedData : IReturnData {
    ChargeResponsed chargeResponsed;
    PROTOCOL_RECORD(ChargeResponsedData)
};

struct ConsumptionCheck : IInboundData {
    std::string employeeNo;
    std::string consumptionAmount;
    int consumptionTimes = 0;
    int checkType = 0;
    std::string mode_;
    PROTOCOL_INBOUND_RECORD(ConsumptionCheck)
};

struct ConsumptionCheckResponse : IReturnData {
    bool isCheck = false;
    std::string result;
    std::string balance = "0";
    int remainingTimes = 0;
    PROTOCOL_RECORD(ConsumptionCheckResponse)
};

struct ConsumptionCheckResponseData : IReturnData {
    ConsumptionCheckResponse consumptionCheckResponse;
    PROTOCOL_RECORD(ConsumptionCheckResponseData)
};

}  // namespace personnelcommon
}  // namespace protocol
