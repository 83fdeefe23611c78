#pragma once
// The video system settings, read from the platform's internal video service.
#include "JSONStruct/Video/VideoSystemConfig.h"

namespace svcbridge {

class CGetSystemVideoParam {
public:
    static bool request(protocol::VideoSystemConfigDataData& result);
};

}  // namespace svcbridge
