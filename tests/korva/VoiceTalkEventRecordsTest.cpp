// The voice-talk event and its notification: keys found whatever their case, written in their fixed
// order with the call parties' keys straight in "src" and "target", the key filters of the event, of
// the notification and of each party deciding their own keys.
#include <string>

#include "JSONStruct/Korva/EventDocuments.h"
#include "support/RecordCases.h"

using namespace sbtest;
using protocol::Korva_VoiceTalkEvent;
using protocol::Korva_VoiceTalkEventResponse;

namespace {

// The spelling here is the one under which keys are recorded, whatever capitals the document used.
const KeySet kPartyKeys = {"periodNumber", "buildingNumber", "unitNumber", "floorNumber", "roomNumber",
                           "devIndex", "communityNumber", "callNumber", "unitType", "personUUID",
                           "personType", "industryType", "callType"};

// src and target count as one key each. The keys inside them are recorded by the parties and not
// by the event.
const KeySet kEventKeys = {"deviceName", "netUser", "deviceNo", "deviceId", "remoteHostAddr", "talkType", "cmdType",
                           "src", "target", "serialNo", "currentEvent", "frontSerialNo", "pictureURL",
                           "picturesNumber"};

// A party that was never filled: six numbers at 0, then seven empty texts, in writing order.
const std::string kDefaultParty =
    R"({"periodNumber":0,"buildingNumber":0,"unitNumber":0,"floorNumber":0,"roomNumber":0,"devIndex":0,)"
    R"("communityNumber":"","callNumber":"","unitType":"","personUUID":"","personType":"","industryType":"",)"
    R"("callType":""})";

// Built from the party text above, which must stay defined first: objects at this level are
// initialised in the order they stand in the file, and an earlier use would find the string not
// yet constructed.
const std::string kDefaultEvent =
    R"({"deviceName":"","netUser":"","deviceNo":0,"deviceId":"","remoteHostAddr":"","talkType":0,"cmdType":"",)"
    R"("src":)" + kDefaultParty + R"(,"target":)" + kDefaultParty +
    R"(,"serialNo":0,"currentEvent":false,"frontSerialNo":0,"pictureURL":"","picturesNumber":0})";

// Adds one case for a value given as raw JSON, so a text value must bring its own quotes. The flag
// first gets the opposite of what is expected; a reader that ignored the value would then fail.
// For example 2 is expected to be false and starts from true. Both lambdas copy the expected value
// because they run only after this function has returned.
void currentEventReadAs(const std::string& value, bool expected, std::vector<RecordCase>& cases) {
    cases.push_back(readWrite<Korva_VoiceTalkEvent>(
        "currentEvent " + value, R"({"currentEvent":)" + value + "}", "", {"currentEvent"},
        [expected](Korva_VoiceTalkEvent& e) { e.currentEvent = !expected; },
        [expected](const Korva_VoiceTalkEvent& e) { EXPECT_EQ(e.currentEvent, expected); }));
}

TEST(VoiceTalkEventRecords, EventReadAndWritten) {
    // The first case changes the capitals and the order of every key at both levels, so neither
    // may matter when reading, while the output returns to the fixed spelling and order. The case
    // reading null, and the one whose keys contain a blank, must record nothing and leave the
    // default event: key names are matched without trimming.
    std::vector<RecordCase> cases = {
        readWrite<Korva_VoiceTalkEvent>(
            "every key in other capitals and another order",
            R"({"PICTURESNUMBER":2,"pictureurl":"http://10.0.0.5/pic/1.jpg","FrontSerialNo":76,"CURRENTEVENT":true,
                "serialno":77,
                "TARGET":{"CALLTYPE":"audio","industrytype":"building","PersonType":"visitor","personuuid":"p-20",
                          "UNITTYPE":"indoor","callnumber":"1-2-1203","COMMUNITYNUMBER":"c-9","devindex":2,
                          "ROOMNUMBER":1203,"floornumber":12,"UnitNumber":2,"BUILDINGNUMBER":1,"periodnumber":3},
                "Src":{"callType":"video","industryType":"building","personType":"resident","personUUID":"p-10",
                       "unitType":"outdoor","callNumber":"1-1-0","communityNumber":"c-7","devIndex":6,
                       "roomNumber":5,"floorNumber":4,"unitNumber":3,"buildingNumber":2,"PERIODNUMBER":1},
                "CmdType":"request","TALKTYPE":1,"remotehostaddr":"10.0.0.5","DEVICEID":"dev-9","DeviceNo":8,
                "NETUSER":"admin","devicename":"door 1"})",
            R"({"deviceName":"door 1","netUser":"admin","deviceNo":8,"deviceId":"dev-9","remoteHostAddr":"10.0.0.5",
                "talkType":1,"cmdType":"request",
                "src":{"periodNumber":1,"buildingNumber":2,"unitNumber":3,"floorNumber":4,"roomNumber":5,"devIndex":6,
                       "communityNumber":"c-7","callNumber":"1-1-0","unitType":"outdoor","personUUID":"p-10",
                       "personType":"resident","industryType":"building","callType":"video"},
                "target":{"periodNumber":3,"buildingNumber":1,"unitNumber":2,"floorNumber":12,"roomNumber":1203,
                          "devIndex":2,"communityNumber":"c-9","callNumber":"1-2-1203","unitType":"indoor",
                          "personUUID":"p-20","personType":"visitor","industryType":"building","callType":"audio"},
                "serialNo":77,"currentEvent":true,"frontSerialNo":76,"pictureURL":"http://10.0.0.5/pic/1.jpg",
                "picturesNumber":2})",
            kEventKeys, nullptr,
            [](const Korva_VoiceTalkEvent& e) {
                // All thirteen keys are recorded by each party. The wrappers around them record
                // none, though the keys stood directly in their objects.
                EXPECT_EQ(recordedKeys(e.src.party), kPartyKeys);
                EXPECT_EQ(recordedKeys(e.target.party), kPartyKeys);
                EXPECT_TRUE(e.src.presentKeys.empty());
                EXPECT_TRUE(e.target.presentKeys.empty());
            }),
        readWrite<Korva_VoiceTalkEvent>("default event", "null", kDefaultEvent, {}),
        readWrite<Korva_VoiceTalkEvent>(
            "a party holding one key keeps the others; a party that is no object keeps everything",
            R"({"src":{"callNumber":"101"},"target":7})", "", {"src", "target"},
            [](Korva_VoiceTalkEvent& e) {
                // These values are set before reading. The room number must survive because the
                // source holds only callNumber, and the target's call number because 7 is no
                // object and cannot fill a party.
                e.src.party.roomNumber = 5;
                e.target.party.callNumber = "202";
            },
            [](const Korva_VoiceTalkEvent& e) {
                EXPECT_EQ(e.src.party.callNumber, "101");
                EXPECT_EQ(e.src.party.roomNumber, 5);
                EXPECT_EQ(e.target.party.callNumber, "202");
                EXPECT_EQ(recordedKeys(e.src.party), KeySet({"callNumber"}));
                // The event records target because the key was there, while the party records
                // nothing because no key of its own was read.
                EXPECT_TRUE(e.target.party.presentKeys.empty());
            }),
        readWrite<Korva_VoiceTalkEvent>("a number under a text key is empty, a text under an int key 0",
                                        R"({"deviceName":5,"deviceNo":"8"})", "", {"deviceName", "deviceNo"},
                                        [](Korva_VoiceTalkEvent& e) {
                                            // Non-default starting values show that a wrong type
                                            // resets a plain member: 5 under a text key gives
                                            // empty text, and "8" under a number key gives 0, not
                                            // 8. A party behaves differently and is kept.
                                            e.deviceName = "door 1";
                                            e.deviceNo = 3;
                                        },
                                        [](const Korva_VoiceTalkEvent& e) {
                                            EXPECT_EQ(e.deviceName, "");
                                            EXPECT_EQ(e.deviceNo, 0);
                                        }),
        readWrite<Korva_VoiceTalkEvent>("a key with a blank is another key", R"({"deviceId ":"x"," cmdType":"y"})",
                                        kDefaultEvent, {}),
    };
    for (const char* value : {"true", "1"}) currentEventReadAs(value, true, cases);
    // Only true and the number 1 set the flag. The raw literal in the last entry keeps its quotes,
    // so the value tested is the text "true", which reads as false.
    for (const char* value : {"false", "0", "2", R"("true")"}) currentEventReadAs(value, false, cases);
    runRecordCases(cases);
}

// A filter consists of a mode and a list of keys: mode 0, the default, leaves the listed keys out,
// and mode 1 writes only those. The cases show that each record asks its own filter and none of
// its parent's.
TEST(VoiceTalkEventRecords, EventKeyFilters) {
    runRecordCases({
        writes<Korva_VoiceTalkEvent>(
            "mode 0 listing \"src\" writes every other key, \"target\" included",
            [](Korva_VoiceTalkEvent& e) { e.items = {"src"}; },
            R"({"deviceName":"","netUser":"","deviceNo":0,"deviceId":"","remoteHostAddr":"","talkType":0,"cmdType":"",)"
            R"("target":)" + kDefaultParty +
                R"(,"serialNo":0,"currentEvent":false,"frontSerialNo":0,"pictureURL":"","picturesNumber":0})"),
        writes<Korva_VoiceTalkEvent>(
            "mode 1 keeps the listed keys in writer order",
            [](Korva_VoiceTalkEvent& e) {
                // The flag is set so that the output shows a real value and not a default.
                e.currentEvent = true;
                e.mode = 1;
                // Listed in another order than they are written: deviceNo comes out first, then
                // target, then currentEvent. The list selects keys but does not sort them.
                e.items = {"currentEvent", "target", "deviceNo"};
            },
            R"({"deviceNo":0,"target":)" + kDefaultParty + R"(,"currentEvent":true})"),
        writes<Korva_VoiceTalkEvent>(
            "each party's own filter decides its keys; the wrappers' filters and the event's are not asked for them",
            [](Korva_VoiceTalkEvent& e) {
                // With the mode left at 0 these two keys are dropped, so the source writes eleven
                // of its thirteen.
                e.src.party.items = {"callNumber", "devIndex"};
                // The target uses the other mode and writes just its two listed keys, which shows
                // that the parties' filters are independent.
                e.target.party.mode = 1;
                e.target.party.items = {"roomNumber", "callType"};
                // If the wrapper's filter were asked, the source would be written as an empty
                // object, and the target below would lose roomNumber. Neither happens.
                e.src.mode = 1;
                e.src.items = {"nothing"};
                e.target.items = {"roomNumber"};
                // These names exist only inside the parties. None is a key of the event, so the
                // event drops nothing and the parties still write them.
                e.items = {"roomNumber", "callType", "periodNumber"};
            },
            R"({"deviceName":"","netUser":"","deviceNo":0,"deviceId":"","remoteHostAddr":"","talkType":0,"cmdType":"",)"
            R"("src":{"periodNumber":0,"buildingNumber":0,"unitNumber":0,"floorNumber":0,"roomNumber":0,)"
            R"("communityNumber":"","unitType":"","personUUID":"","personType":"","industryType":"","callType":""},)"
            R"("target":{"roomNumber":0,"callType":""},)"
            R"("serialNo":0,"currentEvent":false,"frontSerialNo":0,"pictureURL":"","picturesNumber":0})"),
    });
}

TEST(VoiceTalkEventRecords, NotificationReadAndWritten) {
    // Titles, input, expected output and recorded keys follow the pattern of the event cases. The
    // expected output nests the event's text by hand where a member differs from its default, and
    // uses the shared default text where none does.
    runRecordCases({
        readWrite<Korva_VoiceTalkEventResponse>(
            "every key in other capitals and another order",
            R"({"VOICETALKEVENT":{"DeviceName":"door 1","serialNo":77},"deviceid":"dev-9","EVENTDESCRIPTION":"talk",
                "eventstate":"active","EventType":"voiceTalkEvent","ACTIVEPOSTCOUNT":1,
                "datetime":"2024-03-01T08:00:00+08:00",
                "ChannelId":1,"MACADDRESS":"aa:bb:cc:dd:ee:ff","Protocol":"HTTP","portno":80,"IPV6ADDRESS":"fe80::1",
                "IpAddress":"10.0.0.5"})",
            R"({"ipAddress":"10.0.0.5","ipv6Address":"fe80::1","portNo":80,"protocol":"HTTP",
                "macAddress":"aa:bb:cc:dd:ee:ff","channelID":1,"dateTime":"2024-03-01T08:00:00+08:00",
                "activePostCount":1,"eventType":"voiceTalkEvent","eventState":"active","eventDescription":"talk",
                "deviceID":"dev-9",
                "VoiceTalkEvent":{"deviceName":"door 1","netUser":"","deviceNo":0,"deviceId":"","remoteHostAddr":"",)"
            R"("talkType":0,"cmdType":"","src":)" + kDefaultParty + R"(,"target":)" + kDefaultParty +
                R"(,"serialNo":77,"currentEvent":false,"frontSerialNo":0,"pictureURL":"","picturesNumber":0}})",
            {"ipAddress", "ipv6Address", "portNo", "protocol", "macAddress", "channelID", "dateTime",
             "activePostCount", "eventType", "eventState", "eventDescription", "deviceID", "VoiceTalkEvent"},
            nullptr,
            [](const Korva_VoiceTalkEventResponse& n) {
                // The event inside records only its own two keys, while the notification records
                // the key VoiceTalkEvent. Keys that were not sent are still written with defaults.
                EXPECT_EQ(recordedKeys(n.VoiceTalkEvent), KeySet({"deviceName", "serialNo"}));
            }),
        readWrite<Korva_VoiceTalkEventResponse>(
            "without the event object the event is kept and its key not recorded; a text port is 0, a number type empty",
            R"({"portNo":"8000","eventType":5})",
            R"({"ipAddress":"","ipv6Address":"","portNo":0,"protocol":"","macAddress":"","channelID":0,"dateTime":"",
                "activePostCount":0,"eventType":"","eventState":"","eventDescription":"","deviceID":"",
                "VoiceTalkEvent":{"deviceName":"door 1","netUser":"","deviceNo":0,"deviceId":"","remoteHostAddr":"",)"
            R"("talkType":0,"cmdType":"","src":)" + kDefaultParty + R"(,"target":)" + kDefaultParty +
                R"(,"serialNo":0,"currentEvent":false,"frontSerialNo":0,"pictureURL":"","picturesNumber":0}})",
            {"portNo", "eventType"},
            [](Korva_VoiceTalkEventResponse& n) {
                // The port and type are present with wrong types, so 443 becomes 0 and "old"
                // becomes empty. The device name must stay, because without the key VoiceTalkEvent
                // the event is not touched.
                n.portNo = 443;
                n.eventType = "old";
                n.VoiceTalkEvent.deviceName = "door 1";
            }),
        readWrite<Korva_VoiceTalkEventResponse>(
            "an event that is no object keeps the event, its key recorded", R"({"VoiceTalkEvent":"talk"})", "",
            {"VoiceTalkEvent"}, [](Korva_VoiceTalkEventResponse& n) { n.VoiceTalkEvent.serialNo = 4; },
            [](const Korva_VoiceTalkEventResponse& n) {
                // The text "talk" cannot fill the event, so the serial number set beforehand stays
                // 4. The notification records the key but the event records none.
                EXPECT_EQ(n.VoiceTalkEvent.serialNo, 4);
                EXPECT_TRUE(n.VoiceTalkEvent.presentKeys.empty());
            }),
        writes<Korva_VoiceTalkEventResponse>(
            "mode 1 listing only the event writes it, complete",
            [](Korva_VoiceTalkEventResponse& n) {
                // A member with a value is dropped just like an empty one when mode 1 does not
                // list it: the filter looks at keys, not at contents.
                n.ipAddress = "10.0.0.5";
                n.mode = 1;
                // Only the notification's filter is set. The event's own is empty and in mode 0,
                // so the event comes out with all its keys.
                n.items = {"VoiceTalkEvent"};
            },
            R"({"VoiceTalkEvent":)" + kDefaultEvent + "}"),
        writes<Korva_VoiceTalkEventResponse>(
            "mode 0 leaves out the listed header key and the event",
            [](Korva_VoiceTalkEventResponse& n) { n.items = {"ipv6Address", "VoiceTalkEvent"}; },
            R"({"ipAddress":"","portNo":0,"protocol":"","macAddress":"","channelID":0,"dateTime":"",
                "activePostCount":0,"eventType":"","eventState":"","eventDescription":"","deviceID":""})"),
    });
}

}  // namespace
