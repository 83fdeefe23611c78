/*
 * Maps the cloud P2P records to their JSON keys: service configuration, account result, login
 * body, channel capabilities and certification standard. The tables attach no conversion to a key,
 * so secrets and tokens pass as the record holds them, and enciphering or deciphering has to
 * happen outside these records.
 */
#include "JSONStruct/DeviceManagement/CloudP2P.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(CloudP2PConfigs) {
    return {
        key("authAddr", &Self::authAddr),
        key("openAddr", &Self::openAddr),
        key("appKey", &Self::appKey),
        key("appSecret", &Self::appSecret),
        key("pushSecret", &Self::pushSecret),
        key("loginVersion", &Self::loginVersion),
        key("TkLoginAuthAddr", &Self::TkLoginAuthAddr),
    };
}

PROTOCOL_REPLY_SCHEMA(CloudP2PConfigsData) { return {key("cloudP2PConfigs", &Self::cloudP2PConfigs)}; }

PROTOCOL_REPLY_SCHEMA(CloudP2PAccountResult) {
    return {
        key("name", &Self::name),
        key("accessToken", &Self::accessToken),
        key("areaDomain", &Self::areaDomain),
        key("userToken", &Self::userToken),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(CloudP2PAccountResultData) {
    return {key("CloudP2PAccountResult", &Self::CloudP2PAccountResult)};
}

// The blank at the start of the root key is part of the name; trimming it would give a different
// key.
PROTOCOL_INBOUND_SCHEMA(CloudP2PAccountInfo, " CloudP2PAccountInfo") {
    return {
        key("accessToken", &Self::accessToken),
        key("areaDomain", &Self::areaDomain),
        key("tokenFileName", &Self::tokenFileName),
        key("tokenFileContent", &Self::tokenFileContent),
        key("userToken", &Self::userToken),
    };
}

PROTOCOL_REPLY_SCHEMA(CloudP2PCapabilities) {
    return {
        key("supportVideoLevel", &Self::supportVideoLevel),
        key("supportVoiceTalk", &Self::supportVoiceTalk),
        key("supportPTZ", &Self::supportPTZ),
        key("videoLev", &Self::videoLev),
        key("shared", &Self::shared),
        key("sptExtShort", &Self::sptExtShort),
    };
}

PROTOCOL_REPLY_SCHEMA(CloudP2PCapabilitiesData) {
    return {key("cloudP2PCapabilities", &Self::cloudP2PCapabilities)};
}

PROTOCOL_INBOUND_SCHEMA(CertificationStandard, "certificationStandard") {
    return {key("standard", &Self::standard)};
}

// The value is the inbound record defined just above, so one table serves both the body a client
// sends and this reply, and a change to its keys affects both directions.
PROTOCOL_REPLY_SCHEMA(CertificationStandardData) {
    return {key("certificationStandard", &Self::certificationStandard)};
}

}  // namespace protocol
