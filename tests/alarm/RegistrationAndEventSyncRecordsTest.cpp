// Alarm registrations and callbacks, and the device event synchronisation records.
#include <cjson/cJSON.h>

#include "JSONStruct/Alarm/AlarmRegistration.h"
#include "JSONStruct/Alarm/DeviceEventSync.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

// AlarmRegister and AlarmRegistered share linkageType, alarmClass and componentId, but only the
// latter has needImage. AlarmRegister therefore ignores that key when reading and does not record
// it.
TEST(AlarmRegistrationRecords, Quirks) {
    // Key matching ignores letter case but nothing else. LinkageType and COMPONENTID are found,
    // while "alarmClass " with its trailing blank is not, so alarmClass stays 0. Recorded names
    // use the record's own spelling and not the one in the input.
    runRecordCases({
        writes<AlarmRegistered>("registration with pictures", [](AlarmRegistered& r) {
            // All four members get values other than zero or empty, so a member missing from the
            // writer or swapped with another shows up in the expected text.
            r.linkageType = 1;
            r.alarmClass = 2;
            r.needImage = true;
            r.componentId = "alarm";
        }, R"({"linkageType":1,"alarmClass":2,"needImage":true,"componentId":"alarm"})"),
        readWrite<AlarmRegister>("no picture key; keys in other letter case; trailing blank matches nothing",
                                 R"({"needImage":true,"LinkageType":1,"COMPONENTID":"c","alarmClass ":3})",
                                 R"({"linkageType":1,"alarmClass":0,"componentId":"c"})",
                                 {"linkageType", "componentId"}),
        readWrite<AlarmRegistered>("picture flag only from 1; first of equal keys wins; numbers are no text",
                                   R"({"needImage":2,"componentId":5,"alarmClass":4,"alarmclass":9})", "",
                                   {"needImage", "componentId", "alarmClass"}, nullptr,
                                   [](const AlarmRegistered& r) {
                                       // Only the number 1 or a JSON true sets such a flag; 2
                                       // gives false although it is not zero.
                                       EXPECT_FALSE(r.needImage);
                                       // The number 5 is not turned into "5", yet componentId is
                                       // recorded as present.
                                       EXPECT_EQ(r.componentId, "");
                                       // alarmClass 4 and alarmclass 9 are the same key once case
                                       // is ignored. The first in input order is taken, so the
                                       // result is 4; a reader that let later keys overwrite would
                                       // give 9.
                                       EXPECT_EQ(r.alarmClass, 4);
                                   }),
        writes<AlarmCallBack>("filter leaving out the alarm text", [](AlarmCallBack& r) { r.items = {"alarmInfo"}; },
                              R"({"connectType":0,"command":0,"deviceGuid":"","len":0})"),
        readWrite<AlarmCallBack>("length given as text reads 0", R"({"len":"12"})", "", {"len"}, nullptr,
                                 [](const AlarmCallBack& r) { EXPECT_EQ(r.len, 0); }),
    });
    // The name begins with a small letter, unlike the class, and has to be kept exactly as it
    // stands.
    EXPECT_STREQ(AlarmUnRegistered().name(), "alarmUnRegistered");
    EXPECT_STREQ(AlarmCallBack().name(), "alarmCallBack");
}

// Events are flat records with many keys, read as elements of a DeviceEventSync batch. The batch
// has four lists, and each one missing from the input is expected to end up empty like other
// record lists.
TEST(DeviceEventSyncRecords, EventQuirks) {
    // Every number here is 0 and every text empty except mask, its second spelling Mask and
    // helmet, which are 1. One member feeds both mask keys, so they carry the same value when
    // written.
    const std::string defaultEvent =
        R"({"major":0,"minor":0,"time":"","netUser":"","remoteHostAddr":"","cardNo":"","cardType":0,"whiteListNo":0,
            "reportChannel":0,"cardReaderKind":0,"cardReaderNo":0,"doorNo":0,"verifyNo":0,"alarmInNo":0,"alarmOutNo":0,
            "caseSensorNo":0,"RS485No":0,"multiCardGroupNo":0,"accessChannel":0,"deviceNo":0,"distractControlNo":0,
            "employeeNoString":"","localControllerID":0,"internetAccess":0,"type":0,"MACAddr":"","swipeCardType":0,
            "serialNo":0,"channelControllerID":0,"channelControllerLampID":0,"channelControllerIRAdaptorID":0,
            "channelControllerIREmitterID":0,"userType":"","currentVerifyMode":"","filename":"","attendanceStatus":0,
            "statusValue":0,"mask":1,"helmet":1,"picture":"","Mask":1,"ThermometryUnit":0,"IsAbnomalTemperature":0,
            "fX":0,"fY":0,"FaceTemp":0,"PictureQRCodeInfo":"","PictureVisibleLightData":"","PictureThermalData":"",
            "RecordStartTime":"","RecordEndTime":"","RecordUrl":""})";
    // Because matching ignores case, the two mask spellings written by the record compete when it
    // is read back: {"Mask":0,"mask":1} gives 0, and only the one name "mask" is recorded. In the
    // batch case the element 3 still produces an event, with its default values.
    runRecordCases({
        writes<EventSyncInfo>("a default event: 52 keys, mask twice, defaults 1", nullptr, defaultEvent),
        readWrite<EventSyncInfo>("the first of \"Mask\" and \"mask\" wins; flag number; time no text",
                                 R"({"Mask":0,"mask":1,"IsAbnomalTemperature":true,"time":20})", "",
                                 {"mask", "IsAbnomalTemperature", "time"}, nullptr, [](const EventSyncInfo& r) {
                                     EXPECT_EQ(r.mask, 0);
                                     // The key helmet is not in the input, so its default of 1 has
                                     // to survive the read.
                                     EXPECT_EQ(r.helmet, 1);
                                     // This member is a number, not a flag, and a JSON true is
                                     // read into it as 1.
                                     EXPECT_EQ(r.IsAbnomalTemperature, 1);
                                     EXPECT_EQ(r.time, "");
                                 }),
        readWrite<DeviceEventSync>(
            "lists emptied without their keys; device key in other case; a number element is a default event",
            R"({"DEVICEGUID":"d","eventSyncInfoList":[3]})", "", {"deviceGuid", "eventSyncInfoList"},
            [](DeviceEventSync& r) { r.iDCardInfoList.resize(2); },
            [](const DeviceEventSync& r) {
                // DEVICEGUID is found despite its capitals and recorded as deviceGuid.
                EXPECT_EQ(r.deviceGuid, "d");
                // Two ID-card entries were preset and their key is missing, so the read must clear
                // them.
                EXPECT_TRUE(r.iDCardInfoList.empty());
                ASSERT_EQ(r.eventSyncInfoList.size(), 1u);
                // A mask of 1 shows that the entry was built with the event's defaults; a
                // zero-filled entry would have 0.
                EXPECT_EQ(r.eventSyncInfoList[0].mask, 1);
            }),
        writes<DeviceEventSync>("an empty batch", nullptr,
                                R"({"deviceGuid":"","startTime":"","endTime":"","syncFlag":0,"eventSyncInfoList":[],
                                    "iDCardInfoList":[],"qRCodeInfoList":[],"temperatureInfoList":[]})"),
        writes<DeviceEventSync>("mode 1 with the device only", [](DeviceEventSync& r) {
            // In mode 1 even the four lists are dropped, although without a filter they are
            // written as empty arrays.
            r.mode = 1;
            r.items = {"deviceGuid"};
        }, R"({"deviceGuid":""})"),
    });
    // FaceTemp is kept in single precision, so this part is checked with exact values outside the
    // table of cases.
    EventSyncInfo event;
    readJson(event, R"({"FaceTemp":36.6})");
    // The f suffix matters: 36.6 has no exact binary form, and a comparison with the double 36.6
    // would fail.
    EXPECT_EQ(event.FaceTemp, 36.6f);
    // The caller owns the tree returned by toJson and has to release it with deleteTree once the
    // value has been compared.
    cJSON* tree = event.toJson();
    // The writer widens the float without rounding it, so the tree holds about 36.5999985 and not
    // the double nearest to 36.6. EXPECT_EQ compares the doubles exactly.
    EXPECT_EQ(cJSON_GetObjectItem(tree, "FaceTemp")->valuedouble, static_cast<double>(36.6f));
    deleteTree(tree);
}

// ID-card, temperature and QR records have similar keys but not the same set: TemperatureInfo has
// no QRCodeInfo, and QRCodeEventInfo has no capturePicData. A key from the wrong record is ignored
// and not recorded.
TEST(DeviceEventSyncRecords, AttachmentQuirks) {
    // Only IDCardInfoEvent nests another record, and its filter and recorded keys are separate
    // from those of the card. The flag isAbnomalTemperature accepts the number 1, while
    // currTemperature as the text "36" gives 0. EssCallBack writes fileLen before url, and fileLen
    // stays 0 although fileBuf holds ten characters: the length is not derived from the buffer.
    runRecordCases({
        writes<IDCardInfoEvent>("a default ID-card event with its nested card", nullptr,
                                R"({"deviceName":"","majorEventType":0,"subEventType":0,"inductiveEventType":"",
                                    "netUser":"","remoteHostAddr":"","cardType":0,"cardReaderNo":0,"doorNo":0,
                                    "deviceNo":0,"serialNo":0,"currentEvent":false,"QRCodeInfo":"",
                                    "thermometryUnit":"","currTemperature":0,"isAbnomalTemperature":false,
                                    "remoteCheck":false,"mask":"","frontSerialNo":0,
                                    "IDCardInfo":{"name":"","sex":"","birth":"","addr":"","IDCardNo":"",
                                      "issuingAuthority":"","startDate":"","endDate":"","nation":0,
                                      "isLongTermEffective":false},
                                    "capturePicUrl":"","IDCardPic":"","visibleLightPicUrl":"","thermalPicUrl":"",
                                    "helmet":"","dateTime":""})"),
        readWrite<IDCardInfoEvent>("a card given as text is recorded and changes nothing; flag only from 1",
                                   R"({"IDCardInfo":"x","currentEvent":2})", "", {"IDCardInfo", "currentEvent"},
                                   [](IDCardInfoEvent& r) { r.IDCardInfo.name_ = "kept"; },
                                   [](const IDCardInfoEvent& r) {
                                       // The card given as "x" is no object, so the preset name
                                       // stays even though IDCardInfo is recorded.
                                       EXPECT_EQ(r.IDCardInfo.name_, "kept");
                                       EXPECT_FALSE(r.currentEvent);
                                   }),
        readWrite<IDCardInfoEvent>("the nested card keys in other case; sex is a text",
                                   R"({"idcardinfo":{"sex":1,"NAME":"n"},"currentEvent":true})", "",
                                   {"IDCardInfo", "currentEvent"}, nullptr, [](const IDCardInfoEvent& r) {
                                       EXPECT_EQ(r.IDCardInfo.name_, "n");
                                       // In this card sex is a text, so the number 1 reads as
                                       // empty. The ID-card part of the attendance sync event has
                                       // a number under the same key.
                                       EXPECT_EQ(r.IDCardInfo.sex, "");
                                       // Both keys are recorded in the record's own spelling, sex
                                       // included although its value was unusable.
                                       EXPECT_EQ(recordedKeys(r.IDCardInfo), (KeySet{"sex", "name"}));
                                   }),
        writes<IDCardInfoEvent>("the outer filter does not reach the nested card", [](IDCardInfoEvent& r) {
            // The outer filter decides only whether the card is written at all.
            r.mode = 1;
            r.items = {"IDCardInfo"};
            r.IDCardInfo.name_ = "n";
            // The card needs its own mode and items. Without them all ten card keys would be
            // written, because the outer list is not passed down.
            r.IDCardInfo.mode = 1;
            r.IDCardInfo.items = {"name"};
        }, R"({"IDCardInfo":{"name":"n"}})"),
        readWrite<TemperatureInfo>("QR key ignored; temperature as text reads 0",
                                   R"({"QRCodeInfo":"q","currTemperature":"36","isAbnomalTemperature":1})",
                                   R"({"deviceName":"","serialNo":0,"thermometryUnit":"","currTemperature":0,
                                       "isAbnomalTemperature":true,"mask":"","capturePicData":"",
                                       "visibleLightPicData":"","thermalPicData":"","helmet":"","dateTime":""})",
                                   {"currTemperature", "isAbnomalTemperature"}),
        readWrite<QRCodeEventInfo>("capture picture ignored", R"({"capturePicData":"c","QRCodeInfo":"q"})",
                                   R"({"deviceName":"","serialNo":0,"QRCodeInfo":"q","thermometryUnit":"",
                                       "currTemperature":0,"isAbnomalTemperature":false,"mask":"",
                                       "visibleLightPicData":"","thermalPicData":"","helmet":"","dateTime":""})",
                                   {"QRCodeInfo"}),
        writes<DeviceEventStart>("state left out by the filter", [](DeviceEventStart& r) { r.items = {"state"}; },
                                 R"({"startTime":"","endTime":""})"),
        readWrite<DeviceEventStart>("state only from 1", R"({"state":"true"})", R"({"startTime":"","endTime":"","state":false})",
                                    {"state"}),
        readWrite<EssCallBack>("wire order puts the length before the address; URL in capitals",
                               R"({"URL":"u","fileBuf":"0123456789"})",
                               R"({"fileName":"","fileBuf":"0123456789","fileLen":0,"url":"u"})", {"url", "fileBuf"}),
    });
    // These names cannot be derived from the class names: EventInfo becomes SyncInfo, and the
    // first letter is small. Renaming a class must not change them.
    EXPECT_STREQ(QRCodeEventInfo().name(), "qRCodeSyncInfo");
    EXPECT_STREQ(TemperatureInfo().name(), "temperatureSyncInfo");
}
