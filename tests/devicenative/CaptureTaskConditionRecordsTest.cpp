// The two conditions that name a capture task: keys found whatever their case, written in their
// order, a number under a text key read as an empty text, the key filter in both modes.
#include "JSONStruct/DeviceNative/RemoteDoorCapture.h"
#include "support/RecordCases.h"

using namespace sbtest;
using protocol::VpCaptureProgressCond;
using protocol::VpCaptureTaskCond;

namespace {

TEST(CaptureTaskConditionRecords, ReadAndWritten) {
    // Each case gives a label, the text to read, the text expected back and the keys expected as
    // recorded. The optional function prepares the record before the read, so a case can tell a
    // field that was overwritten from one that was never touched. The recorded keys have the
    // record's spelling, taskID, even when the input says TASKID.
    runRecordCases({
        readWrite<VpCaptureTaskCond>("task, key in capitals", R"({"TASKID":"task-7"})", R"({"taskID":"task-7"})",
                                     {"taskID"}),
        readWrite<VpCaptureTaskCond>("default task", "null", R"({"taskID":""})", {}),
        readWrite<VpCaptureTaskCond>("a task number is an empty text", R"({"taskID":7})", R"({"taskID":""})", {"taskID"},
                                     [](VpCaptureTaskCond& c) { c.taskID = "task-7"; }),
        readWrite<VpCaptureProgressCond>("progress, keys in other capitals and another order",
                                         R"({"vpaudiofilepathtype":"url","TaskId":"task-7"})",
                                         R"({"taskID":"task-7","VPAudioFilePathType":"url"})",
                                         {"taskID", "VPAudioFilePathType"}),
        readWrite<VpCaptureProgressCond>("default progress", "null", R"({"taskID":"","VPAudioFilePathType":""})", {}),
        readWrite<VpCaptureProgressCond>(
            "a task number is an empty text; the absent path type keeps its value",
            R"({"taskID":7})", R"({"taskID":"","VPAudioFilePathType":"binary"})", {"taskID"},
            [](VpCaptureProgressCond& c) {
                // Both fields are filled first. The number 7 under taskID then wipes "task-7" to
                // an empty text, while the path type, absent from the input, still holds "binary"
                // when written.
                c.taskID = "task-7";
                c.vPAudioFilePathType = "binary";
            }),
        readWrite<VpCaptureProgressCond>("a key with a blank is another key", R"({"taskID ":"task-7"})",
                                         R"({"taskID":"","VPAudioFilePathType":""})", {}),
    });
}

// Gives both keys a value, so the filtered output shows by itself which of them was dropped.
void filled(VpCaptureProgressCond& c) {
    c.taskID = "task-7";
    c.vPAudioFilePathType = "url";
}

TEST(CaptureTaskConditionRecords, KeyFilter) {
    // Reading ignores the case of keys, the filter on writing does not. The two modes use the same
    // items list in opposite senses.
    runRecordCases({
        writes<VpCaptureProgressCond>("mode 0 leaves out the listed key",
                                      [](VpCaptureProgressCond& c) {
                                          filled(c);
                                          // The mode is left at its default, 0, where the items
                                          // name the keys to leave out.
                                          c.items = {"taskID"};
                                      },
                                      R"({"VPAudioFilePathType":"url"})"),
        writes<VpCaptureProgressCond>("mode 1 keeps the listed key, matched exactly",
                                      [](VpCaptureProgressCond& c) {
                                          filled(c);
                                          c.mode = 1;
                                          // In mode 1 the items name the keys to keep. "taskId"
                                          // differs from the written "taskID" in the case of its
                                          // last letter, so it keeps nothing and only the path
                                          // type remains.
                                          c.items = {"VPAudioFilePathType", "taskId"};
                                      },
                                      R"({"VPAudioFilePathType":"url"})"),
        writes<VpCaptureTaskCond>("mode 0 on the task",
                                  [](VpCaptureTaskCond& c) {
                                      c.taskID = "task-7";
                                      // Leaving out the only key gives an empty object, not an
                                      // empty text.
                                      c.items = {"taskID"};
                                  },
                                  "{}"),
    });
}

TEST(CaptureTaskConditionRecords, RootKeys) {
    // The root key is fixed by the type, so a default record is enough to ask for it.
    EXPECT_STREQ(VpCaptureTaskCond().name(), "VpCaptureTaskCond");
    EXPECT_STREQ(VpCaptureProgressCond().name(), "VpCaptureProgressCond");
}

}  // namespace
