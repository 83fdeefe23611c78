// Present-key sets stay ordinary sets whatever their size: a few keys kept without a bucket array,
// many keys after later reads, copies and moves of the record.
#include <gtest/gtest.h>

#include <string>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace presentkeys {

#define PK_D10(M, p) M(p##0) M(p##1) M(p##2) M(p##3) M(p##4) M(p##5) M(p##6) M(p##7) M(p##8) M(p##9)
#define PK_MEMBER(n) std::string k##n;
#define PK_KEY(n) key("someLongCapabilityName" #n, &Self::k##n),

struct Many : protocol::IReturnData {
    PK_D10(PK_MEMBER, 1) PK_D10(PK_MEMBER, 2) PK_D10(PK_MEMBER, 3)
    PROTOCOL_RECORD(Many)
};
PROTOCOL_REPLY_SCHEMA(Many) { return {PK_D10(PK_KEY, 1) PK_D10(PK_KEY, 2) PK_D10(PK_KEY, 3)}; }

std::string document(int from, int to) {
    std::string text = "{";
    for (int i = from; i < to; ++i) text += (i > from ? ",\"" : "\"") + std::string("someLongCapabilityName") + std::to_string(i) + "\":\"v\"";
    return text + "}";
}

TEST(PresentKeySets, SmallSetsGrowByLaterReadsAndCopyLikeAnySet) {
    Many record;
    sbtest::readJson(record, document(10, 13));
    ASSERT_EQ(record.presentKeys.size(), 3u);
    EXPECT_EQ(record.presentKeys.count("someLongCapabilityName11"), 1u);
    EXPECT_EQ(record.presentKeys.count("someLongCapabilityName13"), 0u);

    // The next reads add keys until the set is far past a few.
    sbtest::readJson(record, document(13, 25));
    sbtest::readJson(record, document(25, 40));
    ASSERT_EQ(record.presentKeys.size(), 30u);
    for (int i = 10; i < 40; ++i) EXPECT_EQ(record.presentKeys.count("someLongCapabilityName" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(record.presentKeys.count("someLongCapabilityName40"), 0u);
    EXPECT_LE(record.presentKeys.load_factor(), record.presentKeys.max_load_factor());

    // A caller's own inserts, copies and moves.
    record.presentKeys.insert("mine");
    Many copy = record;
    EXPECT_EQ(copy.presentKeys, record.presentKeys);
    Many moved = std::move(copy);
    EXPECT_EQ(moved.presentKeys.size(), 31u);
    EXPECT_EQ(moved.presentKeys.count("mine"), 1u);

    // A record read once with one key, then with the same keys again: nothing twice.
    Many once;
    sbtest::readJson(once, document(10, 11));
    sbtest::readJson(once, document(10, 11));
    EXPECT_EQ(once.presentKeys.size(), 1u);
}

}  // namespace presentkeys
