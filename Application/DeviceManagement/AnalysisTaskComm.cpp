/*
 * Reads analysis tasks, their rules and their channels, and changes single task settings on a
 * device. The requests share one path helper, which puts the encoded task id and an optional
 * suffix behind the device prefix. Reads fetch the reply's data into the caller's record, while
 * the setters go through a second helper that limits the body to one key and does not read the
 * reply.
 */
#include "Application/DeviceManagement/AnalysisTaskComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

// Public or internal device prefix + device GUID + "/tasks/" + task GUID + suffix, the ids percent-encoded.
std::string taskPath(const std::string& deviceGuid, const std::string& taskGuid, const std::string& suffix = "",
                     PathForm form = PathForm::Public) {
    // Encoding keeps a slash inside an id from adding a path step: task "a/b" with the suffix
    // "/rules/r1" gives "/tasks/a%2Fb/rules/r1". The suffix is added as it stands, so callers
    // encode the ids in it themselves. The temporary string lives until the call has returned,
    // which keeps the c_str() pointer valid for it.
    return devicePassThroughPath(deviceGuid, ("/tasks/" + encodePathSegment(taskGuid) + suffix).c_str(), form);
}

// A body holding only `key`: the record's filter keeps the listed key alone.
bool sendTaskSetting(protocol::TaskInfoReq& body, const char* key, const std::string& deviceGuid,
                     const std::string& taskGuid) {
    // `mode` and `items` are overwritten here, so the caller only has to fill the field that `key`
    // names.
    body.mode = 1;
    body.items = {key};
    return ServiceRequest(taskPath(deviceGuid, taskGuid), kMethodSet).body(body).send();
}

}  // namespace

bool CGetTaskInfoComm::request(protocol::TaskInfoData& out, const std::string& deviceGuid,
                               const std::string& taskGuid) {
    return ServiceRequest(taskPath(deviceGuid, taskGuid), kMethodGet).fetch(out);
}

bool CGetTaskInfoAndDevComm::request(protocol::TaskAndDeviceInfoRspData& out, const protocol::TaskQueryReq& in,
                                     const std::string& deviceGuid, const std::string& taskGuid) {
    // The empty suffix is spelled out only to reach the last parameter, which selects the internal
    // path.
    return ServiceRequest(taskPath(deviceGuid, taskGuid, "", PathForm::Internal), kMethodGet).body(in).fetch(out);
}

bool CGetRuleInfoComm::request(protocol::TaskRuleInfoData& out, const std::string& deviceGuid,
                               const std::string& taskGuid, const std::string& ruleGuid) {
    // The task id is encoded in taskPath and the rule id here, each exactly once; a second pass
    // would turn "%" into "%25".
    return ServiceRequest(taskPath(deviceGuid, taskGuid, "/rules/" + encodePathSegment(ruleGuid)), kMethodGet)
        .fetch(out);
}

bool CGetAnalyzeChannelInfoComm::request(protocol::TaskChannelInfo& out, const std::string& deviceGuid,
                                         const std::string& taskGuid, const std::string& channelGuid) {
    return ServiceRequest(taskPath(deviceGuid, taskGuid, "/analyzeChannels/" + encodePathSegment(channelGuid)),
                          kMethodGet)
        .fetch(out);
}

bool CGetAnalyzeChannelInfoComm::request(protocol::TaskChannelInfo& out, const std::string& deviceGuid,
                                         const std::string& taskGuid, const protocol::AnalyzeChannelQueryReq& in) {
    // Without a channel id in the path, the query record in the body selects the channels.
    return ServiceRequest(taskPath(deviceGuid, taskGuid, "/analyzeChannels"), kMethodGet).body(in).fetch(out);
}

bool CGetAnalyzeChannelInfoComm::requestInternal(protocol::TaskChannelInfo& out, const std::string& deviceGuid,
                                                 const std::string& taskGuid,
                                                 const protocol::AnalyzeChannelQueryReq& in) {
    // Same suffix and body as the public query; only the path prefix differs.
    return ServiceRequest(taskPath(deviceGuid, taskGuid, "/analyzeChannels", PathForm::Internal), kMethodGet)
        .body(in)
        .fetch(out);
}

bool CSetTaskInfoComm::setRelatedServers(const std::string& relatedServer, const std::string& deviceGuid,
                                         const std::string& taskGuid) {
    protocol::TaskInfoReq body;
    body.relatedServer = relatedServer;
    // The key must be the name under which the record writes the field just set; with another name
    // the new value would not be in the body.
    return sendTaskSetting(body, "relatedServer", deviceGuid, taskGuid);
}

bool CSetTaskInfoComm::setRelatedChannelNo(int channelNo, const std::string& deviceGuid, const std::string& taskGuid) {
    protocol::TaskInfoReq body;
    body.relateChannelNo = channelNo;
    return sendTaskSetting(body, "relateChannelNo", deviceGuid, taskGuid);
}

}  // namespace svcbridge
