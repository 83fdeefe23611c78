// An exception thrown by a host's field converter reaches the caller as it was thrown, and no cJSON tree
// that the library made on the way is leaked: every live cJSON allocation is counted.
#include <cjson/cJSON.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application/Core/RequestTemplates.h"
#include "Protocol/JSONStruct/FieldConverter.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace hostthrow {

// Plants the text "boom" in each shape of converted member, then writes or reads the record and
// expects the converter's exception to come out with its own type. The fixture routes cJSON's
// allocations through a counter, so a tree abandoned during unwinding leaves the count above zero.
// The counter has to be in place before the first tree is made, and the converters are removed
// again after each test.
struct Leaf : protocol::IReturnData {
    std::string text;
    PROTOCOL_RECORD(Leaf)
};

// Both an inbound record and a reply, so the same members can go through the parser with the
// "tree" root and through the reply envelope.
struct Tree : protocol::IInboundData, protocol::IReturnData {
    std::string before;
    std::vector<Leaf> leaves;
    std::map<std::string, std::string> pairs;
    std::map<std::string, std::string> keyed;
    std::string last;
    PROTOCOL_INBOUND_RECORD(Tree)
};

PROTOCOL_REPLY_SCHEMA(Leaf) { return {key("text", &Self::text).converted()}; }

// pairs is a list of {"k":...,"v":...} objects, while the entries of keyed lie directly in the
// record's own object under their own names, such as "q" in the read test.
PROTOCOL_DUAL_SCHEMA(Tree, "tree") {
    return {
        key("before", &Self::before),
        key("leaves", &Self::leaves),
        entries("pairs", &Self::pairs, "k", "v").converted(),
        keyedEntries(&Self::keyed).converted(),
        key("last", &Self::last).converted(),
    };
}

std::atomic<long> g_live{0};
void* countedMalloc(std::size_t size) {
    ++g_live;
    return std::malloc(size);
}
void countedFree(void* pointer) {
    // Freeing null is allowed and matches no allocation, so it must not lower the count.
    if (pointer != nullptr) --g_live;
    std::free(pointer);
}

// Counts cJSON's allocations and installs converters that throw on the text "boom".
class ThrowingConverters : public ::testing::Test {
protected:
    void SetUp() override {
        // cJSON uses realloc only with the standard malloc and free, so with these hooks a growing
        // print buffer is counted as well. It copies the two pointers, so the local struct may go
        // out of scope.
        cJSON_Hooks hooks{&countedMalloc, &countedFree};
        cJSON_InitHooks(&hooks);
        g_live = 0;
        const auto converter = std::make_shared<protocol::FieldConverter>([](const std::string& t) {
            if (t == "boom") throw std::runtime_error("host converter failed");
            return t;
        });
        protocol::setFieldConverterForRead(converter);
        protocol::setFieldConverterForWrite(converter);
    }
    void TearDown() override {
        protocol::setFieldConverterForRead(nullptr);
        protocol::setFieldConverterForWrite(nullptr);
        // A null argument gives cJSON back the standard malloc and free.
        cJSON_InitHooks(nullptr);
    }
};

}  // namespace hostthrow

using hostthrow::g_live;
using hostthrow::ThrowingConverters;
using hostthrow::Tree;

TEST_F(ThrowingConverters, WriteThrowsThroughAndFreesThePartialTree) {
    // spoil places the failing text in an otherwise good record. With leaves[1], for example,
    // "before" and the first leaf come ahead of it in key order, so a partly built tree has to be
    // released.
    const struct {
        const char* where;
        void (*spoil)(Tree&);
    } cases[] = {
        {"nested list element", [](Tree& t) { t.leaves[1].text = "boom"; }},
        {"entry of a map", [](Tree& t) { t.pairs["b"] = "boom"; }},
        {"keyed entry", [](Tree& t) { t.keyed["z"] = "boom"; }},
        {"last key", [](Tree& t) { t.last = "boom"; }},
    };
    for (const auto& c : cases) {
        Tree tree;
        tree.before = "x";
        tree.leaves.resize(3);
        tree.pairs = {{"a", "1"}, {"b", "2"}};
        tree.keyed = {{"y", "1"}, {"z", "2"}};
        c.spoil(tree);
        EXPECT_THROW(svcbridge::StructToJSONString(tree), std::runtime_error) << c.where;
        EXPECT_THROW(svcbridge::StructToJSONStringWithoutRoot(tree), std::runtime_error) << c.where;
        EXPECT_EQ(g_live.load(), 0) << c.where;
    }
    // The same count on a write that does not throw: the tree and the printed text must both be
    // released.
    Tree fine;
    fine.leaves.resize(2);
    EXPECT_FALSE(svcbridge::StructToJSONString(fine).empty());
    EXPECT_EQ(g_live.load(), 0);
}

TEST_F(ThrowingConverters, ReadThrowsThroughAndFreesTheParsedTree) {
    const char* const bodies[] = {
        R"({"tree":{"leaves":[{"text":"a"},{"text":"boom"}]}})",
        R"({"tree":{"pairs":[{"k":"a","v":"boom"}]}})",
        R"({"tree":{"q":"boom"}})",
        R"({"tree":{"last":"boom"}})",
    };
    for (const char* body : bodies) {
        Tree tree;
        EXPECT_THROW(protocol::TParseJSONStr(tree, body), std::runtime_error) << body;
        // Turns the rooted body into a reply by cutting after the first colon.
        // {"tree":{"last":"boom"}} leaves {"last":"boom"}}, whose extra brace closes the envelope
        // opened here.
        const std::string reply = std::string(R"({"code":"0-0","data":)") + (std::strchr(body, ':') + 1);
        EXPECT_THROW(svcbridge::ParseReturnData(tree, reply), std::runtime_error) << reply;
        EXPECT_EQ(g_live.load(), 0) << body;
    }
}
