// Stored pictures and the broadcast operation: records and requests.
#include "Application/Video/PictureBroadcastComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

TEST(PictureBroadcastRecords, FlagsAndCodes) {
    struct Case {
        const char* json;
        bool state;
        int first;
    };
    // A flag takes the number 1 as true but not the text "true". A code keeps its sign, so -3
    // stays -3, while the text "4" gives 0.
    for (const Case& c : std::vector<Case>{{R"({"broadCastState":1,"firstErrcode":-3})", true, -3},
                                           {R"({"broadCastState":"true","firstErrcode":"4"})", false, 0}}) {
        protocol::BroadCastResult r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.broadCastState, c.state) << c.json;
        EXPECT_EQ(r.firstErrcode, c.first) << c.json;
    }
}

class PictureBroadcastComm : public sbtest::RequestTableTest {};

TEST_F(PictureBroadcastComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::BroadCastResultData result;
    protocol::BroadCastNotify notify;
    notify.method = "start";
    notify.guid = "g";
    runTable(
        {
            {"broadcast", [&] { return svcbridge::COperatorBroadCastComm::request(result, notify); },
             "/vireo/v1/internal/video/BroadCastOperator", 2, R"({"BroadCastNotify":{"method":"start","guid":"g"}})",
             reads(R"({"broadCastResult":{"operateResult":true}})",
                   [&] {
                       // The reply carries operateResult alone, so broadCastState has to stay at
                       // its default.
                       EXPECT_TRUE(result.broadCastResult.operateResult);
                       EXPECT_FALSE(result.broadCastResult.broadCastState);
                   })
                 .rules([&] { return !result.broadCastResult.operateResult; }, {false, false}, {false, false},
                        {false, false})},
        },
        sbtest::kFailurePaths);
}

TEST_F(PictureBroadcastComm, ThePictureIsTheWholeBodyByteForByte) {
    protocol::PicStorage storage;
    storage.picUrl = "http://p/1.jpg";
    std::string picture = "old";
    // The reply is deliberately no JSON: this request hands over the body as it came, where the
    // broadcast request above reads fields out of an envelope.
    runTable({{"picture", [&] { return svcbridge::CGetPictureComm::request(picture, storage); },
               "/vireo/v1/video/picStorage", 2, R"({"picStorage":{"picUrl":"http://p/1.jpg"}})",
               sbtest::command("not an envelope").check([&] { EXPECT_EQ(picture, "not an envelope"); })}},
             sbtest::kWholeReply | sbtest::kFailurePaths);
}

TEST_F(PictureBroadcastComm, ThePictureKeepsZeroBytesAndAnyEnvelope) {
    protocol::PicStorage storage;
    std::string picture = "old";
    // The length 7 must be given, because building the string from the literal alone would stop at
    // the first zero byte and keep only four bytes.
    const std::string data("\x89PNG\0\0\x01", 7);
    // An empty body and an envelope with the error code 1-2 are pictures like any other here: both
    // return true and replace the old content, so a caller cannot learn of a server error from the
    // return value.
    for (const std::string& body : {data, std::string(), sbtest::envelope("{}", "1-2")}) {
        reply(body);
        EXPECT_TRUE(svcbridge::CGetPictureComm::request(picture, storage));
        EXPECT_EQ(picture, body);
    }
    picture = "old";
    // Only a failed exchange returns false, and then the body that came with it is dropped and the
    // caller's picture stays as it was.
    failWithBody(data);
    EXPECT_FALSE(svcbridge::CGetPictureComm::request(picture, storage));
    EXPECT_EQ(picture, "old");
}

}  // namespace
