/*
 * Holds the item by value as a tree of plain structs with zero or empty defaults, so the nested
 * records exist before anything is read. The order of declaration matters: VcaRect must be
 * complete before the three records that embed it, and those before SmartSearchRetData.
 */
#pragma once
// One item of a device's smart-search answer, with the plate, face and behaviour found in it.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// A rectangle in the picture.
struct VcaRect : IInboundData {
    double fx = 0.0;
    double fy = 0.0;
    double fWidth = 0.0;
    double fHeight = 0.0;
    PROTOCOL_INBOUND_RECORD(VcaRect)
};

struct PlateInfo : IInboundData {
    int plateType = 0;
    int color = 0;
    int bright = 0;
    // Independent of the license text: assigning "AB12" to license leaves this at 0 until it is
    // set as well.
    int licenselen = 0;
    int entireBelieve = 0;
    int region = 0;
    int country = 0;
    int area = 0;
    int plateSize = 0;
    std::string license;
    std::string believe;
    VcaRect vcaRect;
    PROTOCOL_INBOUND_RECORD(PlateInfo)
};

struct FaceSubPicInfo : IInboundData {
    int similarity = 0;
    VcaRect vcaRect;
    PROTOCOL_INBOUND_RECORD(FaceSubPicInfo)
};

struct BehaviorPicInfo : IInboundData {
    int peopleNum = 0;
    VcaRect vcaRect;
    PROTOCOL_INBOUND_RECORD(BehaviorPicInfo)
};

struct SmartSearchRetData : IInboundData {
    std::string strTime;
    std::string strTimeStamp;
    std::string strFileName;
    std::string strPicture;
    int fileSize = 0;
    int picType = 0;
    int picNum = 0;
    PlateInfo plateInfo;
    FaceSubPicInfo faceSubPicInfo;
    BehaviorPicInfo behaviorPicInfo;
    PROTOCOL_INBOUND_RECORD(SmartSearchRetData)
};

}  // namespace protocol
