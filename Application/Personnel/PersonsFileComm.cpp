/*
 * Moves person files to and from the service. An import runs in a fixed order: requestUpload
 * yields the upload guid, requestParseFile trades it for a job guid, and requestImportProgress is
 * then asked with that job guid. Template and export are single requests whose reply body is
 * handed back as text.
 */
#include "Application/Personnel/PersonsFileComm.h"

#include "Application/Core/Multipart.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/Personnel/PersonFieldCipher.h"

namespace svcbridge {

namespace {

// Shared by four calls: kMethodGet returns file text, kMethodSet starts a parse, and an appended
// job guid asks for progress.
const std::string kConfigurationFiles = "/vireo/v1/personalManagement/configurationFiles";

}  // namespace

bool PersonsFileComm::requestTemplate(std::string& text) {
    text.clear();
    protocol::personnelcommon::PersonnelDataFile file;
    // Template and export use the same path and method, so this value in the body is what asks for
    // the template.
    file.fileType = "template";
    return ServiceRequest(kConfigurationFiles, kMethodGet).body(file).fetchBody(text);
}

bool PersonsFileComm::requestUpload(std::shared_ptr<int> progress, std::string& uploadGuid,
                                    const std::string& filePath) {
    RspInfos rejected;
    // The closing post repeats the first slice's bytes (its own copy, not the reader's reused buffer).
    return postFileInSlices("/vireo/v1/personalManagement/uploadFile", filePath, "text/csv",
                            newUploadGuid(uploadGuid), progress, rejected, ClosingSlice::FirstSlice,
                            &kUploadNotPossible);
}

bool PersonsFileComm::requestParseFile(std::string& jobGuid, const std::string& uploadGuid) {
    protocol::personnelcommon::ImportPersons import;
    import.uploadFileGuid = uploadGuid;
    std::string body;
    // When the exchange fails, jobGuid keeps its previous value, so check the bool before using
    // it.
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
    // An empty key passes without an encryption request.
    if (!personnelcipher::encryptInPlace(sent.exportFaceKey)) return false;
    return ServiceRequest(kConfigurationFiles, kMethodGet).body(sent).fetchBody(text);
}

}  // namespace svcbridge
