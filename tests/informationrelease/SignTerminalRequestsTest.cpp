// Sign terminal and material-library requests: what each sends, what it reads, and the error-number rule.
#include <functional>

#include "Application/InformationRelease/LumaSignComm.h"
#include "Keel/Error.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;
using svcbridge::CLumaSignComm;

namespace {

// The trailing slash lets a row append a guid and a resource, or the resource alone for calls that
// name no device, such as portConfig.
const std::string kDev = "/vireo/v1/deviceManagement/devices/";

// Two kinds of request are tested with this fixture. Envelope requests find their answer under
// data, beside a code whose second number decides in all but deviceBinaryParams. Direct requests
// get the document itself, under the record's root key, with no code to look at, so there only
// reading the reply can succeed or fail.
class SignTerminalRequests : public sbtest::RequestTableTest {};

// Several calls share a path and differ in the method number alone. On t/publicRelease, 1
// publishes, 2 reads the progress and 3 cancels, and t/terminalUpgrade follows the same pattern.
TEST_F(SignTerminalRequests, EveryEnvelopeRequestSendsItsPathMethodAndBody) {
    std::string text;
    std::string status;
    protocol::KorvaPassThroughReq korva;
    // The line break belongs to the value: the expected body is built from the same text, so a
    // call that trimmed it would fail its row.
    korva.requestUrl = "GET /x\r\n";
    korva.recvTimeOut = 5;
    protocol::CachePublishData data;
    data.cacheTaskGuid = "t";
    // Mode 1 writes just the keys listed in items, which is why the expected body holds
    // cacheTaskGuid and none of the record's other fields.
    data.mode = 1;
    data.items = {"cacheTaskGuid"};
    protocol::CachePublishDataResult cached;
    protocol::PublicReleaseProgress published;
    protocol::TerminalUpgrade upgrade;
    // Mode and items stay unset on this record, so the body also carries upgradeFilePath, as an
    // empty text.
    upgrade.serverIP = "10.0.0.1";
    protocol::TerminalUpgradeProgress upgraded;
    protocol::TerminalScreenShot shot;
    shot.filePath = "p";
    protocol::PortConfig ports;
    // The document is JSON text, but both port calls must place it under portConfig as an object,
    // not as a quoted string.
    ports.document = R"({"httpPort":80})";
    protocol::MatrialResource material;
    material.mode = 1;
    material.items = {"materialName"};
    material.materialName = "m";
    protocol::MatrialResourceRespone materials;
    protocol::MatrialResourceQueryCondition condition;
    condition.mode = 1;
    // A listed key is written even if it was never given a value, so the body holds fuzzySearch
    // with an empty text.
    condition.items = {"fuzzySearch"};
    // Guids are percent-encoded before they enter the path: "t/1" becomes t%2F1 and "m 1" becomes
    // m%201, so a slash in a guid cannot add a path segment. In the first row, recvTimeOut 5
    // travels in the body, while the request itself is expected to have a timeout of 20000.
    runTable(
        {
            {"dataThrough", [&] { return CLumaSignComm::dataThrough(text, status, "t/1", korva); },
             kDev + "t%2F1/korvaPassThrough", 2, sbtest::korvaBody("GET /x\r\n", "", 5),
             reads(R"({"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}})",
                   [&] {
                       // The two buffers hold different letters, so handing them out in the wrong
                       // order would show.
                       EXPECT_EQ(text, "o");
                       EXPECT_EQ(status, "s");
                   })
                 .timeout(20000)},
            {"deviceBinaryParams", [&] { return CLumaSignComm::deviceBinaryParams(text, "t", 12, "p"); },
             kDev + "t/dagPassThrough", 2, R"({"dagPassThroughReq":{"command":12,"condBuffer":"","inBuffer":"p"}})",
             reads(R"({"dagPassThroughRsp":{"outBuffer":"answer","statusBuffer":"s"}})",
                   [&] { EXPECT_EQ(text, "answer"); })},
            {"cachePublishData", [&] { return CLumaSignComm::cachePublishData(cached, data); },
             kDev + "publicRelease", 1, R"({"cachePublishData":{"cacheTaskGuid":"t"}})",
             reads(R"({"deviceCacheDataResultList":[]})").timeout(20000)},
            {"doPublishCommand", [&] { return CLumaSignComm::doPublishCommand("t"); }, kDev + "t/publicRelease", 1,
             "", reads()},
            {"publishProgress", [&] { return CLumaSignComm::publishProgress(published, "t"); },
             kDev + "t/publicRelease", 2, "",
             reads(R"({"state":2,"progress":50})", [&] { EXPECT_EQ(published.progress, 50); })},
            {"cancelpublish", [&] { return CLumaSignComm::cancelpublish("t"); }, kDev + "t/publicRelease", 3, "",
             reads()},
            {"terminalUpgrade", [&] { return CLumaSignComm::terminalUpgrade("t", upgrade); },
             kDev + "t/terminalUpgrade", 1, R"({"terminalUpgrade":{"serverIP":"10.0.0.1","upgradeFilePath":""}})",
             reads()},
            {"terminalUpgradeProgress", [&] { return CLumaSignComm::terminalUpgradeProgress(upgraded, "t"); },
             kDev + "t/terminalUpgrade", 2, "",
             reads(R"({"state":1,"code":"c"})", [&] { EXPECT_EQ(upgraded.code, "c"); })},
            {"cancleTerminalUpgrade", [&] { return CLumaSignComm::cancleTerminalUpgrade("t"); },
             kDev + "t/terminalUpgrade", 3, "", reads()},
            {"getTerminalScreenShot", [&] { return CLumaSignComm::getTerminalScreenShot(status, "t", shot); },
             kDev + "t/terminalScreenShot", 2,
             R"({"TerminalScreenShot":{"requestUrl":"","filePath":"p","supportProtocolStandar":false}})",
             reads(R"({"code":"c","statusBuffer":"shot"})", [&] { EXPECT_EQ(status, "shot"); })},
            {"setPortInfo", [&] { return CLumaSignComm::setPortInfo(ports); }, kDev + "portConfig", 1,
             R"({"portConfig":{"httpPort":80}})", reads().timeout(30000)},
            {"modifyFrameWorkServerPort", [&] { return CLumaSignComm::modifyFrameWorkServerPort(ports); },
             "/vireo/v1/framework/portConfig", 1, R"({"portConfig":{"httpPort":80}})", reads().timeout(30000)},
            {"addMaterialResources", [&] { return CLumaSignComm::addMaterialResources(text, material); },
             "/vireo/v1/kiwiLite/materialResource", 1, R"({"matrialResource":{"materialName":"m"}})",
             reads(R"({"guid":"new"})", [&] { EXPECT_EQ(text, "new"); })},
            {"deleteMaterialResources", [&] { return CLumaSignComm::deleteMaterialResources("m 1"); },
             "/vireo/v1/kiwiLite/materialResource/m%201", 3, "", reads()},
            {"modifyMaterialResource", [&] { return CLumaSignComm::modifyMaterialResource(material, "m"); },
             "/vireo/v1/kiwiLite/materialResource/m", 1, R"({"matrialResource":{"materialName":"m"}})", reads()},
            {"queryMaterialResource", [&] { return CLumaSignComm::queryMaterialResource(materials, condition); },
             "/vireo/v1/kiwiLite/materialResource", 2, R"({"matrialResourceQueryCondition":{"fuzzySearch":""}})",
             reads(R"({"matrialResourceList":[{"guid":"a"},{"guid":"b"}]})",
                   [&] { EXPECT_EQ(materials.matrialResourceList.size(), 2u); })},
        },
        sbtest::kFailurePaths);
}

TEST_F(SignTerminalRequests, DirectRepliesStandUnderTheRecordsRootKey) {
    protocol::PortConfig ports;
    protocol::GeneralFarlinkKey key;
    key.document = R"({"key":"k"})";
    protocol::ModifyGeneralFarlinkKeyResult outcome;
    // The order of the rows matters because they share the key record. It starts with "k",
    // getGeneralFarlinkKey replaces that with "k2", and setGeneralFarlinkKey is then expected to
    // send "k2". Moving or removing the middle row breaks the last one.
    runTable(
        {
            {"getPortInfo", [&] { return CLumaSignComm::getPortInfo(ports); }, kDev + "portConfig", 2, "",
             reads(R"({"portConfig":{"httpPort":81}})", [&] { EXPECT_EQ(ports.document, R"({"httpPort":81})"); })},
            {"getGeneralFarlinkKey", [&] { return CLumaSignComm::getGeneralFarlinkKey(key); },
             kDev + "generalFarlinkKey", 2, "",
             reads(R"({"generalFarlinkKey":{"key":"k2"}})", [&] { EXPECT_EQ(key.document, R"({"key":"k2"})"); })},
            {"setGeneralFarlinkKey", [&] { return CLumaSignComm::setGeneralFarlinkKey(outcome, key); },
             kDev + "generalFarlinkKey", 1, R"({"generalFarlinkKey":{"key":"k2"}})",
             reads(R"({"modifyGeneralFarlinkKeyResult":{"result":"success"}})",
                   [&] { EXPECT_EQ(outcome.result, "success"); })},
        },
        sbtest::kFailurePaths | sbtest::kWholeReply);
}

TEST_F(SignTerminalRequests, DirectRepliesFailWhenTheReplyIsNotReadAndTheKeyIsNeverLogged) {
    protocol::GeneralFarlinkKey key;
    key.document = R"({"key":"old"})";
    // Created before the first reply, so that whatever the two failing reads log is captured.
    sbtest::CapturingLog log;
    // The last closing brace is missing, so the reply is not valid JSON although the key text
    // stands in it.
    reply(R"({"generalFarlinkKey":{"key":"secret-1"})");
    EXPECT_FALSE(CLumaSignComm::getGeneralFarlinkKey(key));
    // This one parses, but its root is not the record's, and the read fails without touching the
    // old document.
    reply(R"({"otherRoot":{"key":"secret-2"}})");
    EXPECT_FALSE(CLumaSignComm::getGeneralFarlinkKey(key));
    EXPECT_EQ(key.document, R"({"key":"old"})");
    // Both replies contained the word, so it would turn up here if a failing read logged the reply
    // body.
    EXPECT_EQ(log.joined().find("secret"), std::string::npos);

    protocol::PortConfig ports;
    ports.document = "{}";
    reply("<html/>");
    EXPECT_FALSE(CLumaSignComm::getPortInfo(ports));
    EXPECT_EQ(ports.document, "{}");

    // The outcome text is compared byte for byte and must come from this reply.
    protocol::ModifyGeneralFarlinkKeyResult outcome;
    struct Case {
        const char* body;
        bool result;
    };
    // Only the exact "success" passes. A capital letter, a missing result and an unreadable reply
    // all give false.
    const Case cases[] = {
        {R"({"modifyGeneralFarlinkKeyResult":{"result":"success"}})", true},
        {R"({"modifyGeneralFarlinkKeyResult":{"result":"Success"}})", false},
        {R"({"modifyGeneralFarlinkKeyResult":{}})", false},
        {"no JSON", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The record starts with the passing value on purpose. With an empty object in the reply,
        // a call that looked at the old text would wrongly return true.
        outcome.result = "success";
        const std::size_t before = requests().size();
        reply(c.body);
        EXPECT_EQ(CLumaSignComm::setGeneralFarlinkKey(outcome, key), c.result);
        // The request goes out in each case, so a false result comes from judging the reply and
        // not from a refused call.
        EXPECT_EQ(requests().size(), before + 1);
        // After an unreadable reply the record still says "success" although the call returned
        // false, so callers must go by the return value and not by the record.
        if (std::string(c.body) == "no JSON") {
            EXPECT_EQ(outcome.result, "success");  // the record as the caller passed it
        }
    }
}

// Every envelope request: the second number of the code decides, a non-zero one becomes the last
// error; a failed exchange is a failure with the transport's last error kept, outputs untouched.
TEST_F(SignTerminalRequests, TheErrorNumberDecidesAndBecomesTheLastError) {
    std::string text = "old";
    std::string status = "old";
    protocol::TerminalUpgradeProgress upgraded;
    protocol::MatrialResourceRespone materials;
    // The untouched check is asked only after a failed exchange, because an error number alone
    // does not keep the outputs from being written. Calls without outputs simply answer true.
    struct Call {
        const char* label;
        std::function<bool()> call;
        std::function<bool()> untouched;  // the outputs still hold what the caller put there
    };
    const auto textsOld = [&] { return text == "old" && status == "old"; };
    const Call calls[] = {
        {"dataThrough", [&] { return CLumaSignComm::dataThrough(text, status, "t", {}); }, textsOld},
        {"screenShot", [&] { return CLumaSignComm::getTerminalScreenShot(status, "t", {}); }, textsOld},
        {"upgradeProgress", [&] { return CLumaSignComm::terminalUpgradeProgress(upgraded, "t"); },
         [&] { return upgraded.state == 9; }},
        {"addMaterial", [&] { return CLumaSignComm::addMaterialResources(text, {}); }, textsOld},
        {"queryMaterial", [&] { return CLumaSignComm::queryMaterialResource(materials, {}); },
         [&] { return materials.matrialResourceList.size() == 3; }},
        {"upgrade", [&] { return CLumaSignComm::terminalUpgrade("t", {}); }, [] { return true; }},
        {"cancelPublish", [&] { return CLumaSignComm::cancelpublish("t"); }, [] { return true; }},
        {"setPortInfo", [&] { return CLumaSignComm::setPortInfo({}); }, [] { return true; }},
        {"doPublish", [&] { return CLumaSignComm::doPublishCommand("t"); }, [] { return true; }},
        {"cancelUpgrade", [&] { return CLumaSignComm::cancleTerminalUpgrade("t"); }, [] { return true; }},
        {"serverPort", [&] { return CLumaSignComm::modifyFrameWorkServerPort({}); }, [] { return true; }},
        {"deleteMaterial", [&] { return CLumaSignComm::deleteMaterialResources("m"); }, [] { return true; }},
        {"modifyMaterial", [&] { return CLumaSignComm::modifyMaterialResource({}, "m"); }, [] { return true; }},
    };
    // One data object serves all the calls, each finding its own keys in it. Its values differ
    // from what reset puts in place ("new" against "old", state 1 against 9, an empty list against
    // 3 entries), so a write after a failed exchange would be noticed.
    const std::string data =
        R"({"korvaPassThroughRsp":{"outBuffer":"new","statusBuffer":"new"},"statusBuffer":"new","guid":"new",)"
        R"("state":1,"matrialResourceList":[]})";
    for (const Call& c : calls) {
        SCOPED_TRACE(c.label);
        // Runs before each of the four rounds, since the round before may have changed the outputs
        // or the last error. The error 1-1 is a marker that none of the staged replies carries.
        const auto reset = [&] {
            text = status = "old";
            upgraded.state = 9;
            materials.matrialResourceList.resize(3);
            Keel::Error::SetLastError({1, 1});
        };
        reset();
        // The first number is 17 but the second is 0, so the call succeeds. The marker must still
        // be there afterwards: success does not clear the last error.
        replyData(data, "17-0");
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(1, 1));
        reset();
        // Data without any code counts as success as well.
        reply(R"({"data":)" + data + "}");
        EXPECT_TRUE(c.call()) << "no code";
        reset();
        // The same numbers the other way round make the call fail, and both of them go into the
        // last error, not just the deciding one.
        replyData(data, "0-17");
        EXPECT_FALSE(c.call());
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(0, 17));
        reset();
        // The body would be a good answer by itself, so the failure can come only from the
        // exchange. The last error must be 7-9, neither the marker nor something the call set
        // itself.
        failWithBody(sbtest::envelope(data));
        EXPECT_FALSE(c.call()) << "failed exchange";
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
        EXPECT_TRUE(c.untouched());
    }
}

TEST_F(SignTerminalRequests, AnswersAndStatusTextsAreHandedOutBeforeTheErrorNumberDecides) {
    std::string text;
    std::string status;
    // The second number is 5, so the call returns false, yet both texts are filled. Outputs with
    // content are therefore no sign of success.
    replyData(R"({"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}})", "0-5");
    EXPECT_FALSE(CLumaSignComm::dataThrough(text, status, "t", {}));
    EXPECT_EQ(text, "o");
    EXPECT_EQ(status, "s");

    replyData(R"({"statusBuffer":"shot"})", "1-5");
    EXPECT_FALSE(CLumaSignComm::getTerminalScreenShot(status, "t", {}));
    EXPECT_EQ(status, "shot");
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(1, 5));

    // The device command reads no code.
    replyData(R"({"dagPassThroughRsp":{"outBuffer":"a"}})", "0-5");
    EXPECT_TRUE(CLumaSignComm::deviceBinaryParams(text, "t", 1, ""));
    EXPECT_EQ(text, "a");

    // An empty device guid is refused before a request is made, so the count must not move.
    const std::size_t before = requests().size();
    EXPECT_FALSE(CLumaSignComm::dataThrough(text, status, "", {}));
    EXPECT_EQ(requests().size(), before);
}

TEST_F(SignTerminalRequests, UpgradeProgressTakesTheFreshRecordWhole) {
    protocol::TerminalUpgradeProgress progress;
    // The reply has no progress, so 70 would remain if fields were merged. The expected 0 shows
    // that the caller's record is replaced as a whole.
    progress.progress = 70;
    replyData(R"({"state":2})");
    EXPECT_TRUE(CLumaSignComm::terminalUpgradeProgress(progress, "t"));
    EXPECT_EQ(progress.state, 2);
    EXPECT_EQ(progress.progress, 0);
}

TEST_F(SignTerminalRequests, CachingFailsOnAnyPerTerminalEntryAndStillHandsTheEntriesOut) {
    struct Case {
        const char* code;
        const char* list;
        bool result;
        std::size_t entries;
        Keel::Error::ErrorCode lastError;
    };
    // Success needs a zero error number and an empty list. In the second row the outer code is
    // "0-0" but an entry came back: the call fails and the last error becomes 0-0, taken from the
    // envelope and not from the entry's own "0-9". In the third row "3-0" with no entries succeeds
    // and leaves the marker 1-1 alone.
    const Case cases[] = {
        {"0-0", "[]", true, 0, {1, 1}},
        {"0-0", R"([{"deviceGuid":"a","code":"0-9"}])", false, 1, {0, 0}},
        {"3-0", "[]", true, 0, {1, 1}},
        {"0-4", R"([{"deviceGuid":"a"}])", false, 1, {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.list);
        Keel::Error::SetLastError({1, 1});
        protocol::CachePublishDataResult result;
        // Five entries beforehand show that the reply's list replaces the old one: 0 or 1 remain,
        // never 5 or 6.
        result.deviceCacheDataResultList.resize(5);
        replyData(std::string(R"({"deviceCacheDataResultList":)") + c.list + "}", c.code);
        EXPECT_EQ(CLumaSignComm::cachePublishData(result, {}), c.result);
        EXPECT_EQ(result.deviceCacheDataResultList.size(), c.entries);
        EXPECT_EQ(Keel::Error::GetLastError(), c.lastError);
    }
    protocol::CachePublishDataResult result;
    result.deviceCacheDataResultList.resize(5);
    // The body's empty list would bring the size down to 0. Five entries afterwards prove that a
    // failed exchange is not read into the record.
    failWithBody(sbtest::envelope(R"({"deviceCacheDataResultList":[]})"));
    EXPECT_FALSE(CLumaSignComm::cachePublishData(result, {}));
    EXPECT_EQ(result.deviceCacheDataResultList.size(), 5u);
}

}  // namespace
