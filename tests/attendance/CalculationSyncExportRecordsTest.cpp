// Calculation records, the device event body, the custom export configuration, file import and guide.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/Calculation.h"
#include "JSONStruct/Attendance/CustomExport.h"
#include "JSONStruct/Attendance/SyncEvent.h"
#include "RecordCases.h"

using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// A calculation row with default values, used alone and as an element of a page. The tests change
// single values by replacing exact fragments such as "restDuartion":0, so the text must stay free
// of blanks around the colons. The spellings attendenceDate, restDuartion and vocationDuartion
// belong to the wire format.
const char* kCalcRow =
    R"({"personnelID":"","personnelCode":"","personnelName":"","orgName":"","attendenceDate":"","shiftName":"",)"
    R"("periodID":"","periodName":"","startWorkStatus":"","endWorkStatus":"","lateDuration":0,"earlyDuration":0,)"
    R"("attendanceDuration":0,"absenceDuration":0,"workDuration":0,"restDuartion":0,"vocationName":"",)"
    R"("vocationSubID":"","vocationDuartion":0,"level1Duartion":0,"level2Duartion":0,"level3Duartion":0,)"
    R"("detail":"","breakDetail":""})";
}  // namespace

// Covers the row, the wrappers of the replies and the two query records. A reply value counts only
// inside its wrapper object; the same key beside the wrapper is ignored.
TEST(CalculationRecords, KeysAndWrappers) {
    // From restDuration 4 and restDuartion 5 only the 5 is read, and attendanceDate is not taken
    // for attendenceDate. PersonnelID matches since only its case differs. An empty object in the
    // page list gives a full default row. For the status, mode 1 inside the wrapper is used and
    // mode 5 outside has no effect; the outer record notes just the wrapper key.
    attest::expectCases({
        rw<protocol::StatisticsCalc>("Duartion and attendence spellings only; any case",
                                     R"({"restDuration":4,"restDuartion":5,"attendanceDate":"x","PersonnelID":"p","breakDetail":"b"})",
                                     with(kCalcRow, {{R"("personnelID":"")", R"("personnelID":"p")"},
                                                     {R"("restDuartion":0)", R"("restDuartion":5)"},
                                                     {R"("breakDetail":"")", R"("breakDetail":"b")"}}),
                                     {"restDuartion", "personnelID", "breakDetail"}),
        rw<protocol::StatisticsCalcDataData>("page", R"({"statisticsCalcData":{"total":1,"statisticsCalcList":[{}]}})",
                                             std::string(R"({"statisticsCalcData":{"total":1,"pageSize":0,"pageNo":0,"statisticsCalcList":[)") +
                                                 kCalcRow + "]}}",
                                             {"statisticsCalcData"}),
        rw<protocol::ManualResultData>("state under its wrapper", R"({"manualResult":{"state":"done"}})",
                                       R"({"manualResult":{"state":"done"}})", {"manualResult"}),
        rw<protocol::ManualResultData>("state without the wrapper is not read", R"({"state":"done"})",
                                       R"({"manualResult":{"state":""}})"),
        rw<protocol::CalculateStatusData>("mode and status under their wrapper", R"({"calculateStatus":{"mode":1,"status":2},"mode":5})",
                                          R"({"calculateStatus":{"mode":1,"status":2}})", {"calculateStatus"}),
    });
    // Requests are written in full: lists that were never filled appear as [] and texts as "",
    // beside the one member set here.
    protocol::StatisticsCalcCondition query;
    query.pageChangeOnly = true;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(query),
        R"({"statisticsCalcCondition":{"departmentIDList":[],"personnelName":"","personnelNo":"","startTime":"","endTime":"","states":[],"pageSize":0,"pageNo":0,"pageChangeOnly":true,"sortRoles":"","descending":false}})"));
    protocol::ManualCalcCondition manual;
    // One device makes it visible that deviceIDList is written between personnelName and
    // personnelNo and that its entries are texts.
    manual.deviceIDList = {"d"};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(manual),
        R"({"manualCalcCondition":{"departmentIDList":[],"personnelName":"","deviceIDList":["d"],"personnelNo":"","startTime":"","endTime":""}})"));
}

// The body nests the request, the content, the access control part and the ID card. Each record
// filters only its own keys, so a filter set on the request does not reach the levels below it.
TEST(SyncEventRecords, FourLevelBodyAndPerRecordFilters) {
    // The expected texts are built from the inside out: the ID card goes into the access part, and
    // that part together with the host part goes into the content. A changed key therefore needs
    // editing in one place only.
    const std::string idCard =
        R"({"guid":"","name":"","birth":"","address":"","idNum":"","issuingAuthority":"","startDate":"","endDate":"","sex":0,"nation":0,"termOfValidity":0})";
    const std::string access =
        R"({"cardNo":"","jobNumber":"","peopleGuid":"","peopleName":"","orgnizationGuid":"","orgnizationName":"","cardReaderGuid":"","cardReaderName":"","doorGuid":"","doorName":"","direction":0,"attendanceStatus":0,"statusValue":0,"eventType":0,"temperatureValue":"","temperatureOver":0,"temperatureUnit":0,"customName":"","syncEventIdCardInfo":)" +
        idCard + "}";
    const std::string host =
        R"({"cidCode":0,"cidEventType":0,"zoneNo":0,"zoneName":"","subsystemNo":0,"subsystemName":"","userName":"","userType":0})";
    // occurTime is a text here while receiveTime is a number, a difference that the content case
    // further down relies on.
    const std::string content =
        R"({"guid":"","alarmState":0,"eventType":0,"occurTime":"","receiveTime":0,"detail":"","objectGuid":"","objectType":0,"objectName":"","deviceGuid":"","deviceCategory":0,"deviceName":"","hddName":"","imageGuidList":[],"custom":"","custom2":"","syncEventHostRelatedInfo":)" +
        host + R"(,"syncAccessControlRelatedInfo":)" + access + "}";
    // An untouched request must write every nested record, including the host and access parts
    // that an event may not use.
    protocol::DeviceSyncEventReq event;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(event),
                           R"({"deviceSyncEventReq":{"syncEventContentInfo":)" + content +
                               R"(,"syncEventConfigInfo":{"priority":0,"cameraGuidList":[]}}})"));
    // No mode is set, so the listed key is the one left out: the configuration part vanishes and
    // the content remains.
    event.items = {"syncEventConfigInfo"};
    // A second filter two levels further down removes cardNo alone, which shows that both filters
    // work in the same write.
    event.syncEventContentInfo.syncAccessControlRelatedInfo.items = {"cardNo"};
    // The fragment is removed together with its comma, so the expected text stays valid JSON.
    // writeJson gives the bare record, without the deviceSyncEventReq wrapper that
    // StructToJSONString adds.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(event),
                           R"({"syncEventContentInfo":)" + with(content, {{R"("cardNo":"",)", ""}}) + "}"));

    // With the types swapped, receiveTime "5" reads 0 and occurTime 5 reads as an empty text, so
    // both look like defaults in the output but are recorded. In the image list the number 1
    // leaves an empty entry. organizationGuid is not read because the key is spelt
    // orgnizationGuid.
    attest::expectCases({
        rw<protocol::SyncEventContentInfo>("kinds: occurTime text, receiveTime a number",
                                           R"({"receiveTime":"5","occurTime":5,"imageGuidList":["a",1]})",
                                           with(content, {{R"("imageGuidList":[])", R"("imageGuidList":["a",""])"}}),
                                           {"receiveTime", "occurTime", "imageGuidList"}),
        rw<protocol::SyncAccessControlRelatedInfo>("orgnization spelling only", R"({"organizationGuid":"g"})", access),
    });
}

// All members of the export configuration are numbers, even fileName. The import and guide records
// are checked along with it.
TEST(CustomExportRecords, NumbersFileImportAndGuide) {
    // Builds the default configuration text: three leading keys followed by nine pairs of tabField
    // and defaultValue, 21 keys in all, each with the value 0.
    std::string config = "{";
    for (const char* k : {"fileName", "fileFormat", "seperator"}) config += std::string("\"") + k + "\":0,";
    for (int n = 1; n <= 9; ++n) {
        // Each round adds one pair. The comma follows the first eight pairs and the closing brace
        // the ninth, so changing the loop limit means changing the 9 in this condition as well.
        config += "\"tabField" + std::to_string(n) + "\":0,\"defaultValue" + std::to_string(n) + "\":0" + (n < 9 ? "," : "}");
    }
    // The text "report" gives fileName 0, and separator 3 is ignored because the key is seperator.
    // The reply wrapper is found as customExportConfig but recorded and written as
    // CustomExportConfig. FileImportReturnData writes importedEvent as 0 when the input lacks it.
    attest::expectCases({
        rw<protocol::CustomExportConfig>("file name is a number; separator spelt seperator",
                                         R"({"fileName":"report","separator":3,"tabField9":2})",
                                         with(config, {{R"("tabField9":0)", R"("tabField9":2)"}}), {"fileName", "tabField9"}),
        rw<protocol::CustomExportConfigData>("reply under the capitalised key", R"({"customExportConfig":{"seperator":1}})",
                                             R"({"CustomExportConfig":)" + with(config, {{R"("seperator":0)", R"("seperator":1)"}}) + "}",
                                             {"CustomExportConfig"}),
        rw<protocol::FileImportReturnData>("counts", R"({"result":1,"totalEvent":5,"attendanceEvent":4})",
                                           R"({"result":1,"totalEvent":5,"attendanceEvent":4,"importedEvent":0})",
                                           {"result", "totalEvent", "attendanceEvent"}),
        rw<protocol::ImportAttendanceFiles>("GUID text only", R"({"uploadFileGuid":7})",
                                            R"({"uploadFileGuid":"","password":""})", {"uploadFileGuid"}),
        rw<protocol::GuideReturnData>("guide state", "", R"({"guide":0})"),
    });
    // The request uses the same capitalised wrapper as the reply, so the text built above serves
    // for both directions.
    protocol::CustomExportConfig set;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(set), R"({"CustomExportConfig":)" + config + "}"));
    // The request Guide is wrapped under its capitalised name, while GuideReturnData in the cases
    // above writes the bare guide key.
    protocol::Guide guide;
    guide.guide = 2;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(guide), R"({"Guide":{"guide":2}})"));
}
