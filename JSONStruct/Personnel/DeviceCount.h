#pragma once
// What a device reports about its own stores: card, user, fingerprint, iris, voiceprint and palm
// template counts, and its face store. Each count record is found in the device's answer under its
// root key.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct CardInfoCount : IInboundData {
    int cardNumber = 0;
    PROTOCOL_INBOUND_RECORD(CardInfoCount)
};

struct UserInfoCount : IInboundData {
    int userNumber = 0;
    PROTOCOL_INBOUND_RECORD(UserInfoCount)
};

// The device answers its fingerprint count under "CardReaderCfg".
struct FingerPrintNumber : IInboundData {
    int fingerPrintNum = 0;
    PROTOCOL_INBOUND_RECORD(FingerPrintNumber)
};

struct IrisInfoCount : IInboundData {
    int IrisNumber = 0;
    PROTOCOL_INBOUND_RECORD(IrisInfoCount)
};

struct VoiceprintInfoCount : IInboundData {
    int VPNumber = 0;
    PROTOCOL_INBOUND_RECORD(VoiceprintInfoCount)
};

// Written as "PPAndPVNum" first, then "maxPPAndPVNum".
struct PPCount : IInboundData {
    int maxPPAndPVNum = 0;
    int PPAndPVNum = 0;
    PROTOCOL_INBOUND_RECORD(PPCount)
};

struct FDCapacity : IReturnData {
    int total = 0;
    int use = 0;
    int remain = 0;
    int maxRecordDataNumber = 0;
    int useRecordDataNumber = 0;
    int remainRecordDataNumber = 0;
    PROTOCOL_RECORD(FDCapacity)
};

// One face library of the device.
struct FDRecordData : IReturnData {
    std::string FDID;
    std::string faceLibType;
    std::string name;
    int recordDataNumber = 0;
    std::string libArmingType;
    std::string libAttribute;
    bool personnelFileEnabled = false;
    PROTOCOL_RECORD(FDRecordData)
};

// The device's face-store report, read from the root object of its answer. The first six members are
// the device's status block.
struct FaceStoreInfo : IReturnData {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    std::vector<FDRecordData> FDRecordDataInfo;
    int totalRecordDataNumber = 0;
    personnelcommon::FDCapacity FDCapacity;
    PROTOCOL_RECORD(FaceStoreInfo)
};

struct FengCountData : IReturnData {
    FaceStoreInfo FengCount;
    PROTOCOL_RECORD(FengCountData)
};

}  // namespace personnelcommon
}  // namespace protocol
