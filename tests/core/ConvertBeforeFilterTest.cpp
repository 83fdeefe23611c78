// A converted text passes its write converter before the key filter is asked: a key left out by the
// filter has still been converted, and so have the converted texts of a nested record left out.
#include <memory>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/FieldConverter.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;
using sbtest::writeJson;

namespace convfilter {

struct Secret : protocol::IReturnData {
    std::string hidden;
    PROTOCOL_RECORD(Secret)
};

struct Holder : protocol::IInboundData {
    std::string plain;
    std::string secret;
    Secret inner;
    PROTOCOL_INBOUND_RECORD(Holder)
};

PROTOCOL_REPLY_SCHEMA(Secret) { return {key("hidden", &Self::hidden).converted()}; }

PROTOCOL_INBOUND_SCHEMA(Holder, "holder") {
    return {
        key("plain", &Self::plain),
        key("secret", &Self::secret).converted(),
        key("inner", &Self::inner),
    };
}

}  // namespace convfilter

TEST(CodecConvertBeforeFilter, IgnoredKeysStillPassTheWriteConverter) {
    auto seen = std::make_shared<std::vector<std::string>>();
    protocol::setFieldConverterForWrite(std::make_shared<protocol::FieldConverter>([seen](const std::string& t) {
        seen->push_back(t);
        return "w:" + t;
    }));

    convfilter::Holder h;
    h.plain = "p";
    h.secret = "s";
    h.inner.hidden = "h";
    h.mode = 1;
    h.items = {"plain"};
    const std::string written = writeJson(h);
    protocol::setFieldConverterForWrite(nullptr);

    EXPECT_TRUE(JsonEquals(written, R"({"plain":"p"})"));
    EXPECT_EQ(*seen, (std::vector<std::string>{"s", "h"}));  // in key order, the written keys unchanged
    EXPECT_EQ(h.secret, "s");
}
