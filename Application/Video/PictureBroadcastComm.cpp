/*
 * Sends a picture query and a broadcast notice, both as a body under the get method; the picture
 * reply skips the parsing that the broadcast reply goes through.
 */
#include "Application/Video/PictureBroadcastComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CGetPictureComm::request(std::string& picture, const protocol::PicStorage& storage) {
    return ServiceRequest("/vireo/v1/video/picStorage", kMethodGet).body(storage).fetchBody(picture);
}

bool COperatorBroadCastComm::request(protocol::BroadCastResultData& result, const protocol::BroadCastNotify& notify) {
    return ServiceRequest("/vireo/v1/internal/video/BroadCastOperator", kMethodGet).body(notify).fetch(result);
}

}  // namespace svcbridge
