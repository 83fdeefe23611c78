#pragma once
// AI models installed on devices: each device's models with their engines and descriptions, the
// coordination models, and the labelled description of one model of one device.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Label map: travels as an array of {"strKey", "strValue"} objects, one per entry, in key order.
using QIRALabelMap = std::map<std::string, std::string>;
// Child label map: travels as an array of {"strKey", "mapValueChild"} objects, one per entry.
using QIRAChildLabelMap = std::map<std::string, QIRALabelMap>;

// Wire form of one label-map entry.
struct QIRADescriptionLabel : IReturnData {
    std::string strKey;
    std::string strValue;
    PROTOCOL_RECORD(QIRADescriptionLabel)
};

// Wire form of one child-label-map entry.
struct QIRADescriptionChildLabel : IReturnData {
    std::string strKey;
    QIRALabelMap mapValueChild;
    PROTOCOL_RECORD(QIRADescriptionChildLabel)
};

struct QIRADescription : IReturnData {
    std::string model;
    int type = 0;
    bool mutiProOld = false;
    QIRALabelMap mapLabel;
    QIRAChildLabelMap mapLabelChild;
    PROTOCOL_RECORD(QIRADescription)
};

// One model installed on one device.
struct QIRAModelParam : IReturnData {
    std::string deviceGuid;
    std::string MPID;
    std::string MPName;
    int status = 0;
    std::vector<int> engineList;
    std::vector<QIRADescription> descriptionList;
    std::string algorithmID;
    std::string name;
    std::string targetType;
    std::string descriptionUrl;
    std::string modelType;
    std::string analysisSourceType;
    std::string packageType;
    std::string version;
    int enumType = 0;
    bool algSorting = false;
    PROTOCOL_RECORD(QIRAModelParam)
};

struct QIRACoordinationModelParam : IReturnData {
    std::string MPID;
    std::string MPName;
    std::string MPVersion;
    std::string PerformanceMPID;
    std::string SuperPrecisionMPID;  // read as "SuperPrecisionMPID", written as "strSuperPrecisionMPID"
    int ApplicationMode = -1;
    PROTOCOL_RECORD(QIRACoordinationModelParam)
};

struct DeviceQIRAModelData : IReturnData {
    std::vector<QIRAModelParam> QIRAModelParamList;
    std::vector<QIRACoordinationModelParam> QIRACoordinationModelParamList;
    PROTOCOL_RECORD(DeviceQIRAModelData)
};

struct SingleQIRADescription : IReturnData {
    std::string deviceGUID;
    std::string MPID;
    std::string algorithmID;
    std::string MPName;
    std::string model;
    int type = 0;
    bool mutiProOld = false;
    QIRALabelMap mapLabel;
    QIRAChildLabelMap mapLabelChild;
    PROTOCOL_RECORD(SingleQIRADescription)
};

struct ModelIDReq : IInboundData {
    std::string modelID;
    PROTOCOL_INBOUND_RECORD(ModelIDReq)
};

struct ModelIDDescReq : IInboundData {
    std::string MPID;
    std::string modelID;
    PROTOCOL_INBOUND_RECORD(ModelIDDescReq)
};

}  // namespace protocol
