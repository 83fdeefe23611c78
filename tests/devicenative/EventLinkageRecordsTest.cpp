// The event linkage capability: its 29 keys found whatever their case and written in their order, the
// event list last; the lists' elements written back; the key filter keeping that order.
#include <string>

#include "JSONStruct/DeviceNative/LinkageBiometricCapabilities.h"
#include "support/RecordCases.h"

using namespace sbtest;
using protocol::Event;
using protocol::EventLinkage;
using protocol::ReaderAlarmOutCapJson;
using protocol::ReaderCapturePicCapJson;

namespace {

// The default document's keys up to the two lists.
const std::string kDefaultHead =
    R"("maxEventNum":"","supportMode":{"opt":""},"isSupportMainDevBuzzer":{"opt":""},)"
    R"("isSupportReaderBuzzer":{"opt":""},"isSupportCapture":{"opt":""},"isSupportAlarmOut":{"opt":""},)"
    R"("isSupportDoor":{"opt":""},"isSupportRecordVideo":{"opt":""},"isSupportAlarmOutClose":{"opt":""},)"
    R"("isSupportAlarmInSetup":{"opt":""},"isSupportAlarmInClose":{"opt":""},)"
    R"("isSupportMainDevStopBuzzer":{"opt":""},"isSupportReaderStopBuzzer":{"opt":""},)"
    R"("audioDisplayMode":{"opt":""},"audioDisplayID":{"min":0,"max":0},"isNotSupportOpenDoor":"",)"
    R"("isNotSupportCloseDoor":"","isNotSupportNormalOpen":"","isNotSupportNormalClose":"",)"
    R"("isNotSupportAlarmout":"","isNotSupportCapturePic":"","isNotSupportMainDevBuzzer":"",)"
    R"("isNotSupportReaderBuzzer":"","purePwdVerifyEnable":"","readerCapturePic":{"size":0,"min":0,"max":0},)"
    R"("readerCapturePicOpt":{"opt":""},"readerAlarmout":{"min":0,"max":0})";

// The head carries no braces and stops before the lists, so that cases below can add filled lists
// to the same 27 default keys.
const std::string kDefault = "{" + kDefaultHead + R"(,"ReaderAlarmoutList":[],"EventList":[]})";

// Covers defaults, key matching, wrong kinds and the clearing of lists. The last function of a
// case inspects the record after the read, the one before it prepares the record.
TEST(EventLinkageRecords, ReadAndWritten) {
    // The full case gives the keys in exactly the reverse of the written order, so an output that
    // followed the input would fail. Its option values o1 to o12 are all different and follow the
    // written order, supportMode holding o1 and isSupportReaderStopBuzzer o12, so a swapped pair
    // is visible. In the case of odd list items, the number 5 still yields an event with defaults,
    // and the 7 among the sub-events an empty text, so positions in the lists are kept.
    runRecordCases({
        readWrite<EventLinkage>("default document: 29 keys, the reader list then the event list last", "null",
                                kDefault, {}),
        readWrite<EventLinkage>(
            "every key in other capitals and another order",
            R"({"eventlist":[{"INDEX":"1","MainEventName":"alarm","subeventnamelist":["tamper","forced"]}],)"
            R"("READERALARMOUTLIST":[{"READERID":"r1","AlarmOut":{"MIN":1,"Max":2},"alarmoutclose":{"min":0,"max":1}}],)"
            R"("READERALARMOUT":{"min":1,"max":4},"ReaderCapturePicOpt":{"OPT":"1,2"},)"
            R"("READERCAPTUREPIC":{"Size":4,"MIN":1,"max":3},"PUREPWDVERIFYENABLE":"true",)"
            R"("isnotsupportreaderbuzzer":"r-buzz","ISNOTSUPPORTMAINDEVBUZZER":"m-buzz",)"
            R"("IsNotSupportCapturePic":"cap","isnotsupportalarmout":"out","ISNOTSUPPORTNORMALCLOSE":"n-close",)"
            R"("isNotSupportnormalOpen":"n-open","ISNOTSUPPORTCLOSEDOOR":"close","isnotsupportopendoor":"open",)"
            R"("AUDIODISPLAYID":{"min":1,"MAX":8},"AudioDisplayMode":{"opt":"tts,file"},)"
            R"("ISSUPPORTREADERSTOPBUZZER":{"opt":"o12"},"issupportmaindevstopbuzzer":{"opt":"o11"},)"
            R"("IsSupportAlarmInClose":{"opt":"o10"},"ISSUPPORTALARMINSETUP":{"opt":"o9"},)"
            R"("issupportalarmoutclose":{"opt":"o8"},"IsSupportRecordVideo":{"opt":"o7"},)"
            R"("ISSUPPORTDOOR":{"opt":"o6"},"issupportalarmout":{"opt":"o5"},"IsSupportCapture":{"opt":"o4"},)"
            R"("ISSUPPORTREADERBUZZER":{"opt":"o3"},"issupportmaindevbuzzer":{"opt":"o2"},)"
            R"("SUPPORTMODE":{"opt":"o1"},"MaxEventNum":"64"})",
            R"({"maxEventNum":"64","supportMode":{"opt":"o1"},"isSupportMainDevBuzzer":{"opt":"o2"},)"
            R"("isSupportReaderBuzzer":{"opt":"o3"},"isSupportCapture":{"opt":"o4"},"isSupportAlarmOut":{"opt":"o5"},)"
            R"("isSupportDoor":{"opt":"o6"},"isSupportRecordVideo":{"opt":"o7"},"isSupportAlarmOutClose":{"opt":"o8"},)"
            R"("isSupportAlarmInSetup":{"opt":"o9"},"isSupportAlarmInClose":{"opt":"o10"},)"
            R"("isSupportMainDevStopBuzzer":{"opt":"o11"},"isSupportReaderStopBuzzer":{"opt":"o12"},)"
            R"("audioDisplayMode":{"opt":"tts,file"},"audioDisplayID":{"min":1,"max":8},"isNotSupportOpenDoor":"open",)"
            R"("isNotSupportCloseDoor":"close","isNotSupportNormalOpen":"n-open","isNotSupportNormalClose":"n-close",)"
            R"("isNotSupportAlarmout":"out","isNotSupportCapturePic":"cap","isNotSupportMainDevBuzzer":"m-buzz",)"
            R"("isNotSupportReaderBuzzer":"r-buzz","purePwdVerifyEnable":"true",)"
            R"("readerCapturePic":{"size":4,"min":1,"max":3},"readerCapturePicOpt":{"opt":"1,2"},)"
            R"("readerAlarmout":{"min":1,"max":4},)"
            R"("ReaderAlarmoutList":[{"readerID":"r1","alarmOut":{"min":1,"max":2},"alarmOutClose":{"min":0,"max":1}}],)"
            R"("EventList":[{"Index":"1","mainEventName":"alarm","SubEventNameList":["tamper","forced"]}]})",
            {"maxEventNum", "supportMode", "isSupportMainDevBuzzer", "isSupportReaderBuzzer", "isSupportCapture",
             "isSupportAlarmOut", "isSupportDoor", "isSupportRecordVideo", "isSupportAlarmOutClose",
             "isSupportAlarmInSetup", "isSupportAlarmInClose", "isSupportMainDevStopBuzzer",
             "isSupportReaderStopBuzzer", "audioDisplayMode", "audioDisplayID", "isNotSupportOpenDoor",
             "isNotSupportCloseDoor", "isNotSupportNormalOpen", "isNotSupportNormalClose", "isNotSupportAlarmout",
             "isNotSupportCapturePic", "isNotSupportMainDevBuzzer", "isNotSupportReaderBuzzer",
             "purePwdVerifyEnable", "readerCapturePic", "readerCapturePicOpt", "readerAlarmout",
             "ReaderAlarmoutList", "EventList"},
            nullptr,
            [](const EventLinkage& l) {
                // The size is asserted first, since an expectation would let the indexing below go
                // on with an empty list.
                ASSERT_EQ(l.eventList.size(), 1u);
                // Every element has its own set of recorded keys, in the record's spelling: the
                // input's INDEX is recorded as Index. The outer record knows only that EventList
                // was there.
                EXPECT_EQ(recordedKeys(l.eventList[0]), KeySet({"Index", "mainEventName", "SubEventNameList"}));
                ASSERT_EQ(l.readerAlarmoutList.size(), 1u);
                // The reader's two ranges are recorded as keys of the element, while their min and
                // max belong to a level further down.
                EXPECT_EQ(recordedKeys(l.readerAlarmoutList[0]), KeySet({"readerID", "alarmOut", "alarmOutClose"}));
            }),
        readWrite<EventLinkage>(
            "list elements written back: a number item a default element, a number sub-event an empty text",
            R"({"ReaderAlarmoutList":[{"readerID":"r1","alarmOut":{"min":1,"max":2}}],)"
            R"("EventList":[{"Index":3,"SubEventNameList":["a",7,"b"]},5]})",
            "{" + kDefaultHead +
                R"(,"ReaderAlarmoutList":[{"readerID":"r1","alarmOut":{"min":1,"max":2},)"
                R"("alarmOutClose":{"min":0,"max":0}}],)"
                R"("EventList":[{"Index":"","mainEventName":"","SubEventNameList":["a","","b"]},)"
                R"({"Index":"","mainEventName":"","SubEventNameList":[]}]})",
            {"ReaderAlarmoutList", "EventList"}),
        readWrite<EventLinkage>(
            "\"ReaderAlarmout\" fills the range, never the list", R"({"ReaderAlarmout":{"min":3,"max":5}})",
            "", {"readerAlarmout"}, [](EventLinkage& l) { l.readerAlarmoutList.resize(1); },
            [](const EventLinkage& l) {
                // The input key differs from readerAlarmout in the case of one letter, so it fills
                // the range. The name ReaderAlarmoutList merely starts the same way and must not
                // match.
                EXPECT_EQ(l.readerAlarmout.min, 3);
                EXPECT_EQ(l.readerAlarmout.max, 5);
                // One element was put in before the read. It is gone because the list's own key
                // was absent, not because the range key was applied to it.
                EXPECT_TRUE(l.readerAlarmoutList.empty());
            }),
        readWrite<EventLinkage>("a number under \"maxEventNum\" is an empty text", R"({"maxEventNum":64})", kDefault,
                                {"maxEventNum"}, [](EventLinkage& l) { l.maxEventNum = "32"; }),
        readWrite<EventLinkage>("a read without the lists empties both", R"({})", kDefault, {},
                                [](EventLinkage& l) {
                                    // Both lists are filled beforehand, as a new record's empty
                                    // lists would prove nothing. An absent list key therefore
                                    // means an empty list, and the default document comes back
                                    // with no key recorded.
                                    l.eventList.resize(2);
                                    l.readerAlarmoutList.resize(1);
                                }),
    });
}

// The filter only selects; the place of a key is still decided by the writer.
TEST(EventLinkageRecords, KeyFilterKeepsTheWriterOrder) {
    runRecordCases({
        writes<EventLinkage>("mode 1: the event list still after the reader list and the count first",
                             [](EventLinkage& l) {
                                 // A value other than the default, so the count's text in the
                                 // output can be told from an untouched field.
                                 l.maxEventNum = "64";
                                 // One event with defaults. It is written with all its keys
                                 // although the items don't name Index or the others, so the outer
                                 // filter doesn't reach into the elements.
                                 l.eventList.resize(1);
                                 l.mode = 1;
                                 // Listed in the opposite order to the writer's. The reader list
                                 // is kept although it is empty, because mode 1 goes by name and
                                 // not by content.
                                 l.items = {"EventList", "ReaderAlarmoutList", "maxEventNum"};
                             },
                             R"({"maxEventNum":"64","ReaderAlarmoutList":[],)"
                             R"("EventList":[{"Index":"","mainEventName":"","SubEventNameList":[]}]})"),
        writes<EventLinkage>("mode 0 leaves out the listed list",
                             [](EventLinkage& l) {
                                 // The list holds an element, so its absence from the output comes
                                 // from the filter and not from its being empty.
                                 l.readerAlarmoutList.resize(1);
                                 // The mode stays 0, so the 27 head keys and the event list are
                                 // written as usual and only this name is left out. The similar
                                 // readerAlarmout remains in the head.
                                 l.items = {"ReaderAlarmoutList"};
                             },
                             "{" + kDefaultHead + R"(,"EventList":[]})"),
    });
}

// The root key belongs to the type and need not equal the key under which a parent writes the
// record.
TEST(EventLinkageRecords, RootKeys) {
    EXPECT_STREQ(EventLinkage().name(), "EventLinkage");
    EXPECT_STREQ(Event().name(), "Event");
    // It starts with a capital here, while the linkage document writes this range as
    // readerAlarmout. Exact comparison matters, since reading would accept either form.
    EXPECT_STREQ(ReaderAlarmOutCapJson().name(), "ReaderAlarmout");
    // In this case the root key and the parent's key are the same, lower-case first letter
    // included.
    EXPECT_STREQ(ReaderCapturePicCapJson().name(), "readerCapturePic");
}

}  // namespace
