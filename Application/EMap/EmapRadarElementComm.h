#pragma once
// Radar devices: detection settings and capabilities, zones and their drawing mode, arming, false-alarm
// areas, landform and environment learning, display mode, preset-point video linkage and alarm lines.
// Each request is one numbered device command through the device pass-through; the device's answer is
// read into the caller's record.
#include <string>

#include "JSONStruct/EMap/RadarAreaRecords.h"
#include "JSONStruct/EMap/RadarDetectionRecords.h"
#include "JSONStruct/EMap/RadarLinkageRecords.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class CEmapRadarElementComm {
public:
    static bool getDetectCap(protocol::DetectInfoCapData& result, const std::string& deviceGuid);
    static bool getDetectInfoCfg(protocol::DetectInfoData& result, const std::string& deviceGuid);
    static bool getRadarZoneMode(protocol::ZoneDrawingMode& result, const std::string& deviceGuid);
    static bool setRadarZoneMode(const protocol::ZoneDrawingMode& request, const std::string& deviceGuid);
    static bool getRadarZoneInfo(protocol::ZoneListData& result, const std::string& deviceGuid);
    static bool setRadarZoneInfo(const protocol::ZoneIn& request, const std::string& deviceGuid, int condition);
    static bool getFalseAlarmAreaInfo(protocol::VirtualSceneryMarkCfgData& result, const std::string& deviceGuid);
    static bool setFalseAlarmAreaInfo(const protocol::VirtualSceneryMarkCfg& request, const std::string& deviceGuid);
    // Reads the false-alarm capability, though its name says set.
    static bool setFalseAlarmAreaCap(protocol::VirtualSceneryMarkCfgDataCap& result, const std::string& deviceGuid);
    static bool getLandformsLearningCap(protocol::LandformsLearningDataCap& result, const std::string& deviceGuid);
    static bool getLandformsLearning(protocol::LandformsLearningDataRe& result, const std::string& deviceGuid,
                                     int condition);
    // The capability flags come in the reply's "data" itself.
    static bool getRadarCap(protocol::RadarCapData& result, const std::string& deviceGuid);
    // The text is not sent.
    static bool setArmRadar(std::string unused, const std::string& deviceGuid);
    static bool setDisarmRadar(std::string unused, const std::string& deviceGuid);
    static bool getRadarArmStatus(protocol::SubSysListData& result, const std::string& deviceGuid);
    // A device HTTP request of the caller's making; a body left by a failed exchange is still read
    // into `result`, and the result is then false.
    static bool korvaRequest(const std::string& deviceGuid, protocol::KorvaPassThroughRspData& result,
                             const protocol::KorvaPassThroughReq& request);
    // Reads a point-cloud event document the caller holds; sends nothing. False for a text that is no
    // JSON.
    static bool getPointCloudStruct(protocol::PointCloudStruct& result, const std::string& document);
    static bool setRadarDisplayMode(const protocol::DisplayMode& request, const std::string& deviceGuid);
    static bool getPresetPointSetting(protocol::VideoLinkageDataRe& result, std::string& deviceGuid, int condition);
    static bool setPresetPointSetting(protocol::VideoLinkage& request, std::string& deviceGuid, int condition);
    static bool setPresetPointEnable(protocol::VideoLinkageEnable& request, std::string& deviceGuid, int condition);
    static bool getLearningEnvironment(protocol::EnvironmentLearningDataRe& result, std::string& deviceGuid);
    static bool getLearningEnvironmentCap(protocol::EnvironmentManualLearningCapData& result, std::string& deviceGuid);
    static bool getLearningEnviStatus(protocol::LearningStatusData& result, std::string& deviceGuid);
    static bool getAlarmLineCap(protocol::AlarmLineCapData& result, const std::string& deviceGuid);
    static bool getAlarmLineRuleCap(protocol::AlarmRuleCapData& result, const std::string& deviceGuid);
};

}  // namespace svcbridge
