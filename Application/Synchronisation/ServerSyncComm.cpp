/*
 * Builds the request paths for platform-run synchronisation and sends them through two helpers,
 * one that starts a task and one that reads its progress. A caller starts first, keeps the task
 * GUID and passes it to the progress call that matches the start, since the device and the station
 * progress paths differ. No state is kept between calls.
 */
#include "Application/Synchronisation/ServerSyncComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {

const std::string kSynchronous = "/vireo/v1/personalManagement/synchronous/";

// taskGuid is written only after the reply has been read, so a failed start leaves the caller's
// earlier value in place.
bool start(const std::string& path, std::string& taskGuid, const pc::SynchronousQuery& query) {
    pc::SynchronousRspData started;
    if (!ServiceRequest(path, kMethodSet).body(query).fetchUnderRoot(started)) return false;
    taskGuid = started.guid;
    return true;
}

// The code of the envelope a failed exchange left behind, when it reads.
void noteFailure(const RspInfos& rsp, std::string& errorText) {
    protocol::ReturnData envelope;
    // A body that does not read leaves errorText unchanged.
    if (envelope.Parse(rsp.body)) errorText = protocol::ErrorCode2Str(envelope.code);
}

bool progress(const std::string& path, pc::SynchronouProgressData& out, std::string& errorText) {
    RspInfos rsp;
    if (!ServiceRequest(path, kMethodSet).exchange(rsp)) {
        noteFailure(rsp, errorText);
        return false;
    }
    // A reply that arrives but does not read gives false with errorText untouched, because only a
    // failed exchange goes through noteFailure.
    return ParseReturnData(out, rsp.body);
}

}  // namespace

bool SynchronousFromDevice::request(std::string& taskGuid, pc::SynchronousQuery& query, const std::string& id) {
    return start(kSynchronous + encodePathSegment(id), taskGuid, query);
}

bool SyncFromEnrollmentStation::request(std::string& taskGuid, pc::SynchronousQuery& query) {
    return start(kSynchronous + "enrollmentStation", taskGuid, query);
}

bool SynchronousProgressComm::request(pc::SynchronouProgressData& out, const std::string& guid,
                                      std::string& errorText) {
    return progress(kSynchronous + encodePathSegment(guid) + "/progress", out, errorText);
}

bool SyncProgressCommFromEnrollmentStation::request(pc::SynchronouProgressData& out, const std::string& guid,
                                                    std::string& errorText) {
    return progress(kSynchronous + "enrollmentStation/" + encodePathSegment(guid) + "/progress", out, errorText);
}

bool SyncDataFromEnrollmentStation::request(const std::string& id, const std::string& body, std::string& errorText) {
    RspInfos rsp;
    if (ServiceRequest(kSynchronous + "enrollmentStation/data/" + encodePathSegment(id), kMethodSet)
            .rawBody(body)
            .exchange(rsp))
        return true;
    noteFailure(rsp, errorText);
    return false;
}

}  // namespace svcbridge
