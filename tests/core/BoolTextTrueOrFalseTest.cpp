// A flag written as the text "true" when set and as the JSON literal false when clear; only the text
// reads back as true.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct MixedFlag : protocol::IInboundData {
    bool flag = false;
    PROTOCOL_INBOUND_RECORD(MixedFlag)
};

PROTOCOL_INBOUND_SCHEMA(MixedFlag, "mixedFlag") {
    return {key("flag", &Self::flag).bools(BoolRead::TextTrue, BoolWrite::TextTrueOrFalse)};
}

}  // namespace

TEST(BoolTextTrueOrFalse, SetFlagIsTextClearFlagIsLiteralAndOnlyTheTextReadsBack) {
    MixedFlag r;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"flag":false})"));
    r.flag = true;
    const std::string written = sbtest::writeJson(r);
    EXPECT_TRUE(sbtest::JsonEquals(written, R"({"flag":"true"})"));

    MixedFlag back;
    sbtest::readJson(back, written);
    EXPECT_TRUE(back.flag);
    MixedFlag fromLiteral;
    sbtest::readJson(fromLiteral, R"({"flag":true})");
    EXPECT_FALSE(fromLiteral.flag);
    EXPECT_EQ(fromLiteral.presentKeys.count("flag"), 1u);

    r.items = {"flag"};  // the filter still decides
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({})"));
}
