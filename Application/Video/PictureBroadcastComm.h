#pragma once
// Stored pictures and the broadcast operation of the video service.
#include <string>

#include "JSONStruct/Video/PictureBroadcast.h"

namespace svcbridge {

// The reply body handed back byte for byte, unread; true when the transport succeeded.
class CGetPictureComm {
public:
    static bool request(std::string& picture, const protocol::PicStorage& storage);
};

class COperatorBroadCastComm {
public:
    static bool request(protocol::BroadCastResultData& result, const protocol::BroadCastNotify& notify);
};

}  // namespace svcbridge
