/*
 * Lists the JSON keys of the work status, picture-check and remote-capture records. The work
 * status is joined from key runs shared with other status documents, whereas the small records
 * list their keys in place.
 */
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"

#include "JSONStruct/DeviceNative/WorkStatusKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AcsWorkStatus, "AcsWorkStatus") {
    using namespace workstatuskeys;
    // The two keys written here stand between shared runs: doorAndBattery ends at batteryVoltage
    // and interlockAndReaders starts at multiDoorInterlockStatus. Moving either key into a run
    // would require its member in each record that uses the run.
    return Schema(join({
        doorAndBattery<Self>(),
        {
            key("batteryLowVoltage", &Self::batteryLowVoltage),
            key("powerSupplyStatus", &Self::powerSupplyStatus),
        },
        interlockAndReaders<Self>(),
        alarmsAndChannels<Self>(),
    }));
}

PROTOCOL_INBOUND_SCHEMA(CheckPictureCfg, "checkPictureCfg") {
    return {key("pictureNo", &Self::pictureNo), key("pictureBuffer", &Self::pictureBuffer)};
}

PROTOCOL_INBOUND_SCHEMA(CheckPictureStatus, "CheckPictureStatus") {
    return {key("pictureNo", &Self::pictureNo), key("checkStatus", &Self::checkStatus)};
}

PROTOCOL_INBOUND_SCHEMA(CheckFaceCfg, "CheckFaceCfg") { return {key("checkPictureCfgList", &Self::checkPictureCfgList)}; }

PROTOCOL_INBOUND_SCHEMA(RemoteCaptureFaceDataCond, "CaptureFaceDataCond") {
    return {
        key("captureInfrared", &Self::captureInfrared),
        key("dataType", &Self::dataType),
        key("readerID", &Self::readerID),
    };
}

PROTOCOL_INBOUND_SCHEMA(RemoteCaptureFingerDataCond, "CaptureFingerDataCond") {
    return {key("fingerNo", &Self::fingerNo), key("readerID", &Self::readerID)};
}

}  // namespace protocol
