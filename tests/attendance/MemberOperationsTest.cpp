// The shared operations that read and write one member of a containing record, called as a host's
// own record would call them: a list of report records under a key, and the "reportBasic" object.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <utility>

#include "JSONStruct/Attendance/MemberOperations.h"
#include "RecordCases.h"

using attest::reportBasic;
using sbtest::JsonEquals;

namespace {

using Keys = std::unordered_set<std::string>;
using Leaves = std::vector<std::pair<std::string, int>>;

// A host's record holding the members; only its present keys and key filter take part.
struct Holder : protocol::IReturnData {
    // The tests hand the holder to the member operations and do not read or write it as a whole,
    // so these two can stay empty.
    void fromJson(const cJSON*) override {}
    cJSON* toJson() const override { return nullptr; }
};

// The element keeps its default filter, so both of its keys are written.
protocol::VacateNameT leave(const char* name, int times) {
    protocol::VacateNameT v;
    v.name = name;
    v.times = times;
    return v;
}

// Reduces the elements to pairs that can be compared and set down in a table. Order counts, but
// the elements' own present keys and filters are not compared.
Leaves leavesOf(const std::vector<protocol::VacateNameT>& list) {
    Leaves out;
    for (const protocol::VacateNameT& v : list) out.emplace_back(v.name, v.times);
    return out;
}

// No object at all leaves the list alone. Any other input empties it first, and then a matching
// key refills it. An object under the key is walked like an array, one element per member, with
// the member names "x" and "y" dropped.
TEST(MemberOperations, ParseStructListReadsTheListUnderTheKey) {
    struct Case {
        const char* label;
        const char* json;  // null: no object
        Leaves list;
        Keys keys;
    } const cases[] = {
        {"key in another case", R"({"vacatenamet":[{"name":"a","times":2},{"NAME":"b"}]})", {{"a", 2}, {"b", 0}},
         {"VacateNameT"}},
        {"first of two matching keys", R"({"VacateNameT":[{"name":"a"}],"VACATENAMET":[{"name":"b"}]})", {{"a", 0}},
         {"VacateNameT"}},
        {"an object: one element per member", R"({"VacateNameT":{"x":{"name":"a"},"y":{"times":3}}})",
         {{"a", 0}, {"", 3}}, {"VacateNameT"}},
        {"an element that is no object keeps the defaults", R"({"VacateNameT":[5,{"name":"b"}]})", {{"", 0}, {"b", 0}},
         {"VacateNameT"}},
        {"a text under the key: no elements", R"({"VacateNameT":"a"})", {}, {"VacateNameT"}},
        {"key absent: emptied", R"({"VacateNameTimes":[{"name":"a"}]})", {}, {}},
        {"key with a blank: absent", R"({" VacateNameT":[{"name":"a"}]})", {}, {}},
        {"an array, not an object: emptied", R"([{"VacateNameT":[{"name":"a"}]}])", {}, {}},
        {"no object: unchanged", nullptr, {{"old", 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Holder holder;
        // The list starts with one old element. Without it, an emptied list and an untouched one
        // would look the same.
        std::vector<protocol::VacateNameT> list{leave("old", 1)};
        cJSON* tree = c.json != nullptr ? sbtest::parseOrFail(c.json) : nullptr;
        // The key passed here is the spelling that gets recorded, even when the text has it in
        // another case.
        protocol::ParseStructList(holder, list, "VacateNameT", tree);
        // The tree is gone before the checks, so the elements must hold their own values and not
        // point into it. In the last case the pointer is null.
        sbtest::deleteTree(tree);
        EXPECT_EQ(leavesOf(list), c.list);
        EXPECT_EQ(holder.presentKeys, c.keys);
    }
}

// Mode 0 leaves out the listed keys, mode 1 writes only the listed ones, and mode 2 ignores the
// list. The filter compares case, unlike reading: "vacatenamet" does not stop "VacateNameT" from
// being written.
TEST(MemberOperations, StructListToJSONAddsTheListUnlessTheFilterLeavesItOut) {
    const char* both = R"({"before":1,"VacateNameT":[{"name":"a","times":2},{"name":"b","times":0}]})";
    struct Case {
        const char* label;
        int mode;
        std::vector<std::string> items;
        std::vector<protocol::VacateNameT> list;
        const char* written;
    } const cases[] = {
        {"default filter", 0, {}, {leave("a", 2), leave("b", 0)}, both},
        {"empty list: empty array", 0, {}, {}, R"({"before":1,"VacateNameT":[]})"},
        {"left out", 0, {"VacateNameT"}, {leave("a", 2)}, R"({"before":1})"},
        {"another case is another key", 0, {"vacatenamet"}, {leave("a", 2), leave("b", 0)}, both},
        {"only another key", 1, {"before"}, {leave("a", 2)}, R"({"before":1})"},
        {"only this key", 1, {"VacateNameT"}, {leave("a", 2), leave("b", 0)}, both},
        {"no filtering in another mode", 2, {"VacateNameT"}, {leave("a", 2), leave("b", 0)}, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Holder holder;
        holder.mode = c.mode;
        holder.items = c.items;
        // The object already has a member, so the checks also show that the list is added beside
        // it. That member stays even when mode 1 names only the list, because the filter decides
        // about the added key and does not remove others.
        cJSON* object = sbtest::parseOrFail(R"({"before":1})");
        protocol::StructListToJSON(holder, c.list, "VacateNameT", object);
        EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(object), c.written));
    }
    // An element's own filter decides its keys.
    Holder holder;
    std::vector<protocol::VacateNameT> list{leave("a", 2)};
    // The holder's filter covers the list key, and the element's filter covers the keys inside.
    // Leaving out "times" here affects this element alone.
    list[0].items = {"times"};
    cJSON* object = cJSON_CreateObject();
    protocol::StructListToJSON(holder, list, "VacateNameT", object);
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(object), R"({"VacateNameT":[{"name":"a"}]})"));
}

// Each of the five element types has both operations.
TEST(MemberOperations, ListOperationsOfEveryElementType) {
    // The argument is used only for its type. The operations are called with T named outright, so
    // a type lacking either one fails to build here.
    auto check = [](auto element) {
        using T = decltype(element);
        Holder holder;
        std::vector<T> list;
        cJSON* tree = sbtest::parseOrFail(R"({"rows":[{},{}]})");
        protocol::ParseStructList<T>(holder, list, "Rows", tree);
        sbtest::deleteTree(tree);
        EXPECT_EQ(list.size(), 2u);
        EXPECT_EQ(holder.presentKeys, (Keys{"Rows"}));
        cJSON* object = cJSON_CreateObject();
        protocol::StructListToJSON<T>(holder, list, "Rows", object);
        // The text read had "rows", but the list is written under the caller's "Rows". The
        // case-sensitive lookup is needed to prove this, since the plain cJSON lookup ignores
        // case.
        const cJSON* rows = cJSON_GetObjectItemCaseSensitive(object, "Rows");
        EXPECT_TRUE(cJSON_IsArray(rows));
        EXPECT_EQ(cJSON_GetArraySize(rows), 2);
        // rows points into this object and must not be used after this call.
        cJSON_Delete(object);
    };
    check(protocol::PunchTimePeriodRecor{});
    check(protocol::AttendanceStatus{});
    check(protocol::DayInf{});
    check(protocol::VacateNameT{});
    check(protocol::RestPeriodt{});

    // Looks at values, which the count checks above do not: "late" fills Late ignoring case, the
    // number 1 gives true and 2 gives false.
    Holder holder;
    std::vector<protocol::AttendanceStatus> days;
    cJSON* tree = sbtest::parseOrFail(R"({"DayStat":[{"late":true,"OT1":1},{"Absent":2}]})");
    protocol::ParseStructList(holder, days, "DayStat", tree);
    sbtest::deleteTree(tree);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_TRUE(days[0].Late);
    EXPECT_TRUE(days[0].OT1);
    EXPECT_FALSE(days[1].Absent);
}

// The key is recorded as soon as it is found, even if an array or a text stands under it, so a
// recorded key does not prove that the member was filled. Unlike the list operation, an absent key
// leaves the old content in place.
TEST(MemberOperations, ParseReportBasicReadsTheReportBasicObject) {
    struct Case {
        const char* label;
        const char* json;  // null: no object
        const char* reportName;
        Keys keys;
    } const cases[] = {
        {"key in another case", R"({"REPORTBASIC":{"reportName":"r"}})", "r", {"reportBasic"}},
        {"first of two matching keys", R"({"reportBasic":{"reportName":"a"},"reportbasic":{"reportName":"b"}})", "a",
         {"reportBasic"}},
        {"an array under the key: recorded, unchanged", R"({"reportBasic":[{"reportName":"r"}]})", "old",
         {"reportBasic"}},
        {"a text under the key: recorded, unchanged", R"({"reportBasic":"r"})", "old", {"reportBasic"}},
        {"key absent", R"({"reportName":"r","report Basic":{"reportName":"r"}})", "old", {}},
        {"an object without children", "{}", "old", {}},
        {"no object", nullptr, "old", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Holder holder;
        protocol::ReportBasicResult member;
        member.reportName = "old";
        // No case supplies this key, so it shows that even a successful read sets only what the
        // object contains and does not reset the rest.
        member.startDateTime = "kept";
        cJSON* tree = c.json != nullptr ? sbtest::parseOrFail(c.json) : nullptr;
        protocol::ParseReportBasic(holder, tree, member);
        sbtest::deleteTree(tree);
        EXPECT_EQ(member.reportName, c.reportName);
        EXPECT_EQ(member.startDateTime, "kept");
        EXPECT_EQ(holder.presentKeys, c.keys);
    }
}

// The same filter rules hold for the single object: "ReportBasic" in the list of left-out keys has
// no effect, because the key is "reportBasic".
TEST(MemberOperations, ReportBasicToJSONAddsTheObjectLastUnlessTheFilterLeavesItOut) {
    const std::string withBasic = R"({"rows":[],"reportBasic":)" + reportBasic("r") + "}";
    struct Case {
        const char* label;
        int mode;
        std::vector<std::string> items;
        std::string written;
    } const cases[] = {
        {"default filter: the last key", 0, {}, withBasic},
        {"left out", 0, {"reportBasic"}, R"({"rows":[]})"},
        {"another case is another key", 0, {"ReportBasic"}, withBasic},
        {"only another key", 1, {"rows"}, R"({"rows":[]})"},
        {"only this key", 1, {"reportBasic"}, withBasic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Holder holder;
        holder.mode = c.mode;
        holder.items = c.items;
        protocol::ReportBasicResult member;
        member.reportName = "r";
        // The object starts with rows, as a containing record would have written it before adding
        // this member. With the key filtered out, exactly this starting text must remain.
        cJSON* object = sbtest::parseOrFail(R"({"rows":[]})");
        protocol::ReportBasicToJSON(holder, object, member);
        EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(object), c.written));
    }
}

}  // namespace
