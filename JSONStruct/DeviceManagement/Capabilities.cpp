/*
 * Binds the capability records to their JSON keys, from the reply wrapper through five capability
 * groups down to single flags. Where the wire form differs from the member, the table says so:
 * another key for reading, a list that reads append to, a separate read order, or a pair of
 * functions. The detector group uses such a pair to turn a map into an array and back, and
 * ChannelDetectorCap's table decides the shape of each array element.
 */
#include "JSONStruct/DeviceManagement/Capabilities.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The input count has two keys, so the written form does not mirror the read one: a count of 4
// arrives as "iVideoInNum": 4 and leaves as "videoInNum": 4.
PROTOCOL_REPLY_SCHEMA(SoftHardwareCapabilities) {
    return {
        key("supportIEBrowser", &Self::supportIEBrowser),
        key("supportClientProxyWeb", &Self::supportClientProxyWeb),
        key("webLocation", &Self::webLocation),
        key("deviceId", &Self::deviceId),
        key("supportClientProxyInsert", &Self::supportClientProxyInsert),
        key("supportGetFigure", &Self::supportGetFigure),
        key("videoInNum", &Self::videoInNum).readAs("iVideoInNum"),
        key("videoOutNum", &Self::videoOutNum),
        key("showClientRemote", &Self::showClientRemote),
        key("analyzeSupportNewTask", &Self::analyzeSupportNewTask),
    };
}

PROTOCOL_REPLY_SCHEMA(PanicAlarmCapabilities) {
    return {
        key("supportCallsWaiting", &Self::supportCallsWaiting),
        key("supportRefuse", &Self::supportRefuse),
        key("supportElecLocker", &Self::supportElecLocker),
        key("supportSiren", &Self::supportSiren),
        key("supportAudioIn", &Self::supportAudioIn),
        key("supportAudioOut", &Self::supportAudioOut),
        key("supportAlarmLamp", &Self::supportAlarmLamp),
    };
}

PROTOCOL_REPLY_SCHEMA(SecurityCPCapabilities) {
    return {
        key("sdkAlarmHostAbility", &Self::sdkAlarmHostAbility),
        key("korvaCapabilities", &Self::korvaCapabilities),
        key("korvaControlCapabilities", &Self::korvaControlCapabilities),
        key("korvaStatusCapabilities", &Self::korvaStatusCapabilities),
        key("panicAlarmCapabilities", &Self::panicAlarmCapabilities),
    };
}

PROTOCOL_REPLY_SCHEMA(VideoCapabilities) {
    // The type is spelled out because readOrder is called on the finished table, and a bare braced
    // list has no members to call. Reading takes AudioAlarm before WhiteLightAlarm, the reverse of
    // the table. Both lists name the same sixteen keys, so a new key belongs in both.
    return Schema{
        key("clickToThermometry", &Self::clickToThermometry),
        key("SensorCapabilities", &Self::SensorCapabilities),
        key("QIRAPlatform", &Self::QIRAPlatform),
        key("EagleEye", &Self::EagleEye),
        key("QIRAPictureTask", &Self::QIRAPictureTask),
        key("QIRAPictureUpload", &Self::QIRAPictureUpload),
        key("AnalysisFace", &Self::AnalysisFace),
        key("FalseAlarmLibMgr", &Self::FalseAlarmLibMgr),
        key("SmartSearch", &Self::SmartSearch),
        key("DovoSearch", &Self::DovoSearch),
        key("Is2DP", &Self::Is2DP),
        key("WhiteLightAlarm", &Self::WhiteLightAlarm),
        key("AudioAlarm", &Self::AudioAlarm),
        key("IsEagleEyePTZChannel", &Self::IsEagleEyePTZChannel).append(),
        key("TextSearch", &Self::TextSearch),
        key("TextSearchTextLength", &Self::TextSearchTextLength),
    }
        .readOrder({"clickToThermometry", "SensorCapabilities", "QIRAPlatform", "EagleEye", "QIRAPictureTask",
                    "QIRAPictureUpload", "AnalysisFace", "FalseAlarmLibMgr", "SmartSearch", "DovoSearch", "Is2DP",
                    "AudioAlarm", "WhiteLightAlarm", "IsEagleEyePTZChannel", "TextSearch",
                    "TextSearchTextLength"});
}

PROTOCOL_REPLY_SCHEMA(ChannelDetectorCap) {
    return {
        key("channelSupportSilence", &Self::channelSupportSilence),
        key("channelNo", &Self::channelNo),
    };
}

namespace {

// Each element is read by a default entry record; a later entry replaces an earlier one of the same channel.
void readChannelMap(std::map<int, bool>& map, const cJSON* item) {
    // An empty array has no child, so the loop does not run; nothing in this function clears the
    // map.
    for (const cJSON* c = item->child; c != nullptr; c = c->next) {
        // A fresh entry per element starts from channel -1 and silence false, so values of the
        // element before cannot carry over.
        ChannelDetectorCap entry;
        entry.fromJson(c);
        map[entry.channelNo] = entry.channelSupportSilence;
    }
}

// Elements come out in ascending channel order, as the map sorts its keys: {3: true, 1: false}
// gives channel 1 first, then 3. An empty map gives an empty array; null means that the array
// could not be created.
cJSON* writeChannelMap(const std::map<int, bool>& map) {
    protocol::JsonTree array(cJSON_CreateArray());
    if (array == nullptr) return nullptr;
    for (const auto& channel : map) {
        ChannelDetectorCap entry;
        entry.channelNo = channel.first;
        entry.channelSupportSilence = channel.second;
        // An entry that yields no object is left out and the rest still go in, so the array can be
        // shorter than the map. Once added, the object belongs to the array.
        if (cJSON* object = entry.toJson()) cJSON_AddItemToArray(array.get(), object);
    }
    // Ownership passes to the caller, who must free the tree or attach it to another.
    return array.release();
}

}  // namespace

PROTOCOL_REPLY_SCHEMA(DetectorCapability) {
    return {
        key("supportSilence", &Self::supportSilence),
        customEmptied("channelDetectorCapList", &Self::channelDetectorCapList, &readChannelMap, &writeChannelMap),
    };
}

PROTOCOL_REPLY_SCHEMA(SwitchCapabilities) {
    return {
        key("supportBasicInfo", &Self::supportBasicInfo),
        key("supportWorkStatusBatch", &Self::supportWorkStatusBatch),
        key("supportCrateSlotStatus", &Self::supportCrateSlotStatus),
        key("wirelessCardID", &Self::wirelessCardID),
        key("supportPortStatistic", &Self::supportPortStatistic),
        key("isLayer3Switch", &Self::isLayer3Switch),
        key("isDiscoveryMode", &Self::isDiscoveryMode),
        key("bIsChassisDevice", &Self::bIsChassisDevice),
        key("bIsSupportPanelStatus", &Self::bIsSupportPanelStatus),
        key("deviceTypeName", &Self::deviceTypeName),
        key("switchPriority", &Self::switchPriority),
        key("supportRegion", &Self::supportRegion),
        key("isSupportAPGroup", &Self::isSupportAPGroup),
        key("isSupportAutoSecurityEntry", &Self::isSupportAutoSecurityEntry),
        key("isSupportLinkNeighbors", &Self::isSupportLinkNeighbors),
        key("isSupportPOEConfiguration", &Self::isSupportPOEConfiguration),
    };
}

PROTOCOL_REPLY_SCHEMA(Capabilities) {
    return {
        key("softHardwareCapabilities", &Self::softHardwareCapabilities),
        key("securityCPCapabilities", &Self::securityCPCapabilities),
        key("videoCapabilities", &Self::videoCapabilities),
        key("detectorCapabilities", &Self::detectorCapabilities),
        key("SwitchCapabilities", &Self::SwitchCapabilities),
    };
}

PROTOCOL_REPLY_SCHEMA(CapabilitiesData) { return {key("capabilities", &Self::capabilities)}; }

}  // namespace protocol
