// A list whose elements the record's key filter decides under one element name.
#include "Protocol/JSONStruct/Record.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

// Writes one record under several key filters and compares the whole output. The list with the
// option is asked about twice, once for its own key and once for its element name, while the plain
// list depends on its key alone.
struct FilteredIds : protocol::IInboundData {
    std::vector<int> ids;
    std::vector<int> plainIds;
    PROTOCOL_INBOUND_RECORD(FilteredIds)
};

}  // namespace

PROTOCOL_INBOUND_SCHEMA(FilteredIds, "filteredIds") {
    return {
        key("ids", &Self::ids).elementsFilteredAs("id"),
        key("plainIds", &Self::plainIds),
    };
}

TEST(ElementsFilteredAs, TheElementNameDecidesEveryElementAndTheListKeyTheArray) {
    struct Case {
        const char* label;
        int mode;
        std::vector<std::string> items;
        const char* written;
    };
    // With mode 0 the items are names to leave out; with mode 1 they are the only names kept.
    // Keeping just "ids" therefore writes an empty array, since "id" is not listed, and plainIds
    // disappears altogether.
    const Case cases[] = {
        {"no filter", 0, {}, R"({"ids":[1,2],"plainIds":[3]})"},
        {"element name left out", 0, {"id"}, R"({"ids":[],"plainIds":[3]})"},
        {"list key left out", 0, {"ids"}, R"({"plainIds":[3]})"},
        {"only the list key kept", 1, {"ids"}, R"({"ids":[]})"},
        {"list key and element name kept", 1, {"ids", "id"}, R"({"ids":[1,2]})"},
    };
    for (const Case& c : cases) {
        FilteredIds record;
        record.ids = {1, 2};
        record.plainIds = {3};
        record.mode = c.mode;
        record.items = c.items;
        EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(record), c.written)) << c.label;
    }
}
