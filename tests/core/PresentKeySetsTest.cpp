// Present-key sets stay ordinary sets whatever their size: a few keys kept without a bucket array,
// many keys after later reads, copies and moves of the record.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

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
    // Past a few keys the set no longer keeps them in one long bucket run: at most four keys a bucket.
    EXPECT_LE(record.presentKeys.load_factor(), 4.0f);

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

// Two read keys recorded under one name, after enough keys that the set is past a few.
struct Shared : protocol::IReturnData {
    PK_D10(PK_MEMBER, 1)
    std::string alpha;
    std::string beta;
    PROTOCOL_RECORD(Shared)
};
PROTOCOL_REPLY_SCHEMA(Shared) {
    return {PK_D10(PK_KEY, 1) key("alpha", &Self::alpha).recordAs("shared"), key("beta", &Self::beta).recordAs("shared")};
}

TEST(PresentKeySets, EverySizeOfFreshReadHoldsEachKeyOnceAndFindsIt) {
    for (int n = 1; n <= 30; ++n) {
        Many record;
        sbtest::readJson(record, document(10, 10 + n));
        std::unordered_set<std::string> expected;
        for (int i = 10; i < 10 + n; ++i) expected.insert("someLongCapabilityName" + std::to_string(i));
        ASSERT_EQ(record.presentKeys.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(record.presentKeys, expected) << n;
        for (const std::string& k : expected) EXPECT_EQ(record.presentKeys.count(k), 1u) << n << " " << k;
        EXPECT_EQ(record.presentKeys.count("someLongCapabilityName9"), 0u) << n;
        // Hash codes hold after the set is rebuilt with many buckets.
        record.presentKeys.rehash(257);
        EXPECT_EQ(record.presentKeys, expected) << n;
        EXPECT_EQ(record.presentKeys.erase("someLongCapabilityName10"), 1u) << n;

        // Read again over the same keys: nothing twice.
        Many again;
        sbtest::readJson(again, document(10, 10 + n));
        sbtest::readJson(again, document(10, 10 + n));
        EXPECT_EQ(again.presentKeys, expected) << n;
    }
}

TEST(PresentKeySets, TwoKeysRecordedUnderOneNameCountOnce) {
    Shared record;
    sbtest::readJson(record, document(10, 20).substr(0, document(10, 20).size() - 1) + ",\"alpha\":\"a\",\"beta\":\"b\"}");
    EXPECT_EQ(record.alpha, "a");
    EXPECT_EQ(record.beta, "b");
    EXPECT_EQ(record.presentKeys.size(), 11u);
    EXPECT_EQ(record.presentKeys.count("shared"), 1u);
    EXPECT_EQ(record.presentKeys.count("alpha"), 0u);
}

}  // namespace presentkeys
