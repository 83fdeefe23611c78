// Shift, arrangement and handling requests of attendance, and the device event synchronisation.
#include "Application/Attendance/ArrangeComm.h"
#include "Application/Attendance/AttendanceHandleComm.h"
#include "Application/Attendance/ShiftComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace svcbridge;

namespace {
class ShiftArrangeHandlingRequests : public RequestTableTest {};
const std::string kAttendance = "/vireo/v1/attendance/";
}  // namespace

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
            {"all", [&] { return ShiftComm::getAllShiftsRequest(all, condition); }, shifts, 2, underRoot(condition),
             reads(R"({"shiftResponseList":[{"guid":"s1"}]})",
                   [&] { EXPECT_EQ(all.shiftResponseList.at(0).guid, "s1"); })},
            {"add", [&] { return ShiftComm::addShiftRequest(added, shift); }, shifts, 1, underRoot(shift),
             reads(R"({"guid":"s2"})", [&] { EXPECT_EQ(added.guid, "s2"); })},
            {"remove: GUIDs in the body", [&] { return ShiftComm::removeByIdRequest(removed, list); }, shifts, 3,
             underRoot(list), reads()},
            {"modify", [&] { return ShiftComm::modifyShift(shift, "s/1"); }, shifts + "/s%2F1", 1, underRoot(shift),
             command()},
            {"by id, empty id", [&] { return ShiftComm::getShiftById(one, condition, ""); }, shifts + "/", 2,
             underRoot(condition), reads(R"({"shiftName":"n"})", [&] { EXPECT_EQ(one.shiftName, "n"); })},
        },
        kFailurePaths);
}

TEST_F(ShiftArrangeHandlingRequests, Arrangements) {
    protocol::QueryArrangeCondition condition;
    condition.organizationGuid = {"o"};
    protocol::DepartArrange depart;
    protocol::DepartTempArrange departTemp;
    protocol::Arrange arrange;
    protocol::PersonArrange persons;
    persons.personList = {"p1"};
    protocol::TempArrange temp;
    protocol::DepartArrangeResponse departResult;
    protocol::DepartTempArrangeResponse departTempResult;
    protocol::PersonnelArrangeResponse personResult;
    protocol::PersonnelTempArrangeResponse personTempResult;
    protocol::ArrangeStatusResponseData status;
    const std::string base = kAttendance + "arrangements/";
    const std::string query = underRoot(condition);
    runTable(
        {
            {"org", [&] { return ArrangeComm::getOrgArrange(departResult, condition, "o1"); },
             base + "organizations/o1", 2, query, reads(R"({"guid":"g"})", [&] { EXPECT_EQ(departResult.guid, "g"); })},
            {"set org", [&] { return ArrangeComm::setOrgArrange(depart, ""); }, base + "organizations/", 1,
             underRoot(depart), command()},
            {"org temporary", [&] { return ArrangeComm::getOrgTmpArrange(departTempResult, condition, "o1"); },
             base + "organizationstmp/o1", 2, query, reads()},
            {"set org temporary", [&] { return ArrangeComm::setOrgTmpArrange(departTemp, "o1"); },
             base + "organizationstmp/o1", 1, underRoot(departTemp), command()},
            {"person", [&] { return ArrangeComm::getPersonnelArrange(personResult, condition, "p1"); },
             base + "personnels/p1", 2, query, reads()},
            {"set person", [&] { return ArrangeComm::setPersonnelArrange(arrange, "p1"); }, base + "personnels/p1", 1,
             underRoot(arrange), command()},
            {"set persons: no id, five minutes", [&] { return ArrangeComm::setPersonnelArrange(persons); },
             base + "personnels", 1, underRoot(persons), command().timeout(300000)},
            {"person temporary", [&] { return ArrangeComm::getPersonnelTmpArrange(personTempResult, condition, "p1"); },
             base + "personnelstmp/p1", 2, query, reads()},
            {"set person temporary", [&] { return ArrangeComm::setPersonnelTmpArrange(temp, "p1"); },
             base + "personnelstmp/p1", 1, underRoot(temp), command()},
            {"status", [&] { return ArrangeComm::getArrangeStatus(status, condition); }, base + "arrangeStatus", 2,
             query, reads(R"({"arrangeStatusResponse":{"guid":"s"}})",
                          [&] { EXPECT_EQ(status.arrangeStatusResponse.guid, "s"); })},
        },
        kFailurePaths);
}

TEST_F(ShiftArrangeHandlingRequests, HandlingAndSynchronisation) {
    protocol::MonthCondition month;
    protocol::DetailCondition detail;
    protocol::AddHandleInfos add;
    protocol::DeleteHandleInfos remove;
    protocol::GetHandleCondition get;
    protocol::HandleDataInbound update;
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
             2, underRoot(month), reads()},
            {"page: two minutes", [&] { return AttendanceHandleComm::getPageDetail(detailResult, detail); },
             handle + "detail", 2, underRoot(detail), reads().timeout(120000)},
            {"add: ten minutes", [&] { return AttendanceHandleComm::addHandleInfos(addResult, add); },
             handle + "handleinfos", 1, underRoot(add), reads().timeout(600000)},
            {"delete", [&] { return AttendanceHandleComm::deleteHandleInfos(remove); }, handle + "handleinfos", 3,
             underRoot(remove), command()},
            {"list", [&] { return AttendanceHandleComm::getHandleInfos(infos, get); }, handle + "handleinfos", 2,
             underRoot(get), reads()},
            {"one: no body", [&] { return AttendanceHandleComm::getHandleInfo(one, "h 1"); },
             handle + "handleinfos/h%201", 2, "", reads(R"({"desc":"d"})", [&] { EXPECT_EQ(one.desc, "d"); })},
            {"update", [&] { return AttendanceHandleComm::updateHandleInfo(update, "h1"); }, handle + "handleinfos/h1",
             1, underRoot(update), command().check([&] { EXPECT_EQ(update.desc, "kept"); })},
            {"synchronise", [&] { return CAttendanceSyncEvent::request(sync); },
             "/vireo/v1/internal/attendance/syncEvent", 1, underRoot(sync), command()},
        },
        kFailurePaths);
}

TEST_F(ShiftArrangeHandlingRequests, RootKeysAndResultsAsTheyTravel) {
    protocol::HandleDetail detailResult;
    replyData("{}");
    ASSERT_TRUE(AttendanceHandleComm::getPageDetail(detailResult, protocol::DetailCondition()));
    EXPECT_EQ(last().params.body.rfind("{\n\t\" detailCondition\":", 0), 0u) << last().params.body;

    protocol::ArrangeStatusResponseData status;
    status.arrangeStatusResponse.guid = "old";
    reply(R"({"code":"1-1"})");
    EXPECT_TRUE(ArrangeComm::getArrangeStatus(status, protocol::QueryArrangeCondition()));
    EXPECT_EQ(status.arrangeStatusResponse.guid, "");

    reply("");
    EXPECT_TRUE(ShiftComm::modifyShift(protocol::ShiftInfo(), "s"));
}
