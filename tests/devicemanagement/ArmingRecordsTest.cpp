/*
 * Tests the body that changes guard settings, the guard states that come back, and the result list
 * of a change. The body is built in code and only written, while states and results are read first
 * and then written again. The checks centre on which JSON values count as a set flag and on what
 * remains of a value whose type does not fit.
 */
#include <string>

#include "JSONStruct/DeviceManagement/Arming.h"
#include "support/TestSupport.h"

TEST(ArmingRecords, GuardModificationBody) {
    protocol::DeviceGuard body;
    EXPECT_STREQ(body.name(), "deviceGuard");
    // An empty list is written as [] and its key is not left out.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(body), R"({"guardList":[]})"));
    protocol::Guard first;
    first.deviceGuid = "d1";
    first.autoGuard = true;
    protocol::Guard second;
    second.deviceGuid = "d2";
    EXPECT_STREQ(second.name(), "guard");
    body.guardList = {first, second};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(body),
        R"({"guardList":[{"deviceGuid":"d1","autoGuard":true},{"deviceGuid":"d2","autoGuard":false}]})"));
}

TEST(ArmingRecords, GuardStatesAndResults) {
    struct Case {
        const char* guard;
        bool expected;
    };
    // Each value is pasted into the document as it stands, so the escaped quotes make one of them
    // a JSON text. The flag is not a test for nonzero: 1 and 1.5 give true but 2 gives false, as
    // do text and null.
    for (const Case& c : {Case{"1", true}, Case{"true", true}, Case{"2", false}, Case{"\"true\"", false},
                          Case{"1.5", true}, Case{"null", false}}) {
        protocol::DeviceGuardState state;
        sbtest::readJson(state, std::string(R"({"guard":)") + c.guard + "}");
        EXPECT_EQ(state.guard, c.expected) << c.guard;
    }

    protocol::DeviceGuardStateListData states;
    sbtest::readJson(states, R"({"deviceGuardStateList":[{"guid":"g","name":"n","deviceCategory":4,"autoGuard":1,"code":"0"}]})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(states),
        R"({"deviceGuardStateList":[{"guid":"g","name":"n","deviceCategory":4,"autoGuard":true,"guard":false,"code":"0"}]})"));

    protocol::GuardResultListData results;
    sbtest::readJson(results, R"({"guardResultList":[{"deviceGuid":"g","guard":true,"errorCode":17}]})");
    ASSERT_EQ(results.guardResultList.size(), 1u);
    // errorCode holds text, so the number 17 is lost and not converted. The next check shows that
    // the key still counts as present, which means presence alone does not prove that a value
    // arrived.
    EXPECT_EQ(results.guardResultList[0].errorCode, "");
    EXPECT_EQ(results.guardResultList[0].presentKeys.count("errorCode"), 1u);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(results),
        R"({"guardResultList":[{"deviceGuid":"g","guard":true,"errorCode":""}]})"));
    // A second read replaces the list instead of adding to it, so h is the only entry left.
    sbtest::readJson(results, R"({"guardResultList":[{"deviceGuid":"h"}]})");
    ASSERT_EQ(results.guardResultList.size(), 1u);
    EXPECT_EQ(results.guardResultList[0].deviceGuid, "h");
}
