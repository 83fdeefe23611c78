#pragma once
// A consumption terminal's person download: its answer per credential, the fingerprint, card and face
// packets, and the person document with validity, door rights and credentials.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- the terminal's answer ----

struct FPContentRes : IInboundData {
    int fingerID = 0;
    bool deleteFP = false;
    int FPErrorCode = 0;
    std::string FPErrorMsg;
    PROTOCOL_INBOUND_RECORD(FPContentRes)
};

struct DownloadFPData : IInboundData {
    bool deleteAllFP = false;
    int deleteErrorCode = 0;
    std::string deleteErrorMsg;
    std::vector<FPContentRes> List;
    PROTOCOL_INBOUND_RECORD(DownloadFPData)
};

struct CardContentRes : IInboundData {
    std::string cardNo;
    bool deleteCard = false;
    int cardErrorCode = 0;
    std::string cardErrorMsg;
    PROTOCOL_INBOUND_RECORD(CardContentRes)
};

struct DownloadCardData : IInboundData {
    bool deleteAllCard = false;
    int deleteErrorCode = 0;
    std::string deleteErrorMsg;
    std::vector<CardContentRes> List;
    PROTOCOL_INBOUND_RECORD(DownloadCardData)
};

struct FaceContentRes : IInboundData {
    std::string FDID;
    int faceID = 0;
    bool deleteFace = false;
    int faceErrorCode = 0;
    std::string faceErrorMsg;
    PROTOCOL_INBOUND_RECORD(FaceContentRes)
};

struct DownloadFaceData : IInboundData {
    bool deleteAllFace = false;
    int deleteErrorCode = 0;
    std::string deleteErrorMsg;
    std::vector<FaceContentRes> List;
    PROTOCOL_INBOUND_RECORD(DownloadFaceData)
};

// Read from under "DetailInfo"; "errorCode" 1 is a successful download.
struct PersonDownloadResponse : IInboundData {
    std::string employeeNo;
    int errorCode = 0;
    std::string errorMsg;
    bool deleteUser = false;
    int userErrorCode = 0;
    std::string userErrorMsg;
    DownloadFaceData FaceInfo;
    DownloadCardData CardInfo;
    DownloadFPData FPInfo;
    PROTOCOL_INBOUND_RECORD(PersonDownloadResponse)
};

// ---- credential packets ----

struct FPLeader : IInboundData {
    std::vector<int> leaderFP;
    PROTOCOL_INBOUND_RECORD(FPLeader)
};

// Built with "AccessControl" on its key filter: the leader is written only once a caller clears it.
struct FPPacket : IInboundData {
    int fingerID = 0;
    bool deleteFP = false;
    std::vector<int> enableCardReader;
    std::string fingerType;
    std::string fingerData;
    FPLeader AccessControl;
    FPPacket() { items = {"AccessControl"}; }
    PROTOCOL_INBOUND_RECORD(FPPacket)
};

struct FPDataPacket : IInboundData {
    bool deleteAllFP = false;
    std::vector<FPPacket> List;
    PROTOCOL_INBOUND_RECORD(FPDataPacket)
};

struct CardLeader : IInboundData {
    std::vector<int> leaderCard;
    PROTOCOL_INBOUND_RECORD(CardLeader)
};

// Built with "AccessControl" on its key filter (a key it does not have: it matters only in mode 1).
struct CardPacket : IInboundData {
    std::string cardNo;
    bool deleteCard = false;
    std::string cardType;
    CardPacket() { items = {"AccessControl"}; }
    PROTOCOL_INBOUND_RECORD(CardPacket)
};

struct CardDataPacket : IInboundData {
    bool deleteAllCard = false;
    std::vector<CardPacket> List;
    PROTOCOL_INBOUND_RECORD(CardDataPacket)
};

// Built with "modelData" on its key filter: the model is written only once a caller clears it.
struct FacePacket : IInboundData {
    std::string FDID;
    int faceID = 0;
    bool deleteFace = false;
    std::string modelData;
    std::string faceName;
    std::string facePicURL;
    FacePacket() { items = {"modelData"}; }
    PROTOCOL_INBOUND_RECORD(FacePacket)
};

struct FaceDataPacket : IInboundData {
    bool deleteAllFace = false;
    std::vector<FacePacket> List;
    PROTOCOL_INBOUND_RECORD(FaceDataPacket)
};

// ---- the person document ----

struct DoorAccessControl : IInboundData {
    std::vector<int> doorRight;
    bool closeDelayEnabled = false;
    std::vector<int> belongGroup;
    int maxOpenDoorTime = 0;
    int openDoorTime = 0;
    int roomNumber = 0;
    int floorNumber = 0;
    PROTOCOL_INBOUND_RECORD(DoorAccessControl)
};

struct PersonRight : IInboundData {
    int doorNo = 0;
    std::vector<int> planTemplateNo;
    PROTOCOL_INBOUND_RECORD(PersonRight)
};

struct PersonValid : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(PersonValid)
};

// "operationType" is written only when not empty.
struct ConsumUserInfoAndRight : IInboundData {
    std::string employeeNo;
    bool deleteUser = false;
    std::string name_;
    std::string userType;
    PersonValid Valid;
    std::string password;
    std::vector<PersonRight> RightPlan;
    bool localUIRight = false;
    std::string userVerifyMode;
    FaceDataPacket FaceInfo;
    CardDataPacket CardInfo;
    std::string operationType;
    PROTOCOL_INBOUND_RECORD(ConsumUserInfoAndRight)
};

struct UserInfoAndRightWithData : IInboundData {
    ConsumUserInfoAndRight UserInfoAndRight;
    std::string faceContent;
    int faceSize = 0;
    PROTOCOL_INBOUND_RECORD(UserInfoAndRightWithData)
};

struct FaceLib : IInboundData {
    std::string FDID;
    std::string faceLibType;
    std::string name_;
    std::string customInfo;
    PROTOCOL_INBOUND_RECORD(FaceLib)
};

}  // namespace protocol
