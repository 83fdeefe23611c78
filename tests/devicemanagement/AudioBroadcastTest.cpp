/*
 * Checks broadcast and audio input records inside their wrappers, and the replies that pair such a
 * resource with its device. Input keys are given in a different case from the one the record
 * writes, so reading has to ignore case while writing keeps the record's own form. The paired
 * replies also show what happens to the device part when it is not sent.
 */
#include <string>

#include "JSONStruct/DeviceManagement/AudioBroadcast.h"
#include "support/TestSupport.h"

TEST(AudioBroadcast, WrappersReadEitherCaseAndWriteTheirOwn) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert to it.
        std::string (*reread)(const std::string&);
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"broadcast key in other case", [](const std::string& j) {
             protocol::BroadcastData r;
             sbtest::readJson(r, j);
             return sbtest::writeJson(r);
         },
         R"({"broadcastinfo":{"guid":"b","no":2,"online":true,"childDevID":"c","childDevIndex":1,"name":"n"}})",
         R"({"BroadcastInfo":{"guid":"b","name":"n","no":2,"online":true,"childDevID":"c","childDevIndex":1}})"},
        {"audio key in other case", [](const std::string& j) {
             protocol::AudioInputData r;
             sbtest::readJson(r, j);
             return sbtest::writeJson(r);
         },
         R"({"AudioInputInfo":{"guid":"a","no":1.9}})", R"({"audioInputInfo":{"guid":"a","name":"","no":1,"online":false}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(AudioBroadcast, ResourceWithItsDevice) {
    // Taken from an untouched device record, so the comparison below follows that type's defaults
    // without spelling them out here.
    const std::string defaultDevice = sbtest::writeJson(protocol::DeviceResponse());

    protocol::AudioInAndDeviceInfoRspData data;
    sbtest::readJson(data, R"({"audioInAndDeviceInfoRsp":{"audioIn":{"guid":"a"}}})");
    const protocol::AudioInAndDeviceInfoRsp& rsp = data.audioInAndDeviceInfoRsp;
    EXPECT_EQ(rsp.audioIn.guid, "a");
    // The reply has no device part, so its key is not marked as present, although the member
    // exists and would still write a full default device.
    EXPECT_EQ(rsp.presentKeys, (std::unordered_set<std::string>{"audioIn"}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(rsp.deviceResponse), defaultDevice));

    protocol::BroadcastAndDeviceInfoRspData both;
    sbtest::readJson(both, R"({"broadcastAndDeviceInfoRsp":{"broadcast":{"name":"hall"},"DeviceResponse":{"alias":"x"}}})");
    EXPECT_EQ(both.BroadcastAndDeviceInfoRsp.Broadcast.name, "hall");
    EXPECT_EQ(both.BroadcastAndDeviceInfoRsp.deviceResponse.alias, "x");
    // The written text is searched directly because the exact case of the keys is the point here.
    // The patterns contain no spaces and so rely on compact output.
    const std::string written = sbtest::writeJson(both);
    EXPECT_NE(written.find("\"BroadcastAndDeviceInfoRsp\":{\"Broadcast\":{"), std::string::npos) << written;
    EXPECT_NE(written.find("\"deviceResponse\":{"), std::string::npos) << written;
}
