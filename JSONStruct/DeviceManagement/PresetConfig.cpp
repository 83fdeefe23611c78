/*
 * Binds the records for QR codes, presets, certificate verification and upgrade configuration to
 * their JSON keys. PresetInfo and DeviceUpgradeConfig are inbound records that are also nested in
 * replies, so one key table serves both directions and a change to it affects requests and answers
 * alike.
 */
#include "JSONStruct/DeviceManagement/PresetConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(DeviceFailure) {
    return {
        key("alias", &Self::alias),
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

// The image data and the list of failed devices travel together, so one answer can report a
// partial success.
PROTOCOL_REPLY_SCHEMA(QrCodesRsp) {
    return {
        key("imageData", &Self::imageData),
        key("deviceFailureList", &Self::deviceFailureList),
    };
}

PROTOCOL_REPLY_SCHEMA(QrCodesRspData) { return {key("qrCodesRsp", &Self::qrCodesRsp)}; }

// The member is name_, but the JSON key is "name" without the underscore.
PROTOCOL_INBOUND_SCHEMA(PresetInfo, "presetInfo") {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("no", &Self::no),
        key("cloudP2PNo", &Self::cloudP2PNo),
    };
}

PROTOCOL_REPLY_SCHEMA(PresetInfoListData) { return {key("presetInfoList", &Self::presetInfoList)}; }

PROTOCOL_INBOUND_SCHEMA(PresetList, "presetList") { return {key("guidList", &Self::guidList)}; }

PROTOCOL_REPLY_SCHEMA(PresetResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(PresetResultListData) { return {key("presetResultList", &Self::presetResultList)}; }

PROTOCOL_INBOUND_SCHEMA(CertVerificationReq, "certVerificationReq") { return {key("deviceCert", &Self::deviceCert)}; }

// Uses the same key as the request but is a separate record, so the two tables must be changed
// together to stay alike.
PROTOCOL_REPLY_SCHEMA(CertVerificationResult) { return {key("deviceCert", &Self::deviceCert)}; }

PROTOCOL_REPLY_SCHEMA(CertVerificationResultData) {
    return {key("certVerificationResult", &Self::certVerificationResult)};
}

// As with name_, the underscore of mode_ does not appear in the JSON key.
PROTOCOL_INBOUND_SCHEMA(DeviceUpgradeConfig, "deviceUpgradeConfig") {
    return {
        key("mode", &Self::mode_),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceUpgradeConfigData) { return {key("deviceUpgradeConfig", &Self::deviceUpgradeConfig)}; }

}  // namespace protocol
