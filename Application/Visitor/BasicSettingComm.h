#pragma once
// The visitor basic settings: read and write.
#include "JSONStruct/Visitor/BasicSetting.h"

namespace svcbridge {

class BasicSettingComm {
public:
    static bool getConfig(protocol::QueryBasicSettingResult& result);
    // A command: the transport's result.
    static bool setConfig(const protocol::BasicSetting& settings);
};

}  // namespace svcbridge
