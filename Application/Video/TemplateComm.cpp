/*
 * Sends the test record as one set request's body and fetches the reply into `result`.
 */
#include "Application/Video/TemplateComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CTemplateComm::request(protocol::TemplateTestRspData& result, const protocol::TemplateTest& test) {
    return ServiceRequest("/vireo/v1/template/tests", kMethodSet).body(test).fetch(result);
}

}  // namespace svcbridge
