#pragma once
// A card holder's fingerprint and face records, fingerprint search results, credential clearing and
// the multi-card authentication settings.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FingerCfg : IInboundData {
    std::string cardNo;
    int fingerPrintId = 0;
    int fingerType = 0;
    std::string fingerData;
    std::string employeeNo;
    std::string leaderFP;
    std::string enableCardReader;
    bool readerRecognition = false;
    PROTOCOL_INBOUND_RECORD(FingerCfg)
};

// Root key "FingerPrintCfg".
struct FingerPrintConfig : IInboundData {
    FingerCfg fingerCfg;
    PROTOCOL_INBOUND_RECORD(FingerPrintConfig)
};

// One page of a fingerprint search (root key "FingerPrintInfo"); the list key is not recorded.
struct FingerPrintSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<FingerCfg> fingerPrintList;
    PROTOCOL_INBOUND_RECORD(FingerPrintSearch)
};

struct FaceParamDVR : IInboundData {
    std::string cardNo;
    int faceId = 0;
    int faceDataType = 0;
    std::string faceData;
    PROTOCOL_INBOUND_RECORD(FaceParamDVR)
};

struct FaceParamConfig : IInboundData {
    FaceParamDVR faceParamDVR;
    PROTOCOL_INBOUND_RECORD(FaceParamConfig)
};

struct ClearCredInfo : IInboundData {
    std::string cardReaderNo;
    PROTOCOL_INBOUND_RECORD(ClearCredInfo)
};

// An authentication group with its name and validity period (root key "GroupCfg", shared with
// AuthGroupCfg).
struct MultiAuthGroupCfg : IInboundData {
    bool enable = false;
    ValidPeriodCfg validPeriodCfg;
    std::string groupName;
    PROTOCOL_INBOUND_RECORD(MultiAuthGroupCfg)
};

struct MultiCardCfg : IInboundData {
    bool enable = false;
    int swipeIntervalTimeout = 0;
    std::vector<AuthGroupCfg> groupCfgList;
    PROTOCOL_INBOUND_RECORD(MultiCardCfg)
};

}  // namespace protocol
