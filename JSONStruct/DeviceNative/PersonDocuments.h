#pragma once
// A device's own person and card records: access-control persons with their door-right plan and
// validity, cards, consumption-device persons with their cards and faces, and the search results that
// collect them.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One door of a person's right plan with the plan template that applies to it.
struct Right : IInboundData {
    int doorNo = 0;
    std::string planTemplateNo;
    PROTOCOL_INBOUND_RECORD(Right)
};

// The period in which a person or card is valid, as the device's texts (root key "Valid").
struct ValidRange : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    std::string timeType;
    PROTOCOL_INBOUND_RECORD(ValidRange)
};

// One person as a device stores it (root key "UserInfo").
struct UserInfoCfg : IInboundData {
    std::string employeeNo;
    std::string name_;
    std::string userType;
    bool closeDelayEnabled = false;
    ValidRange valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> rightPlan;
    int maxOpenDoorTime = 0;
    int openDoorTime = 0;
    int roomNumber = 0;
    int floorNumber = 0;
    bool doubleLockRight = false;
    bool localUIRight = false;
    std::string userVerifyMode;
    bool checkUser = false;
    std::vector<int> floorNumbers;         // written only together with a non-empty callNumbers
    std::vector<std::string> callNumbers;  // written only when not empty
    bool hasFloorNumbers = false;          // set by each read that finds "floorNumbers"; never cleared
    bool hasCallNumbers = false;           // set by each read that finds "callNumbers"; never cleared
    std::string gender;
    PROTOCOL_INBOUND_RECORD(UserInfoCfg)
};

struct UserInfoSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<UserInfoCfg> userInfo;
    PROTOCOL_INBOUND_RECORD(UserInfoSearch)
};

// One card of a person as the card synchronisation returns it (root key "Card").
struct CardInfoCfg : IInboundData {
    std::string employeeNo;
    std::string cardNo;
    std::string cardType;
    std::string leaderCard;
    PROTOCOL_INBOUND_RECORD(CardInfoCfg)
};

struct CardInfoSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<CardInfoCfg> cardInfo;
    PROTOCOL_INBOUND_RECORD(CardInfoSearch)
};

// A card search: employee numbers and card-number ranges.
struct CommonCardInfoSearchCond : IInboundData {
    std::vector<EmployeeNo> employeeNoList;
    std::vector<CardNo> cardNoList;
    PROTOCOL_INBOUND_RECORD(CommonCardInfoSearchCond)
};

// One card with everything the device keeps for it.
struct AcsCardCfg : IInboundData {
    std::string cardNo;
    bool cardValid = false;
    int cardType = 0;
    bool leaderCard = false;
    int userType = 0;
    ValidRange valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> rightPlan;
    int maxOpenDoorTime = 0;
    int openDoorTime = 0;
    int roomNumber = 0;
    int floorNumber = 0;
    std::string name_;
    int employeeNo = 0;
    int departmentNo = 0;
    int schedulePlanNo = 0;
    int schedulePlanType = 0;
    bool checkUser = false;
    std::string simNum;
    PROTOCOL_INBOUND_RECORD(AcsCardCfg)
};

// One card of a consumption-device person (root key "CardInfo").
struct ConsumeCardInfo : IInboundData {
    std::string cardNo;
    std::string cardType;
    PROTOCOL_INBOUND_RECORD(ConsumeCardInfo)
};

// One face of a consumption-device person (root key "FaceInfo").
struct ConsumeFaceInfo : IInboundData {
    int fDID = 0;
    int faceID = 0;
    std::string modelData;
    std::string faceName;
    std::string facePicURL;
    std::string faceData;
    int facePicSize = 0;
    PROTOCOL_INBOUND_RECORD(ConsumeFaceInfo)
};

struct CardInfoList : IInboundData {
    std::vector<ConsumeCardInfo> cardInfo;
    PROTOCOL_INBOUND_RECORD(CardInfoList)
};

struct FaceInfoList : IInboundData {
    std::vector<ConsumeFaceInfo> faceInfo;
    PROTOCOL_INBOUND_RECORD(FaceInfoList)
};

struct UserInfoConsumeCfg : IInboundData {
    std::string employeeNo;
    std::string name_;
    std::string userType;
    ValidRange valid;
    std::string password;
    std::string doorRight;
    std::vector<Right> rightPlan;
    bool localUIRight = false;
    std::string userVerifyMode;
    ::protocol::CardInfoList cardInfoList;
    ::protocol::FaceInfoList faceInfoList;
    PROTOCOL_INBOUND_RECORD(UserInfoConsumeCfg)
};

struct UserInfoConsumeSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<UserInfoConsumeCfg> userInfo;
    PROTOCOL_INBOUND_RECORD(UserInfoConsumeSearch)
};

}  // namespace protocol
