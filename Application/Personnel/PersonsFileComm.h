#pragma once
// Persons files: the import template, the sliced upload, the parse of an uploaded file into persons,
// the import's progress and the export.
#include <memory>
#include <string>

#include "JSONStruct/Personnel/CardQuery.h"
#include "JSONStruct/Personnel/PersonnelReplies.h"
#include "JSONStruct/Personnel/SyncProgress.h"

namespace svcbridge {

class PersonsFileComm {
public:
    // `text` is emptied first and takes the reply body on success.
    static bool requestTemplate(std::string& text);
    // The file in 10 MiB slices, then the closing request (number -1, carrying the first slice's bytes
    // again); `progress` grows by each accepted slice's share, never past 100 in all. A file without
    // content fails with the last error 22-204, sends nothing and leaves `uploadGuid` alone.
    static bool requestUpload(std::shared_ptr<int> progress, std::string& uploadGuid, const std::string& filePath);
    // `jobGuid` takes the reply's "guid" (empty when the reply does not parse) once the exchange succeeded.
    static bool requestParseFile(std::string& jobGuid, const std::string& uploadGuid);
    static bool requestImportProgress(protocol::personnelcommon::ProgressData& out, const std::string& jobGuid);
    // The face export key is enciphered in a copy; false without sending when that fails.
    static bool requestExport(std::string& text, const protocol::personnelcommon::PersonnelDataFile& in);
};

}  // namespace svcbridge
