// Shift, arrangement and handling requests of attendance, and the device event synchronisation.
#include "Application/Attendance/ArrangeComm.h"
#include "Application/Attendance/AttendanceHandleComm.h"
#include "Application/Attendance/ShiftComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace svcbridge;

namespace {
// Checks requests for shifts, arrangements and handling records by running tables of calls against
// scripted replies, then pins a few wire details with single replies. A row's call fills or sends
// a local record captured by reference, and the row compares the path, method number, body, time
// limit where one is given, and the parsed result. Records that are sent also produce the expected
// bodies, so they are filled before the table is built. The last test covers what a table cannot
// show well: the raw text of a body, and replies without data.
class ShiftArrangeHandlingRequests : public RequestTableTest {};
const std::string kAttendance = "/vireo/v1/attendance/";
}  // namespace

// Ids are handled in two ways here. Removal sends its GUIDs in the body and keeps the plain shifts
// path, while modify and read by id put the id in the path: s/1 is encoded as s%2F1, and an empty
// id leaves a trailing slash.
TEST_F(ShiftArrangeHandlingRequests, Shifts) {
    protocol::ShiftQueryCondition condition;
    protocol::ShiftInfo shift;
    shift.shiftName = "day";
    protocol::ShiftList list;
    list.guidList = {"a", "b"};
    protocol::ShiftResponseListData all;
    protocol::ShiftResult added;
    protocol::ShiftResultListData removed;
    protocol::ShiftResponse one;
    const std::string shifts = kAttendance + "shifts";
    runTable(
        {
            {"all", [&] { return ShiftComm::getAllShiftsRequest(all, condition); }, shifts, 2,
             underRoot("queryCondition", condition),
             reads(R"({"shiftResponseList":[{"guid":"s1"}]})",
                   [&] { EXPECT_EQ(all.shiftResponseList.at(0).guid, "s1"); })},
            {"add", [&] { return ShiftComm::addShiftRequest(added, shift); }, shifts, 1, underRoot("shiftInfo", shift),
             reads(R"({"guid":"s2"})", [&] { EXPECT_EQ(added.guid, "s2"); })},
            {"remove: GUIDs in the body", [&] { return ShiftComm::removeByIdRequest(removed, list); }, shifts, 3,
             underRoot("shiftList", list), reads(R"({"shiftResultList":[{"guid":"a","code":"0-1"}]})", [&] {
                 // The entry brings its own code as text, here 0-1, so the outcome for one shift
                 // is read from the list and not from the call's return value.
                 EXPECT_EQ(removed.shiftResultList.at(0).guid, "a");
                 EXPECT_EQ(removed.shiftResultList.at(0).code, "0-1");
             })},
            {"modify", [&] { return ShiftComm::modifyShift(shift, "s/1"); }, shifts + "/s%2F1", 1,
             underRoot("shiftInfo", shift), command()},
            {"by id, empty id", [&] { return ShiftComm::getShiftById(one, condition, ""); }, shifts + "/", 2,
             underRoot("queryCondition", condition),
             reads(R"({"shiftName":"n"})", [&] { EXPECT_EQ(one.shiftName, "n"); })},
        },
        kFailurePaths);
}

TEST_F(ShiftArrangeHandlingRequests, Arrangements) {
    protocol::QueryArrangeCondition condition;
    // Has to be set before query is built further down, since underRoot turns the condition into
    // text at that point and a later change would reach the calls but not the expected body.
    condition.organizationGuid = {"o"};
    protocol::DepartArrange depart;
    protocol::DepartTempArrange departTemp;
    protocol::Arrange arrange;
    // This record selects the setPersonnelArrange overload without an id. The people are named in
    // personList, the path ends at personnels without a slash, and the row expects a limit of
    // 300000 ms, which is five minutes.
    protocol::PersonArrange persons;
    persons.personList = {"p1"};
    protocol::TempArrange temp;
    protocol::DepartArrangeResponse departResult;
    protocol::DepartTempArrangeResponse departTempResult;
    protocol::PersonnelArrangeResponse personResult;
    protocol::PersonnelTempArrangeResponse personTempResult;
    protocol::ArrangeStatusResponseData status;
    const std::string base = kAttendance + "arrangements/";
    // Five reads share this body: organization, person, their temporary variants and the status.
    // The organization or person is named in the path as well, while the status read has no id.
    const std::string query = underRoot("queryArrangeCondition", condition);
    runTable(
        {
            {"org", [&] { return ArrangeComm::getOrgArrange(departResult, condition, "o1"); },
             base + "organizations/o1", 2, query, reads(R"({"guid":"g"})", [&] { EXPECT_EQ(departResult.guid, "g"); })},
            {"set org", [&] { return ArrangeComm::setOrgArrange(depart, ""); }, base + "organizations/", 1,
             underRoot("departArrange", depart), command()},
            {"org temporary", [&] { return ArrangeComm::getOrgTmpArrange(departTempResult, condition, "o1"); },
             base + "organizationstmp/o1", 2, query,
             reads(R"({"guid":"o1","departTempArrangeList":[{"tempArrange":{"type":"t1"}}]})", [&] {
                 // The temporary arrangement sits one level down, inside a list entry, so the
                 // check passes through departTempArrangeList and tempArrange before it reaches
                 // type.
                 EXPECT_EQ(departTempResult.guid, "o1");
                 EXPECT_EQ(departTempResult.departTempArrangeList.at(0).tempArrange.type, "t1");
             })},
            {"set org temporary", [&] { return ArrangeComm::setOrgTmpArrange(departTemp, "o1"); },
             base + "organizationstmp/o1", 1, underRoot("departTempArrange", departTemp), command()},
            {"person", [&] { return ArrangeComm::getPersonnelArrange(personResult, condition, "p1"); },
             base + "personnels/p1", 2, query,
             reads(R"({"guid":"p1","arrangeList":[{"shiftGuid":"s1","overTimeValid":true}]})", [&] {
                 EXPECT_EQ(personResult.arrangeList.at(0).shiftGuid, "s1");
                 EXPECT_TRUE(personResult.arrangeList.at(0).overTimeValid);
             })},
            {"set person", [&] { return ArrangeComm::setPersonnelArrange(arrange, "p1"); }, base + "personnels/p1", 1,
             underRoot("arrange", arrange), command()},
            {"set persons: no id, five minutes", [&] { return ArrangeComm::setPersonnelArrange(persons); },
             base + "personnels", 1, underRoot("personArrange", persons), command().timeout(300000)},
            {"person temporary", [&] { return ArrangeComm::getPersonnelTmpArrange(personTempResult, condition, "p1"); },
             base + "personnelstmp/p1", 2, query,
             reads(R"({"guid":"p2","tempArrangeList":[{"statictisMode":3}]})", [&] {
                 // The request asks for p1 and the reply answers with p2, which proves that the
                 // GUID in the result comes from the reply and is not copied from the argument.
                 EXPECT_EQ(personTempResult.guid, "p2");
                 EXPECT_EQ(personTempResult.tempArrangeList.at(0).statictisMode, 3);
             })},
            {"set person temporary", [&] { return ArrangeComm::setPersonnelTmpArrange(temp, "p1"); },
             base + "personnelstmp/p1", 1, underRoot("tempArrange", temp), command()},
            {"status", [&] { return ArrangeComm::getArrangeStatus(status, condition); }, base + "arrangeStatus", 2,
             query, reads(R"({"arrangeStatusResponse":{"guid":"s"}})",
                          [&] { EXPECT_EQ(status.arrangeStatusResponse.guid, "s"); })},
        },
        kFailurePaths);
}

// Two rows expect longer limits: 120000 ms for the page of details and 600000 ms for adding
// records. The read of a single record sends no body, and the space in its id h 1 travels as %20.
TEST_F(ShiftArrangeHandlingRequests, HandlingAndSynchronisation) {
    protocol::MonthCondition month;
    protocol::DetailCondition detail;
    protocol::AddHandleInfos add;
    protocol::DeleteHandleInfos remove;
    protocol::GetHandleCondition get;
    protocol::HandleDataInbound update;
    // updateHandleInfo is given this record to send. The marker lets the row's extra check confirm
    // that the reply is not written back over it.
    update.desc = "kept";
    protocol::DeviceSyncEventReq sync;
    protocol::MonthDetail monthResult;
    protocol::HandleDetail detailResult;
    protocol::AddHandleResult addResult;
    protocol::HandleInfos infos;
    protocol::HandleData one;
    const std::string handle = kAttendance + "handle/";
    runTable(
        {
            {"month", [&] { return AttendanceHandleComm::getMonthDetail(monthResult, month); }, handle + "monthdetail",
             2, underRoot("monthCondition", month), reads(R"({"monthDetail":{"weekenddays":[6,7]}})", [&] {
                 // The outer monthDetail object of the reply is removed by the call, so
                 // weekenddays is read directly from the result. The page and list reads below do
                 // the same with detail and handleInfos.
                 EXPECT_EQ(monthResult.weekenddays, (std::vector<int>{6, 7}));
             })},
            {"page: two minutes", [&] { return AttendanceHandleComm::getPageDetail(detailResult, detail); },
             handle + "detail", 2, underRoot(" detailCondition", detail),
             reads(R"({"detail":{"total":5,"detailDatas":[{"handleRecordID":"h5"}]}})", [&] {
                 EXPECT_EQ(detailResult.total, 5);
                 EXPECT_EQ(detailResult.detailDatas.at(0).handleRecordID, "h5");
             }).timeout(120000)},
            {"add: ten minutes", [&] { return AttendanceHandleComm::addHandleInfos(addResult, add); },
             handle + "handleinfos", 1, underRoot("addHandleInfos", add),
             reads(R"({"handleRecordIDList":["h6"]})", [&] {
                 EXPECT_EQ(addResult.handleRecordIDList, (std::vector<std::string>{"h6"}));
             }).timeout(600000)},
            {"delete", [&] { return AttendanceHandleComm::deleteHandleInfos(remove); }, handle + "handleinfos", 3,
             underRoot("deleteHandleInfos", remove), command()},
            {"list", [&] { return AttendanceHandleComm::getHandleInfos(infos, get); }, handle + "handleinfos", 2,
             underRoot("getHandleCondition", get),
             reads(R"({"handleInfos":{"detailDatas":[{"handleRecordID":"h7","personnelID":"p7"}]}})", [&] {
                 EXPECT_EQ(infos.detailDatas.at(0).handleRecordID, "h7");
                 EXPECT_EQ(infos.detailDatas.at(0).personnelID, "p7");
             })},
            {"one: no body", [&] { return AttendanceHandleComm::getHandleInfo(one, "h 1"); },
             handle + "handleinfos/h%201", 2, "", reads(R"({"desc":"d"})", [&] { EXPECT_EQ(one.desc, "d"); })},
            {"update", [&] { return AttendanceHandleComm::updateHandleInfo(update, "h1"); }, handle + "handleinfos/h1",
             1, underRoot("handleData", update), command().check([&] { EXPECT_EQ(update.desc, "kept"); })},
            {"synchronise", [&] { return CAttendanceSyncEvent::request(sync); },
             "/vireo/v1/internal/attendance/syncEvent", 1, underRoot("deviceSyncEventReq", sync), command()},
        },
        kFailurePaths);
}

TEST_F(ShiftArrangeHandlingRequests, RootKeysAndResultsAsTheyTravel) {
    protocol::HandleDetail detailResult;
    replyData("{}");
    ASSERT_TRUE(AttendanceHandleComm::getPageDetail(detailResult, protocol::DetailCondition()));
    // rfind with position 0 matches only at the start, so 0 means that the body begins with this
    // text. It pins the space in front of detailCondition, which belongs to the key, together with
    // the line break and tab of the indented output.
    EXPECT_EQ(last().params.body.rfind("{\n\t\" detailCondition\":", 0), 0u) << last().params.body;

    protocol::ArrangeStatusResponseData status;
    // An old value is put in to show that the record is reset. The reply has code 1-1 and no data,
    // yet the call returns true and the GUID becomes empty, so true here does not mean that a
    // status was found.
    status.arrangeStatusResponse.guid = "old";
    reply(R"({"code":"1-1"})");
    EXPECT_TRUE(ArrangeComm::getArrangeStatus(status, protocol::QueryArrangeCondition()));
    EXPECT_EQ(status.arrangeStatusResponse.guid, "");

    // An empty reply is enough for modifyShift to return true, unlike getPeriodInfo, which treats
    // the same reply as a failure.
    reply("");
    EXPECT_TRUE(ShiftComm::modifyShift(protocol::ShiftInfo(), "s"));
}
