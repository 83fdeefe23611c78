/*
 * Checks the online user list and the network traffic record, mainly with input that does not fit:
 * values of the wrong type, numbers beyond the int range and a missing root key.
 */
#include <string>

#include "JSONStruct/DeviceManagement/OnlineUser.h"
#include "support/TestSupport.h"

TEST(OnlineUserRecords, UsersAndNetworkTraffic) {
    protocol::OnlineUserListData users;
    // loginTime is text, so the number 5 reads as empty. "guest" is not an object but still yields
    // a default user, which keeps the list as long as the input.
    sbtest::readJson(users, R"({"onlineUserList":[{"id":1,"username":"admin","ip":"10.0.0.9","loginTime":5},"guest"]})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(users),
        R"({"onlineUserList":[{"id":1,"username":"admin","userType":0,"ip":"10.0.0.9","loginTime":""},)"
        R"({"id":0,"username":"","userType":0,"ip":"","loginTime":""}]})"));

    protocol::NetworkParamData network;
    // The 9 marks the nested record, to show that a read without networkParam leaves it unchanged.
    network.networkParam.flow1SendSize = 9;
    sbtest::readJson(network, R"({"other":{}})");
    EXPECT_EQ(network.networkParam.flow1SendSize, 9);
    EXPECT_TRUE(network.presentKeys.empty());

    // Sizes outside the 32-bit range stop at its limits instead of wrapping: 3000000000 becomes
    // 2147483647.
    sbtest::readJson(network,
        R"({"networkParam":{"bondingEnable":1,"flow1SendSize":3000000000,"flow1RecvSize":-3000000000,"flow2SendSize":7.9}})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(network),
        R"({"networkParam":{"bondingEnable":true,"flow1SendSize":2147483647,"flow1RecvSize":-2147483648,)"
        R"("flow2SendSize":7,"flow2RecvSize":0}})"));
}
