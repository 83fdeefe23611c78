// A map whose entries are the keys of the record's own object.
#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/Record.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct KeyedBag : protocol::IInboundData {
    std::map<std::string, std::string> values;
    PROTOCOL_INBOUND_RECORD(KeyedBag)
};

// Has a fixed key beside the map, so both kinds must share one object.
struct KeyedNumbers : protocol::IReturnData {
    std::string label;
    std::map<std::string, int> counts;
    PROTOCOL_RECORD(KeyedNumbers)
};

}  // namespace

PROTOCOL_INBOUND_SCHEMA(KeyedBag, "keyedBag") { return {keyedEntries(&Self::values).skipEmpty()}; }

PROTOCOL_REPLY_SCHEMA(KeyedNumbers) {
    return {
        key("label", &Self::label),
        keyedEntries(&Self::counts),
    };
}

TEST(KeyedEntries, WritesEntriesInByteOrderSkippingEmptyNamesAndValues) {
    KeyedBag bag;
    // Byte order puts "B" (0x42) before "a" (0x61). The last two entries must vanish: one has no
    // name, the other an empty value that skipEmpty() drops.
    bag.values = {{"b", "2"}, {"B", "1"}, {"a", "3"}, {"", "x"}, {"empty", ""}};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(bag), R"({"B":"1","a":"3","b":"2"})"));
}

TEST(KeyedEntries, NamesPassTheRecordsKeyFilter) {
    KeyedBag bag;
    bag.values = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    bag.items = {"b"};
    // Mode 1 writes only the listed names and mode 0 writes all but those, so the same list gives
    // opposite results.
    bag.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(bag), R"({"b":"2"})"));
    bag.mode = 0;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(bag), R"({"a":"1","c":"3"})"));
}

TEST(KeyedEntries, WithoutSkipEmptyZeroValuesAreWrittenBesideFixedKeys) {
    KeyedNumbers n;
    n.label = "x";
    n.counts = {{"z", 0}, {"y", 4}};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(n), R"({"label":"x","y":4,"z":0})"));
}

TEST(KeyedEntries, ReadReplacesTheMapWithTheNamedMembersAndRecordsNothingForThem) {
    KeyedBag bag;
    bag.values = {{"old", "gone"}};
    // The first "k" wins over the repeated one, and the number 5 is no text, so "n" is kept with
    // an empty value. "old" goes because the map is replaced, not merged.
    sbtest::readJson(bag, R"({"k":"v","n":5,"k":"second"})");
    EXPECT_EQ(bag.values, (std::map<std::string, std::string>{{"k", "v"}, {"n", ""}}));
    EXPECT_TRUE(bag.presentKeys.empty());
    // A null source leaves the map as it was, with both entries.
    bag.fromJson(nullptr);
    EXPECT_EQ(bag.values.size(), 2u);
}
