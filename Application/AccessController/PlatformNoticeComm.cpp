/*
 * Sends single requests to the platform for download results, access-group notices and clearing
 * the picture cache. The two queries put an encoded guid in the path and parse a reply; the others
 * go to internal paths and return success alone.
 */
#include "Application/AccessController/PlatformNoticeComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

// This path says "downloadPersons" while the card path says "downloadedCards"; do not align the
// spelling.
bool personDownloadedComm::getDownloadedPerson(protocol::DownloadedPersonData& result, const std::string& guid) {
    return ServiceRequest("/vireo/v1/accessController/downloadPersons/" + encodePathSegment(guid), kMethodGet)
        .fetch(result);
}
bool personDownloadedComm::getDownloadedCard(protocol::DownloadedCardListData& result, const std::string& guid) {
    return ServiceRequest("/vireo/v1/accessController/downloadedCards/" + encodePathSegment(guid), kMethodGet)
        .fetch(result);
}
bool AccessGroupStatusChange::request(const protocol::AccessGroupStatusChange& notice) {
    return ServiceRequest("/vireo/v1/internal/accessController/accessGroupStatusChange", kMethodSet)
        .body(notice)
        .send();
}
bool AccessGroupStatusDownload::request(const protocol::AccessGroupStatusDownload& notice) {
    // Same shape as the status-change notice; path and record type must be kept paired.
    return ServiceRequest("/vireo/v1/internal/accessController/accessGroupStatusDownload", kMethodSet)
        .body(notice)
        .send();
}
// Carries neither body nor argument, so nothing narrows what is cleared.
bool CClearDAGPictureCache::request() {
    return ServiceRequest("/vireo/v1/internal/deviceManagement/clearPictureCache", kMethodSet).send();
}

}  // namespace svcbridge
