// The alarm-log query body, its rows and replies, and the details of one row.
#include <cjson/cJSON.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Alarm/AlarmLogCondition.h"
#include "JSONStruct/Alarm/AlarmLogReplies.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

namespace {
// A complete object that the empty-condition case below splices in as the value of
// accessQueryCondition; the text after the splice starts with the brace that closes
// alarmQueryCondition. The key abnormalTempture is spelled as the record writes it.
const char* const kEmptyAccessQuery =
    R"({"accessEventTypeList":[],"cardReaderTypeList":[],"peopleName":"","employeeNo":"","cardNumber":"",
        "organizationList":[],"abnormalTempture":false,"noMask":false})";
}

// Keys match without regard to letter case, but spelling and blanks count. In the access query,
// abnormalTemperature is therefore not read and abnormalTempture stays false, while noMask given
// as 1 becomes true. In its number list [1,"2",3.7] turns into [1,0,3]: a wrong type costs the
// value, not the position. For the intercom query, a missing unlockingCondition leaves the list
// set beforehand, so unlockingTypeList is still written as [1].
TEST(AlarmLogRecords, QueryConditionQuirks) {
    // In a readWrite case the braced key list names what the read must record as present, in the
    // record's own spelling. The callback before the read fills the record, the one after it
    // checks the fields. A key is recorded even if its value has the wrong type, as with
    // isFreshLog here.
    runRecordCases({
        readWrite<AlarmLogCondition>("flags: only the integer value 1 is true; blanks are not trimmed",
                                     R"({"QUERYGUID":"q"," queryGuid":"x","isCancel":1,"isQuery":2,"isFreshLog":"true"})",
                                     "", {"queryGuid", "isCancel", "isQuery", "isFreshLog"}, nullptr,
                                     [](const AlarmLogCondition& r) {
                                         // Filled from QUERYGUID. The key with a leading blank is
                                         // a different key, otherwise the value would be x.
                                         EXPECT_EQ(r.queryGuid, "q");
                                         EXPECT_TRUE(r.isCancel);
                                         // The number 2 does not count as true, so this is not the
                                         // usual test for nonzero.
                                         EXPECT_FALSE(r.isQuery);
                                         EXPECT_FALSE(r.isFreshLog);
                                     }),
        readWrite<AlarmQueryCondition>(
            "numbers truncate, texts in number lists read 0, a scalar list value gives no element",
            R"({"deviceType":3.9,"alarmPriorityList":["2",3],"objectGuidList":[7,"abc"],"eventTypeList":5})", "",
            {"deviceType", "alarmPriorityList", "objectGuidList", "eventTypeList"},
            [](AlarmQueryCondition& r) {
                // These values tell an emptied field from an untouched one, since the JSON has
                // neither isProcessedList nor accessQueryCondition.
                r.isProcessedList = {9};
                r.accessQueryCondition.peopleName = "kept";
                r.accessQueryCondition.cardReaderTypeList = {4};
            },
            [](const AlarmQueryCondition& r) {
                // 3.9 is cut to 3, not rounded to 4.
                EXPECT_EQ(r.deviceType, 3);
                // The text "2" is not parsed as a number; it becomes 0 and keeps its place before
                // the 3.
                EXPECT_EQ(r.alarmPriorityList, (std::vector<int>{0, 3}));
                EXPECT_EQ(r.objectGuidList, (std::vector<std::string>{"", "abc"}));
                // The key is there and is recorded, but the plain number 5 is not taken as a list
                // of one.
                EXPECT_TRUE(r.eventTypeList.empty());
                EXPECT_TRUE(r.isProcessedList.empty());  // emptied although missing
                // a missing nested record is left as it was, its lists too
                EXPECT_EQ(r.accessQueryCondition.peopleName, "kept");
                // Lists directly in the record being read are emptied when missing; this one
                // survives because its whole parent object is missing, so the nested read does not
                // touch it.
                EXPECT_EQ(r.accessQueryCondition.cardReaderTypeList, std::vector<int>{4});
            }),
        readWrite<AccessQueryCondition>("misspelt temperature key; mixed number list",
                                        R"({"abnormalTemperature":true,"noMask":1,"accessEventTypeList":[1,"2",3.7],
                                            "organizationList":["a",5]})",
                                        R"({"accessEventTypeList":[1,0,3],"cardReaderTypeList":[],"peopleName":"",
                                            "employeeNo":"","cardNumber":"","organizationList":["a",""],
                                            "abnormalTempture":false,"noMask":true})",
                                        {"noMask", "accessEventTypeList", "organizationList"}),
        readWrite<VisualIntercomeQueryCondition>(
            "without unlockingCondition the nested lists stay", R"({"searchScope":2})",
            R"({"searchScope":2,"unlockingCondition":{"unlockingTypeList":[1],"unlockingDeviceTypeList":[]}})",
            {"searchScope"}, [](VisualIntercomeQueryCondition& r) { r.unlockingCondition.unlockingTypeList = {1}; }),
        writes<AlarmLogCondition>(
            "an empty condition writes every key and nested object", nullptr,
            std::string(R"({"queryGuid":"","isCancel":false,"isQuery":false,"isFreshLog":false,
                "alarmQueryCondition":{"beginTime":"","endTime":"","deviceType":0,"alarmPriorityList":[],
                  "isProcessedList":[],"eventTypeList":[],"fuzzyCharList":[],"objectGuidList":[],
                  "alarmHostQueryCondition":{"alarmHostEventTypeList":[]},
                  "visualIntercomeQueryCondition":{"searchScope":0,
                    "unlockingCondition":{"unlockingTypeList":[],"unlockingDeviceTypeList":[]}},
                  "accessQueryCondition":)") +
                kEmptyAccessQuery + R"(},
                "alarmLogFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"sortRole":"",
                  "descending":false}})"),
        writes<AlarmLogCondition>("filter mode 1 listing only queryGuid", [](AlarmLogCondition& r) {
            // Mode 1 turns items into a list of the keys to write. The nested query and filter
            // objects are not listed, so they drop out as well.
            r.mode = 1;
            r.items = {"queryGuid"};
        }, R"({"queryGuid":""})"),
    });
}

// Wire spellings are part of the contract here: isPoressed and paritition must stay as they are.
// In the alarm host case the value p under "partition" is ignored, so paritition is written empty.
// In the unlocking case the number 1024 in the text field peopleId reads as empty text and is not
// converted to "1024".
TEST(AlarmLogRecords, RowQuirks) {
    runRecordCases({
        readWrite<Common>("misspelt processed flag, keys in other letter case, wrong value types",
                          R"({"ISPORESSED":true,"devguid":"d","devGUID ":"x","isProcessed":true,
                              "temperatureValue":36.5,"id":"12","SubObjectId":"s"})",
                          "", {"isPoressed", "devGUID", "temperatureValue", "id", "SubObjectID"}, nullptr,
                          [](const Common& r) {
                              // True comes from ISPORESSED; the usual spelling isProcessed matches
                              // no key of the row and is not recorded.
                              EXPECT_TRUE(r.isPoressed);
                              // The key with a trailing blank must not win, otherwise the value
                              // would be x.
                              EXPECT_EQ(r.devGUID, "d");
                              // A number in a text field gives an empty text, although the key is
                              // still recorded.
                              EXPECT_EQ(r.temperatureValue, "");
                              // The reverse also holds: the text "12" gives 0, not 12.
                              EXPECT_EQ(r.id, 0);
                              EXPECT_EQ(r.SubObjectID, "s");
                          }),
        writes<Common>("a default row writes 23 keys", nullptr,
                       R"({"id":0,"guid":"","eventType":0,"occurTime":"","devName":"","devGUID":"",
                           "deviceCategory":0,"groupName":"","objectName":"","objectType":0,"objectGUID":"",
                           "relatedChannelName":"","relatedHDDNames":"","picUrl":"","alarmLevel":0,"detailInfo":"",
                           "isPoressed":false,"temperatureValue":"","mask":0,"targetRegion":"","QIRAData":"",
                           "AlarmNickName":"","SubObjectID":""})"),
        writes<AccessLogList>("a default access record: event type -1, keys in wire order", nullptr,
                              R"({"operationName":"","cardHolderName":"","cardType":"","cardNo":"","jobNo":"",
                                  "cardHolderGuid":"","idCardHolderGuid":"","iDirection":0,"mac":"","swipeCardType":"",
                                  "iCardReaderType":0,"iEventType":-1,"iCurrentVerifyMode":0,"iMask":0,
                                  "TemperatureValue":"","TemperatureUint":0,"FaceX":0,"FaceY":0,"TemOver":0,
                                  "qRCodeInfo":"","visiData":"","thermalData":"","iHelmet":0,"hasRecord":false,
                                  "serialNo":0,"CaseID":0,"AlarmInID":0,"AlarmOutID":0})"),
        readWrite<AccessLogList>("single-precision face position; missing event type keeps -1",
                                 R"({"FaceX":0.1,"temperatureuint":2,"hasRecord":"true"})", "",
                                 {"FaceX", "TemperatureUint", "hasRecord"}, nullptr, [](const AccessLogList& r) {
                                     // The literal needs its f suffix: 0.1 rounded to single
                                     // precision differs from the double 0.1, so a comparison with
                                     // the double would fail.
                                     EXPECT_EQ(r.FaceX, 0.1f);
                                     EXPECT_EQ(r.TemperatureUint, 2);
                                     // The default is -1, so a missing event type stays distinct
                                     // from a received 0.
                                     EXPECT_EQ(r.iEventType, -1);
                                     EXPECT_FALSE(r.hasRecord);
                                 }),
        readWrite<AlarmHostLogList>("\"partition\" is not the partition key", R"({"partition":"p","zone":"z"})",
                                    R"({"cidCode":"","userType":0,"userName":"","paritition":"","zone":"z",
                                        "cidEventType":0})",
                                    {"zone"}),
        readWrite<UnlockingLogList>("person id is text", R"({"peopleId":1024})", "", {"peopleId"}, nullptr,
                                    [](const UnlockingLogList& r) { EXPECT_EQ(r.peopleId, ""); }),
    });
    AccessLogList access;
    readJson(access, R"({"FaceX":0.1})");
    cJSON* tree = access.toJson();  // written back widened, not as 0.1
    // Widening 0.1f gives about 0.1000000015, and that is the number in the tree. Anyone comparing
    // written JSON with the original input has to allow for this.
    EXPECT_EQ(cJSON_GetObjectItem(tree, "FaceX")->valuedouble, static_cast<double>(0.1f));
    // The caller owns the tree that toJson returns and has to release it.
    deleteTree(tree);
}

// In replies a missing list is emptied, so old rows do not linger in a reused record. The identity
// card case at the end crosses the types: sex as the text "1" reads 0 and idNum as the number 1234
// reads empty, yet both keys are recorded.
TEST(AlarmLogRecords, ReplyQuirks) {
    runRecordCases({
        readWrite<AlarmLogResponse>("rows: an element that is no object is a default row; text total reads 0",
                                    R"({"Total":120,"pageNo":"3","alarmLogDataList":[{"common":{"id":1}},5,{}]})", "",
                                    {"total", "pageNo", "alarmLogDataList"}, nullptr, [](const AlarmLogResponse& r) {
                                        EXPECT_EQ(r.total, 120);
                                        EXPECT_EQ(r.pageNo, 0);
                                        // The 5 is not skipped, so later rows keep their index.
                                        ASSERT_EQ(r.alarmLogDataList.size(), 3u);
                                        EXPECT_EQ(r.alarmLogDataList[0].common.id, 1);
                                        // The row has just a common part; its access record keeps
                                        // its own defaults, -1 included.
                                        EXPECT_EQ(r.alarmLogDataList[0].accessLogList.iEventType, -1);
                                        // No recorded keys shows that nothing was read into this
                                        // row, which zero values alone would not prove.
                                        EXPECT_TRUE(r.alarmLogDataList[1].common.presentKeys.empty());
                                    }),
        readWrite<AlarmLogResponse>("a page without rows empties the list", R"({"total":1})", "", {"total"},
                                    [](AlarmLogResponse& r) { r.alarmLogDataList.resize(2); },
                                    [](const AlarmLogResponse& r) { EXPECT_TRUE(r.alarmLogDataList.empty()); }),
        writes<AlarmLogResponseDataData>("a default reply", nullptr,
                                         R"({"alarmLogResponseData":{"queryGuid":"","responseState":0,
                                             "alarmLogResponse":{"total":0,"totalPages":0,"pageNo":0,"pageSize":0,
                                             "alarmLogDataList":[]}}})"),
        readWrite<AlarmLogDetails>(
            "details: lists emptied, identity card read in place, null card recorded",
            R"({"alarmmeflogList":[{"GUID":"g"}],"idCardInfo":null,"MEFLogList":[]})", "",
            {"AlarmMEFLogList", "idCardInfo"},
            [](AlarmLogDetails& r) {
                // Neither value is in the JSON as an object or a list, so the check shows which is
                // cleared: the missing list goes, the card's name stays.
                r.processedLogList.resize(2);
                r.idCardInfo.name = "kept";
            },
            [](const AlarmLogDetails& r) {
                EXPECT_TRUE(r.processedLogList.empty());
                // A null card is recorded as present but does not reset the fields, so a recorded
                // key does not prove that new data came.
                EXPECT_EQ(r.idCardInfo.name, "kept");
                // alarmmeflogList differs from the record's key just in letter case and matches.
                // MEFLogList is a different key, so its empty list must not clear this row.
                ASSERT_EQ(r.AlarmMEFLogList.size(), 1u);
                EXPECT_EQ(r.AlarmMEFLogList[0].GUID, "g");
                EXPECT_EQ(r.AlarmMEFLogList[0].BandIdx, -1);
            }),
        readWrite<IdCardInfo>("sex is a number, idNum a text", R"({"sex":"1","idNum":1234})",
                              R"({"name":"","idNum":"","sex":0,"idCardUrl":"","address":""})", {"sex", "idNum"}),
    });
    // StructToJSONString wraps the record in an object under its own name, and unset fields are
    // still written as empty texts.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(AlarmLogDetailQueryCondition()),
                           R"({"alarmLogDetailQueryCondition":{"alarmLogGuid":"","idCardGuid":"","occurTime":""}})"));
}
