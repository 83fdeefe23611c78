// Card-reader and channel settings, and the raw capture and picture replies of a channel.
#include "Application/DeviceManagement/ResourceSettingComm.h"
#include "support/RequestTable.h"

using namespace svcbridge;
using sbtest::envelope;
using sbtest::RequestCase;

namespace {
// The two prefixes differ only in the internal segment. In the table below only the capture row
// goes through kInt; the picture of the same channel is asked for under kPub.
const std::string kPub = "/vireo/v1/deviceManagement/devices/";
const std::string kInt = "/vireo/v1/internal/deviceManagement/devices/";
}  // namespace

class ResourceSettingComm : public sbtest::RequestTableTest {};

// Each row gives a call, the path, the method number, the expected body and the reply to play
// back. Rows with an empty body string are the two that fetch raw data; the other rows send one
// JSON object under a single root key.
TEST_F(ResourceSettingComm, RequestTable) {
    const std::vector<RequestCase> cases = {
        {"card reader name",
         [] {
             protocol::CardReaderModification m;
             m.name_ = "front reader";
             return CModifyCardReaderComm::request(m, "d1", "r1");
         },
         kPub + "d1/cardReaders/r1", 1, R"({"cardReaderModification":{"name":"front reader"}})", envelope("{}", "1-1")},
        {"channel extras, every key",
         [] {
             // Four of the written keys are not set here: axisY, value, enableAddInfo and
             // relatedDoorGroupGUID. They must still appear in the body, as empty text or false.
             protocol::ChannelExtra e;
             e.relatedServer = "srv";
             e.fishEyeType = 2;
             e.eagleEyeInfo.type = 1;
             e.eagleEyeInfo.axisX = "0.5";
             e.enablePicture = true;
             e.relatedDoorGUID = "door";
             return CSetChannelInfoComm::request(e, "d1", "c1");
         },
         kPub + "d1/channels/c1", 1, R"({"channelExtra":{"relatedServer":"srv","fishEyeType":2,
                  "eagleEyeInfo":{"type":1,"axisX":"0.5","axisY":"","value":""},"enablePicture":true,
                  "enableAddInfo":false,"relatedDoorGUID":"door","relatedDoorGroupGUID":""}})",
         ""},
        {"channel extras, the caller's filter leaves out the eagle eye",
         [] {
             protocol::ChannelExtra e;
             // Here items names what is left out: the nested eagleEyeInfo object disappears while
             // the remaining keys are written with their default values.
             e.items = {"eagleEyeInfo"};
             return CSetChannelInfoComm::request(e, "d1", "c1");
         },
         kPub + "d1/channels/c1", 1, R"({"channelExtra":{"relatedServer":"","fishEyeType":0,"enablePicture":false,
                  "enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":""}})",
         ""},
        {"related server alone", [] { return CChannelRequestComm::setRelatedServers("10.1.1.1:554", "d1", "c1"); },
         kPub + "d1/channels/c1", 1, R"({"channelExtra":{"relatedServer":"10.1.1.1:554"}})", ""},
        {"empty related server still travels", [] { return CChannelRequestComm::setRelatedServers("", "d1", "c1"); },
         kPub + "d1/channels/c1", 1, R"({"channelExtra":{"relatedServer":""}})", ""},
        {"capture hands back the body, error envelope included",
         [] {
             // The result is checked inside the lambda because out dies with it. Starting from
             // "old" proves that the reply replaces the text instead of being appended to it.
             std::string out = "old";
             bool ok = CChannelCaptureComm::request(out, "d1", "c1");
             EXPECT_EQ(out, envelope("{}", "3-7"));
             return ok;
         },
         kInt + "d1/channels/c1/captures", 2, "", envelope("{}", "3-7")},
        {"picture hands back every byte",
         [] {
             // The explicit length 8 counts two marker bytes, two NULs and four letters. Built
             // without it, the string would end at the first NUL and hold two bytes, so a
             // truncated picture would match.
             std::string out = "old";
             bool ok = CGetChannelPictureComm::request(out, "d1", "c1");
             EXPECT_EQ(out, std::string("\xFF\xD8\0\0jpeg", 8));
             return ok;
         },
         kPub + "d1/channels/c1/pictures", 1, "", std::string("\xFF\xD8\0\0jpeg", 8)},
    };
    runTable(cases, sbtest::kWholeReply);
}

// Each fail() is followed by exactly one call, so every command gets its own failure. The reply
// "garbage" is no JSON and the related-server call still returns true, so its result does not
// depend on parsing the reply.
TEST_F(ResourceSettingComm, CommandsReturnTheTransportsResult) {
    protocol::ChannelExtra e;
    fail();
    EXPECT_FALSE(CSetChannelInfoComm::request(e, "d1", "c1"));
    fail();
    EXPECT_FALSE(CModifyCardReaderComm::request(protocol::CardReaderModification(), "d1", "r1"));
    fail();
    EXPECT_FALSE(CChannelRequestComm::setRelatedServers("s", "d1", "c1"));
    reply("garbage");
    EXPECT_TRUE(CChannelRequestComm::setRelatedServers("s", "d1", "c1"));
}

// The two readers treat the caller's string differently when a request fails: the capture leaves
// "old" in place, while the picture comes back empty.
TEST_F(ResourceSettingComm, ImageTextsOnFailure) {
    std::string capture = "old";
    std::string picture = "old";
    fail();
    EXPECT_FALSE(CChannelCaptureComm::request(capture, "d1", "c1"));
    EXPECT_EQ(capture, "old");
    fail();
    EXPECT_FALSE(CGetChannelPictureComm::request(picture, "d1", "c1"));
    EXPECT_EQ(picture, "");

    // The shutdown comes last because nothing later in this test starts the library again. The
    // request count is taken right after it, and the five calls that follow must not raise it.
    svcbridge::ServiceBridgeUnInit();
    std::size_t sent = requests().size();
    // The earlier failure already emptied picture, so it needs a new value for the next check to
    // prove anything. The capture string still holds "old" and needs no reset.
    picture = "old";
    EXPECT_FALSE(CChannelCaptureComm::request(capture, "d1", "c1"));
    EXPECT_EQ(capture, "old");
    EXPECT_FALSE(CGetChannelPictureComm::request(picture, "d1", "c1"));
    EXPECT_EQ(picture, "");  // emptied before anything is tried
    EXPECT_FALSE(CModifyCardReaderComm::request(protocol::CardReaderModification(), "d1", "r1"));
    EXPECT_FALSE(CSetChannelInfoComm::request(protocol::ChannelExtra(), "d1", "c1"));
    EXPECT_FALSE(CChannelRequestComm::setRelatedServers("s", "d1", "c1"));
    EXPECT_EQ(requests().size(), sent);
}
