#pragma once
// Custom export settings of raw attendance records.
#include "JSONStruct/Attendance/CustomExport.h"

namespace svcbridge {

class CustomExportConfigComm {
public:
    static bool getCustomExportConfig(protocol::CustomExportConfigData& result);
    static bool setCustomExportConfig(const protocol::CustomExportConfig& configuration);
};

}  // namespace svcbridge
