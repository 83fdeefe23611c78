#pragma once
// The alarm devices' SDK pass-through, and the replies of the app distribution to devices.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct SdkPassThrough : IInboundData {
    std::string func;
    int commandType = 0;
    int channelNo = 0;
    std::string inBufferVura64;  // the command's input in Vura64
    PROTOCOL_INBOUND_RECORD(SdkPassThrough)
};

struct SdkPassThroughResponse : IReturnData {
    std::string outBufferVura64;
    PROTOCOL_RECORD(SdkPassThroughResponse)
};

struct SdkPassThroughResponseData : IReturnData {
    SdkPassThroughResponse sdkPassThroughResponse;
    PROTOCOL_RECORD(SdkPassThroughResponseData)
};

// ---- app distribution ----

struct MerloApp : IReturnData {
    std::string appName;
    std::string commodityId;  // the number's decimal text
    PROTOCOL_RECORD(MerloApp)
};

// Read from the array itself; written as {"appList": [...]}.
struct MerloAppListData : IReturnData {
    std::vector<MerloApp> appList;
    PROTOCOL_RECORD(MerloAppListData)
};

struct CommodityAppIdData : IReturnData {
    double commodityAppId = 0.0;
    std::string enableFlag;
    std::string auditStatus;
    std::string packStatus;
    PROTOCOL_RECORD(CommodityAppIdData)
};

struct AppVersion : IReturnData {
    int commodityAppPackageId = 0;
    std::string appPackageUuid;
    int merchantId = 0;
    double commodityAppId = 0.0;
    std::string version;
    std::string movaLowestVersion;
    std::string ossFileUrl;
    std::string appId;
    PROTOCOL_RECORD(AppVersion)
};

// Read from the array itself; written as {"AppVersionList": [...]}.
struct AppVersionListData : IReturnData {
    std::vector<AppVersion> AppVersionList;
    PROTOCOL_RECORD(AppVersionListData)
};

struct MOVADevice : IReturnData {
    std::string deviceModel;
    std::string deviceName;
    std::string deviceSerial;
    PROTOCOL_RECORD(MOVADevice)
};

struct CommodityIdData : IReturnData {
    std::string commodityId;
    std::vector<MOVADevice> deviceList;
    PROTOCOL_RECORD(CommodityIdData)
};

// The download address of an app's licence information; it writes nothing.
struct LicenseInfoData : IReturnData {
    std::string licenseInfo;
    void fromJson(const cJSON* object) override;
    cJSON* toJson() const override;
};

}  // namespace protocol
