// Period, rule, report, leave-type, precision, guide and custom export requests of attendance.
#include "Application/Attendance/CustomExportConfigComm.h"
#include "Application/Attendance/PeriodConfigComm.h"
#include "Application/Attendance/ReportConfigComm.h"
#include "Application/Attendance/RuleConfigComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace svcbridge;

namespace {
// Runs the static request functions against scripted replies and checks both directions: the path,
// method number and body that go out, and the record that the parsed reply fills. Three tests hand
// tables to runTable, whose row lambdas capture local records by reference, so a call writes into
// a record that the row's check then reads. The other two script single replies by hand and pin
// what happens when a reply does not parse, lacks data or carries an error code. Rows of one table
// can share a record, so their expected values must differ for a leftover value to be noticed.
class PeriodAndRuleRequests : public RequestTableTest {};
// Ends in a slash because rows append the last segment directly, as in setting/ plus basic. The
// two period paths below have no trailing slash: the list, add and delete rows use them unchanged,
// and the rows with an id put the slash in themselves.
const std::string kSetting = "/vireo/v1/attendance/setting/";
const std::string kPeriod = "/vireo/v1/attendance/periods/period";
const std::string kRestPeriod = "/vireo/v1/attendance/periods/restPeriod";
}  // namespace

// Takes both kinds of period through list, read by id, modify, delete and add. A row holds a
// label, the call, the expected path, method number and body, and the reply with its check.
// Because the lambdas capture by reference, the records must be declared before the table and stay
// alive until runTable returns.
TEST_F(PeriodAndRuleRequests, Periods) {
    protocol::PeriodConfigResponeListData periods;
    protocol::RestPeriodListData restPeriods;
    protocol::GetPeriodData period;
    protocol::GetRestPeriodIDData restPeriod;
    protocol::AddPeriod add;
    protocol::AddRestPeriod addRest;
    // The modifications hand the reply's code out through the caller's envelope.
    protocol::ReturnData modified, modifiedRest;
    // Starting both envelopes at 5-5 gives the later 0-0 expectation its force: it can hold only
    // if the modify call has written the reply's code into the caller's envelope.
    modified.code = modifiedRest.code = Keel::Error::ErrorCode(5, 5);
    protocol::PeriodConfigDelete remove;
    // The expected body is built from the same record that the call sends, so the filled list
    // makes the row cover an id that travels in the body while the path stays at the collection.
    // The rest-period counterpart keeps its default content.
    remove.period = {"p1"};
    protocol::RestPeriodConfigDelete removeRest;
    protocol::PeriodConfigDeleteResultData removed;
    protocol::RestPeriodConfigDeleteResultData removedRest;
    protocol::PeriodConfigResultData added;
    protocol::RestPeriodConfigResultData addedRest;
    // An empty id is not rejected before sending: getPeriodInfoByID with "" is expected to request
    // the period path followed by a bare slash, while r1 gives restPeriod/r1. Both modify rows
    // take the record to send first, the envelope second and the id last.
    runTable(
        {
            {"periods", [&] { return PeriodConfigComm::getPeriodInfo(periods); }, kPeriod, 2, "",
             reads(R"({"periodConfigResponeList":[{"id":"p7"}]})",
                   [&] { EXPECT_EQ(periods.periodConfigResponeList.at(0).id, "p7"); })},
            {"rest periods", [&] { return PeriodConfigComm::getRestPeriodInfo(restPeriods); }, kRestPeriod, 2, "",
             reads(R"({"restPeriodList":[{"id":"r7"}]})",
                   [&] { EXPECT_EQ(restPeriods.restPeriodList.at(0).id, "r7"); })},
            {"period, empty id", [&] { return PeriodConfigComm::getPeriodInfoByID(period, ""); }, kPeriod + "/", 2, "",
             reads(R"({"GetPeriod":{"PeriodConfig":{"period":{"vuraConfig":{"name":"Day"}}}}})",
                   [&] { EXPECT_EQ(period.GetPeriod.PeriodConfig.period.vuraConfig.name, "Day"); })},
            {"rest period", [&] { return PeriodConfigComm::getRestPeriodInfoByID(restPeriod, "r1"); },
             kRestPeriod + "/r1", 2, "",
             reads(R"({"getRestPeriodID":{"realSopTime":"13:00"}})",
                   [&] { EXPECT_EQ(restPeriod.getRestPeriodID.realSopTime, "13:00"); })},
            {"modify period", [&] { return PeriodConfigComm::modifyPeriodInfo(add, modified, "p1"); }, kPeriod + "/p1",
             1, underRoot("AddPeriod", add),
             reads("{}", [&] { EXPECT_EQ(modified.code, Keel::Error::ErrorCode(0, 0)); })},
            {"modify rest period", [&] { return PeriodConfigComm::modifyRestPeriodInfo(addRest, modifiedRest, "r1"); },
             kRestPeriod + "/r1", 1, underRoot("addRestPeriod", addRest),
             reads("{}", [&] { EXPECT_EQ(modifiedRest.code, Keel::Error::ErrorCode(0, 0)); })},
            {"delete periods", [&] { return PeriodConfigComm::deletePeriodInfo(remove, removed); }, kPeriod, 3,
             underRoot("periodConfigDelete", remove),
             reads(R"({"periodConfigDeleteResult":{"period":[{"id":"p1","result":true}]}})", [&] {
                 // at(0) throws when the list is empty, so a reply key that was not mapped fails
                 // the test instead of reading past the end of the vector.
                 EXPECT_EQ(removed.periodConfigDeleteResult.period.at(0).id, "p1");
                 EXPECT_TRUE(removed.periodConfigDeleteResult.period.at(0).result);
             })},
            {"delete rest periods", [&] { return PeriodConfigComm::deleteRestPeriodInfo(removeRest, removedRest); },
             kRestPeriod, 3, underRoot("restPeriodConfigDelete", removeRest),
             reads(R"({"restPeriodConfigDeleteResult":{"restPeriod":[{"id":"r1","result":true}]}})", [&] {
                 EXPECT_EQ(removedRest.restPeriodConfigDeleteResult.restPeriod.at(0).id, "r1");
                 EXPECT_TRUE(removedRest.restPeriodConfigDeleteResult.restPeriod.at(0).result);
             })},
            {"add period", [&] { return PeriodConfigComm::addPeriodInfo(add, added); }, kPeriod, 1,
             underRoot("AddPeriod", add), reads(R"({"periodConfigResult":true,"id":"p9"})", [&] {
                 // The two add replies are shaped differently. Here periodConfigResult is itself
                 // the boolean and the id stands beside it, whereas for a rest period
                 // restPeriodConfigResult is an object that holds both id and result. Giving the
                 // two result types one layout would break one of the rows.
                 EXPECT_TRUE(added.periodConfigResult);
                 EXPECT_EQ(added.id, "p9");
             })},
            {"add rest period", [&] { return PeriodConfigComm::addRestPeriodInfo(addRest, addedRest); }, kRestPeriod, 1,
             underRoot("addRestPeriod", addRest),
             reads(R"({"restPeriodConfigResult":{"id":"r9","result":true}})",
                   [&] { EXPECT_EQ(addedRest.restPeriodConfigResult.id, "r9"); })},
        },
        kFailurePaths);
    // The record names differ in the case of their first letter, and the bodies above use the same
    // spellings as root keys. Changing either to match the other would change the key that is
    // sent.
    EXPECT_STREQ(add.name(), "AddPeriod");
    EXPECT_STREQ(addRest.name(), "addRestPeriod");
}

// Separates two outcomes that a caller has to combine. The return value of modifyPeriodInfo tells
// whether the reply could be parsed, and the envelope holds the code the service answered with;
// judgeResultSuccess takes both and gives the final verdict.
TEST_F(PeriodAndRuleRequests, ModificationsHandTheEnvelopeToTheCaller) {
    protocol::AddPeriod period;
    // Both halves of the code count. 0-0 is judged a success, while 0-1 and 1-0, each with one
    // half different from zero, are not.
    const struct {
        const char* code;
        bool judged;
    } cases[] = {{"0-0", true}, {"0-1", false}, {"1-0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        protocol::ReturnData envelope;
        replyData("{}", c.code);
        // The call returns true for the three codes alike, including 0-1 and 1-0, so a caller that
        // looks at the return value alone would take a refused modification for a successful one.
        const bool ok = PeriodConfigComm::modifyPeriodInfo(period, envelope, "p");
        EXPECT_TRUE(ok);
        EXPECT_EQ(PeriodConfigComm::judgeResultSuccess(ok, envelope), c.judged);
        // A failed call outweighs the envelope: even with 0-0 in it, passing false gives false.
        EXPECT_FALSE(PeriodConfigComm::judgeResultSuccess(false, envelope));
    }
    // An envelope preset to 4-4 shows whether a failed parse touches it. After the text "no JSON"
    // the call returns false and the code is still 4-4, so the caller's earlier value survives.
    protocol::ReturnData kept;
    kept.code = Keel::Error::ErrorCode(4, 4);
    reply("no JSON");
    EXPECT_FALSE(PeriodConfigComm::modifyPeriodInfo(period, kept, "p"));
    EXPECT_EQ(kept.code, Keel::Error::ErrorCode(4, 4));
    // A reply that is valid JSON but has no code counts as parsed, so the call returns true. The
    // envelope is still not judged a success, which means a missing code is not taken for 0-0.
    reply(R"({"msg":"no code"})");
    EXPECT_TRUE(PeriodConfigComm::modifyPeriodInfo(period, kept, "p"));
    EXPECT_FALSE(PeriodConfigComm::judgeResultSuccess(true, kept));

    // A list whose reply does not parse is a failure and keeps the caller's record.
    protocol::PeriodConfigResponeListData periods;
    // One element is put in beforehand so that clearing the list on failure would show: the size
    // has to be 1 after the empty reply, not 0.
    periods.periodConfigResponeList.resize(1);
    reply("");
    EXPECT_FALSE(PeriodConfigComm::getPeriodInfo(periods));
    EXPECT_EQ(periods.periodConfigResponeList.size(), 1u);
}

// The queries for checkpoints and holidays send their condition in the body although they use
// method number 2, the same number as the basic and overtime reads, which send an empty body. In
// the calls that return data, the result is the first argument and the condition or record to send
// is the second.
TEST_F(PeriodAndRuleRequests, RuleSettings) {
    protocol::BasicRuleResult basic;
    protocol::BasicRule rule;
    protocol::checkpoint checkpoints;
    protocol::CheckpointResultData addedCheckpoints;
    protocol::CheckPointCondition checkpointCondition;
    protocol::CheckPointQueryResult checkpointQuery;
    protocol::CheckPointDeleteCondition checkpointDelete;
    // The key of this id in the delete reply ends in a space, and the row's JSON keeps it, while
    // the field it fills has none. The add reply spells the key checkPointID and the query reply
    // CheckPointID, so the three mappings cannot be swapped for one another.
    protocol::CheckpointDeleteResultData deletedCheckpoints;
    protocol::Holiday holiday;
    protocol::HolidayResult addedHoliday;
    protocol::HolidayCondition holidayCondition;
    protocol::HolidayQueryResult holidays;
    // Three rows fill this one record. Their replies name the holiday seven, none and slash, so a
    // name left over from an earlier row cannot satisfy a later check.
    protocol::HolidayInfoReslultData oneHoliday;
    protocol::HolidayDeleteCondition holidayDelete;
    protocol::HolidayDeleteResultData deletedHolidays;
    protocol::OvertimeConfigResult overtime;
    protocol::OvertimeConfig overtimeConfig;
    runTable(
        {
            {"basic", [&] { return BasicConfigComm::getInfo(basic); }, kSetting + "basic", 2, "",
             reads(R"({"weekBegin":3,"endDateTime":"2024-12-31"})", [&] {
                 EXPECT_EQ(basic.weekBegin, 3);
                 EXPECT_EQ(basic.endDateTime, "2024-12-31");
             })},
            {"set basic", [&] { return BasicConfigComm::setInfo(rule); }, kSetting + "basic", 1,
             underRoot("basicRule", rule), command()},
            {"add checkpoints", [&] { return CheckpointConfigComm::addInfo(addedCheckpoints, checkpoints); },
             kSetting + "checkpoint", 1, underRoot("checkpoint", checkpoints),
             reads(R"({"checkpointResult":[{"checkPointID":"c1","result":1}]})",
                   [&] { EXPECT_EQ(addedCheckpoints.checkpointResult.at(0).checkPointID, "c1"); })},
            {"checkpoints", [&] { return CheckpointConfigComm::getInfo(checkpointQuery, checkpointCondition); },
             kSetting + "checkpoint", 2, underRoot("checkPointCondition", checkpointCondition),
             reads(R"({"total":4,"checkpointQueryList":[{"CheckPointID":"c2"}]})", [&] {
                 // total comes from the reply and is not counted from the list: it is 4 here
                 // although the list has a single entry.
                 EXPECT_EQ(checkpointQuery.total, 4);
                 EXPECT_EQ(checkpointQuery.checkpointQueryList.at(0).CheckPointID, "c2");
             })},
            {"remove checkpoints", [&] { return CheckpointConfigComm::removeInfo(deletedCheckpoints, checkpointDelete); },
             kSetting + "checkpoint", 3, underRoot("checkPointDeleteCondition", checkpointDelete),
             reads(R"({"checkpointDeleteResult":[{"checkPointID ":"c3","result":2}]})",
                   [&] { EXPECT_EQ(deletedCheckpoints.checkpointDeleteResult.at(0).checkPointID, "c3"); })},
            {"add holiday", [&] { return HolidayConfigComm::addInfo(addedHoliday, holiday); }, kSetting + "holidays", 1,
             underRoot("holiday", holiday),
             reads(R"({"holidayID":"h1","holidayName":"New year"})", [&] { EXPECT_EQ(addedHoliday.holidayID, "h1"); })},
            {"holidays", [&] { return HolidayConfigComm::getInfo(holidays, holidayCondition); }, kSetting + "holidays",
             2, underRoot("holidayCondition", holidayCondition),
             reads(R"({"total":2,"holidayQueryList":[{"holidayID":"h2"}]})",
                   [&] { EXPECT_EQ(holidays.holidayQueryList.at(0).holidayID, "h2"); })},
            {"holiday by id: no separator", [&] { return HolidayConfigComm::getInfo(oneHoliday, "7"); },
             kSetting + "holidays7", 2, "",
             reads(R"({"holidayInfoReslult":{"holidayName":"seven","days":3}})", [&] {
                 // The id is joined straight onto holidays, so 7 gives holidays7 and an empty id
                 // gives the same path as the list query. The reply root holidayInfoReslult then
                 // has to match the field name letter for letter.
                 EXPECT_EQ(oneHoliday.holidayInfoReslult.holidayName, "seven");
                 EXPECT_EQ(oneHoliday.holidayInfoReslult.days, 3);
             })},
            {"holiday by empty id", [&] { return HolidayConfigComm::getInfo(oneHoliday, ""); }, kSetting + "holidays", 2,
             "", reads(R"({"holidayInfoReslult":{"holidayName":"none"}})",
                       [&] { EXPECT_EQ(oneHoliday.holidayInfoReslult.holidayName, "none"); })},
            {"holiday id encoded", [&] { return HolidayConfigComm::getInfo(oneHoliday, "/x"); },
             kSetting + "holidays%2Fx", 2, "", reads(R"({"holidayInfoReslult":{"holidayName":"slash"}})", [&] {
                 // The slash in the id is percent-encoded, so /x becomes %2Fx and adds no further
                 // path segment.
                 EXPECT_EQ(oneHoliday.holidayInfoReslult.holidayName, "slash");
             })},
            {"remove holidays", [&] { return HolidayConfigComm::removeInfo(deletedHolidays, holidayDelete); },
             kSetting + "holidays", 3, underRoot("holidayDeleteCondition", holidayDelete),
             reads(R"({"holidayDeleteResult":[{"holidayID":"h4"}]})",
                   [&] { EXPECT_EQ(deletedHolidays.holidayDeleteResult.at(0).holidayID, "h4"); })},
            {"overtime", [&] { return OvertimeConfigComm::getInfo(overtime); }, kSetting + "overtime", 2, "",
             reads(R"({"level1Multiplier":1.5,"weekendWorkAs":2})", [&] {
                 // Comparing for equality works because 1.5 has an exact binary floating-point
                 // form; a value such as 1.1 could differ after conversion between float and
                 // double.
                 EXPECT_EQ(overtime.level1Multiplier, 1.5);
                 EXPECT_EQ(overtime.weekendWorkAs, 2);
             })},
            {"set overtime", [&] { return OvertimeConfigComm::setInfo(overtimeConfig); }, kSetting + "overtime", 1,
             underRoot("overtimeConfig", overtimeConfig), command()},
        },
        kFailurePaths);
}

// Besides reads and writes with a record, the table holds a call without arguments:
// TestComm::setInfo is expected to send a default-constructed BasicRule under basicRule, so its
// row needs no local record.
TEST_F(PeriodAndRuleRequests, ReportLeavePrecisionGuideAndExport) {
    protocol::ReportConfigResultData report;
    protocol::ReportConfig reportConfig;
    // Both add calls reduce their reply to a bare id in this string. addMainInfo takes m1 even
    // though the reply's result is false, and addSubInfo takes subTypeID s1, not the mainTypeID x
    // that stands next to it.
    std::string id;
    protocol::VacateMainType mainType;
    protocol::VacateMainInfoData mainTypes;
    protocol::VacateMainTypeIDInfo mainIds;
    protocol::VacateSubTypeInfo subType;
    protocol::VacateMainContainsVacateSubInfoData subTypes;
    protocol::VacateSubCondition subCondition;
    // A first entry is in place because removeSub appends to the caller's vector and does not
    // clear it.
    std::vector<std::string> removed = {"before"};
    protocol::PrecisionResultData precision;
    // PrecisionList is the root key and also the name of the list inside it, so setting an empty
    // list sends the name twice, one inside the other. The reply to the read has the array
    // directly under a single PrecisionList.
    protocol::PrecisionList precisionList;
    protocol::Guide guide;
    // The expected body of this row is written out as text with guide 2 under Guide, which pins
    // the spelling and nesting independently of underRoot. The reply to the read has guide at the
    // top level, with 5 to keep the two values apart.
    guide.guide = 2;
    protocol::GuideReturnData guideResult;
    protocol::CustomExportConfigData exportResult;
    protocol::CustomExportConfig exportConfig;
    const std::string vacates = kSetting + "vacates/";
    runTable(
        {
            {"report", [&] { return ReportConfigComm::getInfo(report); }, kSetting + "report", 2, "",
             reads(R"({"reportConfigResult":{"CompanyName":"Works","weekColor":"red"}})", [&] {
                 EXPECT_EQ(report.reportConfigResult.CompanyName, "Works");
                 EXPECT_EQ(report.reportConfigResult.weekColor, "red");
             })},
            {"set report", [&] { return ReportConfigComm::setInfo(reportConfig); }, kSetting + "report", 1,
             underRoot("reportConfig", reportConfig), command()},
            {"add main type", [&] { return VacateConfigComm::addMainInfo(id, mainType); }, vacates + "maintype", 1,
             underRoot("vacateMainType", mainType),
             reads(R"({"vacateMainTypeResult":{"mainTypeID":"m1","result":false}})",
                   [&] { EXPECT_EQ(id, "m1"); })},
            {"main types", [&] { return VacateConfigComm::getMainInfos(mainTypes); }, vacates + "maintype", 2, "",
             reads(R"({"vacateMainInfo":{"vacateMainList":[{"mainTypeID":"m2","name":"Sick"}]}})", [&] {
                 EXPECT_EQ(mainTypes.vacateMainInfo.vacateMainList.at(0).mainTypeID, "m2");
                 EXPECT_EQ(mainTypes.vacateMainInfo.vacateMainList.at(0).name, "Sick");
             })},
            {"remove main types", [&] { return VacateConfigComm::removeMain(mainIds); }, vacates + "maintype", 3,
             underRoot("vacateMainTypeIDInfo", mainIds), command()},
            {"add sub type", [&] { return VacateConfigComm::addSubInfo(id, subType); }, vacates + "subtype", 1,
             underRoot("vacateSubTypeInfo", subType),
             reads(R"({"vacateSubTypeResult":{"mainTypeID":"x","subTypeID":"s1"}})",
                   [&] { EXPECT_EQ(id, "s1"); })},
            {"sub types", [&] { return VacateConfigComm::getSubInfo(subTypes, subCondition); }, vacates + "subtype", 2,
             underRoot("vacateSubCondition", subCondition),
             reads(R"({"vacateMainContainsVacateSubInfo":{"vacateSubList":[{"subTypeID":"s4","name":"Flu"}]}})", [&] {
                 EXPECT_EQ(subTypes.vacateMainContainsVacateSubInfo.vacateSubList.at(0).subTypeID, "s4");
             })},
            {"remove sub types", [&] { return VacateConfigComm::removeSub({"s1", "s2", "s3"}, removed); },
             vacates + "subtype", 3, R"({"vacateSubDeleteCondition":{"subTypeIDList":["s1","s2","s3"]}})",
             reads(R"({"subTypeResultList":[{"subTypeID":"s1","result":3},{"subTypeID":"s2","result":1},
                       {"subTypeID":"s3","result":3}]})",
                   [&] {
                       // Of the three entries in the reply, s1 and s3 have result 3 and s2 has
                       // result 1. The ids with 3 are appended in reply order behind the existing
                       // entry, and s2 is left out.
                       EXPECT_EQ(removed, (std::vector<std::string>{"before", "s1", "s3"}));
                       // Puts the starting content back. As the call appends, another successful
                       // run on the same vector would otherwise give before, s1, s3, s1, s3.
                       removed = {"before"};
                   })},
            {"precision", [&] { return PrecisionConfigComm::getInfo(precision); }, kSetting + "precision", 2, "",
             reads(R"({"PrecisionList":[{"AttendanceType":2,"RoundongControl":1}]})", [&] {
                 EXPECT_EQ(precision.PrecisionList.at(0).AttendanceType, 2);
                 EXPECT_EQ(precision.PrecisionList.at(0).RoundongControl, 1);
             })},
            {"set precision", [&] { return PrecisionConfigComm::setInfo(precisionList); }, kSetting + "precision", 1,
             R"({"PrecisionList":{"PrecisionList":[]}})", command()},
            {"test rule", [] { return TestComm::setInfo(); }, "/vireo/v1/attendance/statistics/test", 1,
             underRoot("basicRule", protocol::BasicRule()), command()},
            {"update guide", [&] { return QuickConfigGuideCom::updateGuide(guide); }, "/vireo/v1/attendance/guide", 1,
             R"({"Guide":{"guide":2}})", command()},
            {"guide", [&] { return QuickConfigGuideCom::getGuide(guideResult); }, "/vireo/v1/attendance/guide", 2, "",
             reads(R"({"guide":5})", [&] { EXPECT_EQ(guideResult.guide, 5); })},
            {"export settings", [&] { return CustomExportConfigComm::getCustomExportConfig(exportResult); },
             "/vireo/v1/attendance/orirecord/customconfig", 2, "",
             reads(R"({"CustomExportConfig":{"seperator":3,"tabField9":4}})", [&] {
                 // The two settings get different numbers, so mixing up their mappings would show.
                 // The field is spelled seperator like the key in the reply, and both directions
                 // use the root CustomExportConfig.
                 EXPECT_EQ(exportResult.CustomExportConfig.seperator, 3);
                 EXPECT_EQ(exportResult.CustomExportConfig.tabField9, 4);
             })},
            {"set export settings", [&] { return CustomExportConfigComm::setCustomExportConfig(exportConfig); },
             "/vireo/v1/attendance/orirecord/customconfig", 1, underRoot("CustomExportConfig", exportConfig),
             command()},
        },
        kFailurePaths);
}

// Pins when the caller's id is replaced: a reply that does not parse leaves it alone, and one that
// parses overwrites it even if it contains no id.
TEST_F(PeriodAndRuleRequests, LeaveTypeIdsOnlyFromAParsedReply) {
    std::string id = "before";
    protocol::VacateMainType mainType;
    reply("no JSON");
    EXPECT_FALSE(VacateConfigComm::addMainInfo(id, mainType));
    EXPECT_EQ(id, "before");
    // With empty data the call still returns true and the id changes from "before" to an empty
    // string. A caller therefore has to test the id as well as the return value before using it.
    replyData("{}");
    EXPECT_TRUE(VacateConfigComm::addMainInfo(id, mainType));
    EXPECT_EQ(id, "");
    std::vector<std::string> removed;
    replyData(R"({"subTypeResultList":[]})");
    // An empty list of ids does not short-circuit the call. A request still goes out, and its body
    // carries subTypeIDList as an empty array instead of dropping the key.
    EXPECT_TRUE(VacateConfigComm::removeSub({}, removed));
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"vacateSubDeleteCondition":{"subTypeIDList":[]}})"));
}
