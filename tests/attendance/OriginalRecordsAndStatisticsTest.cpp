// Original records with their synchronisation, the day status flags and the statistics report.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/OriginalRecords.h"
#include "JSONStruct/Attendance/Statistics.h"
#include "RecordCases.h"

using attest::kStatusFalse;
using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// A complete object with its braces, since it is nested whole under "filterCondition". Its job
// number key is "jobnumber", while the query around it writes "jobNumber". JsonEquals counts key
// order, so a key added to the filter record must be added here at the position where the writer
// puts it.
const char* kFilter =
    R"({"beginDate":"","endDate":"","pageSize":0,"pageNo":0,"pageChangeOnly":false,"year":0,"sortRole":"",)"
    R"("descending":false,"datasource":0,"personname":"","jobnumber":""})";
// "temperatureValue" is text while "temperatureOver" and "temperatureunit" are numbers. The page
// case depends on that: 36.5 sent as a number leaves "temperatureValue" empty, but 1 is kept in
// "temperatureOver".
const char* kOriRecord =
    R"({"oriRecordGuid":"","personGuid":"","jobNumber":"","name":"","department":"","time":"","authentication":"",)"
    R"("cardNumber":"","checkPointGuid":"","checkPointName":"","authenticationType":"","temperatureValue":"",)"
    R"("temperatureOver":0,"temperatureunit":0,"customName":""})";
// The spellings "AttendenceDate", "StartWorkStaus" and "EndWorkStaus" are the keys really written,
// so correcting them here makes the cases fail. "vacationDuration" is a number and
// "vacationDuration1" is text.
const char* kStatRow =
    R"({"humanID":"","AttendenceDate":"","StartWorkStaus":0,"EndWorkStaus":0,"CheckInTime":"","CheckOutTime":"",)"
    R"("LateDuration":0,"EarlyDuration":0,"AttendanceDuration":0,"AbsenceDuration":0,"IsHoliday":0,"IsWeekend":0,)"
    R"("Level1Duration":0,"Level2Duration":0,"Level3Duration":0,"RestDuration":0,"shiftID":"","periodID":"",)"
    R"("vacationID":"","vacationDuration":0,"vacationDuration1":""})";
}  // namespace

// Each row gives a label, the input, the exact output and the keys recorded on the outermost
// record only, so keys of nested records don't appear in the last set. A key is recorded in its
// declared spelling and even when its value has the wrong kind: "limit":50 is recorded, yet
// "limit" is written as "" because the field is text. Likewise "JOBNUMBER" is recorded as
// "jobNumber". In the filter, 1 turns "pageChangeOnly" true, but the text "true" leaves
// "descending" false.
TEST(OriginalRecords, PagesQueriesAndSynchronisation) {
    attest::expectCases({
        rw<protocol::OriRecordResultData>(
            "page: isAll an int, rows two levels down",
            R"({"total":3,"pageSize":20,"pageNo":1,"isAll":true,"oriRecordResult":{"oriRecordListResult":[{"time":"t","temperatureOver":1,"temperatureValue":36.5}]}})",
            R"({"total":3,"pageSize":20,"pageNo":1,"isAll":1,"oriRecordResult":{"oriRecordListResult":[)" +
                with(kOriRecord, {{R"("time":"")", R"("time":"t")"}, {R"("temperatureOver":0)", R"("temperatureOver":1)"}}) +
                "]}}",
            {"total", "pageSize", "pageNo", "isAll", "oriRecordResult"}),
        rw<protocol::OriRecordResultData>("isAll from text reads 0", R"({"isAll":"1"})",
                                          R"({"total":0,"pageSize":0,"pageNo":0,"isAll":0,"oriRecordResult":{"oriRecordListResult":[]}})",
                                          {"isAll"}),
        rw<protocol::OriRecord>("limit is text; jobNumber here, jobnumber in the filter",
                                R"({"limit":50,"JOBNUMBER":"j","filterCondition":{"jobNumber":"f","descending":"true","pageChangeOnly":1}})",
                                std::string(R"({"departGuid":"","personGuid":"","vsPersonGuid":[],"department":"","name":"","jobNumber":"j","startTime":"","endTime":"","limit":"","filterCondition":)") +
                                    with(kFilter, {{R"("pageChangeOnly":false)", R"("pageChangeOnly":true)"},
                                                   {R"("jobnumber":"")", R"("jobnumber":"f")"}}) +
                                    "}",
                                {"limit", "jobNumber", "filterCondition"}),
        rw<protocol::SynchronousResultData>("strMsgGuid only; RecordCount in any case",
                                            R"({"synchronousResult":{"msgGuid":"m","recordcount":4}})",
                                            R"({"synchronousResult":{"strMsgGuid":"","startTime":"","endTime":"","state":0,"RecordCount":4}})",
                                            {"synchronousResult"}),
        rw<protocol::Synchronous>("devices in order, a non-object gives an empty GUID",
                                  R"({"deviceList":[{"guid":"a"},{"guid":"b"},3]})",
                                  R"({"msgGuid":"","type":0,"startTime":"","endTime":"","deviceList":[{"guid":"a"},{"guid":"b"},{"guid":""}]})",
                                  {"deviceList"}),
        rw<protocol::OriRecordCountResultData>("count", R"({"Total":9})", R"({"total":9})", {"total"}),
        rw<protocol::OriRecordStatusModify>("status change", R"({"authentication":1})",
                                            R"({"oriRecordGuid":"","authentication":""})", {"authentication"}),
        rw<protocol::Personnel>("person reference", R"({"id":"i","name":"n","jobNumber":"j"})",
                                R"({"id":"i","name":"n","jobnumber":"j"})", {"id", "name", "jobnumber"}),
    });
    // StructToJSONString puts the record under an envelope key, here "oriRecord", which the
    // writeJson output in the cases above doesn't have.
    protocol::OriRecord query;
    // Set as text, so it is written in quotes as "50".
    query.limit = "50";
    // The first piece is made a std::string because two character pointers can't be joined with +.
    // kFilter closes its own brace, so the final "}}" closes the query and then the envelope.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(query),
                           std::string(R"({"oriRecord":{"departGuid":"","personGuid":"","vsPersonGuid":[],"department":"","name":"","jobNumber":"","startTime":"","endTime":"","limit":"50","filterCondition":)") +
                               kFilter + "}}"));
}

// A flag becomes true for true or 1 and for nothing else tried here: "Absent":"true" and
// "WeekEnd":2 both stay false although their keys are recorded. Int fields convert more freely, so
// "IsHoliday":true becomes 1 and "times":2.5 is cut to 2. The input keys "AttendanceDate",
// "StartWorkStatus" and "statisticsReportList" match no declared key, so their values are dropped
// and they are missing from the recorded sets.
TEST(StatisticsRecords, StatusFlagsRowsAndReport) {
    attest::expectCases({
        rw<protocol::AttendanceStatus>("flags true only for 1; case-insensitive; all sixteen written in order",
                                       R"({"Late":true,"OT1":1,"Absent":"true","holiday":true,"WeekEnd":2})",
                                       with(kStatusFalse, {{R"("Late":false)", R"("Late":true)"},
                                                           {R"("OT1":false)", R"("OT1":true)"},
                                                           {R"("Holiday":false)", R"("Holiday":true)"}}),
                                       {"Late", "OT1", "Absent", "Holiday", "WeekEnd"}),
        rw<protocol::StatisticsRepor>(
            "misspelt keys only; IsHoliday an int; the second leave length is text",
            R"({"AttendanceDate":"d","StartWorkStatus":1,"EndWorkStaus":2,"IsHoliday":true,"vacationDuration1":5})",
            with(kStatRow, {{R"("EndWorkStaus":0)", R"("EndWorkStaus":2)"}, {R"("IsHoliday":0)", R"("IsHoliday":1)"}}),
            {"EndWorkStaus", "IsHoliday", "vacationDuration1"}),
        rw<protocol::StatisticsReportResultData>("rows under the Lis key only",
                                                 R"({"statisticsReportResult":{"statisticsReportList":[{}]}})",
                                                 R"({"statisticsReportResult":{"statisticsReportLis":[]}})",
                                                 {"statisticsReportResult"}),
        rw<protocol::StatisticsReportResult>("rows", R"({"statisticsReportLis":[{"humanID":"h"}]})",
                                             R"({"statisticsReportLis":[)" +
                                                 with(kStatRow, {{R"("humanID":"")", R"("humanID":"h")"}}) + "]}",
                                             {"statisticsReportLis"}),
        rw<protocol::VacateNameT>("leave count", R"({"name":"Sick","times":2.5})", R"({"name":"Sick","times":2})",
                                  {"name", "times"}),
    });
    // The request direction: the query is filled in code and only written, so no recorded keys are
    // involved.
    protocol::Statistics query;
    // The list starts empty, so an element has to exist before its id can be set. The new one is
    // default-made, which is why its name and job number are written as empty texts.
    query.personnelList.resize(1);
    query.personnelList[0].id = "p";
    // Fields left unset are still written, as empty texts, and the person keeps the lower-case
    // "jobnumber" key inside the "statistics" envelope.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(query),
        R"({"statistics":{"reportType":"","reportName":"","departGuid":"","department":"","personnelList":[{"id":"p","name":"","jobnumber":""}],"startTime":"","endTime":""}})"));
}
