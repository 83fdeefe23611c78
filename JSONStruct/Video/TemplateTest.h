#pragma once
// The template test: one text sent, one text returned.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TemplateTest : IInboundData {
    std::string test;  // at most 64 bytes in the local code page (validate)
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(TemplateTest)
};

struct TemplateTestRsp : IReturnData {
    std::string test;
    PROTOCOL_RECORD(TemplateTestRsp)
};

struct TemplateTestRspData : IReturnData {
    TemplateTestRsp templateTestRsp;
    PROTOCOL_RECORD(TemplateTestRspData)
};

}  // namespace protocol
