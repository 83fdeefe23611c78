/*
 * Checks how a channel's status and a list of such statuses are read from JSON and written back.
 * Single records are read from small texts, each into a new record, so the defaults show wherever
 * a key is absent. The list test then reads twice into one list, which shows that a read replaces
 * the earlier channels.
 */
#include <string>

#include "JSONStruct/DeviceNative/ChannelStatus.h"
#include "support/TestSupport.h"

namespace {

struct ItemCase {
    const char* json;
    int enable;
    bool online;
};

}  // namespace

TEST(ChannelStatus, EnableIsAnIntThatStartsAtMinusOne) {
    // The start value -1 keeps an absent enable apart from false, which reads as 0. The flag
    // online takes 1 but not the text "true", and of two keys differing only in case the first one
    // wins.
    const ItemCase cases[] = {
        {R"({})", -1, false},
        {R"({"enable":true})", 1, false},
        {R"({"enable":false})", 0, false},
        {R"({"enable":2})", 2, false},
        {R"({"online":1})", -1, true},
        {R"({"online":"true"})", -1, false},
        {R"({"ONLINE":true,"online":false})", -1, true},
    };
    for (const ItemCase& c : cases) {
        protocol::ChanStatus status;
        sbtest::readJson(status, c.json);
        EXPECT_EQ(status.enable, c.enable) << c.json;
        EXPECT_EQ(status.online, c.online) << c.json;
    }
}

TEST(ChannelStatus, FreshChannelWritesItsDefaults) {
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::ChanStatus()),
        R"({"chanNo":0,"name":"","enable":-1,"online":false,"record":false,"recordStatus":0,"signal":false,)"
        R"("linkNum":0,"bitRate":0})"));
}

TEST(ChannelStatus, ListReadsEachChannelIntoAFreshRecord) {
    protocol::ChanStatusList list;
    sbtest::readJson(list, R"({"chanStatus":[{"chanNo":1,"name":"gate","enable":0,"record":true,"recordStatus":2,)"
                           R"("signal":true,"linkNum":3,"bitRate":4096},{"chanNo":2}]})");
    ASSERT_EQ(list.chanStatus.size(), 2u);
    EXPECT_EQ(list.chanStatus[0].name_, "gate");
    EXPECT_EQ(list.chanStatus[0].enable, 0);
    EXPECT_TRUE(list.chanStatus[0].record);
    EXPECT_TRUE(list.chanStatus[0].signal);
    EXPECT_EQ(list.chanStatus[0].bitRate, 4096);
    EXPECT_EQ(list.chanStatus[1].chanNo, 2);
    // The second channel has no enable, so -1 shows that nothing carried over from the first,
    // which holds 0.
    EXPECT_EQ(list.chanStatus[1].enable, -1);
    EXPECT_EQ(list.presentKeys.count("ChanStatus"), 1u);

    // A text without the list empties it.
    sbtest::readJson(list, R"({"other":[]})");
    EXPECT_TRUE(list.chanStatus.empty());
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(list), R"({"ChanStatus":[]})"));
}
