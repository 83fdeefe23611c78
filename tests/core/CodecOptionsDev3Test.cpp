// A customEmptied member is emptied by every read with an object, like a list, and keeps its value on a
// null object; a plain custom member keeps its value when its key is absent.
#include <cjson/cJSON.h>

#include <map>
#include <string>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

using Counts = std::map<std::string, int>;

// Wire form: an object of name -> number; a read adds to what the member holds.
void readCounts(Counts& m, const cJSON* item) {
    for (const cJSON* c = item->child; c != nullptr; c = c->next) {
        if (c->string != nullptr) m[c->string] += protocol::schema::intValueOf(c);
    }
}

cJSON* writeCounts(const Counts& m) {
    cJSON* object = cJSON_CreateObject();
    if (object == nullptr) return nullptr;
    for (const auto& e : m) cJSON_AddNumberToObject(object, e.first.c_str(), e.second);
    return object;
}

struct CustomHolder : protocol::IReturnData {
    Counts cleared;
    Counts kept;
    PROTOCOL_RECORD(CustomHolder)
};

PROTOCOL_REPLY_SCHEMA(CustomHolder) {
    return {
        customEmptied("cleared", &Self::cleared, &readCounts, &writeCounts),
        custom("kept", &Self::kept, &readCounts, &writeCounts),
    };
}

}  // namespace

TEST(CodecOptionsDev3, EmptiedCustomMemberIsResetByEveryRead) {
    CustomHolder r;
    sbtest::readJson(r, R"({"cleared":{"a":1},"kept":{"a":1}})");
    sbtest::readJson(r, R"({"cleared":{"b":2},"kept":{"b":2}})");
    EXPECT_EQ(r.cleared, (Counts{{"b", 2}}));             // replaced, not merged
    EXPECT_EQ(r.kept, (Counts{{"a", 1}, {"b", 2}}));      // the custom reader alone decides

    r.fromJson(nullptr);  // no object: nothing changes
    EXPECT_EQ(r.cleared, (Counts{{"b", 2}}));

    sbtest::readJson(r, R"({"other":1})");  // key absent: emptied all the same
    EXPECT_TRUE(r.cleared.empty());
    EXPECT_EQ(r.kept.size(), 2u);
    EXPECT_EQ(r.presentKeys.count("cleared"), 1u);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"cleared":{},"kept":{"a":1,"b":2}})"));
}
