/*
 * Ties the JSON keys of a smart-search item to C++ members. The tables form a tree:
 * SmartSearchRetData holds the plate, face and behaviour records, and those three hold a VcaRect
 * of their own. An entry pairs a key string with a member pointer, so the compiler checks the
 * member but not the spelling of the key.
 */
#include "JSONStruct/DataStatistics/SmartSearchResult.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(VcaRect, "vcaRect") {
    return {
        key("fx", &Self::fx),
        key("fy", &Self::fy),
        key("fWidth", &Self::fWidth),
        key("fHeight", &Self::fHeight),
    };
}

PROTOCOL_INBOUND_SCHEMA(PlateInfo, "plateInfo") {
    return {
        key("plateType", &Self::plateType),
        key("color", &Self::color),
        key("bright", &Self::bright),
        key("licenselen", &Self::licenselen),
        key("entireBelieve", &Self::entireBelieve),
        key("region", &Self::region),
        key("country", &Self::country),
        key("area", &Self::area),
        key("plateSize", &Self::plateSize),
        key("license", &Self::license),
        key("believe", &Self::believe),
        key("vcaRect", &Self::vcaRect),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceSubPicInfo, "faceSubPicInfo") {
    return {
        key("similarity", &Self::similarity),
        key("vcaRect", &Self::vcaRect),
    };
}

PROTOCOL_INBOUND_SCHEMA(BehaviorPicInfo, "behaviorPicInfo") {
    return {
        key("peopleNum", &Self::peopleNum),
        key("vcaRect", &Self::vcaRect),
    };
}

PROTOCOL_INBOUND_SCHEMA(SmartSearchRetData, "smartSearchRet") {
    // The nested records are entered here by one key apiece; their inner keys live in the tables
    // above, so a new plate key belongs in PlateInfo.
    return {
        key("strTime", &Self::strTime),
        key("strTimeStamp", &Self::strTimeStamp),
        key("strFileName", &Self::strFileName),
        key("strPicture", &Self::strPicture),
        key("fileSize", &Self::fileSize),
        key("picType", &Self::picType),
        key("picNum", &Self::picNum),
        key("plateInfo", &Self::plateInfo),
        key("faceSubPicInfo", &Self::faceSubPicInfo),
        key("behaviorPicInfo", &Self::behaviorPicInfo),
    };
}

}  // namespace protocol
