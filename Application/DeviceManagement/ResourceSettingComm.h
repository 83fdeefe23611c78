#pragma once
// Settings of a device's resources (card-reader name, channel extras, a channel's related server) and
// the images of its channels (capture, picture), handed back as the raw reply body.
#include <string>

#include "JSONStruct/DeviceManagement/ChannelInfo.h"
#include "JSONStruct/DeviceManagement/IntercomControl.h"

namespace svcbridge {

class CModifyCardReaderComm {
public:
    static bool request(const protocol::CardReaderModification& modification, const std::string& deviceGuid,
                        const std::string& cardReaderGuid);
};

// The caller's key filter decides which settings travel.
class CSetChannelInfoComm {
public:
    static bool request(const protocol::ChannelExtra& settings, const std::string& deviceGuid,
                        const std::string& channelGuid);
};

class CChannelRequestComm {
public:
    // Sends the channel extras with "relatedServer" alone.
    static bool setRelatedServers(const std::string& relatedServer, const std::string& deviceGuid,
                                  const std::string& channelGuid);
};

// `out` receives the reply body when the transport succeeds and is left as it was otherwise.
class CChannelCaptureComm {
public:
    static bool request(std::string& out, const std::string& deviceGuid, const std::string& channelGuid);
};

// `out` is emptied first and receives the reply body when the transport succeeds.
class CGetChannelPictureComm {
public:
    static bool request(std::string& out, const std::string& deviceGuid, const std::string& channelGuid);
};

}  // namespace svcbridge
