// A record whose lists a read without JSON empties as well.
#include "Protocol/JSONStruct/Record.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

// Compares two records on a read from a null pointer, one with the schema option and one without.
// The option reaches lists that a normal read would replace, but not scalars or lists declared as
// appended to.
struct NullEmptied : protocol::IInboundData {
    std::string label;
    std::vector<std::string> names;
    std::vector<int> kept;  // appended to: never emptied
    PROTOCOL_INBOUND_RECORD(NullEmptied)
};

struct NullKept : protocol::IInboundData {
    std::vector<std::string> names;
    PROTOCOL_INBOUND_RECORD(NullKept)
};

}  // namespace

PROTOCOL_INBOUND_SCHEMA(NullEmptied, "nullEmptied") {
    // The option is set on the schema as a whole, so the single keys carry no mark for it.
    return Schema{
        key("label", &Self::label),
        key("names", &Self::names),
        key("kept", &Self::kept).append(),
    }
        .emptyListsWithoutJson();
}

PROTOCOL_INBOUND_SCHEMA(NullKept, "nullKept") { return {key("names", &Self::names)}; }

TEST(EmptyListsWithoutJson, ReadOfNoJsonEmptiesListsButKeepsScalarsAndAppendedLists) {
    NullEmptied record;
    record.label = "x";
    record.names = {"a", "b"};
    record.kept = {1};
    record.fromJson(nullptr);
    EXPECT_EQ(record.label, "x");
    EXPECT_TRUE(record.names.empty());
    EXPECT_EQ(record.kept, std::vector<int>{1});
    // A read without JSON marks no key as present, even though it has emptied a list.
    EXPECT_TRUE(record.presentKeys.empty());

    // With an object the usual rules hold: names is replaced by the new list, while kept grows
    // from {1} to {1, 2}.
    sbtest::readJson(record, R"({"names":["c"],"kept":[2]})");
    EXPECT_EQ(record.names, std::vector<std::string>{"c"});
    EXPECT_EQ(record.kept, (std::vector<int>{1, 2}));

    NullKept plain;  // the common rule: no JSON changes nothing
    plain.names = {"a"};
    plain.fromJson(nullptr);
    EXPECT_EQ(plain.names, std::vector<std::string>{"a"});
}
