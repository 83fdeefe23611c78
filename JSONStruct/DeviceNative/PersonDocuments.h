#pragma once
// A device's person, card and consumption-device person records with their search results: the
// documents the device synchronisation reads.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Right : IInboundData {
    int doorNo = 0;
    std::string planTemplateNo;
    PROTOCOL_INBOUND_RECORD(Right)
};

struct ValidRange : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    std::string timeType;
    PROTOCOL_INBOUND_RECORD(ValidRange)
};

// The intercom number lists are written only with call numbers present (floors only when not empty);
// the has-flags tell whether a read ever found their keys.
struct UserInfoCfg : IInboundData {
    std::string employeeNo;
    std::string name_;  // key "name"
    std::string userType;
    bool closeDelayEnabled = false;
    ValidRange Valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    int maxOpenDoorTime = 0;
    int openDoorTime = 0;
    int roomNumber = 0;
    int floorNumber = 0;
    bool doubleLockRight = false;
    bool localUIRight = false;
    std::string userVerifyMode;
    bool checkUser = false;
    std::vector<int> floorNumbers;
    std::vector<std::string> callNumbers;
    bool hasFloorNumbers = false;  // no key
    bool hasCallNumbers = false;   // no key
    std::string gender;
    PROTOCOL_INBOUND_RECORD(UserInfoCfg)
};

struct UserInfoSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<UserInfoCfg> UserInfo;
    PROTOCOL_INBOUND_RECORD(UserInfoSearch)
};

struct CardInfoCfg : IInboundData {
    std::string employeeNo;
    std::string cardNo;
    std::string cardType;
    std::string leaderCard;
    PROTOCOL_INBOUND_RECORD(CardInfoCfg)
};

struct ConsumeCardInfo : IInboundData {
    std::string cardNo;
    std::string cardType;
    PROTOCOL_INBOUND_RECORD(ConsumeCardInfo)
};

struct ConsumeFaceInfo : IInboundData {
    int FDID = 0;
    int faceID = 0;
    std::string modelData;
    std::string faceName;
    std::string facePicURL;
    std::string faceData;
    int facePicSize = 0;
    PROTOCOL_INBOUND_RECORD(ConsumeFaceInfo)
};

struct CardInfoList : IInboundData {
    std::vector<ConsumeCardInfo> CardInfo;
    PROTOCOL_INBOUND_RECORD(CardInfoList)
};

struct FaceInfoList : IInboundData {
    std::vector<ConsumeFaceInfo> FaceInfo;
    PROTOCOL_INBOUND_RECORD(FaceInfoList)
};

struct UserInfoConsumeCfg : IInboundData {
    std::string employeeNo;
    std::string name_;  // key "name"
    std::string userType;
    ValidRange Valid;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    bool localUIRight = false;
    std::string userVerifyMode;
    protocol::CardInfoList CardInfoList;
    protocol::FaceInfoList FaceInfoList;
    PROTOCOL_INBOUND_RECORD(UserInfoConsumeCfg)
};

struct UserInfoConsumeSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<UserInfoConsumeCfg> UserInfo;
    PROTOCOL_INBOUND_RECORD(UserInfoConsumeSearch)
};

}  // namespace protocol
