// A device's status document read from the text the device answered.
#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"

#include <gtest/gtest.h>

using protocol::DeviceResponseStatus;

TEST(DeviceResponseStatus, ReadsPresentMembersAndKeepsDefaultsOtherwise) {
    const DeviceResponseStatus full(
        R"({"REQUESTURL":"/u","statusCode":1.9,"statusString":"OK","subStatusCode":"ok","errorCode":12,"errorMsg":"m"})");
    EXPECT_EQ(full.requestURL, "/u");
    EXPECT_EQ(full.statusCode, 1);
    EXPECT_EQ(full.statusString, "OK");
    EXPECT_EQ(full.subStatusCode, "ok");
    EXPECT_EQ(full.errorCode, 12);
    EXPECT_EQ(full.errorMsg, "m");

    const DeviceResponseStatus wrongKinds(R"({"statusCode":"1","statusString":4,"errorCode":true,"errorMsg":null})");
    EXPECT_EQ(wrongKinds.statusCode, 0);
    EXPECT_EQ(wrongKinds.statusString, "");
    EXPECT_EQ(wrongKinds.errorCode, 1);
    EXPECT_EQ(wrongKinds.errorMsg, "");

    for (const char* text : {"", "no JSON", "[1,2]", "{}", R"({"statusCode":1e20})"}) {
        SCOPED_TRACE(text);
        const DeviceResponseStatus status(text);
        EXPECT_EQ(status.errorCode, 0);
        EXPECT_EQ(status.requestURL, "");
        EXPECT_NE(status.statusCode, 1);
    }
}
