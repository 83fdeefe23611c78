/*
 * Writes settings of card readers and channels, and fetches channel images. Settings go out as a
 * serialized body through send(), which reports success without handing back any reply data.
 * Images come back through fetchBody, which gives the raw reply body instead of a parsed record.
 */
#include "Application/DeviceManagement/ResourceSettingComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {
// The tail is joined after the GUID has been encoded, so it must already be valid path text. Left
// out, it addresses the channel itself, as the settings calls do.
std::string channelPath(PathForm form, const std::string& deviceGuid, const std::string& channelGuid,
                        const char* tail = "") {
    return deviceResourcePath(form, deviceGuid, idSegment("/channels/", channelGuid) + tail);
}
}  // namespace

bool CModifyCardReaderComm::request(const protocol::CardReaderModification& modification,
                                    const std::string& deviceGuid, const std::string& cardReaderGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, idSegment("/cardReaders/", cardReaderGuid)),
                          kMethodSet)
        .body(modification)
        .send();
}

bool CSetChannelInfoComm::request(const protocol::ChannelExtra& settings, const std::string& deviceGuid,
                                  const std::string& channelGuid) {
    return ServiceRequest(channelPath(PathForm::Public, deviceGuid, channelGuid), kMethodSet).body(settings).send();
}

bool CChannelRequestComm::setRelatedServers(const std::string& relatedServer, const std::string& deviceGuid,
                                            const std::string& channelGuid) {
    protocol::ChannelExtra settings;
    settings.relatedServer = relatedServer;
    // Mode 1 together with `items` restricts the body to the listed keys. The text must match the
    // field's key, or relatedServer would not be sent.
    settings.mode = 1;
    settings.items.push_back("relatedServer");
    return ServiceRequest(channelPath(PathForm::Public, deviceGuid, channelGuid), kMethodSet).body(settings).send();
}

bool CChannelCaptureComm::request(std::string& out, const std::string& deviceGuid, const std::string& channelGuid) {
    return ServiceRequest(channelPath(PathForm::Internal, deviceGuid, channelGuid, "/captures"), kMethodGet)
        .fetchBody(out);
}

bool CGetChannelPictureComm::request(std::string& out, const std::string& deviceGuid, const std::string& channelGuid) {
    // Clearing up front keeps an earlier picture in the caller's buffer from passing as the new
    // one after a failed exchange.
    out.clear();
    return ServiceRequest(channelPath(PathForm::Public, deviceGuid, channelGuid, "/pictures"), kMethodSet)
        .fetchBody(out);
}

}  // namespace svcbridge
