#pragma once
// Devices reached through the stream platform's device-access protocol: the stream service's ports,
// live preview, two-way audio, stream push, recorded-file search and playback, and, through the
// device pass-through, the device's media-search profile, its recorded pictures and files and the
// status of its channels.
#include <string>

#include "JSONStruct/DeviceManagement/StreamPlatform.h"
#include "JSONStruct/DeviceNative/ChannelStatus.h"
#include "JSONStruct/DeviceNative/MediaSearch.h"

namespace svcbridge {

class CFarlinkCMSComm {
public:
    // The stream service's ports.
    static bool request(protocol::FarlinkSMSPort& out);
    // Start of live preview.
    static bool request(const protocol::FarlinkPreview& in, protocol::SessionIDData& out,
                        const std::string& deviceGuid);
    // Start of two-way audio.
    static bool request(const protocol::FarlinkVoice& in, protocol::SessionIDData& out, const std::string& deviceGuid);
    // Stop of a pushed stream.
    static bool request(const protocol::PushStream& in, const std::string& deviceGuid);
    // Search of recorded files.
    static bool request(const protocol::FarlinkFindRecFileParam& in, protocol::FarlinkRecFindResult& out,
                        const std::string& deviceGuid);
    // Start of playback.
    static bool request(const protocol::FarlinkPlayBackParam& in, protocol::SessionIDData& out,
                        const std::string& deviceGuid);
    // Control of a running playback.
    static bool request(const protocol::FarlinkPlayBackOperateParam& in, const std::string& deviceGuid);
    // Start of stream push.
    static bool requestPushStream(const protocol::PushStream& in, const std::string& deviceGuid);
    // The device's media-search profile (device command 8500).
    static bool request(protocol::CMSearchProfile& out, std::string deviceGuid);
    // Recorded pictures and files on the device (device command 8501).
    static bool request(const protocol::SearchRecPicFileParam& in, protocol::CMSearchResult& out,
                        const std::string& deviceGuid);
    // The status of the device's channels (device command 2280).
    static bool request(protocol::ChanStatusList& out, std::string deviceGuid);
};

}  // namespace svcbridge
