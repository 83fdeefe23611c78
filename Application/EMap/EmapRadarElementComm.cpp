/*
 * Turns radar operations into numbered commands for the device that the guid names. The
 * radarCommand overloads build the request from a command number, an optional condition and an
 * optional document. The last call of the chain then suits the answer: acknowledge() for settings,
 * and a fetch variant that fills the caller's record for reads. Two methods leave this path:
 * korvaRequest passes on a request made by the caller, and getPointCloudStruct only parses a text.
 * The methods are static and keep nothing between calls.
 */
#include "Application/EMap/EmapRadarElementComm.h"

#include "Application/Core/PassThrough.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace svcbridge {

namespace {

// The plain form, for commands that need neither a condition nor a document.
DagPassThrough radarCommand(const std::string& deviceGuid, int command) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command));
}
// An int as third argument selects this overload, because a non-template function wins over an
// equally good template. A long or an enum would match the template below better and be serialized
// as a document, so conditions must stay int.
DagPassThrough radarCommand(const std::string& deviceGuid, int command, int condition) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, std::to_string(condition)));
}
template <class T>
DagPassThrough radarCommand(const std::string& deviceGuid, int command, const T& document) {
    // The empty string holds the condition's place, so that the serialized document arrives as the
    // third argument of dagCommand and is not taken for a condition.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, std::string(), StructToJSONString(document)));
}
template <class T>
DagPassThrough radarCommand(const std::string& deviceGuid, int command, int condition, const T& document) {
    // The condition travels as decimal text beside the document: 3 is passed as "3".
    return DagPassThrough(deviceGuid, PathForm::Public,
                          dagCommand(command, std::to_string(condition), StructToJSONString(document)));
}

}  // namespace

bool CEmapRadarElementComm::getDetectCap(protocol::DetectInfoCapData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10019).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getDetectInfoCfg(protocol::DetectInfoData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10000).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getRadarZoneMode(protocol::ZoneDrawingMode& result, const std::string& deviceGuid) {
    // The one read here that ends in plain fetch(). The record has the same type as the one
    // setRadarZoneMode sends, so a mode that was read can be changed and sent back.
    return radarCommand(deviceGuid, 10001).fetch(result);
}

bool CEmapRadarElementComm::setRadarZoneMode(const protocol::ZoneDrawingMode& request, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10002, request).acknowledge();
}

bool CEmapRadarElementComm::getRadarZoneInfo(protocol::ZoneListData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10003).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::setRadarZoneInfo(const protocol::ZoneIn& request, const std::string& deviceGuid,
                                             int condition) {
    // The condition goes beside the zone document, not inside it; the matching read, 10003, takes
    // none.
    return radarCommand(deviceGuid, 10004, condition, request).acknowledge();
}

bool CEmapRadarElementComm::getRadarCap(protocol::RadarCapData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10005).fetchData(result);
}

bool CEmapRadarElementComm::setArmRadar(std::string, const std::string& deviceGuid) {
    // Arming and disarming differ in the command number alone, 10006 here and 10007 below, so
    // swapping the two would compile and reverse their effect.
    return radarCommand(deviceGuid, 10006).acknowledge();
}

bool CEmapRadarElementComm::setDisarmRadar(std::string, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10007).acknowledge();
}

bool CEmapRadarElementComm::getRadarArmStatus(protocol::SubSysListData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10008).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getFalseAlarmAreaInfo(protocol::VirtualSceneryMarkCfgData& result,
                                                  const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10009).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::setFalseAlarmAreaInfo(const protocol::VirtualSceneryMarkCfg& request,
                                                  const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10010, request).acknowledge();
}

bool CEmapRadarElementComm::setFalseAlarmAreaCap(protocol::VirtualSceneryMarkCfgDataCap& result,
                                                 const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10011).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getLandformsLearningCap(protocol::LandformsLearningDataCap& result,
                                                    const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10012).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getLandformsLearning(protocol::LandformsLearningDataRe& result,
                                                 const std::string& deviceGuid, int condition) {
    // The third argument is an int, so it is sent as the condition: a value of 2 goes out as "2"
    // with no document.
    return radarCommand(deviceGuid, 10013, condition).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::korvaRequest(const std::string& deviceGuid, protocol::KorvaPassThroughRspData& result,
                                         const protocol::KorvaPassThroughReq& request) {
    // The time-out comes from the caller's own request record and has to be set before the fetch,
    // which ends the chain. No command number is involved, as the request describes itself.
    return KorvaPassThrough(deviceGuid, PathForm::Public, request)
        .timeout(request.recvTimeOut)
        .fetchReplyEvenOnFailure(result);
}

bool CEmapRadarElementComm::getPointCloudStruct(protocol::PointCloudStruct& result, const std::string& document) {
    // No device guid is needed because the text is already in hand. The quiet flag goes straight
    // to the parser here, since there is no request chain to carry it.
    return protocol::TParseJSONStrWithoutRoot(result, document, protocol::ParseLog::Quiet);
}

bool CEmapRadarElementComm::setRadarDisplayMode(const protocol::DisplayMode& request, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10015, request).acknowledge();
}

// The guid is a non-const reference in this and the following methods, so a literal or a temporary
// does not compile as an argument. It is only read: radarCommand takes it as const.
bool CEmapRadarElementComm::getPresetPointSetting(protocol::VideoLinkageDataRe& result, std::string& deviceGuid,
                                                  int condition) {
    return radarCommand(deviceGuid, 10016, condition).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::setPresetPointSetting(protocol::VideoLinkage& request, std::string& deviceGuid,
                                                  int condition) {
    return radarCommand(deviceGuid, 10017, condition, request).acknowledge();
}

bool CEmapRadarElementComm::setPresetPointEnable(protocol::VideoLinkageEnable& request, std::string& deviceGuid,
                                                 int condition) {
    // Shares number 10017 with setPresetPointSetting. Only the type of the document, and so the
    // JSON made from it, tells the two requests apart.
    return radarCommand(deviceGuid, 10017, condition, request).acknowledge();
}

bool CEmapRadarElementComm::getLearningEnvironment(protocol::EnvironmentLearningDataRe& result,
                                                   std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10018).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getLearningEnvironmentCap(protocol::EnvironmentManualLearningCapData& result,
                                                      std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10020).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getLearningEnviStatus(protocol::LearningStatusData& result, std::string& deviceGuid) {
    // Command numbers do not follow the order of the methods: 10019 is used by getDetectCap at the
    // top, and 10023 stands before 10021 and 10022. Look through the whole file before taking a
    // number as free.
    return radarCommand(deviceGuid, 10023).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getAlarmLineCap(protocol::AlarmLineCapData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10021).quiet().fetchWithoutRoot(result);
}

bool CEmapRadarElementComm::getAlarmLineRuleCap(protocol::AlarmRuleCapData& result, const std::string& deviceGuid) {
    return radarCommand(deviceGuid, 10022).quiet().fetchWithoutRoot(result);
}

}  // namespace svcbridge
