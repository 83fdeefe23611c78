// Members of a kind of their own that every read empties first, as lists are emptied.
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

TEST(CodecOptions, CustomEmptiedResetsOnEveryReadWithAnObject) {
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
