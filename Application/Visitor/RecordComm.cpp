/*
 * Reads visitor records through three separate GET paths, each narrowed in its own way: by a
 * condition in the body, by a record id in the path, or not at all. The filtered page and the
 * download failures fill the same record type.
 */
#include "Application/Visitor/RecordComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool RecordComm::getRecord(protocol::QueryVisitorRecordResultListData& result,
                           const protocol::QueryVisitorRecordCondition& condition) {
    return ServiceRequest("/vireo/v1/accessController/visitor/visitorRecord", kMethodGet).body(condition).fetch(result);
}

bool RecordComm::getVisitorErrorRecord(protocol::VisitorErrorRecordResponseData& result, const std::string& id) {
    return ServiceRequest("/vireo/v1/accessController/visitor/visitorErrorRecord/" + encodePathSegment(id),
                          kMethodGet)
        .fetch(result);
}

bool RecordComm::getDownloadFailRecord(protocol::QueryVisitorRecordResultListData& result) {
    return ServiceRequest("/vireo/v1/accessController/visitor/visitorDownLoadFaildRecord", kMethodGet).fetch(result);
}

}  // namespace svcbridge
