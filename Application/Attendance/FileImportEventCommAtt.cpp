/*
 * Brings punch-record files to the service in two steps: the upload sends a CSV file slice by
 * slice, and a separate request then starts the import. The upload must have succeeded before the
 * import is asked for.
 */
#include "Application/Attendance/FileImportEventCommAtt.h"

#include "Application/Core/Multipart.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const char* const kUploadPath = "/vireo/v1/attendance/orirecord/uploadFile";
}

bool FileImportEventCommAtt::requestUploadByAttendance(std::shared_ptr<int> progress, std::string& uploadGuid,
                                                       const std::string& filePath) {
    // Needed by the slicing call but not read afterwards, so callers see just the returned flag.
    RspInfos rejected;
    return postFileInSlices(kUploadPath, filePath, "text/csv", newUploadGuid(uploadGuid), progress, rejected,
                            ClosingSlice::FirstSlice);
}

bool FileImportEventCommAtt::requestImportFileByAttendance(protocol::FileImportReturnData& result,
                                                           protocol::ImportAttendanceFiles& files) {
    return ServiceRequest("/vireo/v1/attendance/orirecord/ImportEvents", kMethodSet).body(files).fetch(result);
}

}  // namespace svcbridge
