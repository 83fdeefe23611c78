// Channel presets and the device-SDK pass-through.
#include "Application/DeviceManagement/ChannelPresetComm.h"
#include "support/RequestTable.h"

using sbtest::envelope;
using sbtest::Expect;
using sbtest::RequestCase;
using svcbridge::CChannelPresetComm;
using svcbridge::CChannelSdkPassThroughComm;

namespace {
// List, save and delete use this path as it stands; the two updates append a slash and the preset
// id.
const std::string kPresets = "/vireo/v1/deviceManagement/devices/d1/channels/c1/presets";
}

class ChannelPresetComm : public sbtest::RequestTableTest {};

// Delete judges success by whether the reply lists a result, not by that result's code: an entry
// with code 2-3 returns true, and an empty list returns false. That last row has to say
// returns(false), since the others expect true.
TEST_F(ChannelPresetComm, RequestTable) {
    const std::vector<RequestCase> cases = {
        {"list",
         [] {
             protocol::PresetInfoListData out;
             bool ok = CChannelPresetComm::getAllPresetInfo(out, "d1", "c1");
             EXPECT_EQ(out.presetInfoList.size(), 2u);
             // Protects the access to element 0 when the list comes back empty; the size check
             // above reports the failure but doesn't stop the lambda.
             if (!out.presetInfoList.empty()) {
                 EXPECT_EQ(out.presetInfoList[0].name_, "door");
                 EXPECT_EQ(out.presetInfoList[0].cloudP2PNo, 4);
             }
             return ok;
         },
         kPresets, 2, "",
         envelope(R"({"presetInfoList":[{"guid":"p1","name":"door","no":1,"cloudP2PNo":4},{"guid":"p2"}]})")},
        {"save: the new GUID whatever the code says",
         [] {
             // The GUID of the new preset comes back through the first argument only. The preset
             // itself is sent with an empty guid and stays that way.
             protocol::PresetInfo preset;
             preset.name_ = "gate";
             preset.no = 3;
             // Starts as "old" so that the check below can tell a written GUID from one left
             // alone.
             std::string guid = "old";
             bool ok = CChannelPresetComm::savePreset(guid, preset, "d1", "c1");
             EXPECT_EQ(guid, "p1");
             EXPECT_EQ(preset.guid, "");  // the caller's preset is not changed
             return ok;
         },
         kPresets, 1, R"({"presetInfo":{"guid":"","name":"gate","no":3,"cloudP2PNo":0}})",
         envelope(R"({"guid":"p1","code":"1-9"})")},
        {"save: no guid in the reply gives an empty GUID",
         [] {
             protocol::PresetInfo preset;
             // Mode 1 with a list of items limits the serialised preset to those keys: this body
             // holds just no, where the row before sends guid, name, no and cloudP2PNo.
             preset.mode = 1;
             preset.items = {"no"};  // the caller's filter decides
             std::string guid = "old";
             bool ok = CChannelPresetComm::savePreset(guid, preset, "d1", "c1");
             // The call succeeds without a guid in the reply, so a caller who needs one must test
             // for an empty string as well as for true.
             EXPECT_EQ(guid, "");
             return ok;
         },
         kPresets, 1, R"({"presetInfo":{"no":0}})", envelope("{}")},
        {"delete: one result, even an error", [] { return CChannelPresetComm::deletePreset("p1", "d1", "c1"); },
         kPresets, 3, R"({"presetList":{"guidList":["p1"]}})",
         envelope(R"({"presetResultList":[{"guid":"p1","code":"2-3"}]})")},
        {"delete: an empty result list fails", [] { return CChannelPresetComm::deletePreset("p1", "d1", "c1"); },
         kPresets, 3, R"({"presetList":{"guidList":["p1"]}})",
         Expect(envelope(R"({"presetResultList":[]})")).returns(false)},
        {"rename", [] { return CChannelPresetComm::updatePresetName("", "d1", "c1", "p1"); }, kPresets + "/p1", 1,
         R"({"presetInfo":{"name":""}})", envelope("{}", "1-1")},
        {"cloud P2P number", [] { return CChannelPresetComm::updateCloudP2PPresetNo(0, "d1", "c1", "p1"); },
         kPresets + "/p1", 1, R"({"presetInfo":{"cloudP2PNo":0}})", ""},
        {"cloud P2P number, negative", [] { return CChannelPresetComm::updateCloudP2PPresetNo(-7, "d1", "c1", "p1"); },
         kPresets + "/p1", 1, R"({"presetInfo":{"cloudP2PNo":-7}})", ""},
        {"SDK pass-through",
         [] {
             // Sets the call's numbers and one of its two input buffers. The buffer that isn't set
             // still appears in the body, as an empty string with an empty encoding.
             protocol::TundraPassThroughReq in;
             in.func = "NET_GET_CFG";
             in.command = 1024;
             in.resourceNo = 1;
             in.count = 1;
             in.outBufferLen = 512;
             // Buffer and encoding name are sent as plain text side by side; the request doesn't
             // convert the buffer to match the name.
             in.condBuffer = "AQID";
             in.condBufferEncoding = "vura64";
             protocol::TundraPassThroughRspData out;
             bool ok = CChannelSdkPassThroughComm::request(out, "d1", in);
             // The reply holds this JSON as an escaped string. Parsing removes one level of
             // escaping and stops there, so the caller gets text even though the encoding says
             // json.
             EXPECT_EQ(out.tundraPassThroughRsp.outBuffer, "{\"x\":1}");  // the answer stays text
             EXPECT_EQ(out.tundraPassThroughRsp.outBufferEncoding, "json");
             EXPECT_EQ(out.tundraPassThroughRsp.statusBuffer, "s");
             EXPECT_EQ(out.tundraPassThroughRsp.statusBufferEncoding, "raw");
             return ok;
         },
         "/vireo/v1/deviceManagement/devices/d1/tundraPassThrough", 2,
         R"({"tundraPassThroughReq":{"func":"NET_GET_CFG","command":1024,"resourceNo":1,"count":1,
                  "outBufferLen":512,"condBuffer":"AQID","condBufferEncoding":"vura64","inBuffer":"",
                  "inBufferEncoding":""}})",
         envelope(R"({"tundraPassThroughRsp":{"outBuffer":"{\"x\":1}","outBufferEncoding":"json",
                      "statusBuffer":"s","statusBufferEncoding":"raw"}})")},
    };
    // With whole replies, the update rows can answer with code 1-1 or with no text at all and
    // still expect true, because those two calls don't read the reply.
    runTable(cases, sbtest::kWholeReply);
}

// Each output starts with a marker value, then the calls that parse a reply run against both kinds
// of failure. The two updates come after the loop and face only a failed transport, since a reply
// that isn't JSON is no failure for them.
TEST_F(ChannelPresetComm, FailuresLeaveTheOutputsAlone) {
    sbtest::CapturingLog log;
    protocol::PresetInfo preset;
    std::string guid = "old";
    protocol::PresetInfoListData list;
    // One default entry: a size of 1 afterwards shows that the failed read neither cleared nor
    // refilled the list.
    list.presetInfoList.resize(1);
    protocol::TundraPassThroughReq in;
    protocol::TundraPassThroughRspData sdk;
    sdk.tundraPassThroughRsp.outBuffer = "old";

    for (bool transportFails : {true, false}) {
        SCOPED_TRACE(transportFails ? "transport failure" : "reply is no JSON");
        // Called again before each request, because a scripted outcome serves one request. The
        // text "[1," is an array cut short, so it reaches the parser and fails there.
        auto script = [&] { transportFails ? fail() : reply("[1,"); };
        script();
        EXPECT_FALSE(CChannelPresetComm::savePreset(guid, preset, "d1", "c1"));
        EXPECT_EQ(guid, "old");
        script();
        EXPECT_FALSE(CChannelPresetComm::getAllPresetInfo(list, "d1", "c1"));
        EXPECT_EQ(list.presetInfoList.size(), 1u);
        script();
        EXPECT_FALSE(CChannelPresetComm::deletePreset("p1", "d1", "c1"));
        script();
        EXPECT_FALSE(CChannelSdkPassThroughComm::request(sdk, "d1", in));
        EXPECT_EQ(sdk.tundraPassThroughRsp.outBuffer, "old");
    }
    fail();
    EXPECT_FALSE(CChannelPresetComm::updatePresetName("n", "d1", "c1", "p1"));
    fail();
    EXPECT_FALSE(CChannelPresetComm::updateCloudP2PPresetNo(1, "d1", "c1", "p1"));

    // A reply without the pass-through member resets the reply record.
    reply(envelope("{}", "5-5"));
    // The call succeeds in spite of the code 5-5, so the result doesn't show that the record was
    // emptied.
    EXPECT_TRUE(CChannelSdkPassThroughComm::request(sdk, "d1", in));
    // The "old" that survived the failed calls is gone now: a reply that parses replaces the whole
    // record.
    EXPECT_EQ(sdk.tundraPassThroughRsp.outBuffer, "");
}

// Ids are encoded only where they form part of the path. With raw slashes, "p/../1" would contain
// a parent segment and could address another resource; encoded, it stays one segment with its dots
// unchanged.
TEST_F(ChannelPresetComm, PresetIdsArePercentEncoded) {
    reply("");
    EXPECT_TRUE(CChannelPresetComm::updatePresetName("n", "d1", "c1", "p/../1"));
    EXPECT_EQ(last().params.url, kPresets + "/p%2F..%2F1");
    // One empty object is enough for delete to succeed, because it needs an entry in the list and
    // not a guid or code in it.
    reply(envelope(R"({"presetResultList":[{}]})"));
    EXPECT_TRUE(CChannelPresetComm::deletePreset("p/1", "d1", "c1"));
    EXPECT_EQ(last().params.url, kPresets);  // the preset travels in the body, unchanged
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, R"({"presetList":{"guidList":["p/1"]}})"));
}

// Covers the preset calls and the pass-through alike, with short dummy ids, as no URL is compared
// here. The records are captured by reference and must outlive the list of calls.
TEST_F(ChannelPresetComm, NothingIsSentBeforeTheLibraryIsInitialised) {
    protocol::PresetInfoListData list;
    protocol::PresetInfo preset;
    std::string guid;
    protocol::TundraPassThroughReq in;
    protocol::TundraPassThroughRspData sdk;
    expectNothingSentWithoutLibrary({
        [&] { return CChannelPresetComm::getAllPresetInfo(list, "d", "c"); },
        [&] { return CChannelPresetComm::savePreset(guid, preset, "d", "c"); },
        [&] { return CChannelPresetComm::deletePreset("p", "d", "c"); },
        [&] { return CChannelPresetComm::updatePresetName("n", "d", "c", "p"); },
        [&] { return CChannelPresetComm::updateCloudP2PPresetNo(1, "d", "c", "p"); },
        [&] { return CChannelSdkPassThroughComm::request(sdk, "d", in); },
    });
}
