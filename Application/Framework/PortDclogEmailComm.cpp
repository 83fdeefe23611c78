/*
 * Queries the server port, reports a dclog by its url and sends an e-mail, each through a single
 * request to the framework service.
 */
#include "Application/Framework/PortDclogEmailComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CGetServerPortCommon::request(protocol::ServerPortData& out) {
    return ServiceRequest("/vireo/v1/framework/networks/ports", kMethodGet).fetch(out);
}

bool CReportDclogCommon::request(protocol::DclogRspData& out, const std::string& url, bool internal) {
    // Just the url is filled in; the other fields go out with the defaults of the record.
    protocol::Dclog report;
    report.url = url;
    const char* path = internal ? "/vireo/v1/internal/framework/dclogs" : "/vireo/v1/framework/dclogs";
    return ServiceRequest(path, kMethodSet).body(report).fetch(out);
}

bool CSendEmail::request(const protocol::Email& email) {
    return ServiceRequest("/vireo/v1/internal/framework/emails", kMethodSet).body(email).send();
}

}  // namespace svcbridge
