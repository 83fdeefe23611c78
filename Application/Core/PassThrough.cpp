/*
 * Builds device paths, posts ready bodies through the transport and fills request records.
 * PassThroughRoad takes its path from devicePassThroughPath when constructed and calls
 * postPassThrough for each exchange; the records become JSON in its constructor.
 */
#include "Application/Core/PassThrough.h"

#include "Application/Core/ServiceRequest.h"
#include "Private/ConfigManager.h"

namespace svcbridge {

std::string devicePassThroughPath(const std::string& deviceId, const char* suffix, PathForm form) {
    std::string path = form == PathForm::Internal ? "/vireo/v1/internal/deviceManagement/devices/"
                                                  : "/vireo/v1/deviceManagement/devices/";
    // Only the id is encoded, so a slash inside it can't add a path segment. The suffix is
    // appended as it stands and must bring its own leading slash.
    path += encodePathSegment(deviceId);
    path += suffix;
    return path;
}

bool postPassThrough(RspInfos& rsp, const std::string& path, int method, const std::string& body, int timeout, int flag,
                     int paramsFlag) {
    RequestParams params(path, method, body);
    params.timeout = timeout;
    params.flag = paramsFlag;
    return sendThroughTransport(rsp, params, flag);
}

protocol::DagPassThroughReq dagCommand(int command, const std::string& condition, const std::string& input) {
    protocol::DagPassThroughReq request;
    request.command = command;
    request.condBuffer = condition;
    request.inBuffer = input;
    return request;
}

protocol::KorvaPassThroughReq korvaRequest(const std::string& requestUrl, const std::string& input) {
    protocol::KorvaPassThroughReq request;
    request.requestUrl = requestUrl;
    request.inBuffer = input;
    return request;
}

}  // namespace svcbridge
