/*
 * Binds the template test's text in both directions and limits its length on the way in.
 */
#include "JSONStruct/Video/TemplateTest.h"

#include "Keel/StringUtil.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(TemplateTest, "templateTest") { return {key("test", &Self::test)}; }
PROTOCOL_REPLY_SCHEMA(TemplateTestRsp) { return {key("test", &Self::test)}; }
PROTOCOL_REPLY_SCHEMA(TemplateTestRspData) { return {key("templateTestRsp", &Self::templateTestRsp)}; }

bool TemplateTest::validate(std::string& error) const {
    // The limit counts bytes after conversion, not characters: 64 ASCII letters pass and 65 fail.
    // Where a Chinese character takes two local bytes, 32 of them pass although they are 96 bytes
    // in UTF-8.
    if (Keel::UTF8ToLocal(test).size() > 64) {
        error = "test length exceeds 64 bytes.";
        return false;
    }
    return true;
}

}  // namespace protocol
