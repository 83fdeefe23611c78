/*
 * Maps the picture-related capabilities of a device, and a few neighbouring ones, to their
 * document keys. Leaf records hold the limits of single values, and the records here group them
 * into one document per feature. Leaves such as PicQuality, PictureNum and CardNo are used by more
 * than one record, so changing a leaf affects each of them.
 */
#include "JSONStruct/DeviceNative/PictureCapabilities.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ResolutionE, "ResolutionE") {
    return {key("resolutionName", &Self::resolutionName), key("index", &Self::index)};
}

// picQuality is the same leaf type as in JpegParam.
PROTOCOL_INBOUND_SCHEMA(ManualCapture, "ManualCapture") {
    return {key("ResolutionEntry", &Self::resolutionEntry), key("picQuality", &Self::picQuality)};
}

PROTOCOL_INBOUND_SCHEMA(JpegCaptureAbility, "JpegCaptureAbility") {
    return {
        key("isSupportSnapshot", &Self::isSupportSnapshot),
        key("channelNO", &Self::channelNO),
        key("ManualCapture", &Self::manualCapture),
    };
}

PROTOCOL_INBOUND_SCHEMA(IntervalTimeList, "IntervalTimeList") {
    return {key("size", &Self::size), key("intervalTime", &Self::intervalTime)};
}

PROTOCOL_INBOUND_SCHEMA(JpegParam, "JpegParam") {
    return {key("picSize", &Self::picSize), key("picQuality", &Self::picQuality)};
}

// The interval range lies two levels down, at intervalTimeList.intervalTime, beside its size.
PROTOCOL_INBOUND_SCHEMA(ContinuousShootCfg, "ContinuousShootCfg") {
    return {
        key("enabled", &Self::enabled),
        key("relatedDriveWay", &Self::relatedDriveWay),
        key("snapTimes", &Self::snapTimes),
        key("snapWaitTime", &Self::snapWaitTime),
        key("IntervalTimeList", &Self::intervalTimeList),
        key("JpegParam", &Self::jpegParam),
    };
}

PROTOCOL_INBOUND_SCHEMA(CheckFacePictureAbility, "CheckFacePicture") {
    return {key("pictureNum", &Self::pictureNum), key("checkStatus", &Self::checkStatus)};
}

PROTOCOL_INBOUND_SCHEMA(BlackListPictureCond, "BlackListPictureCond") { return {key("pictureNum", &Self::pictureNum)}; }

// pictureNum sits inside BlackListPictureCond, not next to cardNo, so the nesting must be kept.
PROTOCOL_INBOUND_SCHEMA(BlackListPictureParam, "BlackListPictureParam") {
    return {
        key("BlackListPictureCond", &Self::blackListPictureCond),
        key("cardNo", &Self::cardNo),
        key("name", &Self::name_),
        key("sex", &Self::sex),
        key("pictureValid", &Self::pictureValid),
        key("pictureLen", &Self::pictureLen),
    };
}

// Both times stay as the device's texts; nothing here parses them or checks their order.
PROTOCOL_INBOUND_SCHEMA(TimeSegmentCap, "TimeSegment") {
    return {key("beginTime", &Self::beginTime), key("endTime", &Self::endTime), key("validUnit", &Self::validUnit)};
}

// The text "true" sets the flag and "false" leaves it false. As the key isn't recorded, the record
// of found keys can't show whether the device sent it.
PROTOCOL_INBOUND_SCHEMA(UserRightWeekPlanAbility, "UserRightWeekPlanCfg") {
    return {
        key("authenticationTimesEnabled", &Self::authenticationTimesEnabled).bools(BoolRead::TextTrue).notRecorded(),
        key("TimeSegment", &Self::timeSegment),
    };
}

PROTOCOL_INBOUND_SCHEMA(ChanCtrlEventLinkAbility, "ChanCtrlEventLinkAbility") {
    return {
        key("masterAlarmOutNum", &Self::masterAlarmOutNum),
        key("slaveAlarmOutNum", &Self::slaveAlarmOutNum),
        key("eventType", &Self::eventType),
    };
}

}  // namespace protocol
