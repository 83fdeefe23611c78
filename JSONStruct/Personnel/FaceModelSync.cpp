/*
 * Describes the face-model exchange with a device: the request names the device and model version
 * and lists persons, and the reply lists a code per person beside a finish flag.
 */
#include "JSONStruct/Personnel/FaceModelSync.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

// The key is "employNo", not the "employeeNo" of the charge records.
PROTOCOL_INBOUND_SCHEMA(SyncFaceModeInfo, "syncFaceModeInfo") {
    return {
        key("personGuid", &Self::personGuid),
        key("employNo", &Self::employNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(SyncFaceModelData, "SyncFaceModelData") {
    return {
        key("modelVersion", &Self::modelVersion),
        key("deviceGuid", &Self::deviceGuid),
        key("serialNo", &Self::serialNo),
        key("syncFaceModeInfoList", &Self::syncFaceModeInfoList),
    };
}

PROTOCOL_REPLY_SCHEMA(SyncFaceModelResult) {
    return {
        key("personGuid", &Self::personGuid),
        key("code", &Self::code),
    };
}

// Because isFinish starts as false, an unfilled reply reads as unfinished.
PROTOCOL_REPLY_SCHEMA(SyncFaceModelResultListData) {
    return {
        key("isFinish", &Self::isFinish),
        key("syncFaceModelResultList", &Self::syncFaceModelResultList),
    };
}

}  // namespace personnelcommon
}  // namespace protocol
