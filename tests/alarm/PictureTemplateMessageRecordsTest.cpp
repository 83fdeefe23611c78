// Picture storage, event templates and alarm messages.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Alarm/AlarmMessage.h"
#include "JSONStruct/Alarm/AlarmPicStorage.h"
#include "JSONStruct/Alarm/EventTemplate.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

// Picture storage records differ from the event records in one point that the cases repeat:
// reading works as usual, but the keys found are not noted, so the expected key sets are empty.
// TimeImage is the exception and records guid.
TEST(PictureStorageRecords, Quirks) {
    // Presets a record so that the effect of an empty configuration object shows: the three disks
    // must vanish because serverDisksInfo is missing, while diskName must survive because the
    // nested object is read in place.
    auto threeDisks = [](AlarmPicStorageConfig& r) {
        r.serverDisksInfo.resize(3);
        r.configParams.diskName = "kept";
    };
    // In the first case the middle disk is the number 7. It becomes a disk with an empty name and
    // zero sizes, so "E:" remains the third entry. The key ISENABLED matches in capitals and its
    // value 1 gives true, whereas the text "true" gives false in the later ConfigParams case.
    runRecordCases({
        readWrite<AlarmPicStorageConfig>(
            "configuration and disks read; neither face records keys",
            R"({"configParams":{"ISENABLED":1,"diskName":"D:"},
                "serverDisksInfo":[{"diskName":"D:","diskSize":500,"diskUsedSize":120},7,{"diskName":"E:"}]})",
            R"({"configParams":{"isEnabled":true,"diskName":"D:"},"serverDisksInfo":[
                {"diskName":"D:","diskSize":500,"diskUsedSize":120},{"diskName":"","diskSize":0,"diskUsedSize":0},
                {"diskName":"E:","diskSize":0,"diskUsedSize":0}]})",
            {}, nullptr, [](const AlarmPicStorageConfig& r) {
                // The cast states which base class's presentKeys is meant. Here it is the set in
                // the IReturnData part, to be empty even though both keys of the configuration
                // were read.
                EXPECT_TRUE(static_cast<const IReturnData&>(r).presentKeys.empty());
                // The nested configuration is checked through its IInboundData part, which must
                // stay empty too although isEnabled and diskName were present.
                EXPECT_TRUE(static_cast<const IInboundData&>(r.configParams).presentKeys.empty());
            }),
        readWrite<AlarmPicStorageConfig>("an empty configuration object empties the disks only",
                                         R"({"configParams":{}})",
                                         R"({"configParams":{"isEnabled":false,"diskName":"kept"},"serverDisksInfo":[]})",
                                         {}, threeDisks),
        readWrite<ConfigParams>("\"true\" as a text is false", R"({"isEnabled":"true"})",
                                R"({"isEnabled":false,"diskName":""})", {}),
        writes<AlarmPicStorageConfig>("filter mode 1 keeps only the configuration", [](AlarmPicStorageConfig& r) {
            r.mode = 1;
            r.items = {"configParams"};
            // An empty list would still be written as [], so with one disk present the missing key
            // can only be the work of the filter.
            r.serverDisksInfo.resize(1);
        }, R"({"configParams":{"isEnabled":false,"diskName":""}})"),
        readWrite<ServerDisks>("one disk records nothing in either face; a size given as text is 0",
                               R"({"DISKNAME":"D:","diskSize":500,"diskUsedSize":"120"})",
                               R"({"diskName":"D:","diskSize":500,"diskUsedSize":0})", {}, nullptr,
                               [](const ServerDisks& r) {
                                   // Three keys arrive and two of them change the disk, yet
                                   // nothing is recorded. Code that needs to tell a missing size
                                   // from a size of 0 cannot use presentKeys here.
                                   EXPECT_TRUE(static_cast<const IReturnData&>(r).presentKeys.empty());
                               }),
        readWrite<TimeImage>("the GUID is recorded", R"({"GUID":"0a1b"})", R"({"guid":"0a1b"})", {"guid"}),
    });
    AlarmPicStorageConfigQuery query;
    // Set to true so that the expected text differs from what an untouched flag would presumably
    // give.
    query.isDefault = true;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(query),
                           R"({"alarmPicStorageConfigQuery":{"isDefault":true}})"));
    // A default configuration still writes the nested object and an empty array, so the receiver
    // finds both keys without any disk being set.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(AlarmPicStorageConfig()),
                           R"({"alarmPicStorageConfig":{"configParams":{"isEnabled":false,"diskName":""},
                               "serverDisksInfo":[]}})"));
}

// Templates nest three levels deep: a template holds days and a day holds periods. Lists are
// rebuilt on each read while plain members keep their old value when their key is missing, so
// reading twice into the same record mixes old scalars with new days.
TEST(EventTemplateRecords, Quirks) {
    // In the first case type 2.5 is cut to 2 and custom given as the text "true" turns false. In
    // the day case weekDay "3" reads 0 but is still recorded, and the period given as 5 keeps its
    // place as a default period. TemplateEventResult has no type key, so the value 3 is neither
    // written back nor recorded.
    runRecordCases({
        readWrite<TemplateEvent>("days emptied without their key; scalars kept; custom only from 1",
                                 R"({"custom":"true","type":2.5})",
                                 R"({"guid":"g","type":2,"name":"n","custom":false,"templateDayEventList":[]})",
                                 {"custom", "type"}, [](TemplateEvent& r) {
                                     // No key for guid or name is in the input, so both values
                                     // must come out unchanged.
                                     r.guid = "g";
                                     r.name_ = "n";
                                     // Starting from true proves that the text "true" actively
                                     // sets the flag to false; from false the case could not tell
                                     // a read from a skipped key.
                                     r.custom = true;
                                     // Both days must disappear although the input says nothing
                                     // about them.
                                     r.templateDayEventList.resize(2);
                                 }),
        readWrite<TemplateDayEvent>("a period that is no object has the defaults and no keys",
                                    R"({"weekDay":"3","templatePeriodEventList":[5,{"periodType":1}]})",
                                    R"({"weekDay":0,"templatePeriodEventList":[
                                        {"periodType":0,"beginTime":"","endTime":""},
                                        {"periodType":1,"beginTime":"","endTime":""}]})",
                                    {"weekDay", "templatePeriodEventList"}, nullptr, [](const TemplateDayEvent& r) {
                                        // The empty key set is what separates a period that could
                                        // not be read from one that was sent with default values.
                                        EXPECT_TRUE(r.templatePeriodEventList[0].presentKeys.empty());
                                        // Only the key that was sent is recorded; beginTime and
                                        // endTime have default values and leave no trace.
                                        EXPECT_EQ(r.templatePeriodEventList[1].presentKeys,
                                                  (std::unordered_set<std::string>{"periodType"}));
                                    }),
        writes<TemplateEvent>("filter mode 1 with guid and name; the days' own filters", [](TemplateEvent& r) {
            // Mode 1 keeps just the listed keys. The item is "name", the key in the JSON, and not
            // name_, the member.
            r.mode = 1;
            r.items = {"guid", "name"};
        }, R"({"guid":"","name":""})"),
        readWrite<TemplateEventResult>("a numeric code reads as empty text; no type key",
                                       R"({"code":0,"type":3,"custom":1})",
                                       R"({"guid":"","name":"","custom":true,"coverGuid":"","code":""})",
                                       {"code", "custom"}),
        readWrite<TemplateEventResponseListData>("no list key: empty list, not recorded", "{}",
                                                 R"({"templateEventResponseList":[]})", {},
                                                 [](TemplateEventResponseListData& r) {
                                                     // One preset entry makes the emptying visible. The
                                                     // list is cleared without its key being recorded, so
                                                     // an empty list alone does not tell whether the key
                                                     // was sent.
                                                     r.templateEventResponseList.resize(1);
                                                 }),
        readWrite<TemplateEventInfoData>(
            "a second template replaces the days, keeps missing scalars",
            R"({"templateEventInfo":{"templateDayEventRspList":[{"weekDay":1},7]}})", "", {"templateEventInfo"},
            [](TemplateEventInfoData& r) {
                // The second template has no guid, so this one must remain from the first.
                r.templateEventInfo.guid = "g";
                // Three preset days and two in the input: 2 remain after replacement, 5 would
                // after appending.
                r.templateEventInfo.templateDayEventRspList.resize(3);
            },
            [](const TemplateEventInfoData& r) {
                EXPECT_EQ(r.templateEventInfo.guid, "g");
                ASSERT_EQ(r.templateEventInfo.templateDayEventRspList.size(), 2u);
                EXPECT_EQ(r.templateEventInfo.templateDayEventRspList[0].weekDay, 1);
                // The day given as 7 counts towards the size but has no recorded keys.
                EXPECT_TRUE(r.templateEventInfo.templateDayEventRspList[1].presentKeys.empty());
            }),
    });
}

// The two number keys are spelt differently and each record accepts only its own form: pluseNo for
// AlarmMsg, pulseNo for Comment. Putting both on one spelling would change the wire format of one
// of them.
TEST(AlarmMessageRecords, Quirks) {
    // AlarmMsg starts with 3 and gets pulseNo 7, and the 3 must stay. Comment gets pluseNo 7 and
    // must still write 0. The occurTime "12" is a text where a number is expected, so it reads 0
    // and is recorded all the same.
    runRecordCases({
        readWrite<AlarmMsg>("the message reads only \"pluseNo\"; time is a number",
                            R"({"pulseNo":7,"occurTime":"12","rawPicture":"true"})",
                            R"({"objectGuid":"","objectType":0,"objectName":"","deviceGuid":"","deviceName":"",
                                "deviceCategory":0,"occurTime":0,"alarmType":0,"alarmDetailInfo":"","pluseNo":3,
                                "alarmState":0,"rawPicture":false,"componentId":""})",
                            {"occurTime", "rawPicture"}, [](AlarmMsg& r) { r.pluseNo = 3; }),
        readWrite<Comment>("the comment reads only \"pulseNo\"", R"({"pluseNo":7,"DESCRIPTION":"ok"})",
                           R"({"pulseNo":0,"description":"ok"})", {"description"}),
        readWrite<AlarmPicture>("URLs: wrong types read empty, list replaced",
                                R"({"urlList":["a",5,"b"]})", "", {"urlList"},
                                [](AlarmPicture& r) { r.urlList = {"old"}; },
                                [](const AlarmPicture& r) {
                                    // The preset "old" is gone and the number 5 leaves an empty
                                    // text, so the third URL remains third.
                                    EXPECT_EQ(r.urlList, (std::vector<std::string>{"a", "", "b"}));
                                }),
        readWrite<AlarmPicture>("no URL key empties the list", "{}", "", {},
                                [](AlarmPicture& r) { r.urlList = {"old"}; },
                                [](const AlarmPicture& r) { EXPECT_TRUE(r.urlList.empty()); }),
        writes<AlarmPicture>("URL list left out by the filter", [](AlarmPicture& r) { r.items = {"urlList"}; },
                             R"({"pulseNo":0,"objectGuid":"","deviceGuid":"","componentId":""})"),
    });
}
