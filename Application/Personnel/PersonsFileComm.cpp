#include "Application/Personnel/PersonsFileComm.h"

#include "Application/Core/Multipart.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/Personnel/PersonFieldCipher.h"
#include "Keel/Error.h"
#include "Keel/FileUtil.h"
#include "Keel/StringUtil.h"

namespace svcbridge {

namespace {

const std::string kConfigurationFiles = "/vireo/v1/personalManagement/configurationFiles";

bool hasContent(const std::string& utf8Path) {
    Keel::FileUtil::CFileSlice file(Keel::UTF8ToLocal(utf8Path), kSliceSize);
    return file.getFileLength() > 0;
}

}  // namespace

bool PersonsFileComm::requestTemplate(std::string& text) {
    text.clear();
    protocol::personnelcommon::PersonnelDataFile file;
    file.fileType = "template";
    return ServiceRequest(kConfigurationFiles, kMethodGet).body(file).fetchBody(text);
}

bool PersonsFileComm::requestUpload(std::shared_ptr<int> progress, std::string& uploadGuid,
                                    const std::string& filePath) {
    if (!hasContent(filePath)) {
        Keel::Error::SetLastError(Keel::Error::ErrorCode(22, 204));
        return false;
    }
    const std::string guid = Keel::GuidUtil::CreateGuid();
    uploadGuid = guid;
    RspInfos rejected;
    // The closing post repeats the first slice's bytes (its own copy, not the reader's reused buffer).
    return postFileInSlices("/vireo/v1/personalManagement/uploadFile", filePath, "text/csv", guid, progress,
                            rejected, ClosingSlice::FirstSlice);
}

bool PersonsFileComm::requestParseFile(std::string& jobGuid, const std::string& uploadGuid) {
    protocol::personnelcommon::ImportPersons import;
    import.uploadFileGuid = uploadGuid;
    std::string body;
    if (!ServiceRequest(kConfigurationFiles, kMethodSet).body(import).fetchBody(body)) return false;
    protocol::personnelcommon::GuidData job;
    const bool parsed = ParseReturnData(job, body);
    jobGuid = job.guid;
    return parsed;
}

bool PersonsFileComm::requestImportProgress(protocol::personnelcommon::ProgressData& out, const std::string& jobGuid) {
    return ServiceRequest(kConfigurationFiles + "/" + encodePathSegment(jobGuid), kMethodGet).fetch(out);
}

bool PersonsFileComm::requestExport(std::string& text, const protocol::personnelcommon::PersonnelDataFile& in) {
    protocol::personnelcommon::PersonnelDataFile sent = in;
    if (!personnelcipher::encryptInPlace(sent.exportFaceKey)) return false;
    return ServiceRequest(kConfigurationFiles, kMethodGet).body(sent).fetchBody(text);
}

}  // namespace svcbridge
