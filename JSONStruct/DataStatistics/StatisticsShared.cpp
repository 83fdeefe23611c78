/*
 * Gives the shared statistics records their JSON keys, in two forms. Records derived from
 * IInboundData use the inbound macro, which takes a name such as "time"; Error and Rect derive
 * from IReturnData and use the reply macro, which takes none. Moving a record to the other base
 * means changing this macro and the one inside the struct.
 */
#include "JSONStruct/DataStatistics/StatisticsShared.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Time, "time") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(ChannelCond, "channel") {
    return {
        key("channelGuid", &Self::channelGuid),
        key("deviceGuid", &Self::deviceGuid),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceAttribute, "attribute") {
    return {
        key("age", &Self::age),
        key("gender", &Self::gender),
        key("glass", &Self::glass),
        key("smile", &Self::smile),
        key("mask", &Self::mask),
    };
}

PROTOCOL_REPLY_SCHEMA(Error) {
    return {
        key("areaGuid", &Self::areaGuid),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_INBOUND_SCHEMA(FacePicture, "facePicture") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("pictureData", &Self::pictureData),
    };
}

PROTOCOL_REPLY_SCHEMA(Rect) {
    // The keys are plain "x" and "y", not the "fx" and "fy" of VcaRect, so the two rectangles do
    // not share a JSON form.
    return {
        key("height", &Self::height),
        key("width", &Self::width),
        key("x", &Self::x),
        key("y", &Self::y),
    };
}

}  // namespace protocol
