/*
 * Declares the configuration records as plain data with default values; the key tables that give
 * them their JSON form are in the source file. Settings that travel both ways exist as two
 * separate structs, one derived from IInboundData for the request and one from IReturnData for the
 * reply, and their members must stay alike because one key template serves both. A reply record is
 * held by value in a wrapper struct, which adds the outer JSON key. Payload types therefore come
 * before their wrappers.
 */
#pragma once
// System configuration of the framework service: general settings, paths, region, date and time
// formats, the switches, and the e-mail server and P2P device formats of the same family.
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// General settings as written back to the service.
struct SystemConfigAdd : IInboundData {
    // Member names here and in SystemServerConfig must match one for one, since the shared key
    // template takes the address of each by name. The order of declaration does not decide the
    // order of the keys; the table does.
    int uLogRetentionTime = 0;
    int enumNetworkPerfor = 0;
    bool bEnablePasswordSafeTip = false;
    bool bAutoSyncTime = false;
    std::string strSyncTime;
    int cloudP2PRegion = 0;
    bool bEnableGDPR = false;
    bool bEnableESD = false;
    bool bUpLoadSystemData = false;
    PROTOCOL_INBOUND_RECORD(SystemConfigAdd)
};

// General settings as the service reports them.
struct SystemServerConfig : IReturnData {
    int uLogRetentionTime = 0;
    int enumNetworkPerfor = 0;
    bool bEnablePasswordSafeTip = false;
    bool bAutoSyncTime = false;
    std::string strSyncTime;
    int cloudP2PRegion = 0;
    bool bEnableGDPR = false;
    bool bEnableESD = false;
    bool bUpLoadSystemData = false;
    PROTOCOL_RECORD(SystemServerConfig)
};

// Adds the outer systemServerConfig key around the settings, which the request record
// SystemConfigAdd does without.
struct SystemServerConfigData : IReturnData {
    SystemServerConfig systemServerConfig;
    PROTOCOL_RECORD(SystemServerConfigData)
};

struct ConfigFilePath : IReturnData {
    std::string filePath;
    PROTOCOL_RECORD(ConfigFilePath)
};

struct ConfigFilePathData : IReturnData {
    // The member has the same name as its type and hides it inside the struct, so the type is
    // qualified with protocol::. Without the qualifier the name would change its meaning within
    // the class, which the language does not allow.
    protocol::ConfigFilePath ConfigFilePath;
    PROTOCOL_RECORD(ConfigFilePathData)
};

// Folders of saved pictures, videos and alarm pictures.
struct FilePath : IReturnData {
    std::string picture;
    std::string video;
    std::string alarmPic;
    PROTOCOL_RECORD(FilePath)
};

struct FilePathData : IReturnData {
    // Qualified because the member hides the type of the same name, as in ConfigFilePathData.
    protocol::FilePath FilePath;
    PROTOCOL_RECORD(FilePathData)
};

struct CloudP2PRegion : IReturnData {
    // The same int type as cloudP2PRegion in the general settings, here in a reply of its own.
    int region = 0;
    PROTOCOL_RECORD(CloudP2PRegion)
};

struct CloudP2PRegionData : IReturnData {
    protocol::CloudP2PRegion CloudP2PRegion;
    PROTOCOL_RECORD(CloudP2PRegionData)
};

struct DateTimeFormat : IReturnData {
    // Both formats are kept as text and start empty; nothing in this record checks that they are
    // valid patterns.
    std::string DateFormat;
    std::string TimeFormat;
    PROTOCOL_RECORD(DateTimeFormat)
};

struct DateTimeFormatData : IReturnData {
    protocol::DateTimeFormat DateTimeFormat;
    PROTOCOL_RECORD(DateTimeFormatData)
};

// The switches, each wrapped in a record of its own.
struct EnableGDPR : IReturnData {
    bool enableGdpr = false;
    PROTOCOL_RECORD(EnableGDPR)
};

struct EnableGDPRData : IReturnData {
    // Member and type names differ here, so no qualifier is needed; the member name is also the
    // JSON key.
    EnableGDPR GdprCfg;
    PROTOCOL_RECORD(EnableGDPRData)
};

struct ExportPersonInforCfg : IReturnData {
    bool enableExportPersonInfor = false;
    PROTOCOL_RECORD(ExportPersonInforCfg)
};

struct ExportPersonInforCfgData : IReturnData {
    protocol::ExportPersonInforCfg ExportPersonInforCfg;
    PROTOCOL_RECORD(ExportPersonInforCfgData)
};

struct EsdDetectionCfg : IReturnData {
    bool enableEsdDetection = false;
    PROTOCOL_RECORD(EsdDetectionCfg)
};

struct EsdDetectionCfgData : IReturnData {
    protocol::EsdDetectionCfg EsdDetectionCfg;
    PROTOCOL_RECORD(EsdDetectionCfgData)
};

// Holds the switch itself, while EnableUpLoadSystemData below is the wrapper; the names differ
// only in their last word and are easily swapped.
struct EnableUpLoadSystemInfo : IReturnData {
    bool enableUpLoadSystemInfo = false;
    PROTOCOL_RECORD(EnableUpLoadSystemInfo)
};

struct EnableUpLoadSystemData : IReturnData {
    EnableUpLoadSystemInfo UpLoadSystemDataCfg;
    PROTOCOL_RECORD(EnableUpLoadSystemData)
};

// Request twin of ConfigFilePath with the same single key, but without a wrapper record around it.
struct UpdateConfigFilePath : IInboundData {
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(UpdateConfigFilePath)
};

// The members must keep the names used in FilePath, because savePathKeys is instantiated for both
// structs.
struct UpdateFilePath : IInboundData {
    std::string picture;
    std::string video;
    std::string alarmPic;
    PROTOCOL_INBOUND_RECORD(UpdateFilePath)
};

// Settings of the SMTP server through which the service sends e-mail.
struct EmailAddConfig : IInboundData {
    bool bSmtpServerVerify = false;
    std::string strSMTPAddress;
    bool bEnableSSL = false;
    bool bEnableSTARTTLS = false;
    // Starts at 0, which is no usable SMTP port, so a real one has to be set before the settings
    // can serve for sending.
    int uSMTPPort = 0;
    std::string strSMTPUserName;
    std::string strSMTPPassowrd;
    std::string strEmailFrom;
    std::string strEmialTo;
    bool bAttachment = false;
    PROTOCOL_INBOUND_RECORD(EmailAddConfig)
};

// Carries the same ten members as EmailAddConfig; a field added to only one of the two cannot be
// entered in their shared key table.
struct EmailConfig : IReturnData {
    bool bSmtpServerVerify = false;
    std::string strSMTPAddress;
    bool bEnableSSL = false;
    bool bEnableSTARTTLS = false;
    int uSMTPPort = 0;
    std::string strSMTPUserName;
    std::string strSMTPPassowrd;
    std::string strEmailFrom;
    std::string strEmialTo;
    bool bAttachment = false;
    PROTOCOL_RECORD(EmailConfig)
};

struct EmailConfigData : IReturnData {
    protocol::EmailConfig emailConfig;
    PROTOCOL_RECORD(EmailConfigData)
};

// A P2P device: its servers, its default key and version and its capability text.
struct P2PServerInfo : IInboundData {
    std::string ip;
    int port = 0;
    PROTOCOL_INBOUND_RECORD(P2PServerInfo)
};

// Describes the fields of a capability object. P2PDeviceData does not contain this struct but a
// string, so the two are linked only by the name zelDeviceCapability.
struct ZelDeviceCapability : IInboundData {
    std::string V3Sec;
    std::string DirectPlayback_EndFlag;
    std::string support_smart_wifi;
    std::string ptz_left_right;
    std::string V3Download;
    std::string sc;
    std::string V3Playback;
    std::string support_wifi_userId;
    std::string support_qoddns_config;
    std::string ptz_top_bottom;
    std::string V3;
    // The one number in the record; it starts at 0, while the text members start empty.
    int support_channel_number = 0;
    std::string V3Talk;
    PROTOCOL_INBOUND_RECORD(ZelDeviceCapability)
};

struct P2PDeviceData : IInboundData {
    // Holds complete P2PServerInfo records, one per server, and is empty by default.
    std::vector<P2PServerInfo> serverInfos;
    std::string defaultKey;
    std::string defaultKeyVer;
    std::string zelDeviceCapability;  // the capability as a text
    PROTOCOL_INBOUND_RECORD(P2PDeviceData)
};

struct P2PDeviceResult : IInboundData {
    // A text and not a number, so it has to be compared as a string.
    std::string code;
    P2PDeviceData data;
    std::string msg;
    PROTOCOL_INBOUND_RECORD(P2PDeviceResult)
};

}  // namespace protocol
