// The per-thread field converters: a converted text passes its write converter before the key filter
// is asked (a key left out by the filter has still been converted, and so have the converted texts of
// a nested record left out), and a converter installed on one thread never touches another thread's
// records, also when a later thread reuses an ended thread's id.
#include <memory>
#include <string>
#include <thread>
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

TEST(FieldConverters, IgnoredKeysStillPassTheWriteConverter) {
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

TEST(FieldConverters, ConverterOfAnEndedThreadNeverReachesALaterThread) {
    const auto writeOnThread = [](bool install) {
        std::string written;
        std::thread worker([&] {
            if (install) {
                protocol::setFieldConverterForWrite(
                    std::make_shared<protocol::FieldConverter>([](const std::string& t) { return "conv:" + t; }));
                protocol::setFieldConverterForRead(
                    std::make_shared<protocol::FieldConverter>([](const std::string& t) { return "conv:" + t; }));
            }
            convfilter::Holder h;
            h.secret = "street";
            written = writeJson(h);
            convfilter::Secret read;
            sbtest::readJson(read, R"({"hidden":"street"})");
            written += " " + read.hidden;
        });
        worker.join();  // the installing thread ends with its converters still set
        return written;
    };
    EXPECT_NE(writeOnThread(true).find("conv:street"), std::string::npos);
    // Ended threads' ids are handed out again; none of the later threads may see the converters.
    for (int round = 0; round < 20; ++round) {
        const std::string written = writeOnThread(false);
        EXPECT_EQ(written.find("conv:"), std::string::npos) << round << ": " << written;
    }
    // Nor does a converter installed elsewhere reach the calling thread.
    convfilter::Holder h;
    h.secret = "street";
    EXPECT_EQ(writeJson(h).find("conv:"), std::string::npos);
}
