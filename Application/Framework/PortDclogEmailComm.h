#pragma once
// The service's network port, dclog reports and e-mail sending.
#include <string>

#include "JSONStruct/Framework/PortDclogEmail.h"

namespace svcbridge {

class CGetServerPortCommon {
public:
    static bool request(protocol::ServerPortData& out);
};

class CReportDclogCommon {
public:
    // `internal` picks the service-internal path; the report always goes out with "sync" false.
    static bool request(protocol::DclogRspData& out, const std::string& url, bool internal);
};

class CSendEmail {
public:
    static bool request(const protocol::Email& email);
};

}  // namespace svcbridge
