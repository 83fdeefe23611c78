#pragma once
// The template test request. It does not validate its record: callers that want the length check call
// TemplateTest::validate first.
#include "JSONStruct/Video/TemplateTest.h"

namespace svcbridge {

class CTemplateComm {
public:
    static bool request(protocol::TemplateTestRspData& result, const protocol::TemplateTest& test);
};

}  // namespace svcbridge
