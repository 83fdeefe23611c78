/*
 * Sends three internal video requests that differ in path, method code and records, each with its
 * input as the body and its reply read into result.
 */
#include "Application/Video/LocalFileComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CLocalFileComm::request(protocol::LocalFileResultData& result, const protocol::LocalFile& file) {
    return ServiceRequest("/vireo/v1/internal/video/locaFile", kMethodZero).body(file).fetch(result);
}

bool CPutVideoFileInfo::request(const protocol::LocalFileNotify& notify, protocol::FileNotifyResultData& result) {
    // The notification is answered with a result record, hence fetch and not send.
    return ServiceRequest("/vireo/v1/internal/video/videoFileNotify", kMethodSet).body(notify).fetch(result);
}

bool CGetVideoFileInfo::request(protocol::LocalFileQueryResultData& result, const protocol::LocalFileQuery& query) {
    return ServiceRequest("/vireo/v1/internal/video/localFileQuery", kMethodGet).body(query).fetch(result);
}

}  // namespace svcbridge
