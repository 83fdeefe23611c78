#pragma once
// Punch-record files of attendance: the sliced upload and the import of an uploaded file.
#include <memory>
#include <string>

#include "JSONStruct/Attendance/CustomExport.h"

namespace svcbridge {

class FileImportEventCommAtt {
public:
    // Uploads the file (UTF-8 path) in 10 MiB slices under a new GUID, handed back in `uploadGuid`
    // before the first slice is sent; `progress` grows to 100 over the slices. An empty or unreadable
    // file sends nothing and leaves `uploadGuid` as it was.
    static bool requestUploadByAttendance(std::shared_ptr<int> progress, std::string& uploadGuid,
                                          const std::string& filePath);
    static bool requestImportFileByAttendance(protocol::FileImportReturnData& result,
                                              protocol::ImportAttendanceFiles& files);
};

}  // namespace svcbridge
