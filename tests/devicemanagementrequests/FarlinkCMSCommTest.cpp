/*
 * Checks what the CFarlinkCMSComm requests send and how they turn a reply into the caller's
 * record. Two kinds of request appear: those with a path of their own, whose reply data is read
 * directly, and the pass-through ones, whose body is built with dagBody and whose answer sits one
 * level deeper, wrapped by dagData. One table covers path, method, body and reply for both kinds.
 * The other tests script a reply through replyData, run a request and look at the record, the log
 * or the URL.
 */
#include "Application/DeviceManagement/FarlinkCMSComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// Made of hex digits and hyphens only, so it has to show up unchanged in the paths below; ids with
// other characters have their own test at the end.
const std::string kGuid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
const std::string kDevice = "/vireo/v1/deviceManagement/devices/" + kGuid;

// Adds nothing to its base; it gives the tests here a suite name, and the unnamed namespace keeps
// the type local.
class FarlinkCMSComm : public sbtest::RequestTableTest {};

}  // namespace

// The records are locals captured by reference, so they must be declared before the table and
// outlive the runTable call. Requests that fill no record end in command(), while those that fill
// one end in reads() with the reply data and a check of the result.
TEST_F(FarlinkCMSComm, RequestsSendTheirPathMethodAndBody) {
    protocol::FarlinkSMSPort ports;
    protocol::FarlinkPreview preview;
    // Only a few members are set in these records, yet the expected bodies list the others as
    // well. The table therefore also pins the defaults, such as linkMode 0 and videoPort 0 for the
    // preview; a changed default in the record type fails here.
    preview.channel = 1;
    preview.strIP = "10.0.0.9";
    preview.isDailPreview = true;
    protocol::FarlinkVoice voice;
    voice.audioPort = 8000;
    // One record serves two requests with the same body. The request overload for PushStream goes
    // to stopPush, while pushStream is reached only through requestPushStream, so the path is what
    // tells the two cases apart.
    protocol::PushStream push;
    push.streamSessionID = 77;
    protocol::FarlinkFindRecFileParam find;
    find.StartTime = "a";
    find.stopTime = "b";
    protocol::FarlinkPlayBackParam playBack;
    // Just the file name is set, but the body still carries the by-time part and the stream server
    // part with empty strings and zeros.
    playBack.PlayBackbyName.FileName = "f";
    protocol::FarlinkPlayBackOperateParam operate;
    operate.OperateMode = 3;
    operate.SessionID = 77;
    protocol::SessionIDData session;
    protocol::FarlinkRecFindResult files;
    protocol::CMSearchProfile profile;
    protocol::SearchRecPicFileParam search;
    search.searchID = "s-1";
    search.trackIDList = {101};
    protocol::CMSearchResult found;
    protocol::ChanStatusList channels;

    // Shared by the preview, voice and playback cases, which all fill the same session record. The
    // check resets that record once it has read 77 and "dev", so a later case cannot pass on
    // values an earlier one left behind.
    const std::string sessionData = R"({"deviceID":"dev","sessionID":77})";
    auto sessionRead = [&] {
        EXPECT_EQ(session.sessionID, 77);
        EXPECT_EQ(session.deviceID, "dev");
        session = protocol::SessionIDData();
    };

    // The paths are compared as spelled here, including startPalyback and operatePalyback, and so
    // are the member names with their mixed case, such as StartTime beside stopTime. Tidying a
    // spelling on one side only breaks the comparison.
    const std::vector<RequestCase> cases = {
        {"stream ports", [&] { return svcbridge::CFarlinkCMSComm::request(ports); },
         "/vireo/v1/deviceManagement/estream/port", 2, "",
         reads(R"({"strIP":"10.0.0.1","videoPort":1,"videoPortVIC":2,"audioPort":3,"playbackPort":4})").check([&] {
             EXPECT_EQ(ports.strIP, "10.0.0.1");
             EXPECT_EQ(ports.playbackPort, 4);
         })},
        {"start preview", [&] { return svcbridge::CFarlinkCMSComm::request(preview, session, kGuid); },
         kDevice + "/farlink/startPreview", 1,
         R"({"farlinkPreview":{"channel":1,"linkMode":0,"streamType":0,"strIP":"10.0.0.9","videoPort":0,)"
         R"("isDailPreview":true}})",
         reads(sessionData, sessionRead)},
        {"start voice", [&] { return svcbridge::CFarlinkCMSComm::request(voice, session, kGuid); },
         kDevice + "/farlink/startVoice", 1, R"({"farlinkVoice":{"channel":0,"strIP":"","audioPort":8000}})",
         reads(sessionData, sessionRead)},
        {"stop push", [&] { return svcbridge::CFarlinkCMSComm::request(push, kGuid); }, kDevice + "/farlink/stopPush",
         1, R"({"pushStream":{"streamSessionID":77,"streamType":0}})", command()},
        {"push stream", [&] { return svcbridge::CFarlinkCMSComm::requestPushStream(push, kGuid); },
         kDevice + "/farlink/pushStream", 1, R"({"pushStream":{"streamSessionID":77,"streamType":0}})", command()},
        {"find files", [&] { return svcbridge::CFarlinkCMSComm::request(find, files, kGuid); },
         kDevice + "/farlink/findFile", 1,
         R"({"FarlinkFindRecFileParam":{"SearchType":0,"Channel":0,"RecordType":0,"StartTime":"a","stopTime":"b",)"
         R"("StartIndex":0,"MaxFileCountPer":0,"TimeType":0}})",
         reads(R"({" RecFileInfoList":[{" FileName ":"a.mp4","FileSize":1024}]})").check([&] {
             // The reply's list key starts with a blank and its FileName key has one at each end.
             // The size is asserted first because indexing an empty list would be undefined; a
             // failed ASSERT leaves only this lambda, and the test goes on.
             ASSERT_EQ(files.RecFileInfoList.size(), 1u);
             EXPECT_EQ(files.RecFileInfoList[0].FileName, "a.mp4");
         })},
        {"start playback", [&] { return svcbridge::CFarlinkCMSComm::request(playBack, session, kGuid); },
         kDevice + "/farlink/startPalyback", 1,
         R"({"FarlinkPlayBackParam":{"Channel":0,"PlayBackMode":0,"StreamPackage":0,)"
         R"("PlayBackbyName":{"FileName":"f","SeekType":0,"FileOffset":0,"FileSpan":0},)"
         R"("PlayBackbyTime":{"StartTime":"","StopTime":"","LocalOrUTC":0,"DuplicateSegment":0},)"
         R"("StreamSever":{"StreamIP":"","StreamPlayBackPort":0}}})",
         reads(sessionData, sessionRead)},
        {"operate playback", [&] { return svcbridge::CFarlinkCMSComm::request(operate, kGuid); },
         kDevice + "/farlink/operatePalyback", 1, R"({"FarlinkPlayBackOperateParam":{"OperateMode":3,"SessionID":77}})",
         command()},
        {"search profile", [&] { return svcbridge::CFarlinkCMSComm::request(profile, kGuid); },
         kDevice + "/dagPassThrough", 2, dagBody(8500, "1", ""),
         reads(dagData(R"({"CMSearchProfile":{"searchProfile":"p","maxSearchTracks":"4"}})")).check([&] {
             EXPECT_EQ(profile.searchProfile, "p");
             // The answer carries this number as the string "4", and it has to arrive as the
             // integer 4.
             EXPECT_EQ(profile.maxSearchTracks, 4);
         })},
        {"search pictures and files", [&] { return svcbridge::CFarlinkCMSComm::request(search, found, kGuid); },
         kDevice + "/dagPassThrough", 2,
         dagBody(8501, "1",
                 formatted(R"({"SearchRecPicFileParam":{"SearchID":"s-1","TrackIDList":[101],"TimeSpanList":[],)"
                           R"("ContentTypeList":[],"UploadState":"","LockState":"","MaxResults":0,)"
                           R"("searchResultPosition":0,"Metadata":""}})")),
         reads(dagData(R"({"cmsearchresult":{"searchID":"s-1","numOfMatches":"1","matchList":[{"trackID":"101"}]}})"))
             .check([&] {
                 // Numbers are converted here too: "1" and "101" come as strings and are read as
                 // integers, although the request sends the track id as the plain number 101. The
                 // answer's root key is all lower case, unlike the one in the request.
                 EXPECT_EQ(found.numOfMatches, 1);
                 ASSERT_EQ(found.matchList.size(), 1u);
                 EXPECT_EQ(found.matchList[0].trackID, 101);
             })},
        {"channel status", [&] { return svcbridge::CFarlinkCMSComm::request(channels, kGuid); },
         kDevice + "/dagPassThrough", 2, dagBody(2280, "", ""),
         reads(dagData(R"({"ChanStatusList":{"ChanStatus":[{"chanNo":1,"online":true},{"chanNo":2}]}})")).check([&] {
             ASSERT_EQ(channels.chanStatus.size(), 2u);
             EXPECT_TRUE(channels.chanStatus[0].online);
             // The second channel has no enable member, so -1 is what the record shows for a value
             // the device left out, distinct from 0.
             EXPECT_EQ(channels.chanStatus[1].enable, -1);
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// Each case supplies reply data from which no channel list can be taken: a wrong root key, an
// empty answer, an answer that does not parse, and no pass-through member at all. The request has
// to report failure for each of them.
TEST_F(FarlinkCMSComm, DeviceAnswerMustParseUnderItsRootKey) {
    struct Case {
        const char* label;
        std::string data;
        const char* log;  // expected in the log; nullptr: nothing expected
    };
    const Case cases[] = {
        {"answer without the root key", dagData(R"({"Other":{}})"), "Failed to cJSON_GetObjectItem([ChanStatusList])"},
        {"empty answer", dagData(""), nullptr},
        {"answer that is no JSON", dagData("<xml/>"), "Failed to cJSON_Parse"},
        {"reply without the pass-through member", "{}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Created afresh for each case and before the request runs, so a message from an earlier
        // case cannot satisfy the check.
        sbtest::CapturingLog log;
        replyData(c.data);
        protocol::ChanStatusList channels;
        // The record goes in with one entry. Only the return value is checked, so the test settles
        // nothing about its content after a failure.
        channels.chanStatus.emplace_back();
        EXPECT_FALSE(svcbridge::CFarlinkCMSComm::request(channels, kGuid));
        // For the two cases without a text the test leaves open whether something is logged.
        if (c.log != nullptr) {
            EXPECT_TRUE(log.contains(c.log)) << log.joined();
        }
        // Bites in the case that does not parse: a parse message quoting its input would fail
        // here.
        EXPECT_EQ(log.joined().find("<xml/>"), std::string::npos) << "a device answer is never logged";
    }
}

// The counterpart of the "find files" case: the same list under a key without the blank counts as
// absent. The call still succeeds, and the entry put in beforehand is gone, so a missing list
// empties the record and leaves no old files in it.
TEST_F(FarlinkCMSComm, RecordedFilesAreReadOnlyUnderTheKeyWithItsLeadingBlank) {
    protocol::FarlinkRecFindResult files;
    files.RecFileInfoList.emplace_back();
    replyData(R"({"RecFileInfoList":[{" FileName ":"a.mp4"}]})");
    EXPECT_TRUE(svcbridge::CFarlinkCMSComm::request(protocol::FarlinkFindRecFileParam(), files, kGuid));
    EXPECT_TRUE(files.RecFileInfoList.empty());
}

// A slash in an id becomes %2F and a question mark %3F, so "dev/1?x" stays one path segment and
// starts no query. One pass-through request and one with its own path are tried.
TEST_F(FarlinkCMSComm, DeviceIdsOutsideTheGuidFormArePercentEncoded) {
    protocol::CMSearchProfile profile;
    replyData(dagData(R"({"CMSearchProfile":{}})"));
    EXPECT_TRUE(svcbridge::CFarlinkCMSComm::request(profile, "dev/1?x"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/dev%2F1%3Fx/dagPassThrough");
    replyData("{}");
    EXPECT_TRUE(svcbridge::CFarlinkCMSComm::request(protocol::PushStream(), "dev/1"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/dev%2F1/farlink/stopPush");
}
