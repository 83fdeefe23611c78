#pragma once
// Reads of the framework service's system configuration and the write of its general settings.
#include "JSONStruct/Framework/SystemConfig.h"

namespace svcbridge {

class CGetSystemConfigFile {
public:
    static bool request(protocol::ConfigFilePathData& result);
};

class CGetSystemSaveFilePath {
public:
    static bool request(protocol::FilePathData& result);
};

class CGetSystemCloudP2PRegion {
public:
    static bool request(protocol::CloudP2PRegionData& result);
};

class CSystemServerConfig {
public:
    // Reads the general settings.
    static bool request(protocol::SystemServerConfigData& result);
    // Writes the general settings: the transport's result.
    static bool request(const protocol::SystemConfigAdd& settings);
};

class CGetDateTimeFormat {
public:
    static bool request(protocol::DateTimeFormatData& result);
};

class CGetSystemEnableGDPR {
public:
    static bool request(protocol::EnableGDPRData& result);
};

class CGetSystemEnableExportPersonInfor {
public:
    static bool request(protocol::ExportPersonInforCfgData& result);
};

class CGetSystemEnableEsdDetection {
public:
    static bool request(protocol::EsdDetectionCfgData& result);
};

class CGetSystemEnableUploadSystemData {
public:
    // `internal` picks the service-internal path, otherwise the public one.
    static bool request(protocol::EnableUpLoadSystemData& result, bool internal);
};

}  // namespace svcbridge
