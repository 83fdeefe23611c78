// A key table checks itself: readOrder names that match no key, keys read or written twice, write
// conditions that cannot apply, and options given twice with different values are reported (the
// registry's test fails on any), and the options of a key do not depend on their order. The schema
// macros refuse a record whose own member hides a base's mode, items or presentKeys.
#include <cjson/cJSON.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace selfcheck {

struct Inner : protocol::IReturnData {
    std::string text;
    PROTOCOL_RECORD(Inner)
};
PROTOCOL_REPLY_SCHEMA(Inner) { return {key("text", &Self::text)}; }

// Keys as read and recorded: the same whatever the order of readAs and recordAs.
struct Renamed : protocol::IReturnData {
    std::string first;
    std::string second;
    PROTOCOL_RECORD(Renamed)
};
PROTOCOL_REPLY_SCHEMA(Renamed) {
    return {
        key("first", &Self::first).recordAs("firstRecorded").readAs("firstRead"),
        key("second", &Self::second).readAs("secondRead").recordAs("secondRecorded"),
    };
}

// Tables that are never registered: built here only to be checked.
struct Plain {
    std::string a;
    std::string b;
    int n = 0;
    bool flag = false;
    Inner inner;
};
using D = protocol::schema::Def<Plain>;
using protocol::schema::BoolRead;
using protocol::schema::IntRead;
using protocol::schema::NumWrite;
using protocol::schema::Schema;

void readInt(int& value, const cJSON* item) { value = item != nullptr ? 1 : 0; }
cJSON* writeInt(const int& value) { return cJSON_CreateNumber(value); }
bool hasFlag(const Plain& p) { return p.flag; }
bool hasText(const Plain& p) { return !p.a.empty(); }

}  // namespace selfcheck

using namespace selfcheck;

TEST(SchemaSelfCheck, EachMistakeIsReported) {
    const struct {
        const char* what;
        std::function<Schema()> make;
        const char* reported;  // part of the one problem text expected
    } cases[] = {
        {"readOrder name of no key", [] { return Schema{D::key("a", &Plain::a)}.readOrder({"a", "nope"}); },
         "readOrder names \"nope\", which no read key has"},
        {"readOrder name of a write-only key",
         [] { return Schema{D::key("a", &Plain::a).writeOnly(), D::key("b", &Plain::b)}.readOrder({"b", "a"}); },
         "readOrder names \"a\", which no read key has"},
        {"readOrder name twice", [] { return Schema{D::key("a", &Plain::a)}.readOrder({"a", "a"}); },
         "readOrder names \"a\" twice"},
        {"key written twice", [] { return Schema{D::key("a", &Plain::a).writeOnly(), D::key("a", &Plain::b).writeOnly()}; },
         "key \"a\": written twice"},
        {"key read twice, other case",
         [] { return Schema{D::key("a", &Plain::a).readOnly(), D::key("B", &Plain::b).readAs("A").readOnly()}; },
         "\"A\" read twice"},
        {"skipEmpty on a nested record", [] { return Schema{D::key("inner", &Plain::inner).skipEmpty()}; },
         "key \"inner\": skipEmpty/onlyTrue/nonZero cannot apply"},
        {"nonZero on a custom kind", [] { return Schema{D::custom("n", &Plain::n, &readInt, &writeInt).nonZero()}; },
         "key \"n\": skipEmpty/onlyTrue/nonZero cannot apply"},
        {"onlyTrue on an inlined record", [] { return Schema{D::inlined(&Plain::inner).onlyTrue()}; },
         "inline member: skipEmpty/onlyTrue/nonZero cannot apply"},
        {"write condition on a key never written", [] { return Schema{D::key("n", &Plain::n).readOnly().nonZero()}; },
         "key \"n\": a write condition on a key that is never written"},
        {"onlyIfRead on a key never recorded", [] { return Schema{D::key("a", &Plain::a).notRecorded().onlyIfRead()}; },
         "key \"a\": onlyIfRead, but no read records \"a\""},
        {"onlyIfRead in a table that records nothing", [] { return Schema{D::key("a", &Plain::a).onlyIfRead()}.recordNone(); },
         "onlyIfRead, but no read records"},
        {"neither read nor written", [] { return Schema{D::key("a", &Plain::a).readOnly().writeOnly()}; },
         "key \"a\": neither read nor written"},
        {"ints given twice", [] { return Schema{D::key("n", &Plain::n).ints(IntRead::Text).ints(IntRead::ZeroOne)}; },
         "key \"n\": ints given twice with different values"},
        {"asText against ints", [] { return Schema{D::key("n", &Plain::n).ints(IntRead::ZeroOne).asText()}; },
         "key \"n\": ints given twice"},
        {"bools given twice", [] { return Schema{D::key("flag", &Plain::flag).bools(BoolRead::NonZero).bools(BoolRead::JsonTrue)}; },
         "bools(BoolRead) given twice"},
        {"readAs given twice", [] { return Schema{D::key("a", &Plain::a).readAs("x").readAs("y")}; },
         "readAs given twice"},
        {"writtenWhen on a key never written",
         [] { return Schema{D::key("a", &Plain::a).readOnly().writtenWhen(&hasFlag)}; },
         "key \"a\": a write condition on a key that is never written"},
        {"same key twice under one wrapper",
         [] { return Schema{D::key("a", &Plain::a).under("x"), D::key("a", &Plain::b).under("x").writeOnly()}; },
         "written twice"},
        {"under given twice", [] { return Schema{D::key("a", &Plain::a).under("x").writtenUnder("y")}; },
         "under/writtenUnder given twice"},
        {"writtenWhen given twice", [] { return Schema{D::key("a", &Plain::a).writtenWhen(&hasFlag).writtenWhen(&hasText)}; },
         "writtenWhen given twice"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = c.make().problems();
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.reported), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(SchemaSelfCheck, SoundTablesAndMeantRepeatsPass) {
    const std::function<Schema()> sound[] = {
        [] {
            return Schema{D::key("a", &Plain::a).skipEmpty(), D::key("n", &Plain::n).nonZero().asText(),
                          D::key("flag", &Plain::flag).onlyTrue().bools(BoolRead::NonZero).bools(BoolRead::NonZero),
                          D::key("inner", &Plain::inner), D::key("b", &Plain::b).onlyIfRead()}
                .readOrder({"inner", "a", "b"});
        },
        // One key read into two members, and one key read one way and written another.
        [] { return Schema{D::key("a", &Plain::a).sharedKey(), D::key("a", &Plain::b).readOnly()}; },
        [] { return Schema{D::key("n", &Plain::n).readOnly(), D::key("n", &Plain::a).writeOnly()}; },
        // The same key under two wrappers, and read from the record's object but written under a wrapper.
        [] { return Schema{D::key("a", &Plain::a).under("x"), D::key("a", &Plain::b).under("y")}; },
        [] { return Schema{D::key("a", &Plain::a).readOnly(), D::key("a", &Plain::b).writtenUnder("x").writeOnly()}; },
        // onlyIfRead on a key that another member records.
        [] { return Schema{D::key("a", &Plain::a).writeOnly().onlyIfRead(), D::key("a", &Plain::b).readOnly()}; },
    };
    for (std::size_t i = 0; i < sizeof sound / sizeof *sound; ++i) {
        const std::vector<std::string> problems = sound[i]().problems();
        EXPECT_TRUE(problems.empty()) << i << ": " << (problems.empty() ? "" : problems[0]);
    }
}

TEST(SchemaSelfCheck, ReadAndRecordKeysDoNotDependOnTheOptionOrder) {
    Renamed r;
    sbtest::readJson(r, R"({"firstRead":"1","secondRead":"2","first":"x","second":"y"})");
    EXPECT_EQ(r.first, "1");
    EXPECT_EQ(r.second, "2");
    EXPECT_EQ(r.presentKeys, (std::unordered_set<std::string>{"firstRecorded", "secondRecorded"}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"first":"1","second":"2"})"));
}

// The member names the schema macros assert: a record's own mode, items or presentKeys (declared in
// the record or in a record base between it and the bases) is caught, a dual record's two present-key
// sets are not taken for one of its own.
namespace hiding {

struct Clean : protocol::IReturnData {};
struct OwnMode : protocol::IReturnData {
    int mode = 0;
};
struct OwnItems : protocol::IInboundData {
    std::vector<std::string> items;
};
struct OwnPresentKeys : protocol::IReturnData {
    std::unordered_set<std::string> presentKeys;
};
struct ModeFromRecordBase : OwnMode {};
struct Dual : protocol::IInboundData, protocol::IReturnData {};
struct DualWithOwnPresentKeys : protocol::IInboundData, protocol::IReturnData {
    std::unordered_set<std::string> presentKeys;
};

using protocol::schema::reachesFilterItems;
using protocol::schema::reachesFilterMode;
using protocol::schema::reachesPresentKeys;

static_assert(reachesFilterMode<Clean> && reachesFilterItems<Clean> && reachesPresentKeys<Clean>, "");
static_assert(!reachesFilterMode<OwnMode> && reachesFilterItems<OwnMode>, "");
static_assert(!reachesFilterItems<OwnItems> && reachesFilterMode<OwnItems>, "");
static_assert(!reachesPresentKeys<OwnPresentKeys>, "");
static_assert(!reachesFilterMode<ModeFromRecordBase>, "");
static_assert(reachesFilterMode<Dual> && reachesFilterItems<Dual> && reachesPresentKeys<Dual>, "");
static_assert(!reachesPresentKeys<DualWithOwnPresentKeys>, "");

}  // namespace hiding
