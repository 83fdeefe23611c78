#pragma once
// The person and card capability documents of a device: card information, user information and the
// person-right records, with their search and deletion conditions.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- card information ----

// How many employee numbers one card condition may list, and the range of one (root key "EmployeeNoList").
struct EmployeeNoList : IInboundData {
    int maxSize = 0;
    EmployeeNoCapPer employeeNo;
    PROTOCOL_INBOUND_RECORD(EmployeeNoList)
};

struct CardNoList : IInboundData {
    int maxSize = 0;
    CardNo cardNo;
    PROTOCOL_INBOUND_RECORD(CardNoList)
};

struct CardInfoSearchCondCapPer : IInboundData {
    MaxResults maxResults;
    EmployeeNoList employeeNoList;
    CardNoList cardNoList;
    PROTOCOL_INBOUND_RECORD(CardInfoSearchCondCapPer)
};

struct CardInfoDelCondCapPer : IInboundData {
    EmployeeNoList employeeNoList;
    CardNoList cardNoList;
    PROTOCOL_INBOUND_RECORD(CardInfoDelCondCapPer)
};

// The card-information capability (root key "CardInfo").
struct CardInfoCapPer : IInboundData {
    SupportFunction supportFunction;
    CardInfoSearchCondCapPer cardInfoSearchCond;
    CardInfoDelCondCapPer cardInfoDelCond;
    CardNo cardNo;
    EmployeeNoCapPer employeeNo;
    CardTypeCapPer cardType;
    LeaderCardCapPer leaderCard;
    std::string checkCardNo;
    std::string checkEmployeeNo;
    std::string addCard;
    PROTOCOL_INBOUND_RECORD(CardInfoCapPer)
};

struct UserInfoDetail : IInboundData {
    Mode mode_;
    EmployeeNoList employeeNoList;
    PROTOCOL_INBOUND_RECORD(UserInfoDetail)
};

// ---- user information ----

struct EmployeeNoListCapPer : IInboundData {
    int maxSize = 0;
    EmployeeNoCapPer employeeNo;
    PROTOCOL_INBOUND_RECORD(EmployeeNoListCapPer)
};

struct UserInfoSearchCondCapPer : IInboundData {
    MaxResultsCapPer maxResults;
    EmployeeNoListCapPer employeeNoList;
    PROTOCOL_INBOUND_RECORD(UserInfoSearchCondCapPer)
};

struct UserInfoDelCondCapPer : IInboundData {
    EmployeeNoListCapPer employeeNoList;
    PROTOCOL_INBOUND_RECORD(UserInfoDelCondCapPer)
};

// The validity-period capability of a user record.
struct Valid : IInboundData {
    std::string enable;
    BeginTime beginTime;
    EndTime endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeType timeType;
    PROTOCOL_INBOUND_RECORD(Valid)
};

// The verify-only settings a device supports (root key "onlyVerify"); records no key.
struct OnlyVerify : IInboundData {
    std::vector<bool> opt;
    PROTOCOL_INBOUND_RECORD(OnlyVerify)
};

// The user-information capability (root key "UserInfo", shared with the person record).
struct UserInfoCapPer : IInboundData {
    SupportFunctionCapPer supportFunction;
    UserInfoSearchCondCapPer userInfoSearchCond;
    UserInfoDelCondCapPer userInfoDelCond;
    EmployeeNoCapPer employeeNo;
    NameCapPer name_;
    UserTypeCapPer userType;
    std::string closeDelayEnabled;
    ::protocol::Valid valid;
    std::string enable;
    BeginTimeCapPer beginTime;
    EndTimeCapPer endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeTypeCapPer timeType;
    UserVerifyModeCapPer userVerifyMode;
    int maxBelongGroup = 0;
    BelongGroupCapPer belongGroup;
    OnlyVerify onlyVerify;
    bool callNumbers = false;  // set whenever the key is present, whatever its value
    PROTOCOL_INBOUND_RECORD(UserInfoCapPer)
};

// ---- person rights ----

struct RightPlanCapPer : IInboundData {
    int maxSize = 0;
    DoorNoCapPer doorNo;
    int maxPlanTemplate = 0;
    PlanTemplateNoCapPer planTemplateNo;
    PROTOCOL_INBOUND_RECORD(RightPlanCapPer)
};

struct RightPlan : IInboundData {
    int maxSize = 0;
    DoorNoCap doorNo;
    int maxPlanTemplate = 0;
    PlanTemplateNo planTemplateNo;
    PROTOCOL_INBOUND_RECORD(RightPlan)
};

struct CardNoListCapPer : IInboundData {
    int maxSize = 0;
    CardNoCapPer cardNo;
    PROTOCOL_INBOUND_RECORD(CardNoListCapPer)
};

}  // namespace protocol
