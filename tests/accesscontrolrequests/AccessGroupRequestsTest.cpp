// Access groups and cabinet access groups: paths, methods, bodies and timeouts, and the reply forms
// (record, error number, group state, success code, transport only).
#include "Application/AccessController/AccessGroupComm.h"
#include "Application/Lockbay/LockbayComm.h"
#include "DeviceCommandRows.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;
using svcbridge::CAccessGroupComm;
using svcbridge::CLockbayAccessGroupComm;
namespace p = protocol;

namespace {

// The base class supplies the table runner, the prepared replies and failures, and the log of sent
// requests that the tests below use.
class AccessGroupRequests : public sbtest::RequestTableTest {};

const char kGroups[] = "/vireo/v1/accessController/accessGroups";

// Each row makes one call, compares the request that was sent, then runs its check on the values
// read from the prepared reply. The output records are declared outside the table and captured by
// reference, so they are shared between rows and must outlive the run.
TEST_F(AccessGroupRequests, EachRequestSendsItsPathMethodBodyAndTimeout) {
    p::AccessGroupQueryResponseListData list;
    // An id is percent-encoded before it joins the path, so "g/1" becomes g%2F1 and cannot add a
    // path level. An empty id is still sent and leaves the path ending in a slash, as the
    // description row shows.
    p::AccessGroupQueryResponseData one;
    p::GroupDownloadProgressData progress;
    p::DeviceDownloadDetailsResponseData details;
    p::PersonStateDetailResponseData states;
    // The condition stays at its defaults, and the expected bodies are built from this same
    // record. Those rows therefore check the root key around it and not the spelling of its
    // members.
    p::DeviceDownloadDetailsCont cond;
    // Neither -1 nor 9 is a value the replies can produce, so a call that forgot to write its
    // output would be noticed.
    int state = -1;
    int renameError = 9;
    p::PersonnelAdd add;
    add.personnelGuid = "p1";
    // Only the filled list goes into the body: with no persons to add, personnelAddList is left
    // out altogether. With both lists empty the request is still sent, with an empty
    // accessGroupModifyParam.
    p::PersonnelRemove remove;
    remove.personnelGuid = "p2";
    // deviceGuid is not set, and the expected body still carries it as an empty string. Inside a
    // list entry, unset members are written, unlike the empty lists around them.
    p::ObjectRemove objectRemove;
    objectRemove.objectGuid = "o1";
    // One group to add to and two to remove from give three modify entries in the body. The first
    // carries the person to add; the other two are empty objects, because no persons to remove are
    // passed.
    std::vector<std::string> addGroups = {"g1"};
    std::vector<std::string> removeGroups = {"g2", "g3"};
    // The rows that report a group state share this reply. The description row uses it too, but
    // that call has no state output, so it carries no check.
    const char* stateData = R"({"accessGroupModifyResult":{"accessGroupState":4}})";
    // Setting the state back to -1 after each check keeps the 4 of one row from satisfying the
    // next.
    auto stateIs4 = [&] {
        EXPECT_EQ(state, 4);
        state = -1;
    };
    // Records that two rows read take another value in each, so that a row whose read did nothing fails.
    runTable(
        {
            {"list", [&] { return CAccessGroupComm::queryAccessGroups(list); }, kGroups, 2, "",
             reads(R"({"accessGroupQueryResponseList":[{"name":"a"}]})",
                   [&] {
                       // The size is asserted before indexing. A failed ASSERT leaves only this
                       // lambda, which is enough to keep the next line from reading past the end
                       // of an empty list.
                       ASSERT_EQ(list.accessGroupQueryResponseList.size(), 1u);
                       EXPECT_EQ(list.accessGroupQueryResponseList[0].name, "a");
                   })},
            {"list, method 0", [&] { return CAccessGroupComm::queryAccessGroupsEx(list); }, kGroups, 0, "",
             reads(R"({"accessGroupQueryResponseList":[{"name":"b"}]})",
                   [&] {
                       // This call uses the same path as the row before and differs in the method
                       // number, 0 instead of 2.
                       ASSERT_EQ(list.accessGroupQueryResponseList.size(), 1u);
                       EXPECT_EQ(list.accessGroupQueryResponseList[0].name, "b");
                   })},
            {"one, id encoded", [&] { return CAccessGroupComm::getAccessGroup(one, "g/1"); },
             std::string(kGroups) + "/g%2F1", 2, "",
             reads(R"({"accessGroupQueryResponse":{"accessGroupGuid":"g/1"}})",
                   [&] { EXPECT_EQ(one.accessGroupQueryResponse.accessGroupGuid, "g/1"); })},
            {"rename", [&] { return CAccessGroupComm::modifyAccessGroupName("N", "g1", renameError); },
             std::string(kGroups) + "/g1", 1, R"({"accessGroupModifyParam":{"name":"N"}})",
             reads("{}", [&] { EXPECT_EQ(renameError, 0); })},
            {"schedule", [&] { return CAccessGroupComm::modifyAccessGroupSchedule("s1", "g1", state); },
             std::string(kGroups) + "/g1", 1, R"({"accessGroupModifyParam":{"secheduleGuid":"s1"}})",
             reads(stateData, stateIs4).timeout(60000)},
            {"description", [&] { return CAccessGroupComm::modifyAccessGroupDescription("D", ""); },
             std::string(kGroups) + "/", 1, R"({"accessGroupModifyParam":{"description":"D"}})", reads(stateData)},
            {"persons, removes only",
             [&] { return CAccessGroupComm::modifyAccessGroupPersons({}, {remove}, "g1", state); },
             std::string(kGroups) + "/g1", 1,
             R"({"accessGroupModifyParam":{"personnelRemoveList":[{"personnelGuid":"p2"}]}})",
             reads(stateData, stateIs4)},
            {"persons, none", [&] { return CAccessGroupComm::modifyAccessGroupPersons({}, {}, "g1", state); },
             std::string(kGroups) + "/g1", 1, R"({"accessGroupModifyParam":{}})", reads(stateData, stateIs4)},
            {"objects", [&] { return CAccessGroupComm::modifyAccessGroupObjects({}, {objectRemove}, "g1", state); },
             std::string(kGroups) + "/g1", 1,
             R"({"accessGroupModifyParam":{"objectRemoveList":[{"deviceGuid":"","objectGuid":"o1"}]}})",
             reads(stateData, stateIs4)},
            {"several groups",
             [&] { return CAccessGroupComm::modifyAccessGroupsPersons(addGroups, removeGroups, {add}, {}, state); },
             "/vireo/v1/accessController/accessGroupsModify", 1,
             R"({"accessGroupsModifyParam":{"groupsAdd":["g1"],"groupsRemove":["g2","g3"],"accessGroupModifyParam":[)"
             R"({"personnelAddList":[{"personnelGuid":"p1","personnelNo":"","personnelName":""}]},{},{}]}})",
             reads(stateData, stateIs4)},
            {"face status", [&] { return CAccessGroupComm::modifyFaceStatusByDeviceGuid("d1"); },
             "/vireo/v1/accessController/modifyfacestatus/d1", 1, "", command()},
            {"iris status", [&] { return CAccessGroupComm::modifyIrisStatusByDeviceGuid("d1"); },
             "/vireo/v1/accessController/modifyirisstatus/d1", 1, "", command()},
            {"voiceprint status", [&] { return CAccessGroupComm::modifyVoiceprintStatusByDeviceGuid("d1"); },
             "/vireo/v1/accessController/modifyvoiceprintstatus/d1", 1, "", command()},
            {"palm status", [&] { return CAccessGroupComm::modifyPPAndPVStatusByDeviceGuid("d1"); },
             "/vireo/v1/accessController/modifyPPAndPVStatus/d1", 1, "", command()},
            {"progress", [&] { return CAccessGroupComm::getAccessGroupDownloadProgress(progress, "g1"); },
             "/vireo/v1/accessController/downloadProgress/g1", 2, "",
             reads(R"({"groupDownloadProgress":{"groupProgress":50}})",
                   [&] { EXPECT_EQ(progress.groupDownloadProgress.groupProgress, 50); })},
            {"details", [&] { return CAccessGroupComm::queryDeviceDownloadDetails(details, cond); },
             "/vireo/v1/accessController/downloadDetails", 2, sbtest::underRoot("deviceDownloadDetailsCont", cond),
             reads(R"({"deviceDownloadDetailsResponse":{"downloadDetailList":[{"dwonloadState":2}]}})",
                   [&] {
                       // The member and its JSON key are both spelled dwonloadState, and the two
                       // must stay alike for the value to be read. This row also expects a timeout
                       // of 60000, while the person states row, which sends the same condition,
                       // sets none.
                       ASSERT_EQ(details.deviceDownloadDetailsResponse.downloadDetailList.size(), 1u);
                       EXPECT_EQ(details.deviceDownloadDetailsResponse.downloadDetailList[0].dwonloadState, 2);
                   })
                 .timeout(60000)},
            {"person states", [&] { return CAccessGroupComm::queryDownloadPersonStateDetails(states, cond); },
             "/vireo/v1/accessController/personStateDetails", 2, sbtest::underRoot("deviceDownloadDetailsCont", cond),
             reads(R"({"personStateDetailResponse":{"total":6}})",
                   [&] { EXPECT_EQ(states.personStateDetailResponse.total, 6); })},
            {"cabinet list", [&] { return CLockbayAccessGroupComm::queryAccessGroups(list); },
             "/vireo/v1/lockbay/accessGroups", 2, "",
             reads(R"({"accessGroupQueryResponseList":[{"name":"c"}]})",
                   [&] {
                       // The cabinet calls fill the same record types as the access controller
                       // calls. What differs is the path, which starts with /vireo/v1/lockbay.
                       ASSERT_EQ(list.accessGroupQueryResponseList.size(), 1u);
                       EXPECT_EQ(list.accessGroupQueryResponseList[0].name, "c");
                   })},
            {"cabinet one", [&] { return CLockbayAccessGroupComm::getAccessGroup(one, "g1"); },
             "/vireo/v1/lockbay/accessGroups/g1", 2, "",
             reads(R"({"accessGroupQueryResponse":{"accessGroupGuid":"g1"}})",
                   [&] { EXPECT_EQ(one.accessGroupQueryResponse.accessGroupGuid, "g1"); })},
            {"cabinet persons",
             [&] { return CLockbayAccessGroupComm::modifyAccessGroupPersons({add}, {}, "g1", state); },
             "/vireo/v1/lockbay/accessGroups/g1", 1,
             R"({"accessGroupModifyParam":{"personnelAddList":[{"personnelGuid":"p1","personnelNo":"","personnelName":""}]}})",
             reads(stateData, stateIs4)},
            {"cabinet objects", [&] { return CLockbayAccessGroupComm::modifyAccessGroupObjects({}, {}, "g1", state); },
             "/vireo/v1/lockbay/accessGroups/g1", 1, R"({"accessGroupModifyParam":{}})", reads(stateData, stateIs4)},
            {"cabinet progress",
             [&] { return CLockbayAccessGroupComm::getAccessGroupDownloadProgress(progress, "g1"); },
             "/vireo/v1/lockbay/downloadProgress/g1", 2, "",
             reads(R"({"groupDownloadProgress":{"groupProgress":75}})",
                   [&] { EXPECT_EQ(progress.groupDownloadProgress.groupProgress, 75); })},
        },
        sbtest::kFailurePaths);
}

// Both parts of the code have to be zero: "0-1" fails on the second part and "4-0" on the first.
// This is stricter than the error-number calls in the next test, which accept "5-0".
TEST_F(AccessGroupRequests, DownloadsSendOneEntryPerGroupAndNeedCodeZero) {
    struct Case {
        const char* code;
        bool result;
    };
    for (const Case& c : std::vector<Case>{{"0-0", true}, {"0-1", false}, {"4-0", false}}) {
        // The second pass sends the same list through the cabinet class, so both classes are held
        // to one body and one rule and only the path may differ.
        for (int cabinet = 0; cabinet < 2; ++cabinet) {
            // The reply is prepared again for each call, and its data is irrelevant, since only
            // the code decides the result.
            replyData(R"({"ignored":1})", c.code);
            const std::vector<std::string> guids = {"g1", "g2"};
            const bool ok = cabinet ? CLockbayAccessGroupComm::downloadAccessGroups(guids, true, 2)
                                    : CAccessGroupComm::downloadAccessGroups(guids, true, 2);
            EXPECT_EQ(ok, c.result) << c.code;
            EXPECT_EQ(last().params.url, cabinet ? "/vireo/v1/lockbay/accessDownload"
                                                 : "/vireo/v1/accessController/accessDownload");
            // The delete flag and the download mode are passed once but repeated in each group's
            // entry, so two GUIDs give two entries with true and 2.
            EXPECT_TRUE(sbtest::JsonEquals(
                last().params.body,
                R"({"accessDownload":{"accessGroupDownList":[{"accessgroupGuid":"g1","deleteGroup":true,"downloadMode":2},)"
                R"({"accessgroupGuid":"g2","deleteGroup":true,"downloadMode":2}]}})"));
        }
    }
    // A delivered body without any code counts as success, even for an empty group list. A failed
    // exchange with the same arguments does not.
    reply(R"({"msg":"no code"})");
    EXPECT_TRUE(CAccessGroupComm::downloadAccessGroups({}, false, 0));
    fail();
    EXPECT_FALSE(CAccessGroupComm::downloadAccessGroups({}, false, 0));
}

// The error-number form: the number comes from any delivered body, but a failed exchange is never a
// success and the new GUID is handed back only on success.
TEST_F(AccessGroupRequests, ErrorNumbersComeFromADeliveredBodyAndAFailedExchangeIsNoSuccess) {
    using AddCall = std::function<bool(std::string&, int&)>;
    p::AccessGroupAddParam group;
    // The two classes offer the same call, so wrapping them in one signature lets the whole
    // sequence below run against both.
    const std::vector<AddCall> adds = {
        [&](std::string& guid, int& e) { return CAccessGroupComm::addAccessGroup(group, guid, e); },
        [&](std::string& guid, int& e) { return CLockbayAccessGroupComm::addAccessGroup(group, guid, e); },
    };
    for (const AddCall& add : adds) {
        std::string guid = "old";
        int errorNo = -1;
        // The error number is the second part of the code. With "5-0" it is 0, so the call
        // succeeds in spite of the 5 in front.
        replyData(R"({"accessGroupGuid":"G"})", "5-0");
        EXPECT_TRUE(add(guid, errorNo));
        EXPECT_EQ(errorNo, 0);
        EXPECT_EQ(guid, "G");

        guid = "old";
        // Here the second part is 5, so the call fails and reports 5. The reply does contain a
        // GUID, but the caller's "old" must survive.
        replyData(R"({"accessGroupGuid":"G"})", "1-5");
        EXPECT_FALSE(add(guid, errorNo));
        EXPECT_EQ(errorNo, 5);
        EXPECT_EQ(guid, "old");

        // The exchange fails although its body says "0-0". The number is still taken from the
        // body, so errorNo becomes 0 while the call returns false: callers must test the return
        // value and not the number alone.
        failWithBody(sbtest::envelope(R"({"accessGroupGuid":"G"})", "0-0"));
        // Without this reset the value would still be 5 from the step before; starting at -1 shows
        // that the 0 really came from this body.
        errorNo = -1;
        EXPECT_FALSE(add(guid, errorNo));
        EXPECT_EQ(errorNo, 0);
        EXPECT_EQ(guid, "old");

        // An empty body has no number to read, so errorNo is left as the caller set it.
        failWithBody("");
        errorNo = -1;
        EXPECT_FALSE(add(guid, errorNo));
        EXPECT_EQ(errorNo, -1);

        // This time the exchange succeeds but the body cannot be parsed. That is a failure as
        // well, unlike valid JSON that merely lacks a code, and errorNo is again left at -1.
        reply("not json");
        EXPECT_FALSE(add(guid, errorNo));
        EXPECT_EQ(errorNo, -1);
    }

    using CheckCall = std::function<bool(int&)>;
    // One row describes a call that returns only an error number, together with the request it
    // must send. The loop below puts each row through one success and two failed exchanges.
    struct Check {
        CheckCall call;
        std::string path;
        int method;
        std::string body;
    };
    p::AccessParamCheck check;
    check.scheduleGuid = "s1";
    check.accessGroupGuid = "g1";
    // Only the two lists are filled. The lists and the schedule left unset must still appear in
    // the body, as [] and "", unlike the empty lists of the modify requests.
    p::AccessParamCheckForCertainGroups certain;
    certain.personGuidList = {"p1"};
    certain.accessGroupGuidList = {"g1", "g2"};
    const std::string checkBody =
        R"({"accessParamCheck":{"personGuidList":[],"doorGuidList":[],"scheduleGuid":"s1","accessGroupGuid":"g1"}})";
    // The lambdas hold references to check and certain, so both must stay alive and unchanged
    // until the loop has finished. The line break inside one expected body does no harm, because
    // bodies are compared as JSON and not as text.
    const std::vector<Check> checks = {
        {[&](int& e) { return CAccessGroupComm::checkAccessParam(check, e); },
         "/vireo/v1/accessController/accessParamCheck", 2, checkBody},
        {[&](int& e) { return CAccessGroupComm::checkAccessParamForCertainGroups(certain, e); },
         "/vireo/v1/accessController/accessParamCheckForCertainAccessGroups", 2,
         R"({"accessParamCheckForCertainGroups":{"personGuidList":["p1"],"doorGuidList":[],"scheduleGuid":"",
             "accessGroupGuidList":["g1","g2"]}})"},
        {[&](int& e) { return CAccessGroupComm::modifyAccessGroupName("n", "g", e); },
         "/vireo/v1/accessController/accessGroups/g", 1, R"({"accessGroupModifyParam":{"name":"n"}})"},
        {[&](int& e) { return CLockbayAccessGroupComm::checkAccessParam(check, e); },
         "/vireo/v1/lockbay/accessParamCheck", 2, checkBody},
    };
    for (const auto& c : checks) {
        int errorNo = -1;
        // The reply has no code, which counts as error number 0, so errorNo must move from -1 to 0
        // and the call must succeed.
        reply(R"({"msg":""})");
        EXPECT_TRUE(c.call(errorNo)) << c.path;
        EXPECT_EQ(last().params.url, c.path);
        EXPECT_EQ(last().params.method, c.method) << c.path;
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body, c.body)) << c.path << ": " << last().params.body;
        EXPECT_EQ(errorNo, 0);
        // The number 3 is reported even though the exchange failed, so the caller can still learn
        // the reason.
        failWithBody(sbtest::envelope("{}", "0-3"));
        EXPECT_FALSE(c.call(errorNo)) << c.path;
        EXPECT_EQ(errorNo, 3);
        // errorNo is 3 at this point and must drop to 0, yet the result stays false. The failed
        // exchange outweighs a good code.
        failWithBody(sbtest::envelope("{}", "0-0"));
        EXPECT_FALSE(c.call(errorNo)) << c.path;
        EXPECT_EQ(errorNo, 0);
    }

    // The count is taken before the bridge is shut down, so the last check can show that the later
    // calls sent nothing.
    const std::size_t sent = requests().size();
    // After shutdown the calls return false before any request goes out. No body arrives, so
    // errorNo keeps its -1.
    svcbridge::ServiceBridgeUnInit();
    int errorNo = -1;
    std::string guid = "old";
    EXPECT_FALSE(CAccessGroupComm::addAccessGroup(group, guid, errorNo));
    EXPECT_FALSE(CAccessGroupComm::checkAccessParam(check, errorNo));
    EXPECT_EQ(errorNo, -1);
    EXPECT_EQ(requests().size(), sent);
}

// A delivered reply makes the call succeed even with the code "3-3", and the state is still read.
// Callers therefore cannot take true to mean that the code was zero.
TEST_F(AccessGroupRequests, GroupStateIsReadWhateverTheCode) {
    int state = 0;
    replyData(R"({"accessGroupModifyResult":{"accessGroupState":7}})", "3-3");
    EXPECT_TRUE(CAccessGroupComm::modifyAccessGroupSchedule("s", "g", state));
    EXPECT_EQ(state, 7);
    // In a failed exchange the body is not used for the state: it offers 8, but the 7 from the
    // previous call remains. The error-number calls differ here, since they do read their number
    // from such a body.
    failWithBody(sbtest::envelope(R"({"accessGroupModifyResult":{"accessGroupState":8}})"));
    EXPECT_FALSE(CAccessGroupComm::modifyAccessGroupSchedule("s", "g", state));
    EXPECT_EQ(state, 7);
}

}  // namespace
