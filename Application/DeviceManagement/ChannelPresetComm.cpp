/*
 * Lists, saves, deletes and edits the presets of a device channel, and passes SDK requests on to a
 * device. List, save and delete share the collection path and differ by method code, while the two
 * updates address a single preset below it. An update sends a record filtered down to one key, so
 * the preset's other fields stay out of the body.
 */
#include "Application/DeviceManagement/ChannelPresetComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {
std::string presetsPath(const std::string& deviceGuid, const std::string& channelGuid) {
    return deviceResourcePath(PathForm::Public, deviceGuid, idSegment("/channels/", channelGuid) + "/presets");
}

// Extends the collection path by one id, giving ".../channels/<channel>/presets/<preset>".
std::string presetPath(const std::string& deviceGuid, const std::string& channelGuid, const std::string& presetGuid) {
    return presetsPath(deviceGuid, channelGuid) + idSegment("/", presetGuid);
}

// A preset record that writes the one key `key`.
protocol::PresetInfo presetWithOnly(const char* key) {
    // The caller must still set the field named by `key`; otherwise its default value is sent.
    protocol::PresetInfo preset;
    preset.mode = 1;
    preset.items.push_back(key);
    return preset;
}
}  // namespace

bool CChannelPresetComm::getAllPresetInfo(protocol::PresetInfoListData& out, const std::string& deviceGuid,
                                          const std::string& channelGuid) {
    return ServiceRequest(presetsPath(deviceGuid, channelGuid), kMethodGet).fetch(out);
}

bool CChannelPresetComm::savePreset(std::string& presetGuid, protocol::PresetInfo& preset,
                                    const std::string& deviceGuid, const std::string& channelGuid) {
    protocol::PresetResult result;
    // The record goes out with whatever `mode` and `items` the caller left in it. `presetGuid` is
    // assigned only after the reply has parsed, so a failed save keeps the old value.
    if (!ServiceRequest(presetsPath(deviceGuid, channelGuid), kMethodSet).body(preset).fetch(result)) return false;
    presetGuid = result.guid;
    return true;
}

bool CChannelPresetComm::deletePreset(const std::string& presetGuid, const std::string& deviceGuid,
                                      const std::string& channelGuid) {
    // The request takes a list, so the single id is sent as a list of one. The id travels in the
    // body, not in the path.
    protocol::PresetList presets;
    presets.guidList.push_back(presetGuid);
    protocol::PresetResultListData results;
    // Success also needs at least one entry in the reply's result list; the contents of the
    // entries are not looked at.
    return ServiceRequest(presetsPath(deviceGuid, channelGuid), kMethodDelete).body(presets).fetch(results) &&
           !results.presetResultList.empty();
}

bool CChannelPresetComm::updatePresetName(const std::string& name, const std::string& deviceGuid,
                                          const std::string& channelGuid, const std::string& presetGuid) {
    protocol::PresetInfo preset = presetWithOnly("name");
    preset.name_ = name;
    // send() does not read the reply, so true only reports that the transport succeeded.
    return ServiceRequest(presetPath(deviceGuid, channelGuid, presetGuid), kMethodSet).body(preset).send();
}

bool CChannelPresetComm::updateCloudP2PPresetNo(int cloudP2PNo, const std::string& deviceGuid,
                                                const std::string& channelGuid, const std::string& presetGuid) {
    protocol::PresetInfo preset = presetWithOnly("cloudP2PNo");
    // Set after the filter is built; the order of the two does not matter as long as both precede
    // body(), which prints the record at once.
    preset.cloudP2PNo = cloudP2PNo;
    return ServiceRequest(presetPath(deviceGuid, channelGuid, presetGuid), kMethodSet).body(preset).send();
}

bool CChannelSdkPassThroughComm::request(protocol::TundraPassThroughRspData& out, const std::string& deviceGuid,
                                         protocol::TundraPassThroughReq& request) {
    // The channel is not part of this call's arguments; only the device id is passed beside the
    // request record.
    return TundraPassThrough(deviceGuid, PathForm::Public, request).fetchReply(out);
}

}  // namespace svcbridge
