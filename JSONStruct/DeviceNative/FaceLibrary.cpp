/*
 * Maps the four keys of a face library to its members, with key "name" going to name_, the one
 * member spelled differently.
 */
#include "JSONStruct/DeviceNative/FaceLibrary.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FDLib, "FDLib") {
    return {
        key("FDID", &Self::FDID),
        key("faceLibType", &Self::faceLibType),
        key("name", &Self::name_),
        key("customInfo", &Self::customInfo),
    };
}

}  // namespace protocol
