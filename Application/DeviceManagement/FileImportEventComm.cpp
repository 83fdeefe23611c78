/*
 * Carries a CSV file through upload, import, progress and stop. The upload GUID from requestUpload
 * is the input of requestImportFile, whose import GUID in turn addresses the progress and stop
 * calls, so the order is fixed. No state is held between the steps: the caller keeps both GUIDs.
 * Rejected requests share one helper that turns the reply into an error text.
 */
#include "Application/DeviceManagement/FileImportEventComm.h"

#include "Application/Core/Multipart.h"
#include "Application/Core/ServiceRequest.h"
#include "JSONStruct/DeviceManagement/DeviceSync.h"

namespace svcbridge {

namespace {

const char* const kUploadPath = "/vireo/v1/deviceManagement/uploadFile";
const char* const kImportPath = "/vireo/v1/deviceManagement/ImportEvents";

// With import GUID "7", the suffix "/progress" gives ".../ImportEvents/7/progress" and an empty
// suffix gives ".../ImportEvents/7", the job itself.
std::string importJobPath(const std::string& importGuid, const char* suffix) {
    return std::string(kImportPath) + "/" + encodePathSegment(importGuid) + suffix;
}

// A failed request: the code of the reply the service left behind, when it is a readable envelope.
bool failed(const RspInfos& rsp, std::string& errorText) {
    // The result is false on both branches, so callers can return it directly; only `errorText`
    // depends on whether the body parses.
    protocol::ReturnData envelope;
    if (envelope.Parse(rsp.body)) errorText = protocol::ErrorCode2Str(envelope.code);
    return false;
}

}  // namespace

bool FileImportEventComm::requestUpload(std::shared_ptr<int> progress, std::string& uploadGuid,
                                        const std::string& filePath, std::string& errorText) {
    RspInfos rejected;
    // `rejected` is there for the failure path alone: it carries the reply that failed() reads.
    if (postFileInSlices(kUploadPath, filePath, "text/csv", newUploadGuid(uploadGuid), progress, rejected)) {
        return true;
    }
    return failed(rejected, errorText);
}

bool FileImportEventComm::requestImportFile(std::string& importGuid, const std::string& uploadFileGuid,
                                            const std::string& deviceGuid, const std::string& password,
                                            std::string& errorText) {
    protocol::ImportFiles files;
    files.uploadFileGuid = uploadFileGuid;
    files.deviceGuid = deviceGuid;
    files.password = password;
    RspInfos rsp;
    if (!ServiceRequest(kImportPath, kMethodSet).body(files).exchange(rsp)) return failed(rsp, errorText);
    protocol::personnelcommon::GuidData job;
    const bool parsed = ParseReturnData(job, rsp.body);
    // Assigned even when parsing failed, so an earlier value is lost; check the result before
    // using the GUID.
    importGuid = job.guid;
    return parsed;
}

bool FileImportEventComm::requestImportProgress(protocol::personnelcommon::SynchronouProgressData& out,
                                                const std::string& importGuid, std::string& errorText) {
    RspInfos rsp;
    if (!ServiceRequest(importJobPath(importGuid, "/progress"), kMethodGet).exchange(rsp)) {
        return failed(rsp, errorText);
    }
    // An unreadable reply to a successful request gives false and leaves `errorText` as it was.
    return ParseReturnData(out, rsp.body);
}

bool FileImportEventComm::requestStopImport(protocol::personnelcommon::SynchronousQuery& in,
                                            const std::string& importGuid, std::string& errorText) {
    RspInfos rsp;
    if (!ServiceRequest(importJobPath(importGuid, ""), kMethodSet).body(in).exchange(rsp)) {
        return failed(rsp, errorText);
    }
    // The reply to a stop is not parsed; a successful exchange is enough.
    return true;
}

}  // namespace svcbridge
