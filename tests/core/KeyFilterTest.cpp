// The key filter's rule order (null and empty keys, then the exact match, then the mode) and its add
// operations.
#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/IJSONStruct.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;

TEST(KeyFilter, NullAndEmptyKeysComeFirstThenExactMatchThenMode) {
    const struct {
        int mode;
        std::vector<std::string> items;
        const char* key;
        bool ignored;
    } cases[] = {
        {1, {}, nullptr, false},      // never left out, whatever the mode
        {1, {}, "", false},
        {0, {""}, "", false},         // even when the list names the empty key
        {0, {"a", "a"}, "a", true},
        {0, {"a"}, "A", false},       // exact comparison
        {0, {"a "}, "a", false},      // no trimming
        {1, {"a"}, "a", false},
        {1, {"a"}, "A", true},
        {2, {"a"}, "a", false},       // any other mode filters nothing
        {-1, {}, "a", false},
    };
    for (const auto& c : cases) {
        protocol::SerializationIgnoreItemFeatures filter;
        filter.mode = c.mode;
        filter.items = c.items;
        EXPECT_EQ(filter.isIgnored(c.key), c.ignored) << "mode " << c.mode << " key " << (c.key ? c.key : "(null)");
    }
}

TEST(KeyFilter, AddOperationsSkipLeftOutKeysAndDropTheirItem) {
    protocol::SerializationIgnoreItemFeatures filter;
    filter.items = {"skipB", "skipN", "skipS", "skipI"};
    cJSON* object = cJSON_CreateObject();
    filter.addBoolUnlessIgnored(object, "b", true);
    filter.addBoolUnlessIgnored(object, "skipB", true);
    filter.addNumberUnlessIgnored(object, "n", 2.5);
    filter.addNumberUnlessIgnored(object, "skipN", 1);
    filter.addStringUnlessIgnored(object, "s", "t");
    filter.addStringUnlessIgnored(object, "skipS", "t");
    filter.addItemUnlessIgnored(object, "i", cJSON_CreateArray());
    filter.addItemUnlessIgnored(object, "skipI", cJSON_CreateObject());  // deleted, not leaked
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(object), R"({"b":true,"n":2.5,"s":"t","i":[]})"));
    // An item that cannot be added is deleted, not leaked (the sanitizer build's leak check sees it).
    filter.addItemUnlessIgnored(nullptr, "i", cJSON_CreateArray());
    cJSON* other = cJSON_CreateObject();
    filter.addItemUnlessIgnored(other, nullptr, cJSON_CreateArray());
    EXPECT_EQ(sbtest::printAndDelete(other), "{}");
}
