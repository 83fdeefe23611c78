/*
 * Maps a device change to JSON: one record for the basic settings, one for the stream key, and an
 * outer record that nests both under their own keys.
 */
#include "JSONStruct/DeviceManagement/DeviceModification.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(DeviceBasicInfo, "deviceBasicInfo") {
    return {
        key("alias", &Self::alias),
        key("addMode", &Self::addMode),
        key("address", &Self::address),
        key("port", &Self::port),
        key("deviceInfo", &Self::deviceInfo),
        key("username", &Self::username),
        key("password", &Self::password),
        key("enableDDNS", &Self::enableDDNS),
        key("upnpMappingMode", &Self::upnpMappingMode),
        key("useTls", &Self::useTls),
        key("remark", &Self::remark),
        key("access_key", &Self::access_key),
        key("secret_key", &Self::secret_key),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceExtInfo, "deviceExtInfo") { return {key("streamKey", &Self::streamKey)}; }

// Both parts are listed and held by value, so without a key filter an untouched part would still
// be there with its defaults, such as port 0.
PROTOCOL_INBOUND_SCHEMA(DeviceModificationReq, "deviceModificationReq") {
    return {
        key("deviceBasicInfo", &Self::deviceBasicInfo),
        key("deviceExtInfo", &Self::deviceExtInfo),
    };
}

}  // namespace protocol
