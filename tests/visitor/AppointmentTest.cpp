// Visitor appointments: records and requests.
#include <cjson/cJSON.h>

#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "Application/Visitor/AppointmentComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Appointment data appears in several records with nearly the same fields, and these tests hold
// each one to its own keys. Reading is checked with odd values and with repeated reads into one
// record, writing with full default output and with filters. The fixture test then sends the
// records through the add, query, update and delete requests. The closing test shows that an error
// code in the envelope does not change what the requests return.
TEST(AppointmentRecords, ValuesFromOddMembersAndTheCapitalCompanyKey) {
    struct Case {
        const char* json;
        std::function<void(const protocol::AppointmentResult&)> check;
        // The keys expected in presentKeys. A key belongs here even when its value had the wrong
        // type and the field fell back to a default.
        Keys keys;
    };
    // Wrong types fall back: "1" gives gender 0 and 12345 gives an empty phone. Usable numbers are
    // adapted: 2.9 becomes 2, true becomes 1 and 1e12 stops at the largest int. Of "COMPANY" and
    // "company" the first wins, and it is recorded as "Company".
    const std::vector<Case> cases = {
        {R"({"gender":"1"})", [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.gender, 0); }, {"gender"}},
        {R"({"gender":2.9})", [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.gender, 2); }, {"gender"}},
        {R"({"accompanyingPersonnelNumber":true})",
         [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.accompanyingPersonnelNumber, 1); },
         {"accompanyingPersonnelNumber"}},
        {R"({"identityType":1e12})",
         [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.identityType, 2147483647); }, {"identityType"}},
        {R"({"phone":12345})", [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.phone, ""); }, {"phone"}},
        {R"({"COMPANY":"a","company":"b"})",
         [](const protocol::AppointmentResult& r) { EXPECT_EQ(r.Company, "a"); }, {"Company"}},
        {R"({"remark ":"x","name":"n","NAME":"m"})",
         [](const protocol::AppointmentResult& r) {
             // "remark " with its trailing space is not the remark key, so it fills nothing and is
             // missing from the expected keys too.
             EXPECT_EQ(r.remark, "");
             EXPECT_EQ(r.name, "n");
         },
         {"name"}},
    };
    for (const Case& c : cases) {
        // A new record per case, so that values and keys from an earlier case can't reach the
        // comparison.
        protocol::AppointmentResult r;
        sbtest::readJson(r, c.json);
        c.check(r);
        EXPECT_EQ(r.presentKeys, c.keys) << c.json;
    }
}

TEST(AppointmentRecords, WriteOrdersAndFilters) {
    // Company is the one key here with a capital, so a client that compares case would miss
    // "company". The basic settings record writes that key in lower case.
    protocol::ModifyAppointment m;
    m.guid = "g";
    m.Company = "c";
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(m),
        R"({"guid":"g","name":"","gender":0,"phone":"","visitExpectTime":"","leaveExpectTime":"","visitReasonID":"",)"
        R"("visitReason":"","receptionistID":"","receptionistName":"","receptionistNumber":"",)"
        R"("receptionistDepartment":"","accessPointGroup":"","accompanyingPersonnelNumber":0,"identityType":0,)"
        R"("identityCode":"","plateCode":"","Company":"c","belongings":"","address":"","remark":""})"));

    // The result is identified by appointmentID instead of guid. It also has visitReasonName,
    // visitGroupGuid and authCode, which the modify record lacks.
    protocol::AppointmentResult r;
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(r),
        R"({"appointmentID":"","name":"","gender":0,"phone":"","visitExpectTime":"","leaveExpectTime":"",)"
        R"("visitReasonID":"","receptionistID":"","visitReasonName":"","receptionistName":"","receptionistNumber":"",)"
        R"("receptionistDepartment":"","visitGroupGuid":"","accompanyingPersonnelNumber":0,"identityType":0,)"
        R"("identityCode":"","plateCode":"","Company":"","belongings":"","address":"","remark":"","authCode":""})"));

    // This record leaves out visitReason and the receptionist's name, number and department, which
    // the modify record writes.
    protocol::QueryAppointment q;
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(q),
        R"({"guid":"","name":"","gender":0,"phone":"","visitExpectTime":"","leaveExpectTime":"","visitReasonID":"",)"
        R"("receptionistID":"","accessPointGroup":"","accompanyingPersonnelNumber":0,"identityType":0,)"
        R"("identityCode":"","plateCode":"","Company":"","belongings":"","address":"","remark":""})"));

    protocol::Appointment a;
    a.name_ = "n";
    // Mode 1 turns the filter round: items now names the keys to keep, so a single key survives.
    // The entry is the JSON key "name", not the member name_.
    a.mode = 1;
    a.items = {"name"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(a), R"({"name":"n"})"));

    // The container's filter does not reach its elements.
    protocol::AddAppointment add;
    // Two elements, so the check on index 1 can show that an element beyond the first is written
    // in full as well.
    add.appointmentList.resize(2);
    add.items = {"name"};
    // The caller owns the tree that toJson returns. The pointers taken from it below are borrowed,
    // so it may be deleted only after the last check.
    cJSON* tree = add.toJson();
    const cJSON* elements = cJSON_GetObjectItem(tree, "appointmentList");
    // EXPECT rather than ASSERT, since a fatal failure would leave the test before the tree is
    // deleted. The cJSON getters accept a null pointer, so carrying on after a mismatch is fine.
    EXPECT_EQ(cJSON_GetArraySize(elements), 2);
    EXPECT_NE(cJSON_GetObjectItem(cJSON_GetArrayItem(elements, 1), "name"), nullptr);
    cJSON_Delete(tree);

    protocol::DeleteAppointment del;
    del.items = {"appointmentIDList"};
    // The filter empties the object but not its root, which StructToJSONString still writes.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(del), R"({"deleteAppointment":{}})"));
}

TEST(AppointmentRecords, ListsFromOddMembersAndRepeatedReads) {
    protocol::QueryAppointmentResultList list;
    // The empty object and the bare 7 each take a slot, so three entries come back and the last
    // two are defaults.
    sbtest::readJson(list, R"({"total":5,"pageNo":2,"pageSize":10,"appointmentResultList":[{"name":"a"},{},7]})");
    ASSERT_EQ(list.appointmentResultList.size(), 3u);
    EXPECT_EQ(list.appointmentResultList[2].name, "");
    // Lists and numbers differ when their key is absent: the list is emptied, while pageNo and
    // pageSize keep 2 and 10 from the first read.
    sbtest::readJson(list, R"({"total":9})");
    EXPECT_TRUE(list.appointmentResultList.empty());
    EXPECT_EQ(list.total, 9);
    EXPECT_EQ(list.pageNo, 2);
    EXPECT_EQ(list.pageSize, 10);

    protocol::DeleteAppointment del;
    sbtest::readJson(del, R"({"appointmentIDList":["a",5]})");
    EXPECT_EQ(del.appointmentIDList, (std::vector<std::string>{"a", ""}));
    // An object in place of an array is read as a list of its member values, with the member names
    // dropped, so {"x":"b"} gives "b". The old entries are replaced and not added to.
    sbtest::readJson(del, R"({"appointmentIDList":{"x":"b"}})");
    EXPECT_EQ(del.appointmentIDList, (std::vector<std::string>{"b"}));
    // A plain string has no members to walk, so the result is an empty list and not a list of one.
    sbtest::readJson(del, R"({"appointmentIDList":"c"})");
    EXPECT_TRUE(del.appointmentIDList.empty());
}

class AppointmentComm : public sbtest::RequestTableTest {};

TEST_F(AppointmentComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    const std::string path = "/vireo/v1/accessController/visitor/appointment";
    protocol::AddAppointmentResultListData added;
    protocol::AddAppointment add;
    protocol::QueryAppointmentResultList list;
    protocol::QueryAppointmentResultCondition condition;
    condition.pageSize = 20;
    condition.pageNo = 3;
    protocol::ModifyAppointment modify;
    // This guid goes into the body, while the id in the path is a separate argument. The update
    // row passes "id 1/2" there, so the two need not agree.
    modify.guid = "g";
    protocol::DeleteAppointment del;
    del.appointmentIDList = {"a", "b"};

    // The query by condition has a path of its own, not one below the appointment path, and it
    // sends a body although it uses the same method number as the plain query. In the update row
    // both the space and the slash of the id are escaped, giving "id%201%2F2". The add row is the
    // one that expects an explicit timeout, 10000.
    runTable(
        {
            {"add", [&] { return svcbridge::AppointmentComm::addAppointment(added, add); }, path, 1,
             R"({"addAppointment":{"appointmentList":[]}})",
             reads(R"({"addAppointmentResultList":[{"guid":"g","code":"0x1","msg":"m"}]})",
                   [&] {
                       ASSERT_EQ(added.addAppointmentResultList.size(), 1u);
                       // The code passes through as text, so "0x1" is neither parsed nor
                       // reformatted.
                       EXPECT_EQ(added.addAppointmentResultList[0].code, "0x1");
                   })
                 .timeout(10000)},
            {"all", [&] { return svcbridge::AppointmentComm::getAllAppointment(list); }, path, 2, "",
             reads(R"({"total":1,"appointmentResultList":[{"appointmentID":"x"}]})",
                   [&] {
                       // total is also what the empty check of this row tests, so the reply has to
                       // carry a value other than 0.
                       EXPECT_EQ(list.total, 1);
                       ASSERT_EQ(list.appointmentResultList.size(), 1u);
                       EXPECT_EQ(list.appointmentResultList[0].appointmentID, "x");
                   })
                 .rules([&] { return list.total == 0; }, {false, false}, {false, false}, {false, false})},
            {"by condition", [&] { return svcbridge::AppointmentComm::getAppointmentByCondition(list, condition); },
             "/vireo/v1/accessController/visitor/appointmentByCondition", 2,
             R"({"queryAppointmentResultCondition":{"pageSize":20,"pageNo":3}})",
             reads(R"({"pageNo":3})", [&] { EXPECT_EQ(list.pageNo, 3); })},
            {"update", [&] { return svcbridge::AppointmentComm::updateAppointment(modify, "id 1/2"); },
             path + "/id%201%2F2", 1, sbtest::underRoot("modifyAppointment", modify), command()},
            {"update without id", [&] { return svcbridge::AppointmentComm::updateAppointment(modify, ""); },
             path + "/", 1, sbtest::underRoot("modifyAppointment", modify), command()},
            {"delete", [&] { return svcbridge::AppointmentComm::deleteAppointment(del); }, path, 3,
             R"({"deleteAppointment":{"appointmentIDList":["a","b"]}})", command()},
        },
        sbtest::kFailurePaths);
}

TEST_F(AppointmentComm, CommandsIgnoreAnErrorEnvelopeAndReadersIgnoreTheCode) {
    protocol::ModifyAppointment modify;
    // One reply is set up for each request, which is why the same line comes again before the
    // query.
    replyData("{}", "1-5");
    EXPECT_TRUE(svcbridge::AppointmentComm::updateAppointment(modify, "x"));
    protocol::QueryAppointmentResultList list;
    list.total = 4;
    replyData("{}", "1-5");
    EXPECT_TRUE(svcbridge::AppointmentComm::getAllAppointment(list));
    // readJson on its own would keep the 4 when total is absent, as the repeated reads above show.
    // Getting 0 means that the request starts from a fresh record before it fills in the reply.
    EXPECT_EQ(list.total, 0);
}

}  // namespace
