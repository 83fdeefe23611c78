// Device tasks on a publish server: starting, polling and cancelling through the batch pass-through.
#include "Application/InformationRelease/InformationReleaseComm.h"
#include "Keel/Error.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::batchBody;
using sbtest::formatted;
using svcbridge::CInformationReleaseDeviceComm;
using Code = Keel::Error::ErrorCode;

namespace {

// Starting, polling and cancelling share this URL; the body alone tells them apart.
const std::string kPath = "/vireo/v1/deviceManagement/devices/pub/batchPassThrough";

// The batch reply's data with one result whose answer is `answer` (none when null).
std::string batchReply(const char* answer, const char* guid = "task", bool finished = true) {
    // An empty list stands for a reply without a result, which differs from a result whose answer
    // is an empty string.
    std::string list = "[]";
    if (answer != nullptr) {
        // The answer is JSON carried as a string, so it is quoted here and the code under test has
        // to parse it a second time. {"code":"0-0"} travels as "{\"code\":\"0-0\"}".
        list = std::string(R"([{"statusBuffer":"st","statusBufferEncoding":"raw","outBuffer":)") +
               sbtest::quoted(answer) + "}]";
    }
    // The task GUID and the finished flag sit beside the result list, not inside it, so a reply
    // can carry both with no result at all.
    return std::string(R"({"batchPassThroughRsp":{"guid":")") + guid + R"(","isFinish":)" +
           (finished ? "true" : "false") + R"(,"batchReturnDataList":)" + list + "}}";
}

class DeviceTasks : public sbtest::RequestTableTest {};

TEST_F(DeviceTasks, EachTaskSendsItsCommandAndCondition) {
    // The rows share these variables by reference and run in order, so a value may be left over
    // from an earlier row. The checks below therefore use values that differ from what came
    // before.
    std::string task;
    std::string status;
    std::string encoding;
    bool finished = false;
    int mainProgress = 0;
    int state = 0;
    protocol::FileUpload upload;
    // The command is taken from the record itself: 77 must show up both as the batch command and
    // inside the condition. The download below does the same with 78.
    upload.uploadCmd = 77;
    upload.filePath = "/a";
    protocol::FileDownload download;
    download.downloadCmd = 78;
    protocol::DeviceUpgradeCon upgrade;
    // Fields left unset are sent too, with 0 or an empty string, and the list is sent in this
    // order.
    upgrade.terminalList = {3, 7, 9};
    protocol::InsertPlayProgressCon insert;
    insert.insertNo = 4;
    protocol::ScheduleReleaseProgressCon schedule;
    schedule.scheduleNo = 5;
    protocol::BatchProgressValueData progress;
    // The server's own error number lies inside the answer, apart from the outer one that the
    // whole reply carries.
    const std::string started = batchReply(R"({"code":"0-0"})");
    // A task start whose reply names the task `guid`: the caller's task GUID takes it.
    const auto startedAs = [&](const char* guid) {
        // Each row passes its own GUID, so one left in `task` by an earlier start cannot satisfy
        // the check.
        return sbtest::reads(batchReply(R"({"code":"0-0"})", guid), [&task, guid] { EXPECT_EQ(task, guid); });
    };
    // Reports an unfinished task. The starts before it reported finished, so a false flag
    // afterwards shows that polling wrote it.
    const std::string polled =
        batchReply(R"({"code":"0-0","data":{"batchProgressValue":{"mainProgress":40,"state":1}}})", "task", false);
    // Shared by the upgrade start, command 9202, and the upgrade progress, command 9233: the same
    // record must give the same condition text in both.
    const std::string upgradeCondition = formatted(
        R"({"deviceUpgradeCon":{"upgradeType":0,"terminalCount":0,"terminalList":[3,7,9],"terminalGroupNo":0,)"
        R"("filePath":""}})");
    // Polling and cancelling send command 0 with an empty condition and name the task by "t1";
    // cancelling differs from polling by the last argument of batchBody. Command 9233 may go
    // without a record and then sends an empty condition.
    runTable(
        {
            {"upload", [&] { return CInformationReleaseDeviceComm::uploadFile(task, "pub", upload, status, encoding, finished); },
             kPath, 2,
             batchBody(77, formatted(R"({"fileUpload":{"uploadCmd":77,"inputData":"","inputDataFormat":"",)"
                                     R"("filePath":"/a"}})")),
             sbtest::reads(started,
                           [&] {
                               EXPECT_EQ(task, "task");
                               EXPECT_EQ(status, "st");
                               EXPECT_EQ(encoding, "raw");
                               EXPECT_TRUE(finished);
                           })
                 .timeout(20000)},
            {"download", [&] { return CInformationReleaseDeviceComm::downloadFile(task, "pub", download, finished); },
             kPath, 2, batchBody(78, formatted(R"({"FileDownload":{"downloadCmd":78,"fileNo":0,"filePath":""}})")),
             startedAs("t-download")},
            {"upgrade", [&] { return CInformationReleaseDeviceComm::deviceUpgrade(task, "pub", upgrade); }, kPath, 2,
             batchBody(9202, upgradeCondition, "json"), startedAs("t-upgrade")},
            {"insert play", [&] { return CInformationReleaseDeviceComm::remoteConnectStart(task, "pub", 9231, &insert, finished); },
             kPath, 2,
             batchBody(9231, formatted(R"({"insertPlayProgressCon":{"insertType":0,"insertNo":4,"progressType":0,)"
                                       R"("terminalNo":0}})")),
             startedAs("t-insert")},
            {"schedule", [&] { return CInformationReleaseDeviceComm::remoteConnectStart(task, "pub", 9232, &schedule, finished); },
             kPath, 2,
             batchBody(9232, formatted(R"({"scheduleReleaseProgressCon":{"scheduleNo":5,"progressType":0,)"
                                       R"("terminalNo":0}})")),
             startedAs("t-schedule")},
            {"upgrade progress", [&] { return CInformationReleaseDeviceComm::remoteConnectStart(task, "pub", 9233, &upgrade, finished); },
             kPath, 2, batchBody(9233, upgradeCondition), startedAs("t-progress")},
            {"upgrade progress without record",
             [&] { return CInformationReleaseDeviceComm::remoteConnectStart(task, "pub", 9233, nullptr, finished); },
             kPath, 2, batchBody(9233, ""), startedAs("t-none")},
            {"progress", [&] { return CInformationReleaseDeviceComm::getProgress("pub", "t1", mainProgress, state, finished); },
             kPath, 2, batchBody(0, "", "raw", "t1"),
             sbtest::reads(polled,
                           [&] {
                               // 40 and 1 come from the batchProgressValue object nested under
                               // "data" in the answer.
                               EXPECT_EQ(mainProgress, 40);
                               EXPECT_EQ(state, 1);
                               EXPECT_FALSE(finished);
                           })},
            {"progress record", [&] { return CInformationReleaseDeviceComm::getProgressByCallback("pub", "t1", progress, finished); },
             kPath, 2, batchBody(0, "", "raw", "t1"),
             sbtest::reads(polled,
                           [&] {
                               // The answer's progress comes whole, with the keys it was read from.
                               EXPECT_EQ(progress.batchProgressValue.mainProgress, 40);
                               // The record also keeps which keys were present, so a reader can
                               // tell a state that was sent as 0 from one that was missing.
                               EXPECT_EQ(progress.batchProgressValue.presentKeys.count("state"), 1u);
                           })},
            {"cancel", [&] { return CInformationReleaseDeviceComm::disconnectInstance("pub", "t1"); }, kPath, 2,
             batchBody(0, "", "raw", "t1", true), sbtest::reads(started)},
        },
        sbtest::kFailurePaths);
}

// A start can fail at two levels: the outer error number of the reply, then the "code" inside the
// answer. Either one becomes the last error.
TEST_F(DeviceTasks, StartingChecksTheOuterThenTheServersErrorNumber) {
    struct Case {
        const char* label;
        std::string outer;
        const char* answer;
        bool result;
        // The error expected after the call; {1, 1} is the value set beforehand and so means that
        // the call left it alone.
        Code lastError;
    };
    // The second number of the outer pair decides: "5-0" passes, "0-5" fails with {0, 5}. With the
    // outer pair good, "2-8" in the answer fails with {2, 8}. A missing or unreadable answer gives
    // no code to object to, so the start counts as done.
    const Case cases[] = {
        {"5-0 is success", "5-0", R"({"code":"0-0"})", true, {1, 1}},
        {"outer 0-5", "0-5", R"({"code":"0-0"})", false, {0, 5}},
        {"server 2-8", "0-0", R"({"code":"2-8"})", false, {2, 8}},
        {"no answer", "0-0", nullptr, true, {1, 1}},
        {"answer no JSON", "0-0", "busy", true, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set again for each case, since a failing case before it has replaced the value.
        Keel::Error::SetLastError({1, 1});
        std::string task = "old";
        std::string status = "old";
        std::string encoding = "old";
        bool finished = false;
        replyData(batchReply(c.answer), c.outer);
        EXPECT_EQ(CInformationReleaseDeviceComm::uploadFile(task, "pub", {}, status, encoding, finished), c.result);
        EXPECT_EQ(Keel::Error::GetLastError(), c.lastError);
        EXPECT_EQ(task, "task");  // written before the codes decide
        EXPECT_TRUE(finished);
        // The status comes from the result entry. An entry with an unreadable answer still
        // delivers "st"; without an entry the caller's text stays.
        EXPECT_EQ(status, c.answer == nullptr ? "old" : "st");
    }
    // An empty reply GUID keeps the caller's; a failed exchange writes nothing.
    std::string task = "old";
    bool finished = false;
    replyData(batchReply(nullptr, ""));
    EXPECT_TRUE(CInformationReleaseDeviceComm::downloadFile(task, "pub", {}, finished));
    EXPECT_EQ(task, "old");
    // Reset because the reply before said finished, and the check below must see that nothing was
    // written.
    finished = false;
    Keel::Error::SetLastError({1, 1});
    // The body is a complete reply with the GUID "new", so the kept values show that the failed
    // exchange itself stops the reading.
    failWithBody(sbtest::envelope(batchReply(nullptr, "new")));
    EXPECT_FALSE(CInformationReleaseDeviceComm::downloadFile(task, "pub", {}, finished));
    EXPECT_EQ(task, "old");
    EXPECT_FALSE(finished);
    EXPECT_EQ(Keel::Error::GetLastError(), Code(7, 9));
}

// Commands 9231 and 9232 need their own record type. A wrong pairing is refused with an error of
// the call's own, before any request.
TEST_F(DeviceTasks, ProgressConditionsMustMatchTheirCommand) {
    std::string task = "old";
    bool finished = false;
    protocol::InsertPlayProgressCon insert;
    protocol::DeviceUpgradeCon upgrade;
    struct Case {
        int command;
        // The base pointer accepts any condition record, so a mismatch with the command can only
        // be found at run time.
        const protocol::IInboundData* record;
    };
    // In order: a command that is not supported, a required record left out, and three records of
    // the wrong type. A null record is refused for 9231 but accepted for 9233, as the table of
    // tasks above shows.
    const Case cases[] = {{9234, &insert}, {9231, nullptr}, {9232, &insert}, {9231, &upgrade}, {9233, &insert}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Keel::Error::SetLastError({0, 0});
        const std::size_t before = requests().size();
        EXPECT_FALSE(CInformationReleaseDeviceComm::remoteConnectStart(task, "pub", c.command, c.record, finished));
        EXPECT_EQ(Keel::Error::GetLastError(), Code(26, 17));
        // Unchanged count: the pair is checked before the request is built and sent.
        EXPECT_EQ(requests().size(), before);
    }
}

// Polling is stricter than starting: without a readable answer there is no progress to report, so
// the call fails where a start would succeed.
TEST_F(DeviceTasks, ProgressNeedsAReadableAnswerAndBothErrorNumbers) {
    struct Case {
        const char* label;
        std::string outer;
        const char* answer;
        bool result;
        // The value expected after the call; -1 is the starting value and means nothing was
        // written.
        int mainProgress;
    };
    // Writing and succeeding are separate. With the outer "0-3" or the inner "0-2" the call
    // returns false, yet 40 or 41 has already reached the caller, so a caller must look at the
    // result before using the number.
    const Case cases[] = {
        {"good", "0-0", R"({"code":"0-0","data":{"batchProgressValue":{"mainProgress":40,"state":1}}})", true, 40},
        {"outer 0-3 still writes", "0-3", R"({"data":{"batchProgressValue":{"mainProgress":40}}})", false, 40},
        {"server 0-2 still writes", "0-0", R"({"code":"0-2","data":{"batchProgressValue":{"mainProgress":41}}})",
         false, 41},
        {"no answer", "0-0", nullptr, false, -1},
        {"answer no JSON", "0-0", "busy", false, -1},
        {"answer empty", "0-0", "", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Keel::Error::SetLastError({1, 1});
        int mainProgress = -1;
        int state = -1;
        bool finished = false;
        replyData(batchReply(c.answer), c.outer);
        EXPECT_EQ(CInformationReleaseDeviceComm::getProgress("pub", "t", mainProgress, state, finished), c.result);
        EXPECT_EQ(mainProgress, c.mainProgress);
        // The flag belongs to the batch reply itself and is therefore written even when the answer
        // cannot be read.
        EXPECT_TRUE(finished);
        // Unlike a start, polling does not turn either error number into the last error.
        EXPECT_EQ(Keel::Error::GetLastError(), Code(1, 1));
    }
    protocol::BatchProgressValueData progress;
    // A value other than the default, so a record that was cleared on the unreadable answer would
    // be noticed.
    progress.batchProgressValue.mainProgress = 9;
    bool finished = false;
    replyData(batchReply("busy"));
    EXPECT_FALSE(CInformationReleaseDeviceComm::getProgressByCallback("pub", "t", progress, finished));
    EXPECT_EQ(progress.batchProgressValue.mainProgress, 9);
}

// Cancelling refuses an empty task GUID as well as an empty device GUID, in both cases without a
// request.
TEST_F(DeviceTasks, CancellingNeedsBothGuidsAndAZeroErrorNumber) {
    const std::size_t before = requests().size();
    EXPECT_FALSE(CInformationReleaseDeviceComm::disconnectInstance("pub", ""));
    EXPECT_FALSE(CInformationReleaseDeviceComm::disconnectInstance("", "t"));
    EXPECT_EQ(requests().size(), before);
    Keel::Error::SetLastError({1, 1});
    // The exchange itself works, so the false result comes from the outer number 4 alone; the last
    // error keeps its earlier value.
    replyData("{}", "0-4");
    EXPECT_FALSE(CInformationReleaseDeviceComm::disconnectInstance("pub", "t"));
    EXPECT_EQ(Keel::Error::GetLastError(), Code(1, 1));
}

}  // namespace
