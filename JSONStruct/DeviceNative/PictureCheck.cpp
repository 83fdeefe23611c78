/*
 * Maps a picture to check and its verdict; both carry pictureNo, by which a caller can match them,
 * and checkStatus stays text.
 */
#include "JSONStruct/DeviceNative/PictureCheck.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(CheckPictureCfg, "checkPictureCfg") {
    return {key("pictureNo", &Self::pictureNo), key("pictureBuffer", &Self::pictureBuffer)};
}

PROTOCOL_INBOUND_SCHEMA(CheckPictureStatus, "CheckPictureStatus") {
    return {key("pictureNo", &Self::pictureNo), key("checkStatus", &Self::checkStatus)};
}

}  // namespace protocol
