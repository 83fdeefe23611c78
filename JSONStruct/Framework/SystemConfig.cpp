/*
 * Binds the configuration records to their JSON keys. Three function templates hold the tables for
 * the general settings, the save paths and the mail server; a request record and a reply record
 * instantiate each of them, so both directions share one list of keys. Replies are nested one
 * level down: a wrapper record has a single key whose value is the payload record. The P2P tables
 * at the end nest further, from the result to its data to the list of servers.
 */
#include "JSONStruct/Framework/SystemConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Key tables shared by a request record and its reply twin, in writer order.
template <class R>
schema::Schema generalSettingKeys() {
    using D = schema::Def<R>;
    // Each &R::name is looked up when the template is instantiated, so a setting added here must
    // be added to both SystemConfigAdd and SystemServerConfig or the build fails. The compiler
    // does not compare the quoted text with the member name, so a slip in the text shows up only
    // in the JSON.
    return {
        D::key("uLogRetentionTime", &R::uLogRetentionTime),
        D::key("enumNetworkPerfor", &R::enumNetworkPerfor),
        D::key("bEnablePasswordSafeTip", &R::bEnablePasswordSafeTip),
        D::key("bAutoSyncTime", &R::bAutoSyncTime),
        D::key("strSyncTime", &R::strSyncTime),
        D::key("cloudP2PRegion", &R::cloudP2PRegion),
        D::key("bEnableGDPR", &R::bEnableGDPR),
        D::key("bEnableESD", &R::bEnableESD),
        D::key("bUpLoadSystemData", &R::bUpLoadSystemData),
    };
}

// Serves FilePath and UpdateFilePath, which have no common base holding these fields; the template
// relies only on both having members called picture, video and alarmPic.
template <class R>
schema::Schema savePathKeys() {
    using D = schema::Def<R>;
    return {
        D::key("picture", &R::picture),
        D::key("video", &R::video),
        D::key("alarmPic", &R::alarmPic),
    };
}

template <class R>
schema::Schema emailServerKeys() {
    using D = schema::Def<R>;
    // The quoted texts are the JSON names letter for letter, strSMTPPassowrd and strEmialTo
    // included. Renaming a member in EmailAddConfig and EmailConfig must therefore leave the text
    // as it is, or the other side no longer finds the key.
    return {
        D::key("bSmtpServerVerify", &R::bSmtpServerVerify),
        D::key("strSMTPAddress", &R::strSMTPAddress),
        D::key("bEnableSSL", &R::bEnableSSL),
        D::key("bEnableSTARTTLS", &R::bEnableSTARTTLS),
        D::key("uSMTPPort", &R::uSMTPPort),
        D::key("strSMTPUserName", &R::strSMTPUserName),
        D::key("strSMTPPassowrd", &R::strSMTPPassowrd),
        D::key("strEmailFrom", &R::strEmailFrom),
        D::key("strEmialTo", &R::strEmialTo),
        D::key("bAttachment", &R::bAttachment),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(SystemConfigAdd, "SystemConfigAdd") { return generalSettingKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(SystemServerConfig) { return generalSettingKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(SystemServerConfigData) { return {key("systemServerConfig", &Self::systemServerConfig)}; }

PROTOCOL_REPLY_SCHEMA(ConfigFilePath) { return {key("filePath", &Self::filePath)}; }

// JSON names are case-sensitive and this one starts with a capital, unlike systemServerConfig
// above: the reply looks like {"ConfigFilePath":{"filePath":"x"}}.
PROTOCOL_REPLY_SCHEMA(ConfigFilePathData) { return {key("ConfigFilePath", &Self::ConfigFilePath)}; }

PROTOCOL_REPLY_SCHEMA(FilePath) { return savePathKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(FilePathData) { return {key("FilePath", &Self::FilePath)}; }

PROTOCOL_REPLY_SCHEMA(CloudP2PRegion) { return {key("region", &Self::region)}; }

PROTOCOL_REPLY_SCHEMA(CloudP2PRegionData) { return {key("CloudP2PRegion", &Self::CloudP2PRegion)}; }

PROTOCOL_REPLY_SCHEMA(DateTimeFormat) {
    return {
        key("DateFormat", &Self::DateFormat),
        key("TimeFormat", &Self::TimeFormat),
    };
}

PROTOCOL_REPLY_SCHEMA(DateTimeFormatData) { return {key("DateTimeFormat", &Self::DateTimeFormat)}; }

// The GDPR and upload switches record no keys; the other two do.
PROTOCOL_REPLY_SCHEMA(EnableGDPR) { return Schema{key("enableGdpr", &Self::enableGdpr)}.recordNone(); }

// The type name Schema is spelled out because recordNone() is called on the finished object; a
// bare braced list, as the other tables return, is not an expression and has no member functions.
// The call is made for the wrapper as well as for the record inside it.
PROTOCOL_REPLY_SCHEMA(EnableGDPRData) { return Schema{key("GdprCfg", &Self::GdprCfg)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(ExportPersonInforCfg) {
    return {key("enableExportPersonInfor", &Self::enableExportPersonInfor)};
}

PROTOCOL_REPLY_SCHEMA(ExportPersonInforCfgData) {
    return {key("ExportPersonInforCfg", &Self::ExportPersonInforCfg)};
}

PROTOCOL_REPLY_SCHEMA(EsdDetectionCfg) { return {key("enableEsdDetection", &Self::enableEsdDetection)}; }

PROTOCOL_REPLY_SCHEMA(EsdDetectionCfgData) { return {key("EsdDetectionCfg", &Self::EsdDetectionCfg)}; }

PROTOCOL_REPLY_SCHEMA(EnableUpLoadSystemInfo) {
    return Schema{key("enableUpLoadSystemInfo", &Self::enableUpLoadSystemInfo)}.recordNone();
}

PROTOCOL_REPLY_SCHEMA(EnableUpLoadSystemData) {
    // The outer key and the inner key differ in wording, so the switch is reached as
    // UpLoadSystemDataCfg, then enableUpLoadSystemInfo.
    return Schema{key("UpLoadSystemDataCfg", &Self::UpLoadSystemDataCfg)}.recordNone();
}

PROTOCOL_INBOUND_SCHEMA(UpdateConfigFilePath, "updateConfigFilePath") { return {key("filePath", &Self::filePath)}; }

// Takes the same three keys as the FilePath reply, so paths that were read can be sent back under
// unchanged names.
PROTOCOL_INBOUND_SCHEMA(UpdateFilePath, "updateFilePath") { return savePathKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(EmailAddConfig, "emailAddConfig") { return emailServerKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(EmailConfig) { return emailServerKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(EmailConfigData) { return {key("emailConfig", &Self::emailConfig)}; }

PROTOCOL_INBOUND_SCHEMA(P2PServerInfo, "serverInfos") {
    return {
        key("ip", &Self::ip),
        key("port", &Self::port),
    };
}

// Here support_channel_number is bound to an int and the other keys to strings, so a flag such as
// V3 is held as text and not as a bool.
PROTOCOL_INBOUND_SCHEMA(ZelDeviceCapability, "zelDeviceCapability") {
    return {
        key("V3Sec", &Self::V3Sec),
        key("DirectPlayback_EndFlag", &Self::DirectPlayback_EndFlag),
        key("support_smart_wifi", &Self::support_smart_wifi),
        key("ptz_left_right", &Self::ptz_left_right),
        key("V3Download", &Self::V3Download),
        key("sc", &Self::sc),
        key("V3Playback", &Self::V3Playback),
        key("support_wifi_userId", &Self::support_wifi_userId),
        key("support_qoddns_config", &Self::support_qoddns_config),
        key("ptz_top_bottom", &Self::ptz_top_bottom),
        key("V3", &Self::V3),
        key("support_channel_number", &Self::support_channel_number),
        key("V3Talk", &Self::V3Talk),
    };
}

// The name "data" is also the key under which P2PDeviceResult holds this record. The
// zelDeviceCapability key is bound to a string, not to the ZelDeviceCapability record, so the
// capability fields are not part of this table.
PROTOCOL_INBOUND_SCHEMA(P2PDeviceData, "data") {
    return {
        key("serverInfos", &Self::serverInfos),
        key("defaultKey", &Self::defaultKey),
        key("defaultKeyVer", &Self::defaultKeyVer),
        key("zelDeviceCapability", &Self::zelDeviceCapability),
    };
}

// Outermost P2P record: a server's port, for example, lies at data, then serverInfos, then the
// list entry, then port.
PROTOCOL_INBOUND_SCHEMA(P2PDeviceResult, "result") {
    return {
        key("code", &Self::code),
        key("data", &Self::data),
        key("msg", &Self::msg),
    };
}

}  // namespace protocol
