// Reads of one device resource by GUID, by number with its device, and a device's channel list.
#include <climits>

#include "Application/DeviceManagement/ResourceQueryComm.h"
#include "support/RequestTable.h"

using sbtest::envelope;
using sbtest::RequestCase;

namespace {
// Reads by GUID use this prefix, apart from one internal twin; reads by number use the internal
// one below.
const std::string kPub = "/vireo/v1/deviceManagement/devices/";
const std::string kInt = "/vireo/v1/internal/deviceManagement/devices/";
const std::string kDev = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";  // a GUID is sent as it is
// One id serves every resource kind in the first table, so the rows differ by the path word, such
// as "alarmInputs" or "channels".
const std::string kRes = "a1";
// Spliced into replies as the value of "deviceResponse". The literal before it ends in the key and
// a colon, and the "}}" after it closes the inner record and the data object.
const std::string kDeviceJson = R"({"guid":"dev","alias":"gate","port":8000})";

// Keeps the table rows short; apart from the flag the query keeps its defaults.
protocol::ChannelQueryReq channelQuery(bool need) {
    protocol::ChannelQueryReq q;
    q.needDeviceResponse = need;
    return q;
}
}  // namespace

// Two tables cover the regular requests by GUID and by number. The tests after them take the
// special cases: filtered query bodies, odd ids, unreadable replies and a library that is not
// initialised.
class ResourceQueryComm : public sbtest::RequestTableTest {};

// These reads have no body: the device and resource ids in the path say everything. Each lambda
// fills a fresh local record, so no row sees values from another.
TEST_F(ResourceQueryComm, ByGuidOnThePublicPath) {
    using namespace svcbridge;
    const std::vector<RequestCase> cases = {
        {"alarm input",
         [] {
             protocol::AlarmInputInfoData out;
             bool ok = CGetAlarmInputInfoComm::request(out, kDev, kRes);
             EXPECT_EQ(out.alarmInputInfo.type, 2);
             EXPECT_EQ(out.alarmInputInfo.name, "in");
             EXPECT_EQ(out.alarmInputInfo.no, 4);
             // The service sends 1 here and not true; the bool field has to accept the number.
             EXPECT_TRUE(out.alarmInputInfo.online);
             return ok;
         },
         kPub + kDev + "/alarmInputs/a1", 2, "",
         envelope(R"({"alarmInputInfo":{"type":2,"name":"in","no":4,"online":1}})")},
        {"alarm output",
         [] {
             protocol::AlarmOutputAttrData out;
             bool ok = CGetAlarmOutputAttrComm::request(out, kDev, kRes);
             EXPECT_EQ(out.alarmOutputAttr.name, "out");
             EXPECT_EQ(out.alarmOutputAttr.no, 2);
             EXPECT_EQ(out.alarmOutputAttr.guid, "o");
             return ok;
         },
         kPub + kDev + "/alarmOutputs/a1", 2, "",
         envelope(R"({"alarmOutputAttr":{"name":"out","no":2,"online":1,"guid":"o"}})")},
        {"audio input",
         [] {
             protocol::AudioInputData out;
             bool ok = CGetAudioInputInfoComm::request(out, kDev, kRes);
             EXPECT_EQ(out.audioInputInfo.guid, "au");
             EXPECT_EQ(out.audioInputInfo.name, "mic");
             return ok;
         },
         kPub + kDev + "/audioInputs/a1", 2, "",
         envelope(R"({"audioInputInfo":{"guid":"au","name":"mic","no":1,"online":1}})")},
        {"broadcast",
         [] {
             protocol::BroadcastData out;
             bool ok = CGetBroadcastInfoComm::request(out, kDev, kRes);
             // The member starts with a capital, as does the key in the reply.
             EXPECT_EQ(out.BroadcastInfo.guid, "b");
             EXPECT_EQ(out.BroadcastInfo.childDevID, "c");
             EXPECT_EQ(out.BroadcastInfo.childDevIndex, 3);
             return ok;
         },
         kPub + kDev + "/broadcasts/a1", 2, "",
         envelope(R"({"BroadcastInfo":{"guid":"b","childDevID":"c","childDevIndex":3}})")},
        {"card reader",
         [] {
             protocol::CardReaderInfoData out;
             bool ok = CGetCardReaderInfoComm::request(out, kDev, kRes);
             EXPECT_EQ(out.cardReaderInfo.guid, "r");
             EXPECT_EQ(out.cardReaderInfo.doorNo, 5);
             return ok;
         },
         kPub + kDev + "/cardReaders/a1", 2, "",
         envelope(R"({"cardReaderInfo":{"guid":"r","name":"reader","doorNo":5}})")},
        {"channel",
         [] {
             protocol::ChannelInfoData out;
             bool ok = CGetChannelInfoComm::request(out, kDev, kRes);
             EXPECT_EQ(out.channelInfo.name, "cam");
             EXPECT_EQ(out.channelInfo.no, 7);
             EXPECT_EQ(out.channelInfo.relatedServer, "s");
             EXPECT_EQ(out.channelInfo.streamKey, "cipher");  // handed over as the service sent it
             return ok;
         },
         kPub + kDev + "/channels/a1", 2, "",
         envelope(R"({"channelInfo":{"name":"cam","no":7,"relatedServer":"s","streamKey":"cipher"}})")},
        {"channel capabilities",
         [] {
             protocol::ChannelCapData out;
             bool ok = CGetChannelCapComm::request(out, kDev, kRes);
             // Again a number read into a bool. The path goes one level below the channel, with
             // "/capabilities" after its id.
             EXPECT_TRUE(out.channelCapInfo.supportTextSearch);
             return ok;
         },
         kPub + kDev + "/channels/a1/capabilities", 2, "", envelope(R"({"channelCapInfo":{"supportTextSearch":1}})")},
        {"channel, internal twin",
         [] {
             protocol::ChannelInfoData out;
             // Fills the same record type as the public channel read; what differs is the internal
             // prefix.
             bool ok = CInteralGetChannelInfoComm::request(out, kDev, kRes);
             EXPECT_EQ(out.channelInfo.name, "cam2");
             return ok;
         },
         kInt + kDev + "/channels/a1", 2, "", envelope(R"({"channelInfo":{"name":"cam2"}})")},
    };
    // Every row wraps its data in envelope(), so the table must take the text as the complete
    // reply.
    runTable(cases, sbtest::kWholeReply);
}

// The resource number is written in decimal at the end of the path. Except for the first row,
// these reads also send a query body although their method code is 2, the same as for the reads
// without one.
TEST_F(ResourceQueryComm, ByNumberOnTheInternalPath) {
    using namespace svcbridge;
    const std::vector<RequestCase> cases = {
        {"alarm output by number",
         [] {
             protocol::AlarmOutputAttrData out;
             // Go by the path and the record here: this class reads an alarm output, under
             // "/alarmOutputs/3", and fills AlarmOutputAttrData.
             bool ok = CGetAlarmInputComm::request(out, "d1", 3u);
             EXPECT_EQ(out.alarmOutputAttr.name, "out3");
             return ok;
         },
         kInt + "d1/alarmOutputs/3", 2, "", envelope(R"({"alarmOutputAttr":{"name":"out3","no":3}})")},
        {"alarm input with device",
         [] {
             protocol::AlarmInputQueryReq q;
             q.needDeviceResponse = true;
             // Appears in the body as "type":2 because it is set and not filtered out; mode is
             // left alone here and does not appear.
             q.type = 2;
             protocol::AlarmInputAndDeviceInfoRspData out;
             // Zero is an ordinary number and must show up in the path as "/alarmInputs/0", not be
             // taken for a missing value.
             bool ok = CGetAlarmInputAndDevComm::request(out, q, "d1", 0u);
             EXPECT_EQ(out.alarmInputAndDeviceInfoRsp.alarmInput.guid, "i");
             EXPECT_EQ(out.alarmInputAndDeviceInfoRsp.deviceResponse.alias, "gate");
             EXPECT_EQ(out.alarmInputAndDeviceInfoRsp.deviceResponse.port, 8000);
             return ok;
         },
         kInt + "d1/alarmInputs/0", 2, R"({"alarmInputQueryReq":{"needDeviceResponse":true,"type":2}})",
         envelope(R"({"alarmInputAndDeviceInfoRsp":{"alarmInput":{"guid":"i","type":1},"deviceResponse":)" +
                  kDeviceJson + "}}")},
        {"audio input with device",
         [] {
             protocol::AudioInAndDeviceInfoRspData out;
             // The largest 32-bit unsigned value. It must be printed unsigned; a detour through a
             // signed int would put -1 in the path.
             bool ok = CGetAudioInputAndDevComm::request(out, channelQuery(true), "d1", 4294967295u);
             EXPECT_EQ(out.audioInAndDeviceInfoRsp.audioIn.guid, "au");
             EXPECT_EQ(out.audioInAndDeviceInfoRsp.deviceResponse.guid, "dev");
             return ok;
         },
         kInt + "d1/audioInputs/4294967295", 2, R"({"channelQueryReq":{"needDeviceResponse":true}})",
         envelope(R"({"audioInAndDeviceInfoRsp":{"audioIn":{"guid":"au"},"deviceResponse":)" + kDeviceJson + "}}")},
        {"broadcast by number fills the broadcast alone",
         [] {
             protocol::BroadcastData out;
             // Takes a channel query like its neighbours, but the result is a plain BroadcastData
             // with no place for a device.
             bool ok = CGetBroadcastAndDevComm::request(out, channelQuery(false), "d1", 9u);
             EXPECT_EQ(out.BroadcastInfo.guid, "b9");
             EXPECT_EQ(out.BroadcastInfo.no, 9);
             return ok;
         },
         kInt + "d1/broadcasts/9", 2, R"({"channelQueryReq":{"needDeviceResponse":false}})",
         envelope(R"({"BroadcastInfo":{"guid":"b9","no":9}})")},
        {"card reader by number, device wanted",
         [] {
             protocol::CardReaderAndDeviceInfoRspData out;
             // There is no query record to pass: the last argument becomes needDeviceResponse
             // inside "cardReaderQueryReq".
             bool ok = CGetCardReaderByNoComm::request(out, "d1", 12u, true);
             EXPECT_EQ(out.cardReaderAndDeviceInfoRsp.cardReader.doorNo, 2);
             EXPECT_EQ(out.cardReaderAndDeviceInfoRsp.deviceResponse.alias, "gate");
             return ok;
         },
         kInt + "d1/cardReaders/12", 2, R"({"cardReaderQueryReq":{"needDeviceResponse":true}})",
         envelope(R"({"cardReaderAndDeviceInfoRsp":{"cardReader":{"guid":"r","doorNo":2},"deviceResponse":)" +
                  kDeviceJson + "}}")},
        {"card reader by number, device not wanted",
         [] {
             protocol::CardReaderAndDeviceInfoRspData out;
             // False is written to the body and not left out. The reply holds an empty record,
             // which is still a success, so only the result is checked.
             return CGetCardReaderByNoComm::request(out, "d1", 12u, false);
         },
         kInt + "d1/cardReaders/12", 2, R"({"cardReaderQueryReq":{"needDeviceResponse":false}})",
         envelope(R"({"cardReaderAndDeviceInfoRsp":{}})")},
        {"channel with device",
         [] {
             protocol::ChannelAndDeviceInfoRspData out;
             // The flag inside channelQuery asks for the device, and the single reply then fills
             // both halves of the record.
             bool ok = CGetChannelAndDevComm::request(out, channelQuery(true), "d1", 1u);
             EXPECT_TRUE(out.channelAndDeviceInfoRsp.channel.enablePicture);
             EXPECT_EQ(out.channelAndDeviceInfoRsp.deviceResponse.guid, "dev");
             return ok;
         },
         kInt + "d1/channels/1", 2, R"({"channelQueryReq":{"needDeviceResponse":true}})",
         envelope(R"({"channelAndDeviceInfoRsp":{"channel":{"guid":"c","no":1,"enablePicture":1},"deviceResponse":)" +
                  kDeviceJson + "}}")},
        {"channel list",
         [] {
             protocol::ChannelParamReq q;
             // The spelling belongs to the wire format: the expected body uses the same
             // "needZeroChennel" key, so renaming one side alone breaks the request.
             q.needZeroChennel = true;
             q.channelIdxList = {1, 3};
             protocol::ChannelsAndDeviceInfoRspData out;
             // No number is passed, so the path ends at "/channels" and the wanted channels {1, 3}
             // go into the body as [1,3].
             bool ok = CGetChannelsAndDevComm::request(out, q, "d1");
             const auto& rsp = out.channelsAndDeviceInfoRsp;
             EXPECT_EQ(rsp.channelList.size(), 2u);
             // The list keeps the order of the reply, so "c2" is last.
             EXPECT_EQ(rsp.channelList.back().guid, "c2");
             // The list reply describes its device in "deviceNameInfo", a different member from
             // the "deviceResponse" of the single reads.
             EXPECT_EQ(rsp.deviceNameInfo.alias, "nvr");
             EXPECT_EQ(rsp.deviceNameInfo.deviceCategory, 3);
             return ok;
         },
         kInt + "d1/channels", 2, R"({"channelParamReq":{"needZeroChennel":true,"channelIdxList":[1,3]}})",
         envelope(R"({"channelsAndDeviceInfoRsp":{"channelList":[{"guid":"c1"},{"guid":"c2"}],
                      "deviceNameInfo":{"alias":"nvr","deviceCategory":3}}})")},
    };
    runTable(cases, sbtest::kWholeReply);
}

// The request must build its body without changing the query it was given, so a caller can use the
// same record again.
TEST_F(ResourceQueryComm, QueryBodiesFollowTheCallersKeyFilterAndLeaveItsRecordAlone) {
    protocol::AlarmInputQueryReq q;
    q.type = 5;
    q.mode = 0;
    // type is set to 5 but named here, and the expected body leaves it out. In the table above,
    // where items stays empty, type is sent.
    q.items = {"type"};
    protocol::AlarmInputAndDeviceInfoRspData out;
    reply(envelope("{}"));
    EXPECT_TRUE(svcbridge::CGetAlarmInputAndDevComm::request(out, q, "d1", 1u));
    // Neither type nor mode, which is 0, appears; needDeviceResponse is sent with its default of
    // false.
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, R"({"alarmInputQueryReq":{"needDeviceResponse":false}})"));
    // The caller's mode and items must read the same after the call as before it.
    EXPECT_EQ(q.mode, 0);
    EXPECT_EQ(q.items, std::vector<std::string>{"type"});
}

// Both ids are encoded separately, and the slashes between the segments stay as they are.
TEST_F(ResourceQueryComm, IdsThatAreNoPlainSegmentArePercentEncoded) {
    protocol::ChannelInfoData out;
    // The two ids as the caller passes them, and the complete URL expected from them.
    struct Case {
        std::string device, channel, path;
    };
    // In "d/../x" the slashes become %2F while the dots stay, so the id remains one segment and
    // cannot climb the path. The question mark in "c 1?q" becomes %3F and starts no query. Braces
    // around a GUID are encoded too.
    for (const Case& c : std::vector<Case>{
             {"", "c1", kPub + "/channels/c1"},  // an empty device id leaves an empty segment
             {"d/../x", "c 1?q", kPub + "d%2F..%2Fx/channels/c%201%3Fq"},
             {"{3F2504E0-4F89-41D3-9A0C-0305E82C3301}", "c1", kPub + "%7B3F2504E0-4F89-41D3-9A0C-0305E82C3301%7D/channels/c1"},
         }) {
        // Empty data is enough for a true result, as only the URL is of interest.
        reply(envelope("{}"));
        EXPECT_TRUE(svcbridge::CGetChannelInfoComm::request(out, c.device, c.channel));
        EXPECT_EQ(last().params.url, c.path);
    }
}

// Goes through the ways a reply can turn out: transport failure, empty text, text that is not
// JSON, and an error envelope. Only the last one parses, and only it changes the record.
TEST_F(ResourceQueryComm, RepliesDecideOnlyThroughTransportAndParse) {
    sbtest::CapturingLog log;
    protocol::ChannelAndDeviceInfoRspData out;
    // Uses the record by reference, so each step calls the same request on whatever prime() has
    // just put there.
    auto call = [&] { return svcbridge::CGetChannelAndDevComm::request(out, channelQuery(true), "d1", 2u); };
    // Gives each step the same starting point, so a change left by one step cannot hide in the
    // next.
    auto prime = [&] {
        out = protocol::ChannelAndDeviceInfoRspData();
        out.channelAndDeviceInfoRsp.channel.guid = "kept";
        // Marked as present by hand, so that an empty list at the end proves the parse cleared it.
        out.presentKeys = {"channelAndDeviceInfoRsp"};
    };

    prime();
    fail();
    EXPECT_FALSE(call());
    EXPECT_EQ(out.channelAndDeviceInfoRsp.channel.guid, "kept");

    prime();
    reply("");
    EXPECT_FALSE(call());
    EXPECT_EQ(out.channelAndDeviceInfoRsp.channel.guid, "kept");

    prime();
    reply("<html>busy</html>");
    EXPECT_FALSE(call());
    EXPECT_EQ(out.channelAndDeviceInfoRsp.channel.guid, "kept");
    EXPECT_TRUE(log.contains("Failed to cJSON_Parse"));
    EXPECT_FALSE(log.contains("busy"));  // the reply body is not logged

    // An error envelope without "data" counts as a reply: the record takes its defaults.
    prime();
    reply(R"({"code":"1-404","msg":"no such channel"})");
    // True means only that the envelope was parsed: the code "1-404" is not turned into a failed
    // call.
    EXPECT_TRUE(call());
    EXPECT_EQ(out.channelAndDeviceInfoRsp.channel.guid, "");
    // With this list empty, a caller can tell that the member was not in the reply, which the
    // default values alone do not show.
    EXPECT_TRUE(out.presentKeys.empty());
}

TEST_F(ResourceQueryComm, NothingIsSentBeforeTheLibraryIsInitialised) {
    using namespace svcbridge;
    // Declared outside the lambdas, which capture them by reference, so they must last until the
    // helper returns.
    protocol::AlarmInputInfoData alarmIn;
    protocol::AlarmOutputAttrData alarmOut;
    protocol::ChannelCapData cap;
    protocol::CardReaderAndDeviceInfoRspData reader;
    protocol::ChannelsAndDeviceInfoRspData channels;
    protocol::BroadcastData broadcast;
    // A sample across both prefixes: the alarm input by GUID and the capabilities are public, the
    // other four internal. It mixes calls with and without a query body.
    expectNothingSentWithoutLibrary({
        [&] { return CGetAlarmInputInfoComm::request(alarmIn, "d", "a"); },
        [&] { return CGetAlarmInputComm::request(alarmOut, "d", 1u); },
        [&] { return CGetChannelCapComm::request(cap, "d", "c"); },
        [&] { return CGetCardReaderByNoComm::request(reader, "d", 1u, true); },
        [&] { return CGetBroadcastAndDevComm::request(broadcast, channelQuery(true), "d", 1u); },
        [&] { return CGetChannelsAndDevComm::request(channels, protocol::ChannelParamReq(), "d"); },
    });
}
