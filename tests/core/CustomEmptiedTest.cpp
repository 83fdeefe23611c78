// Members of a kind of their own that every read with an object empties first, as lists are emptied,
// and that keep their value on a null object; a plain custom member keeps its value when its key is
// absent, and its reader alone decides how a read adds to it.
#include <cjson/cJSON.h>

#include <map>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct TagBag : protocol::IReturnData {
    std::vector<std::string> tags;  // a kind of its own: a comma-joined text on the wire
    std::vector<std::string> kept;  // the same kind, declared with plain custom()
    PROTOCOL_RECORD(TagBag)
};

void readTags(std::vector<std::string>& tags, const cJSON* item) {
    std::string text = protocol::valueStringOrEmpty(item);
    std::size_t start = 0;
    while (!text.empty()) {
        std::size_t comma = text.find(',', start);
        tags.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

cJSON* writeTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& t : tags) text += (text.empty() ? "" : ",") + t;
    return cJSON_CreateString(text.c_str());
}

}  // namespace

PROTOCOL_REPLY_SCHEMA(TagBag) {
    return {
        customEmptied("tags", &Self::tags, &readTags, &writeTags),
        custom("kept", &Self::kept, &readTags, &writeTags),
    };
}

TEST(CustomEmptied, ResetsOnEveryReadWithAnObject) {
    TagBag bag;
    sbtest::readJson(bag, R"({"tags":"a,b","kept":"x"})");
    EXPECT_EQ(bag.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bag.presentKeys.count("tags"), 1u);

    bag.fromJson(nullptr);  // no object: nothing changes
    EXPECT_EQ(bag.tags.size(), 2u);

    sbtest::readJson(bag, R"({"TAGS":"c"})");  // replaced, not appended
    EXPECT_EQ(bag.tags, (std::vector<std::string>{"c"}));
    sbtest::readJson(bag, R"({"other":1})");  // absent: emptied all the same
    EXPECT_TRUE(bag.tags.empty());
    EXPECT_EQ(bag.kept, (std::vector<std::string>{"x"}));  // plain custom members keep their value

    bag.tags = {"p", "q"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(bag), R"({"tags":"p,q","kept":"x"})"));
    bag.items = {"tags"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(bag), R"({"kept":"x"})"));
}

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

TEST(CustomEmptied, ReaderOfAPlainCustomMemberDecidesHowAReadAdds) {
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
