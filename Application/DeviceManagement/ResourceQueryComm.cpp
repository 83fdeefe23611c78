/*
 * Turns each read into one GET whose reply is parsed into `out`, with the bool result coming
 * straight from ServiceRequest::fetch. The classes hold no state, so calls need no order among
 * themselves. Reads by GUID mostly go through publicPath, which encodes the id; reads by number go
 * through internalPath. Most of the internal reads also carry a query record as the request body.
 */
#include "Application/DeviceManagement/ResourceQueryComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {
// The GUID is encoded by idSegment before it joins the path, so callers pass it raw; encoding it
// beforehand would encode it twice. With "/channels/" and "A1" the path ends in "/channels/A1".
std::string publicPath(const std::string& deviceGuid, const char* segment, const std::string& resourceGuid) {
    return deviceResourcePath(PathForm::Public, deviceGuid, idSegment(segment, resourceGuid));
}

// The number is written in plain decimal without padding, so "/alarmInputs/" and 3 end the path in
// "/alarmInputs/3".
std::string internalPath(const std::string& deviceGuid, const char* segment, unsigned int number) {
    return deviceResourcePath(PathForm::Internal, deviceGuid, noSegment(segment, number));
}
}  // namespace

bool CGetAlarmInputInfoComm::request(protocol::AlarmInputInfoData& out, const std::string& deviceGuid,
                                     const std::string& alarmInputGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/alarmInputs/", alarmInputGuid), kMethodGet).fetch(out);
}

bool CGetAlarmOutputAttrComm::request(protocol::AlarmOutputAttrData& out, const std::string& deviceGuid,
                                      const std::string& alarmOutputGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/alarmOutputs/", alarmOutputGuid), kMethodGet).fetch(out);
}

bool CGetAudioInputInfoComm::request(protocol::AudioInputData& out, const std::string& deviceGuid,
                                     const std::string& audioInputGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/audioInputs/", audioInputGuid), kMethodGet).fetch(out);
}

bool CGetBroadcastInfoComm::request(protocol::BroadcastData& out, const std::string& deviceGuid,
                                    const std::string& broadcastGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/broadcasts/", broadcastGuid), kMethodGet).fetch(out);
}

bool CGetCardReaderInfoComm::request(protocol::CardReaderInfoData& out, const std::string& deviceGuid,
                                     const std::string& cardReaderGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/cardReaders/", cardReaderGuid), kMethodGet).fetch(out);
}

bool CGetChannelInfoComm::request(protocol::ChannelInfoData& out, const std::string& deviceGuid,
                                  const std::string& channelGuid) {
    return ServiceRequest(publicPath(deviceGuid, "/channels/", channelGuid), kMethodGet).fetch(out);
}

bool CGetChannelCapComm::request(protocol::ChannelCapData& out, const std::string& deviceGuid,
                                 const std::string& channelGuid) {
    // The fixed tail is added after the GUID has been encoded, so its slash stays a path
    // separator: GUID "A1" gives a path ending in "/channels/A1/capabilities".
    return ServiceRequest(publicPath(deviceGuid, "/channels/", channelGuid) + "/capabilities", kMethodGet).fetch(out);
}

bool CInteralGetChannelInfoComm::request(protocol::ChannelInfoData& out, const std::string& deviceGuid,
                                         const std::string& channelGuid) {
    // internalPath accepts only a number, so this read by GUID builds its internal path directly.
    // Apart from the path form, the request equals the one of CGetChannelInfoComm.
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, idSegment("/channels/", channelGuid)),
                          kMethodGet)
        .fetch(out);
}

// Parses into the same type as the public read by GUID in CGetAlarmOutputAttrComm. Unlike the
// other reads by number, it sends no query body.
bool CGetAlarmInputComm::request(protocol::AlarmOutputAttrData& out, const std::string& deviceGuid,
                                 const unsigned int& number) {
    return ServiceRequest(internalPath(deviceGuid, "/alarmOutputs/", number), kMethodGet).fetch(out);
}

bool CGetAlarmInputAndDevComm::request(protocol::AlarmInputAndDeviceInfoRspData& out,
                                       const protocol::AlarmInputQueryReq& query, const std::string& deviceGuid,
                                       unsigned int number) {
    // The query travels in the body of a GET, not in the URL, so the path still names just the
    // device and the input.
    return ServiceRequest(internalPath(deviceGuid, "/alarmInputs/", number), kMethodGet).body(query).fetch(out);
}

bool CGetAudioInputAndDevComm::request(protocol::AudioInAndDeviceInfoRspData& out,
                                       const protocol::ChannelQueryReq& query, const std::string& deviceGuid,
                                       unsigned int number) {
    return ServiceRequest(internalPath(deviceGuid, "/audioInputs/", number), kMethodGet).body(query).fetch(out);
}

bool CGetBroadcastAndDevComm::request(protocol::BroadcastData& out, const protocol::ChannelQueryReq& query,
                                      const std::string& deviceGuid, unsigned int number) {
    return ServiceRequest(internalPath(deviceGuid, "/broadcasts/", number), kMethodGet).body(query).fetch(out);
}

// The caller hands over a flag instead of a query record, and the record is built here. Any other
// field of CardReaderQueryReq goes out with its default value, so a new query option needs a new
// parameter or an assignment here.
bool CGetCardReaderByNoComm::request(protocol::CardReaderAndDeviceInfoRspData& out, const std::string& deviceGuid,
                                     unsigned int number, bool needDeviceResponse) {
    protocol::CardReaderQueryReq query;
    query.needDeviceResponse = needDeviceResponse;
    return ServiceRequest(internalPath(deviceGuid, "/cardReaders/", number), kMethodGet).body(query).fetch(out);
}

bool CGetChannelAndDevComm::request(protocol::ChannelAndDeviceInfoRspData& out, const protocol::ChannelQueryReq& query,
                                    const std::string& deviceGuid, unsigned int number) {
    return ServiceRequest(internalPath(deviceGuid, "/channels/", number), kMethodGet).body(query).fetch(out);
}

bool CGetChannelsAndDevComm::request(protocol::ChannelsAndDeviceInfoRspData& out,
                                     const protocol::ChannelParamReq& query, const std::string& deviceGuid) {
    // The path ends in "/channels" with neither id nor number, because the read covers the
    // device's channel list; the selection is left to the query in the body.
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, "/channels"), kMethodGet)
        .body(query)
        .fetch(out);
}

}  // namespace svcbridge
