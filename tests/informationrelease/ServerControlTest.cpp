// Publish-server control by device commands: reboot, defaults, parameter documents and the log search.
#include "Application/InformationRelease/InformationReleaseComm.h"
#include "JSONStruct/InformationRelease/FileTransfer.h"
#include "Keel/Error.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using svcbridge::CInformationReleaseDeviceComm;
using Code = Keel::Error::ErrorCode;

namespace {

// The guid "pub" is already part of this path, so a row that expects kDag has to pass "pub" as its
// device.
const std::string kDag = "/vireo/v1/deviceManagement/devices/pub/dagPassThrough";

// The fixture adds nothing of its own. Its tests stage an answer through the inherited reply
// helpers, make one call, then look at the recorded requests, the outputs and the last error.
class ServerControl : public sbtest::RequestTableTest {};

// A row holds a label, the call, the expected path, method number and body, and the staged answer.
// The lambdas capture the records by reference, so these are declared before the table and must
// outlive runTable.
TEST_F(ServerControl, EachCommandSendsItsNumberAndDocument) {
    protocol::DeviceTimeConfig setTime;
    // Month is the one field set, so the body for 4139 shows 13 among zeros. A month of 13 going
    // out unchanged also shows that the value is not range-checked on the way.
    setTime.month = 13;
    protocol::DeviceSecurityConfig security;
    protocol::DeviceTimeConfig time;
    // A null record is accepted when setting with 4140: the request still goes out, with the
    // command number and no document. Reading needs a record that fits the command, 2219 for the
    // security record and 2220 for the time record.
    runTable(
        {
            {"reboot", [&] { return CInformationReleaseDeviceComm::rebootDevice("pub"); }, kDag, 2, dagBody(2221),
             sbtest::reads()},
            {"defaults", [&] { return CInformationReleaseDeviceComm::restoreDevice2Default("pub"); }, kDag, 2,
             dagBody(2222), sbtest::reads()},
            {"set", [&] { return CInformationReleaseDeviceComm::setDeviceParams("pub", 4139, &setTime); }, kDag, 2,
             dagBody(4139, "",
                     formatted(R"({"deviceTimeConfigReq":{"year":0,"month":13,"day":0,"hour":0,"minute":0,)"
                               R"("second":0}})")), sbtest::command()},
            {"set without record", [&] { return CInformationReleaseDeviceComm::setDeviceParams("pub", 4140, nullptr); },
             kDag, 2, dagBody(4140), sbtest::command()},
            {"get security", [&] { return CInformationReleaseDeviceComm::getDeviceParams("pub", 2219, &security, 0); },
             kDag, 2, dagBody(2219),
             sbtest::reads(dagData(R"({"deviceSecurityConfigReq":{"sshServerEnabled":1,"commMode":2}})"),
                           [&] {
                               // The answer holds the number 1 for this flag, which must read as
                               // true.
                               EXPECT_TRUE(security.sshServerEnabled);
                               EXPECT_EQ(security.commMode, 2);
                           })},
            {"get time", [&] { return CInformationReleaseDeviceComm::getDeviceParams("pub", 2220, &time, 0); }, kDag, 2,
             dagBody(2220),
             sbtest::reads(dagData(R"({"deviceTimeConfigReq":{"year":2026}})"), [&] { EXPECT_EQ(time.year, 2026); })},
        },
        sbtest::kFailurePaths);
}

TEST_F(ServerControl, WrongCommandsRecordsOrGuidsFailUnsent) {
    protocol::DeviceSecurityConfig security;
    protocol::DeviceTimeConfig time;
    // Taken before the first call, so the comparison at the end covers all nine refusals at once.
    const std::size_t before = requests().size();
    EXPECT_FALSE(CInformationReleaseDeviceComm::rebootDevice(""));
    EXPECT_FALSE(CInformationReleaseDeviceComm::restoreDevice2Default(""));
    // The guid and record are usable here. The call fails because 2219 is a number for reading,
    // which setDeviceParams does not take.
    EXPECT_FALSE(CInformationReleaseDeviceComm::setDeviceParams("pub", 2219, &time));
    EXPECT_FALSE(CInformationReleaseDeviceComm::setDeviceParams("", 4139, &time));
    // The same rule from the other side: 2221 is what rebootDevice sends, and getDeviceParams
    // refuses it.
    EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2221, &time, 0));
    // Unlike setting with 4140, reading has to write its result somewhere, so a null record is
    // refused before anything is sent.
    EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2219, nullptr, 0));
    EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("", 2219, &security, 0));
    // The two records are swapped between 2219 and 2220. Each would be right for the other
    // command, so these failures come from checking the record's type against the number.
    EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2219, &time, 0));
    EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2220, &security, 0));
    EXPECT_EQ(requests().size(), before);
}

TEST_F(ServerControl, TheEnvelopesCodeIsNotReadButTheDocumentMustBe) {
    // A second number of 5 would fail a call that follows the error-number rule, yet the reboot
    // still succeeds.
    replyData("{}", "0-5");
    EXPECT_TRUE(CInformationReleaseDeviceComm::rebootDevice("pub"));

    protocol::DeviceTimeConfig time;
    // The reply below has no second. Merging the reply into this record would leave 30 behind,
    // while replacing the record gives 0.
    time.second = 30;
    replyData(dagData(R"({"deviceTimeConfigReq":{"month":13}})"), "0-5");
    EXPECT_TRUE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2220, &time, 0));
    EXPECT_EQ(time.month, 13);
    EXPECT_EQ(time.second, 0);  // a fresh record replaces the caller's
    // The three texts fail at different points: one is not JSON, one is empty, and one is valid
    // JSON without the deviceTimeConfigReq root.
    for (const char* document : {"no JSON", "", R"({"other":{}})"}) {
        SCOPED_TRACE(document);
        // 4 differs both from the 13 read earlier and from the default 0, so finding it again
        // proves that the failed read did not write to the record.
        time.month = 4;
        replyData(dagData(document));
        EXPECT_FALSE(CInformationReleaseDeviceComm::getDeviceParams("pub", 2220, &time, 0));
        EXPECT_EQ(time.month, 4);
    }
}

// Each answer is quoted into an outBuffer, so an inner envelope travels as text inside the outer
// one. The flag isFinish is fixed to true, which is why the test sets its own flag to false before
// a call.
std::string logReply(const std::string& code, std::initializer_list<std::string> answers, const char* guid = "search") {
    std::string list;
    for (const std::string& a : answers) {
        // The comma goes in front of each element but the first, recognised by the list still
        // being empty. An empty answer still adds an object, so it counts as an entry in the
        // reply.
        list += (list.empty() ? "" : ",") + std::string(R"({"outBuffer":)") + sbtest::quoted(a) + "}";
    }
    return sbtest::envelope(std::string(R"({"batchPassThroughRsp":{"guid":")") + guid +
                                R"(","isFinish":true,"batchReturnDataList":[)" + list + "]}}",
                            code);
}

TEST_F(ServerControl, LogSearchAppendsTheReadableEntriesAndReturnsTheTask) {
    protocol::DeviceLogQueryCondition condition;
    condition.majorType = 3;
    // One entry is there beforehand to tell appending from replacing: 1 old entry plus 2 readable
    // answers gives 3, with the new ones at indexes 1 and 2.
    std::vector<protocol::DeviceLogQueryResult> results(1);
    bool finished = false;
    // The first inner code, "0-9", does not drop its entry. The empty second answer is skipped
    // without ending the search, since the third one is still read.
    reply(logReply("0-0", {sbtest::envelope(R"({"deviceLogQueryResult":{"logTime":1,"panelUser":"a"}})", "0-9"), "",
                           sbtest::envelope(R"({"deviceLogQueryResult":{"logTime":3}})")}));
    EXPECT_EQ(CInformationReleaseDeviceComm::findDeviceLogs(condition, "", "pub", results, finished), "search");
    sbtest::RequestTableTest::expectSent(
        last(), "/vireo/v1/deviceManagement/devices/pub/batchPassThrough", 2,
        sbtest::batchBody(9234, formatted(R"({"deviceLogQueryCondition":{"queryMode":0,"majorType":3,"minorType":0,)"
                                          R"("startTime":0,"endTime":0}})")),
        sbtest::Expect());
    // An assertion that stops the test, because the next lines index into the list.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].panelUser, "a");
    EXPECT_EQ(results[2].logTime, 3);
    EXPECT_TRUE(finished);

    // A non-zero outer error number: empty result, last error set, entries and flag still written.
    finished = false;
    reply(logReply("1-6", {sbtest::envelope(R"({"deviceLogQueryResult":{"logTime":4}})")}));
    EXPECT_EQ(CInformationReleaseDeviceComm::findDeviceLogs(condition, "t", "pub", results, finished), "");
    EXPECT_EQ(Keel::Error::GetLastError(), Code(1, 6));
    EXPECT_EQ(results.size(), 4u);
    EXPECT_TRUE(finished);

    // A failed exchange writes nothing and keeps the transport's last error.
    finished = false;
    // The body is readable, has code "0-0" and holds an entry. If the count stays at 4 and the
    // flag at false, it is the failed exchange that kept them so, not an unusable body.
    failWithBody(logReply("0-0", {sbtest::envelope(R"({"deviceLogQueryResult":{}})")}));
    EXPECT_EQ(CInformationReleaseDeviceComm::findDeviceLogs(condition, "t", "pub", results, finished), "");
    EXPECT_EQ(results.size(), 4u);
    EXPECT_FALSE(finished);
    EXPECT_EQ(Keel::Error::GetLastError(), Code(7, 9));
    // An empty body has no envelope to take a task from, so the result is again the empty text.
    reply("");
    EXPECT_EQ(CInformationReleaseDeviceComm::findDeviceLogs(condition, "t", "pub", results, finished), "");
}

TEST(FileTransferMessages, ReadAndWriteByTheirTables) {
    protocol::DeviceUpgradeCon upgrade;
    upgrade.terminalList = {3, 7, 9};
    // terminalCount stays 0 beside three terminals: writing does not derive the count from the
    // list, so whoever fills the list must set the count too.
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(upgrade),
        R"({"upgradeType":0,"terminalCount":0,"terminalList":[3,7,9],"terminalGroupNo":0,"filePath":""})"));
    // Elements are converted one by one and keep their places: 1 stays 1, 2.9 loses its fraction,
    // and the text "4" becomes 0 instead of being parsed.
    sbtest::readJson(upgrade, R"({"terminalList":[1,2.9,"4"]})");
    EXPECT_EQ(upgrade.terminalList, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(upgrade.presentKeys.count("terminalList"), 1u);
    // A missing key empties the list; the earlier {1, 2, 0} does not survive the second read.
    sbtest::readJson(upgrade, "{}");
    EXPECT_TRUE(upgrade.terminalList.empty());

    protocol::FileUpload upload;
    sbtest::readJson(upload, R"({"uploadCmd":true,"filePath":null})");
    EXPECT_EQ(upload.uploadCmd, 1);
    // A text is not parsed as a number, and the field does not keep the 1 from the read before: it
    // becomes 0.
    sbtest::readJson(upload, R"({"uploadCmd":"5"})");
    EXPECT_EQ(upload.uploadCmd, 0);
    EXPECT_STREQ(protocol::FileDownload().name(), "FileDownload");
    EXPECT_STREQ(upload.name(), "fileUpload");

    protocol::BatchProgressValueData progress;
    // The key matches in upper case, but presentKeys records it as mainProgress, the table's
    // spelling, so code that checks for presence must use that one.
    sbtest::readJson(progress, R"({"batchProgressValue":{"MAINPROGRESS":50,"state":2,"subProgressValueList":)"
                               R"([{"terminalNo":1,"terminalProgress":100},{"terminalNo":2}]}})");
    EXPECT_EQ(progress.batchProgressValue.mainProgress, 50);
    EXPECT_EQ(progress.batchProgressValue.presentKeys.count("mainProgress"), 1u);
    ASSERT_EQ(progress.batchProgressValue.subProgressValueList.size(), 2u);
    EXPECT_EQ(progress.batchProgressValue.subProgressValueList[1].terminalProgress, 0);

    protocol::InsertPlayProgressCon insert;
    // The mode is left at its default, so naming insertNo in items does not narrow the output to
    // that key: the other three are written and insertNo is not.
    insert.items = {"insertNo"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(insert), R"({"insertType":0,"progressType":0,"terminalNo":0})"));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::ProgressValueData()),
                                   R"({"progressValue":{"progress":0,"state":0}})"));
}

}  // namespace
