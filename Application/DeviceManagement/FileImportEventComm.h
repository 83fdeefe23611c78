#pragma once
// Import of a device-event file (CSV) into the local service: the file is uploaded in slices, its
// import started for one device, the import's progress polled and a running import stopped.
#include <memory>
#include <string>

#include "JSONStruct/Personnel/PersonnelReplies.h"
#include "JSONStruct/Personnel/SyncProgress.h"

namespace svcbridge {

// Each operation that fails after the service answered puts the reply's code ("first-second") into
// `errorText` when the reply was a readable envelope; otherwise `errorText` keeps its value.
class FileImportEventComm {
public:
    // Uploads the file (UTF-8 path) and hands back the upload's GUID; `progress` grows by the share of
    // the file each accepted slice carried, 100 at most in all. False without sending anything, and
    // without a GUID, for an empty or unreadable file.
    static bool requestUpload(std::shared_ptr<int> progress, std::string& uploadGuid, const std::string& filePath,
                              std::string& errorText);
    // Starts the import of an uploaded file for one device; `importGuid` names the import job.
    static bool requestImportFile(std::string& importGuid, const std::string& uploadFileGuid,
                                  const std::string& deviceGuid, const std::string& password,
                                  std::string& errorText);
    static bool requestImportProgress(protocol::personnelcommon::SynchronouProgressData& out,
                                      const std::string& importGuid, std::string& errorText);
    static bool requestStopImport(protocol::personnelcommon::SynchronousQuery& in, const std::string& importGuid,
                                  std::string& errorText);
};

}  // namespace svcbridge
