#pragma once
// QR codes of devices, PTZ presets of a channel, the device-certificate verification setting and the
// configuration of device upgrades.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One device whose QR code could not be made.
struct DeviceFailure : IReturnData {
    std::string alias;
    std::string guid;
    std::string code;  // carried as text
    PROTOCOL_RECORD(DeviceFailure)
};

struct QrCodesRsp : IReturnData {
    std::string imageData;
    std::vector<DeviceFailure> deviceFailureList;
    PROTOCOL_RECORD(QrCodesRsp)
};

struct QrCodesRspData : IReturnData {
    QrCodesRsp qrCodesRsp;
    PROTOCOL_RECORD(QrCodesRspData)
};

// One PTZ preset of a channel. The name and cloud-number updates send it with a keep-only key filter.
struct PresetInfo : IInboundData {
    std::string guid;
    std::string name_;
    int no = 0;
    int cloudP2PNo = 0;  // the preset's number in the cloud P2P service
    PROTOCOL_INBOUND_RECORD(PresetInfo)
};

struct PresetInfoListData : IReturnData {
    std::vector<PresetInfo> presetInfoList;
    PROTOCOL_RECORD(PresetInfoListData)
};

// The presets to delete.
struct PresetList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(PresetList)
};

struct PresetResult : IReturnData {
    std::string guid;
    std::string code;  // carried as text
    PROTOCOL_RECORD(PresetResult)
};

struct PresetResultListData : IReturnData {
    std::vector<PresetResult> presetResultList;
    PROTOCOL_RECORD(PresetResultListData)
};

struct CertVerificationReq : IInboundData {
    bool deviceCert = false;
    PROTOCOL_INBOUND_RECORD(CertVerificationReq)
};

struct CertVerificationResult : IReturnData {
    bool deviceCert = false;
    PROTOCOL_RECORD(CertVerificationResult)
};

struct CertVerificationResultData : IReturnData {
    CertVerificationResult certVerificationResult;
    PROTOCOL_RECORD(CertVerificationResultData)
};

// When devices are upgraded.
struct DeviceUpgradeConfig : IInboundData {
    int mode_ = 0;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(DeviceUpgradeConfig)
};

struct DeviceUpgradeConfigData : IReturnData {
    DeviceUpgradeConfig deviceUpgradeConfig;
    PROTOCOL_RECORD(DeviceUpgradeConfigData)
};

}  // namespace protocol
