/*
 * Reads and sets where alarm pictures are stored, and fetches pictures. Configuration replies are
 * parsed into records, whereas pictures use fetchBody, which skips parsing.
 */
#include "Application/Alarm/AlarmPictureComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CGetAlarmPicSavedPath::request(protocol::AlarmPicStorageConfig& result,
                                    const protocol::AlarmPicStorageConfigQuery& query) {
    return ServiceRequest("/vireo/v1/alarmCenter/system/filepaths", kMethodGet).body(query).fetch(result);
}

bool CSetAlarmPicSavedPath::request(const protocol::AlarmPicStorageConfig& config) {
    // Shares its path with the reading call above; the method alone separates them.
    return ServiceRequest("/vireo/v1/alarmCenter/system/filepaths", kMethodSet).body(config).send();
}

bool CGetPicFromPicStorage::request(std::string& picture, const protocol::PicStorageSource& source) {
    return ServiceRequest("/vireo/v1/alarmCenter/picStorage", kMethodGet).body(source).fetchBody(picture);
}

bool CInternalCGetPicFromPicStorage::request(std::string& picture, const protocol::PicStorageSource& source) {
    // Same query record as the call above, sent to the internal path instead.
    return ServiceRequest("/vireo/v1/internal/alarmCenter/picStorage", kMethodGet).body(source).fetchBody(picture);
}

bool CGetAlarmPicByGUID::request(std::string& picture, const std::string& guid) {
    protocol::TimeImage image;
    // The guid travels in a body record rather than in the path, so it is not percent-encoded; the
    // record's other fields keep their defaults.
    image.guid = guid;
    return ServiceRequest("/vireo/v1/alarmCenter/images", kMethodZero).body(image).fetchBody(picture);
}

}  // namespace svcbridge
