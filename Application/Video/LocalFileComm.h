#pragma once
// Local video files on the platform's internal video service.
#include "JSONStruct/Video/LocalFile.h"

namespace svcbridge {

// The path of a local file named by its kind and GUID (method code 0).
class CLocalFileComm {
public:
    static bool request(protocol::LocalFileResultData& result, const protocol::LocalFile& file);
};

// Notifies the platform of one local video file; takes the request first.
class CPutVideoFileInfo {
public:
    static bool request(const protocol::LocalFileNotify& notify, protocol::FileNotifyResultData& result);
};

class CGetVideoFileInfo {
public:
    static bool request(protocol::LocalFileQueryResultData& result, const protocol::LocalFileQuery& query);
};

}  // namespace svcbridge
