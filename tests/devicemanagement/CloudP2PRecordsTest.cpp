/*
 * Covers the cloud P2P records: a table of texts read and written back, then the exact root key of
 * the account request. A record's name() supplies the root key that StructToJSONString puts around
 * its members, so the second test checks the name and the finished body together.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/CloudP2P.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(CloudP2PRecords, ReadAndWrite) {
    // Keys are matched without regard to case but written and noted in the record's spelling:
    // cloudP2PAccountResult comes in and CloudP2PAccountResult goes out. Values follow the type of
    // the member, so true becomes 1 in the integer supportPTZ and 1 becomes true in the flag
    // supportVoiceTalk. A value of the wrong type, such as the number given for loginVersion,
    // leaves the member at its default, but the key is still noted.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<CloudP2PConfigs>(
            "a key in lower case is found; a number version reads as empty text",
            R"({"tkloginauthaddr":"https://a","loginVersion":2,"appKey":"k","appSecret":"s","pushSecret":"p"})",
            R"({"authAddr":"","openAddr":"","appKey":"k","appSecret":"s","pushSecret":"p","loginVersion":"","TkLoginAuthAddr":"https://a"})",
            {"TkLoginAuthAddr", "loginVersion", "appKey", "appSecret", "pushSecret"}),
        readWrite<CloudP2PConfigsData>(
            "configuration wrapper", R"({"cloudP2PConfigs":{"authAddr":"x"}})",
            R"({"cloudP2PConfigs":{"authAddr":"x","openAddr":"","appKey":"","appSecret":"","pushSecret":"","loginVersion":"","TkLoginAuthAddr":""}})",
            {"cloudP2PConfigs"}),
        readWrite<CloudP2PAccountResultData>(
            "the account under a key with a small c; online from 1",
            R"({"cloudP2PAccountResult":{"name":"u","accessToken":"t","areaDomain":"d","userToken":"ut","online":1}})",
            R"({"CloudP2PAccountResult":{"name":"u","accessToken":"t","areaDomain":"d","userToken":"ut","online":true}})",
            {"CloudP2PAccountResult"}),
        readWrite<CloudP2PAccountResult>("online as text is false", R"({"online":"true"})",
                                         R"({"name":"","accessToken":"","areaDomain":"","userToken":"","online":false})",
                                         {"online"}),
        readWrite<CloudP2PCapabilitiesData>(
            "supportPTZ is an int, supportVoiceTalk a flag",
            R"({"cloudP2PCapabilities":{"supportVideoLevel":2,"supportVoiceTalk":1,"supportPTZ":true,"videoLev":3,"shared":"y","sptExtShort":"z"}})",
            R"({"cloudP2PCapabilities":{"supportVideoLevel":2,"supportVoiceTalk":true,"supportPTZ":1,"videoLev":3,"shared":"y","sptExtShort":"z"}})",
            {"cloudP2PCapabilities"}),
        readWrite<CertificationStandardData>("certification standard", R"({"certificationStandard":{"standard":"GB"}})",
                                             R"({"certificationStandard":{"standard":"GB"}})", {"certificationStandard"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(CloudP2PRecords, LoginBodyRootKeyBeginsWithABlank) {
    // The leading blank is part of the key that goes out in the body. Trimming it in name() would
    // change the request, and both checks here would fail.
    EXPECT_STREQ(CloudP2PAccountInfo{}.name(), " CloudP2PAccountInfo");
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(CloudP2PAccountInfo{}),
        R"({" CloudP2PAccountInfo":{"accessToken":"","areaDomain":"","tokenFileName":"","tokenFileContent":"","userToken":""}})"));
    EXPECT_STREQ(CertificationStandard{}.name(), "certificationStandard");
}
