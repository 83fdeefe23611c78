#pragma once
// Synchronisation of persons' face models with one device for a face-model version, and its
// per-person results.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct SyncFaceModeInfo : IInboundData {
    std::string personGuid;
    std::string employNo;
    PROTOCOL_INBOUND_RECORD(SyncFaceModeInfo)
};

// Written as "modelVersion", "deviceGuid", "serialNo", "syncFaceModeInfoList".
struct SyncFaceModelData : IInboundData {
    std::string modelVersion;
    std::string serialNo;
    std::string deviceGuid;
    std::vector<SyncFaceModeInfo> syncFaceModeInfoList;
    PROTOCOL_INBOUND_RECORD(SyncFaceModelData)
};

struct SyncFaceModelResult : IReturnData {
    std::string personGuid;
    std::string code;  // kept as text
    PROTOCOL_RECORD(SyncFaceModelResult)
};

struct SyncFaceModelResultListData : IReturnData {
    bool isFinish = false;
    std::vector<SyncFaceModelResult> syncFaceModelResultList;
    PROTOCOL_RECORD(SyncFaceModelResultListData)
};

}  // namespace personnelcommon
}  // namespace protocol
