// Processing entries, QIRA model nicknames, event GUID replies and the event-log configuration.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Alarm/AlarmProcessing.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using protocol::EventLogConfigResponse;
using protocol::EventLogConfigResponseData;
using protocol::ProcessingAlarmData;
using protocol::QIRANickNameIn;
using protocol::QIRANickNameInData;
using protocol::ResourceEventGuidData;

// Some of these records list the keys they read and others do not. The nickname and event-log
// configuration cases expect an empty key list even though their values are read, so for them a
// missing key cannot be told from a default value. ProcessingAlarmData and ResourceEventGuidData
// do record keys, also for wrong types: username given as 5 is recorded but reads empty.
TEST(AlarmProcessingRecords, Quirks) {
    // Serves as the content to write in one case and as old content in two others, where the read
    // must remove it. Without it, an emptied list would look the same as an untouched one.
    auto oneNickName = [](QIRANickNameInData& r) {
        r.QIRANickName.resize(1);
        r.QIRANickName[0].deviceGUID = "d1";
        r.QIRANickName[0].modelID = "m1";
        r.QIRANickName[0].modelNickName = "door";
    };
    // In the first case time and occurTime are separate keys: OccurTime fills occurTime and leaves
    // time empty. Elements of the wrong type keep their place in lists, so ["g1",2,"g3"] reads as
    // g1, an empty text, g3, and the 3 in the nickname list becomes an entry with three empty
    // fields.
    runRecordCases({
        readWrite<ProcessingAlarmData>(
            "all five keys, one in other letter case", R"({"OccurTime":"t","username":5})",
            R"({"alarmGuid":"","time":"","username":"","processedInfo":"","occurTime":"t"})",
            {"occurTime", "username"}),
        writes<QIRANickNameInData>("nicknames are written under \"QIRANickName\"", oneNickName,
                                   R"({"QIRANickName":[{"deviceGUID":"d1","modelID":"m1","modelNickName":"door"}]})"),
        readWrite<QIRANickNameInData>(
            "its own output reads back; nothing is recorded",
            R"({"QIRANickName":[{"deviceGUID":"d1","modelID":"m1","modelNickName":"door"}]})",
            R"({"QIRANickName":[{"deviceGUID":"d1","modelID":"m1","modelNickName":"door"}]})", {}),
        readWrite<QIRANickNameInData>(
            "an element that is no object is an empty entry; DeviceGuid matches deviceGUID",
            R"({"qiraNickName":[{"modelID":"m2","DeviceGuid":"d"},3]})",
            R"({"QIRANickName":[{"deviceGUID":"d","modelID":"m2","modelNickName":""},
                {"deviceGUID":"","modelID":"","modelNickName":""}]})",
            {}),
        readWrite<QIRANickNameInData>("a read of no JSON empties the list", "null", R"({"QIRANickName":[]})", {},
                                      oneNickName),
        readWrite<QIRANickNameInData>("an object without the key empties the list", "{}", R"({"QIRANickName":[]})", {},
                                      oneNickName),
        readWrite<QIRANickNameIn>("one nickname records nothing",
                                  R"({"DEVICEGUID":"d","modelID":"m","modelNickName":"n"})",
                                  R"({"deviceGUID":"d","modelID":"m","modelNickName":"n"})", {}),
        readWrite<ResourceEventGuidData>("list elements that are no text read empty",
                                         R"({"guid":"g0","guidList":["g1",2,"g3"]})",
                                         R"({"guid":"g0","guidList":["g1","","g3"]})", {"guid", "guidList"}),
        readWrite<ResourceEventGuidData>(
            "only guid: the list is emptied; a number reads as empty text", R"({"guid":5})",
            R"({"guid":"","guidList":[]})", {"guid"}, [](ResourceEventGuidData& r) { r.guidList = {"x"}; }),
        readWrite<EventLogConfigResponseData>("nested expiry, nothing recorded",
                                              R"({"EventLogConfigResponse":{"expiredTime":30}})",
                                              R"({"EventLogConfigResponse":{"expiredTime":30}})", {}),
        readWrite<EventLogConfigResponse>("the expiry itself records nothing", R"({"ExpiredTime":30})",
                                          R"({"expiredTime":30})", {}),
    });
    // The name does not follow the type's name, so it cannot be derived from it. EXPECT_STREQ
    // compares the characters, not the pointers.
    EXPECT_STREQ(protocol::EventLogConfig().name(), "logConfig");
    // The outer key starts with lower-case qira, the list key inside with upper-case QIRA. Reading
    // ignores letter case, but the written spelling is fixed.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(QIRANickNameInData()),
                           R"({"qiraNickNameInData":{"QIRANickName":[]}})"));
}
