// Event linkages of resources, camera channels and alarm inputs.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Alarm/EventLink.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

namespace {
// Six-key PTZ object with default values, spliced into the expected text of a default
// ResourceEventCfg. The sixth key, RelatedPtzEnableList, is the one that a RelatedCfgPtz written
// on its own does not have, so this text cannot stand in for that record.
const char* const kDefaultPtz =
    R"({"triggerPTZ":false,"relatePTZGUID":"","channelID":"","relatedPtzType":"","presetID":"","RelatedPtzEnableList":""})";
}

// The cases pin how event linkage records treat lists and wrong types. Two list rules live side by
// side in the same record: linked cameras are replaced on reading, while broadcast points are
// added after those already there. A change that unifies the two breaks the preset sizes used
// below.
TEST(EventLinkRecords, ResourceEventQuirks) {
    // Each readWrite case gives a title, the input, the expected output, the keys that must be
    // recorded and optionally a function that prepares the record and one that checks it. With the
    // list preset to {1}, the input [3,5,7] must give exactly that and not [1,3,5,7], and an
    // object without the key must give []. The number 2.9 becomes 2 and the text "4" becomes 0. A
    // key counts as recorded even when its value has the wrong type, as with channelID given as 5.
    runRecordCases({
        readWrite<ResourceEvent>("list replaced; truncated number; text reads 0",
                                 R"({"eventTypeList":[3,5,7],"eventType":2.9})",
                                 R"({"eventGuid":"","eventType":2,"eventTypeList":[3,5,7]})",
                                 {"eventTypeList", "eventType"}, [](ResourceEvent& r) { r.eventTypeList = {1}; }),
        readWrite<ResourceEvent>("without the list key the list is emptied", R"({"eventGuid":"g","eventType":"4"})",
                                 R"({"eventGuid":"g","eventType":0,"eventTypeList":[]})", {"eventGuid", "eventType"},
                                 [](ResourceEvent& r) { r.eventTypeList = {1}; }),
        readWrite<RelateGetPtz>("flag only from 1; texts not numbers",
                                R"({"triggerPTZ":"true","channelID":5,"RELATEDPTZENABLELIST":"a"})",
                                R"({"triggerPTZ":false,"relatePTZGUID":"","channelID":"","relatedPtzType":"",
                                    "presetID":"","RelatedPtzEnableList":"a"})",
                                {"triggerPTZ", "channelID", "RelatedPtzEnableList"}),
        readWrite<ResourceEventInfo>(
            "broadcast points are appended, linked cameras replaced",
            R"({"relatedGetCamerasList":[{"CAMERAGUID":"c"},"x"],"relatedCfgBroadcastList":[{"cameraGuid":"b"}]})", "",
            {"relatedGetCamerasList", "relatedCfgBroadcastList"},
            [](ResourceEventInfo& r) {
                // Three cameras are preset and two arrive, so a final size of 2 can only come from
                // replacement; appending would give 5.
                r.relatedGetCamerasList.resize(3);
                // One broadcast point is preset and one arrives, so appending gives 2 where
                // replacement would give 1.
                r.relatedCfgBroadcastList.resize(1);
            },
            [](const ResourceEventInfo& r) {
                // The size is asserted before the elements are indexed, because a failed ASSERT
                // leaves the lambda and prevents an access beyond the end.
                ASSERT_EQ(r.relatedGetCamerasList.size(), 2u);
                EXPECT_EQ(r.relatedGetCamerasList[0].cameraGuid, "c");
                // The element "x" is no object, yet it still takes a place in the list as a camera
                // with default values. Skipping it would shift later cameras to other positions.
                EXPECT_EQ(r.relatedGetCamerasList[1].cameraGuid, "");
                ASSERT_EQ(r.relatedCfgBroadcastList.size(), 2u);
                // The point that was read sits at index 1, behind the preset blank one at index 0.
                EXPECT_EQ(r.relatedCfgBroadcastList[1].cameraGuid, "b");
            }),
        writes<ResourceEventInfo>("PTZ left out by the filter", [](ResourceEventInfo& r) { r.items = {"relateGetPtz"}; },
                                  R"({"relatedGetCamerasList":[],"priority":0,"errorCode":"",
                                      "relatedCfgBroadcastList":[],"audioFileGuid":"","loopTime":"","modeBroadcast":0})"),
        writes<ResourceEventCfg>("configuration: arrays even when empty, PTZ with its sixth key", nullptr,
                                 std::string(R"({"eventGuid":"","sourceType":0,"deviceGuid":"","resourceType":0,
                                     "eventType":0,"relatePtz":)") +
                                     kDefaultPtz + R"(,"relatedCfgCamerasList":[],"priority":0,
                                     "relatedCfgBroadcastList":[],"audioFileGuid":"","loopTime":"","modeBroadcast":0})"),
        writes<RelatedCfgPtz>("the request-side PTZ has five keys", nullptr,
                              R"({"triggerPTZ":false,"relatePTZGUID":"","channelID":"","relatedPtzType":"","presetID":""})"),
        readWrite<ResourceEventCfg>(
            "configuration read: nested PTZ in place, broadcast appended, loop time a text",
            R"({"relatePtz":{"presetID":"p"},"relatedCfgCamerasList":[{"cameraGuid":"c"}],
                "relatedCfgBroadcastList":[{"cameraGuid":"b"}],"loopTime":10})",
            "", {"relatePtz", "relatedCfgCamerasList", "relatedCfgBroadcastList", "loopTime"},
            [](ResourceEventCfg& r) {
                // The input names only presetID inside relatePtz, so this value shows whether the
                // nested record is read in place or rebuilt from defaults.
                r.relatePtz.channelID = "kept";
                // Two preset cameras against one in the input: replacement leaves 1, appending
                // would leave 3.
                r.relatedCfgCamerasList.resize(2);
                r.relatedCfgBroadcastList.resize(1);
            },
            [](const ResourceEventCfg& r) {
                EXPECT_EQ(r.relatePtz.presetID, "p");
                // A nested object overwrites only the keys it holds; everything else in the PTZ
                // record survives.
                EXPECT_EQ(r.relatePtz.channelID, "kept");
                EXPECT_EQ(r.relatedCfgCamerasList.size(), 1u);
                EXPECT_EQ(r.relatedCfgBroadcastList.size(), 2u);
                // The number 10 is not converted to "10". The text member ends up empty, although
                // loopTime is still among the recorded keys.
                EXPECT_EQ(r.loopTime, "");
            }),
        readWrite<ResourceEventResultData>("an empty result object is recorded", R"({"resourceEventResult":{}})",
                                           R"({"resourceEventResult":{"errorCode":""}})", {"resourceEventResult"}),
    });
}

// Three depths are tried with the same wrong values: a linkage under its reply wrapper, a PTZ
// inside a linkage, and a record read directly from the value. The reader of a nested record must
// do nothing unless it gets an object, and that includes the emptying of lists.
TEST(EventLinkRecords, ValueThatIsNoObjectChangesNothingInTheLinkage) {
    // The array holds an object with priority 3, so a reader that stepped into the first element
    // would be caught by the preset priority of 4.
    for (const char* value : {"5", R"("x")", "true", R"([{"priority":3}])"}) {
        // Adds the tried value to each failure message, since the four rounds share the same
        // assertions.
        SCOPED_TRACE(value);
        ResourceEventInfoData reply;
        // Every member checked after the read starts with a value other than its default,
        // otherwise a reset record would look the same as an untouched one.
        reply.resourceEventInfo.relatedGetCamerasList.resize(2);
        reply.resourceEventInfo.priority = 4;
        reply.resourceEventInfo.relateGetPtz.presetID = "p";
        readJson(reply, std::string(R"({"resourceEventInfo":)") + value + "}");
        // The list keeps its two entries because the linkage reader never gets an object. Compare
        // the second block, where the linkage itself is an object and its list is emptied.
        EXPECT_EQ(reply.resourceEventInfo.relatedGetCamerasList.size(), 2u);
        EXPECT_EQ(reply.resourceEventInfo.priority, 4);
        // The outer record notes the key because it is present, whatever the type of its value.
        EXPECT_EQ(recordedKeys(reply), KeySet({"resourceEventInfo"}));
        // The nested record keeps its own set of keys, which stays empty when its value could not
        // be read.
        EXPECT_TRUE(recordedKeys(reply.resourceEventInfo).empty());

        // Here the value sits one level deeper: the linkage is a proper object and only its PTZ
        // member has the wrong type.
        ResourceEventInfo info;
        info.relatedGetCamerasList.resize(1);
        info.relateGetPtz.presetID = "p";
        readJson(info, std::string(R"({"relateGetPtz":)") + value + "}");
        EXPECT_EQ(info.relateGetPtz.presetID, "p");
        EXPECT_TRUE(info.relatedGetCamerasList.empty());  // an object: its list emptied all the same
        EXPECT_EQ(recordedKeys(info), KeySet({"relateGetPtz"}));

        // At the top level the whole input is the wrong type, so the list keeps {1}. An object
        // without the eventTypeList key would have emptied it.
        ResourceEvent query;
        query.eventTypeList = {1};
        readJson(query, value);
        EXPECT_EQ(query.eventTypeList, std::vector<int>{1});
    }
}

// Channel and alarm input records look alike but differ in key order and in list elements. The
// channel reply writes emap before video and tvWall, while the alarm input configuration writes
// emap after them, so the writers cannot share one order.
TEST(EventLinkRecords, ChannelAndAlarmInputQuirks) {
    // The camera key is spelt camreraGuid in both directions. An element with cameraGuid "c"
    // therefore loses its GUID but keeps componentId "x", while CAMRERAGUID matches because letter
    // case is ignored. In the alarm input reply relatedCameraGuidList holds texts, in the
    // configuration it holds records; an element of the other kind becomes an empty entry instead
    // of being dropped.
    runRecordCases({
        roundTrip<CameraEventInfo>("channel reply: every key in its order",
                                   R"({"enable":true,"channelEventGuid":"c","deviceGuid":"d","componentId":"x",)"
                                   R"("relatedCameraList":["a"],"alarmSound":true,"sendEmail":false,"emap":true,)"
                                   R"("video":false,"tvWall":true,"alarmSoundNo":3})"),
        roundTrip<AlarmInputEventCfg>("alarm input configuration: every key in its order",
                                      R"({"enable":true,"eventType":2,"alarmEventGuid":"a","deviceGuid":"d",)"
                                      R"("alarmInGuid":"i","alarmName":"n",)"
                                      R"("relatedCameraGuidList":[{"camreraGuid":"c","componentId":"x"}],)"
                                      R"("alarmSound":true,"sendEmail":false,"video":true,"tvWall":false,"emap":true,)"
                                      R"("alarmSoundNo":4})"),
        readWrite<CameraEventInfo>("camera GUIDs are texts; truncated sound number",
                                   R"({"relatedCameraList":["a",1,"b"],"alarmSoundNo":3.7,"tvWall":0})", "",
                                   {"relatedCameraList", "alarmSoundNo", "tvWall"}, nullptr,
                                   [](const CameraEventInfo& r) {
                                       // The number 1 reads as an empty text and keeps its
                                       // position, so "b" stays at index 2.
                                       EXPECT_EQ(r.relatedCameraList, (std::vector<std::string>{"a", "", "b"}));
                                       // The fraction is cut off: 3.7 gives 3, where rounding
                                       // would give 4.
                                       EXPECT_EQ(r.alarmSoundNo, 3);
                                   }),
        readWrite<CameraEventCfg>(
            "only the misspelt camera key is read",
            R"({"relatedCfgCameraList":[{"cameraGuid":"c","componentId":"x"},{"CAMRERAGUID":"d"}]})",
            R"({"enable":false,"eventType":0,"channelEventGuid":"","deviceGuid":"","channelGuid":"",
                "relatedCfgCameraList":[{"camreraGuid":"","componentId":"x"},{"camreraGuid":"d","componentId":""}],
                "alarmSound":false,"sendEmail":false,"emap":false,"video":false,"tvWall":false,"alarmSoundNo":0})",
            {"relatedCfgCameraList"}),
        writes<CameraEventCfg>("a filter keeping two keys", [](CameraEventCfg& r) {
            // With mode 1 the items are the keys to keep. Where a case sets items and leaves mode
            // alone, as in the PTZ filter case above, the items are the keys to leave out.
            r.mode = 1;
            r.items = {"enable", "eventType"};
        }, R"({"enable":false,"eventType":0})"),
        readWrite<AlarmInputEventInfo>(
            "reply: actions in their own order; an object element reads as empty text",
            R"({"relatedCameraGuidList":[{"camreraGuid":"c"}],"enable":"1"})",
            R"({"enable":false,"alarmEventGuid":"","deviceGuid":"","alarmInGuid":"","alarmName":"","componentId":"",
                "relatedCameraGuidList":[""],"alarmSound":false,"sendEmail":false,"video":false,"tvWall":false,
                "emap":false,"alarmSoundNo":0})",
            {"relatedCameraGuidList", "enable"}),
        readWrite<AlarmInputEventCfg>("configuration: a text element is an empty record",
                                      R"({"relatedCameraGuidList":["c"],"enable":1})", "",
                                      {"relatedCameraGuidList", "enable"}, nullptr, [](const AlarmInputEventCfg& r) {
                                          // The text "c" yields one record rather than none, and
                                          // its GUID stays empty because the text is not taken as
                                          // a GUID.
                                          ASSERT_EQ(r.relatedCameraGuidList.size(), 1u);
                                          EXPECT_EQ(r.relatedCameraGuidList[0].camreraGuid, "");
                                          // The number 1 switches the flag on, whereas the reply
                                          // case above gets the text "1" and stays false.
                                          EXPECT_TRUE(r.enable);
                                      }),
    });
    // StructToJSONString puts the record under its name, here AlarmInEvent with a capital letter,
    // while the cases above compare the bare record.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(AlarmInEvent()), R"({"AlarmInEvent":{"eventType":0}})"));
}
