// A record whose read of a value that is no JSON object changes nothing, beside one that follows the
// common rule (its lists emptied by any value), nested or read alone.
#include "Protocol/JSONStruct/Record.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct ObjectsOnly : protocol::IReturnData {
    std::string label;
    std::vector<std::string> names;
    PROTOCOL_RECORD(ObjectsOnly)
};

struct AnyValue : protocol::IReturnData {
    std::vector<std::string> names;
    PROTOCOL_RECORD(AnyValue)
};

struct Holder : protocol::IReturnData {
    ObjectsOnly kept;
    AnyValue emptied;
    PROTOCOL_RECORD(Holder)
};

}  // namespace

PROTOCOL_REPLY_SCHEMA(ObjectsOnly) {
    return Schema{
        key("label", &Self::label).orOwnText(),
        key("names", &Self::names),
    }
        .unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(AnyValue) { return {key("names", &Self::names)}; }

PROTOCOL_REPLY_SCHEMA(Holder) { return {key("kept", &Self::kept), key("emptied", &Self::emptied)}; }

TEST(UnchangedByNonObject, NoListEmptiedNoKeyRecordedByAValueThatIsNoObject) {
    for (const char* value : {"5", R"("text")", "true", "null", R"(["a"])", "[]"}) {
        SCOPED_TRACE(value);
        ObjectsOnly record;
        record.names = {"a", "b"};
        sbtest::readJson(record, value);
        EXPECT_EQ(record.names, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(record.label, "");  // not even the own-text fallback runs
        EXPECT_TRUE(record.presentKeys.empty());

        Holder holder;
        holder.kept.names = {"a"};
        holder.emptied.names = {"a"};
        sbtest::readJson(holder, std::string(R"({"kept":)") + value + R"(,"emptied":)" + value + "}");
        EXPECT_EQ(holder.kept.names, std::vector<std::string>{"a"});
        EXPECT_TRUE(holder.emptied.names.empty());
        EXPECT_EQ(holder.presentKeys.size(), 2u);  // both keys found all the same
    }
    // An object still follows the common rule: the list is rebuilt, or emptied when its key is absent.
    ObjectsOnly record;
    record.names = {"a"};
    sbtest::readJson(record, R"({"names":["c"]})");
    EXPECT_EQ(record.names, std::vector<std::string>{"c"});
    sbtest::readJson(record, "{}");
    EXPECT_TRUE(record.names.empty());
    EXPECT_TRUE(record.presentKeys.count("names"));
}
