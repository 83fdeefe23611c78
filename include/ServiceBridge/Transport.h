#pragma once
// Request and reply descriptors and the transport interface that the host implements.
#include <map>
#include <string>

namespace svcbridge {

struct RequestParams {
    std::string url;                            // path on the service, e.g. "/vireo/v1/framework/users"
    int method = 1;                             // 1 add/modify/set, 2 get/query/pass-through, 3 delete, 0 a few reads
    std::map<std::string, std::string> query;   // "SID" (session id) and "query" (a ready parameter text)
    std::map<std::string, std::string> headers; // "Content-Type", "Range"
    std::string body;
    int timeout = 15000;                        // milliseconds
    int flag = 1;

    RequestParams() = default;
    RequestParams(const std::string& u, int m) : url(u), method(m) {}
    RequestParams(const std::string& u, int m, const std::string& b) : url(u), method(m), body(b) {}
};

struct RspInfos {
    std::map<std::string, std::string> headers;
    std::string body;
};

// The host's HTTP client. `request` blocks until the reply is complete or has failed; on failure it
// leaves the cause in Keel::Error's last error of the calling thread.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual bool request(RspInfos& rsp, const RequestParams& params, int flag) = 0;
};

}  // namespace svcbridge
