// Statistics requests: the alarm-centre queries, the single device requests whose answers stay text,
// and the batch requests whose answers are read into result lists.
#include <cjson/cJSON.h>

#include "Application/DataStatistics/DataStatisticsComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace svcbridge;
using sbtest::envelope;
using sbtest::RequestCase;

namespace {

// Ends in a slash so that the device id can follow directly. With an empty id the path holds two
// slashes in a row, which a test below expects.
const std::string kDevices = "/vireo/v1/deviceManagement/devices/";

// A batch reply whose results carry these device answers.
std::string batchReply(const std::vector<std::string>& answers, bool finished = true, const std::string& guid = "g1") {
    // Building the list with cJSON escapes the quotes inside each answer, which is itself JSON
    // carried as a text. An empty answer is a valid entry here and stays an empty text.
    cJSON* list = cJSON_CreateArray();
    for (const std::string& a : answers) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "outBuffer", a.c_str());
        // The list owns the item from here on, so the item must not be deleted separately.
        cJSON_AddItemToArray(list, item);
    }
    // The GUID is pasted in without escaping and so must hold no quote or backslash; the finished
    // flag goes in as a bare JSON boolean.
    return envelope(std::string(R"({"batchPassThroughRsp":{"guid":")") + guid + R"(","isFinish":)" +
                    (finished ? "true" : "false") + R"(,"batchReturnDataList":)" + sbtest::printAndDelete(list) + "}}");
}

}  // namespace

class StatisticsRequests : public sbtest::RequestTableTest {};

// The lambdas capture the records by reference: a request fills its record and the check of the
// same row reads it, so the records are declared ahead of the table and outlive it. Default
// conditions give the expected bodies, in which the empty nested records and lists still appear.
// The device id "d 1" has to reach the path as "d%201", while a plain "d1" stays as it is.
TEST_F(StatisticsRequests, AlarmCentreQueriesAndDeviceRequests) {
    protocol::PeopleCountingDataData people;
    protocol::DSAlarmLogResultDataData logs;
    protocol::DsHeatMapResultDataData heat;
    protocol::TundraPassThroughRspData tundra;
    protocol::KorvaPassThroughRspData korva;
    protocol::KorvaPassThroughReq korvaIn;
    korvaIn.requestUrl = "GET /KORVA/x";
    // Differs from the default limit of 15000, so finding 60000 both in the body and as the
    // transport's time limit shows that the value was taken from this record.
    korvaIn.recvTimeOut = 60000;
    // The call has to name its namespace: inside its own initialiser the new variable already
    // hides a function of the same name.
    const std::string korvaBody = sbtest::korvaBody("GET /KORVA/x", "", 60000);
    protocol::TundraPassThroughReq tundraIn;
    // The one field set, so in the expected body it is the only value that is not a default.
    tundraIn.command = 7;

    runTable({
        {"people counting", [&] { return CDataStatisticsComm::peopleCountingRequest(people, {}); },
         "/vireo/v1/alarmCenter/peopleCountingDatas", 2,
         R"({"peopleCountingQueryData":{"queryGuid":"","isCancel":0,"groupListPeoCount":[],
             "PeoCountSearchType":{"timeType":0,"channelTimeSlotType":0,"enterLeaveType":0},
             "PeoCountTimes":{"time1":"","time2":""}}})",
         sbtest::reads(R"({"peopleCountingData":{"queryId":"q","peopleCountingList":[{"groupId":"a"},{}]}})",
                       [&] { EXPECT_EQ(people.peopleCountingData.peopleCountingList.size(), 2u); })},
        {"vehicle alarm logs", [&] { return CDataStatisticsComm::DSAlarmLogRequest(logs, {}); },
         "/vireo/v1/alarmCenter/vehicleDatas", 2,
         R"({"DSAlarmLogQueryData":{"queryGuid":"","isCancel":0,"searchType":0,"province":0,"plateNumber":"",
             "channelList":[],"time":{"startTime":"","endTime":""}}})",
         sbtest::reads(R"({"DSAlarmLogResultData":{"queryState":2,"DSAlarmLogList":[{"vehicleType":3}]}})", [&] {
             // An ASSERT leaves only this lambda, which is enough to keep the next line from
             // indexing an empty list.
             ASSERT_EQ(logs.DSAlarmLogResultData.DSAlarmLogList.size(), 1u);
             EXPECT_EQ(logs.DSAlarmLogResultData.DSAlarmLogList[0].vehicleType, 3);
         })},
        {"heat map", [&] { return CDataStatisticsComm::HeatMapRequest(heat, {}); },
         "/vireo/v1/alarmCenter/heatMapDatas", 2,
         R"({"heatMapQueryData":{"queryGuid":"","isCancel":0,"time":"","channelList":[],"reportType":0,
             "statisticsType":0}})",
         sbtest::reads(R"({"DsHeatMapResultData":{"DsHeatMapList":[{"heatMapDataList":[{"heatMapValue":7}]}]}})",
                       [&] {
                           // at() throws if either list is empty, so a missing entry ends as a
                           // reported failure and not as a read out of bounds.
                           EXPECT_EQ(heat.DsHeatMapResultData.DsHeatMapList.at(0).heatMapDataList.at(0).heatMapValue,
                                     7.0);
                       })},
        {"device SDK", [&] { return CDataStatisticsComm::tundraSDKrequest("d 1", tundra, tundraIn); },
         kDevices + "d%201/tundraPassThrough", 2,
         R"({"tundraPassThroughReq":{"func":"","command":7,"resourceNo":0,"count":0,"outBufferLen":0,)"
         R"("condBuffer":"","condBufferEncoding":"","inBuffer":"","inBufferEncoding":""}})",
         sbtest::reads(R"({"tundraPassThroughRsp":{"outBuffer":"<xml/>"}})",
                       [&] { EXPECT_EQ(tundra.tundraPassThroughRsp.outBuffer, "<xml/>"); })},
        {"device HTTP", [&] { return CDataStatisticsComm::korvaRequest("d1", korva, korvaIn); },
         kDevices + "d1/korvaPassThrough", 2, korvaBody,
         sbtest::reads(R"({"korvaPassThroughRsp":{"outBuffer":"{\"a\":1}"}})",
                       [&] { EXPECT_EQ(korva.korvaPassThroughRsp.outBuffer, "{\"a\":1}"); })
             .timeout(60000).flag(0)},
        {"device HTTP form", [&] { return CDataStatisticsComm::korvaRequestWithBinForm("d1", korva, korvaIn); },
         kDevices + "d1/korvaPassThrough", 1, korvaBody,
         sbtest::reads(R"({"korvaPassThroughRsp":{"statusBuffer":"s2"}})",
                       [&] { EXPECT_EQ(korva.korvaPassThroughRsp.statusBuffer, "s2"); })
             .timeout(60000)
             .flag(0)},
    }, sbtest::kFailurePaths);
}

// The two device requests differ when the transport fails but leaves a body. The HTTP one still
// reads the body into the caller's record and returns false, so a false result does not mean an
// untouched record. The SDK one leaves its record alone.
TEST_F(StatisticsRequests, DeviceHttpReadsABodyLeftByAFailedTransportButStillFails) {
    protocol::KorvaPassThroughRspData korva;
    protocol::TundraPassThroughRspData tundra;
    const std::string body = envelope(R"({"korvaPassThroughRsp":{"outBuffer":"left"}})");
    failWithBody(body);
    EXPECT_FALSE(CDataStatisticsComm::korvaRequest("d1", korva, {}));
    EXPECT_EQ(korva.korvaPassThroughRsp.outBuffer, "left");
    failWithBody(envelope(R"({"tundraPassThroughRsp":{"outBuffer":"left"}})"));
    EXPECT_FALSE(CDataStatisticsComm::tundraSDKrequest("d1", tundra, {}));
    // Still empty although the body held "left" under the right key: here a failed transport ends
    // the call before any reading.
    EXPECT_EQ(tundra.tundraPassThroughRsp.outBuffer, "");
    // A successful exchange with an empty body is no reply.
    reply("");
    // Here the transport succeeds, so it is the empty body alone that makes the call fail.
    EXPECT_FALSE(CDataStatisticsComm::korvaRequest("d1", korva, {}));
    // The default time limit of the record is handed on; 0 as well.
    protocol::KorvaPassThroughReq in;
    replyData("{}");
    // An empty data object is enough for success; the answer's own key may be missing.
    EXPECT_TRUE(CDataStatisticsComm::korvaRequest("d1", korva, in));
    EXPECT_EQ(last().params.timeout, 15000);
    // Zero is handed on as it is and not replaced by the default of 15000.
    in.recvTimeOut = 0;
    replyData("{}");
    EXPECT_TRUE(CDataStatisticsComm::korvaRequest("", korva, in));
    EXPECT_EQ(last().params.timeout, 0);
    // The empty device id is not refused: the two slashes meet around it.
    EXPECT_EQ(last().params.url, kDevices + "/korvaPassThrough");
}

// Each answer goes through the same steps: its text is parsed, the root key of the record type is
// looked up, a new record is read from it and appended to the caller's list. The flag and the GUID
// are handed back only once all answers have been read, so after a failure the list may have grown
// while those two are unchanged.
TEST_F(StatisticsRequests, BatchResultsAreReadEachIntoAFreshRecordAndAppended) {
    std::vector<protocol::PdcResultData> results(1);  // the caller's list is appended to
    bool finished = false;
    std::string guid = "before";
    // The second root key is in capitals and must be found all the same, as the other keys are.
    reply(batchReply({R"({"pdcResult":{"enterNumber":12,"Male":7}})", R"({"PDCRESULT":{"leaveNumber":3}})"}, true, "t9"));
    ASSERT_TRUE(CDataStatisticsComm::PCSDKRequest(finished, guid, "dev", results, {}));
    EXPECT_EQ(last().params.url, kDevices + "dev/batchPassThrough");
    EXPECT_EQ(last().params.method, 2);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, sbtest::batchBody(0)));
    // One entry was there before the call and two answers were appended, so the answers stand at
    // positions 1 and 2.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].enterNumber, 12);
    EXPECT_EQ(results[1].Male, 7);
    // The second answer lacks "enterNumber": it does not carry the first answer's value or keys.
    EXPECT_EQ(results[2].enterNumber, 0);
    EXPECT_EQ(results[2].leaveNumber, 3);
    // Reusing one record for all answers would leave "enterNumber" and "Male" in this set as well.
    EXPECT_EQ(results[2].presentKeys, (std::unordered_set<std::string>{"leaveNumber"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(guid, "t9");

    // An answer without the root key stops the reading: earlier results stay, the flag and GUID do not move.
    std::vector<protocol::VehicleInfo> vehicles;
    // Both are set to values the reply does not carry (it says finished, with GUID "g1"), so any
    // write to them would show.
    finished = false;
    guid = "before";
    reply(batchReply({R"({"vehicleInfo":{"index ":3}})", R"({"other":{}})", R"({"vehicleInfo":{}})"}));
    EXPECT_FALSE(CDataStatisticsComm::vehicleExportSDKRequest(finished, guid, "dev", vehicles, {}));
    // The third answer has the right root key but is not reached, because the second one ended the
    // loop.
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0].index, 3);
    EXPECT_FALSE(finished);
    EXPECT_EQ(guid, "before");

    // No "data": no results, the reply record's defaults handed back.
    std::vector<protocol::SmartSearchRetData> found;
    // Set to true so that the false below can come only from the call. Unlike a failed answer, a
    // reply without data counts as success and does overwrite the flag and the GUID.
    finished = true;
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(CDataStatisticsComm::dataRetrievalSDKRequest(finished, guid, "dev", found, {}));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(finished);
    EXPECT_EQ(guid, "");

    // Each family reads its own root key.
    std::vector<protocol::HeatMapResultData> maps;
    std::vector<protocol::RoadTrafficresultData> traffic;
    // The three lists belong to different record types, so an answer looked up under another
    // family's root key would fail its request and leave its list empty.
    std::vector<protocol::UploadResult> uploads;
    reply(batchReply({R"({"heatMapResult":{"buffer":"b","heatMapPicLen":9}})"}));
    EXPECT_TRUE(CDataStatisticsComm::heatMapSDKRequest(finished, guid, "dev", maps, {}));
    reply(batchReply({R"({"roadTrafficresult":{"plateNumber ":"AB1"}})"}));
    EXPECT_TRUE(CDataStatisticsComm::roadTrafficSDKRequest(finished, guid, "dev", traffic, {}));
    reply(batchReply({R"({"uploadResult":{"uploadState":1}})", ""}));
    // The second answer is an empty text and no JSON, so the call fails, but the upload read
    // before it stays in the list.
    EXPECT_FALSE(CDataStatisticsComm::uploadToFaceLibSDKRequest(finished, guid, "dev", uploads, {}));
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].heatMapPicLen, 9);
    ASSERT_EQ(traffic.size(), 1u);
    EXPECT_EQ(traffic[0].plateNumber, "AB1");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].uploadState, 1);

    // A failed transport touches nothing.
    fail();
    EXPECT_FALSE(CDataStatisticsComm::heatMapSDKRequest(finished, guid, "dev", maps, {}));
    // Still the one map from the earlier successful call: nothing was appended or cleared.
    EXPECT_EQ(maps.size(), 1u);
}
