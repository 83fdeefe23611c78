#pragma once
// Cards as devices hand them to card synchronisation, cards bound to persons, card deletion and search
// conditions, and card passwords.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct EffectiveTime : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    bool enableBeginTimeFlag = false;
    bool enableEndTimeFlag = false;
    int timeDurationNO = 0;
    PROTOCOL_INBOUND_RECORD(EffectiveTime)
};

struct CardRight : IInboundData {
    int doorNo = 0;
    std::string planTemplateNo;  // a text
    PROTOCOL_INBOUND_RECORD(CardRight)
};

// One card with its holder and rights.
struct CardConfigParam : IInboundData {
    std::string employeeNoText;  // no key: the decimal text of employeeNo, set by card synchronisation
    std::string cardNo;
    bool cardValid = false;
    int cardType = 0;
    int modifyParamType = 0;
    bool firstCard = false;
    int userType = 0;
    protocol::EffectiveTime EffectiveTime;
    std::vector<int> belongGroup;
    std::string password;
    std::vector<int> doorRight;
    std::vector<CardRight> cardRight;
    int maxSwipeTime = 0;
    int SwipedTime = 0;
    int roomNumber = 0;
    int floorNumber = 0;
    int employeeNo = 0;
    std::string userName;
    int departmentNo = 1;
    int shiftPlanNo = 1;
    int shiftPlanType = 2;
    std::string phoneNo;
    PROTOCOL_INBOUND_RECORD(CardConfigParam)
};

struct CardForPerson : IInboundData {
    std::string employeeNo;
    std::string cardNo;
    std::string cardType;    // a text here
    std::string leaderCard;  // written only when not empty
    bool checkCardNo = false;
    bool checkEmployeeNo = false;
    PROTOCOL_INBOUND_RECORD(CardForPerson)
};

struct DelCardNo : IInboundData {
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(DelCardNo)
};

struct CardDelCondForPerson : IInboundData {
    std::vector<DelCardNo> CardNoList;
    PROTOCOL_INBOUND_RECORD(CardDelCondForPerson)
};

struct CardSearchCond : IInboundData {
    int cardNum = 0;
    int checkCardNo = 0;  // a number here
    int localControllerID = 0;
    int lockID = 0;
    PROTOCOL_INBOUND_RECORD(CardSearchCond)
};

struct CardPasswdInfo : IInboundData {
    bool cardValid = false;
    std::string cardNo;
    std::string password;
    PROTOCOL_INBOUND_RECORD(CardPasswdInfo)
};

// The card passwords of one device; also sent as a body without a root key.
struct CardPasswdInfoList : IReturnData {
    std::string deviceGuid;
    std::vector<CardPasswdInfo> CardPasswdInfoList_;
    PROTOCOL_RECORD(CardPasswdInfoList)
};

}  // namespace protocol
