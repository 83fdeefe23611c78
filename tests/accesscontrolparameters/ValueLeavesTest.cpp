// The key forms of the value leaves: plain, at-sign only, plain with an at-sign fallback, and options
// with a text fallback.
#include <climits>
#include <functional>
#include <string>
#include <unordered_set>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// One JSON text is read into three leaf types, and the row gives the result expected from each.
// The leaves start at 0, so a 0 means either that no key matched or that the value was unusable;
// the key sets tell the two apart.
struct RangeCase {
    const char* json;
    int plainMin, plainMax;  // plain range (SwipeNum), starting at 0
    int atMin, atMax;        // at-range (MaxResults)
    int orMin, orMax;        // range with fallback (SwipeInterval)
    Keys plainKeys, orKeys;
};

TEST(ValueLeaves, RangeFormsReadTheirOwnKeys) {
    // The fallback works per bound and the plain key wins: {"min":1,"@min":5} gives 1, and
    // {"min":1,"@max":9} gives 1 and 9. Values from at-sign keys are recorded under the plain
    // names. Fractions are cut towards zero (-2.9 gives -2), 1e12 is held at INT_MAX, true counts
    // as 1, a string gives 0 but is still recorded, and the first of two equal keys is used.
    const RangeCase cases[] = {
        {R"({"MIN":3,"Max":9})", 3, 9, 0, 0, 3, 9, {"min", "max"}, {"min", "max"}},
        {R"({"@min":2,"@max":8})", 0, 0, 2, 8, 2, 8, {}, {"min", "max"}},
        {R"({"min":1,"@min":5})", 1, 0, 5, 0, 1, 0, {"min"}, {"min"}},
        {R"({"min":1,"@max":9})", 1, 0, 0, 9, 1, 9, {"min"}, {"min", "max"}},
        {R"({"min":"5","max":2.9})", 0, 2, 0, 0, 0, 2, {"min", "max"}, {"min", "max"}},
        {R"({"min":-2.9,"max":1e12})", -2, INT_MAX, 0, 0, -2, INT_MAX, {"min", "max"}, {"min", "max"}},
        {R"({"min":true,"min":4})", 1, 0, 0, 0, 1, 0, {"min"}, {"min"}},
        {R"([1,2])", 0, 0, 0, 0, 0, 0, {}, {}},
    };
    for (const RangeCase& c : cases) {
        protocol::SwipeNum plain;
        protocol::MaxResults at;
        protocol::SwipeInterval fallback;
        sbtest::readJson(plain, c.json);
        sbtest::readJson(at, c.json);
        sbtest::readJson(fallback, c.json);
        EXPECT_EQ(plain.min, c.plainMin) << c.json;
        EXPECT_EQ(plain.max, c.plainMax) << c.json;
        EXPECT_EQ(at.min, c.atMin) << c.json;
        EXPECT_EQ(at.max, c.atMax) << c.json;
        EXPECT_EQ(fallback.min, c.orMin) << c.json;
        EXPECT_EQ(fallback.max, c.orMax) << c.json;
        EXPECT_EQ(plain.presentKeys, c.plainKeys) << c.json;
        EXPECT_EQ(fallback.presentKeys, c.orKeys) << c.json;
    }
}

struct OptionCase {
    const char* json;
    const char* plain;     // plain option (ShowCapPic)
    const char* at;        // at-option (SupportFunction)
    const char* fallback;  // option with at-sign fallback (CardReaderType)
    const char* text;      // option with text fallback (LivingBodyDetect)
};

TEST(ValueLeaves, OptionFormsReadTheirOwnKeys) {
    // Fallback depends on the plain key being absent, not on its value: in {"opt":5,"@opt":"b"}
    // the number blocks the fallback and the result is empty. A bare JSON string has no keys at
    // all, and only the leaf with the text fallback takes it as its option.
    const OptionCase cases[] = {
        {R"({"opt":"a,b"})", "a,b", "", "a,b", "a,b"},
        {R"({"@opt":"b"})", "", "b", "b", "b"},
        {R"({"opt":5,"@opt":"b"})", "", "b", "", ""},
        {R"("true")", "", "", "", "true"},
        {R"({})", "", "", "", ""},
    };
    for (const OptionCase& c : cases) {
        // Fresh leaves are made for each row, because a missing key can leave an earlier value in
        // place and would carry it into the next row.
        protocol::ShowCapPic plain;
        protocol::SupportFunction at;
        protocol::CardReaderType fallback;
        protocol::LivingBodyDetect text;
        sbtest::readJson(plain, c.json);
        sbtest::readJson(at, c.json);
        sbtest::readJson(fallback, c.json);
        sbtest::readJson(text, c.json);
        EXPECT_EQ(plain.opt, c.plain) << c.json;
        EXPECT_EQ(at.opt, c.at) << c.json;
        EXPECT_EQ(fallback.opt, c.fallback) << c.json;
        EXPECT_EQ(text.opt, c.text) << c.json;
        EXPECT_EQ(text.presentKeys, Keys{"opt"}) << c.json;  // recorded even without a key
    }
    // This leaf keeps "x" and records nothing when its key is missing, in contrast to
    // LivingBodyDetect above, which records opt for each row.
    protocol::EnableLiveDetAntiAttack kept;
    kept.opt = "x";
    sbtest::readJson(kept, R"({})");
    EXPECT_EQ(kept.opt, "x");
    EXPECT_TRUE(kept.presentKeys.empty());
}

TEST(ValueLeaves, WritesTheirOwnFormUnderTheirRootKeyWithTheFilter) {
    protocol::FingerPrintNum range;  // read from the at-sign form, written in the plain one
    sbtest::readJson(range, R"({"@min":1,"@max":3})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(range), R"({"min":1,"max":3})"));
    // This form keeps the at-sign in its output, so it is not interchangeable with the plain range
    // written above.
    protocol::MaxResults at;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(at), R"({"@min":0,"@max":0})"));
    protocol::LivingBodyDetect text;
    sbtest::readJson(text, R"("true")");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(text), R"({"opt":"true"})"));

    protocol::UserNameLen filtered;
    // The same items list gives opposite results: by default max is left out and min remains, and
    // with mode 1 only max is written.
    filtered.items = {"max"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(filtered), R"({"min":0})"));
    filtered.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(filtered), R"({"max":0})"));

    // The root key is not always the type name, as CardReaderList and listCardReaderNo show, so
    // each is pinned here. The pairs hold std::string copies, which stay valid after the temporary
    // leaves are gone.
    const std::pair<std::string, std::string> roots[] = {
        {protocol::CardReaderList().name(), "listCardReaderNo"},
        {protocol::FaceImageSensitometryl().name(), "faceImageSensitometryl"},
        {protocol::StartAntiSnealHost().name(), "startAntiSnealHost"},
        {protocol::QRCodeEnabled().name(), "QRCodeEnabled"},
        {protocol::DoorStatusCap().name(), "doorStatus"},
        {protocol::StatusRange().name(), "status"},
    };
    for (const auto& r : roots) EXPECT_EQ(r.first, r.second);
}

}  // namespace
