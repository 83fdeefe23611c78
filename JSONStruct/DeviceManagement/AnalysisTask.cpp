/*
 * Binds an analysis task to JSON as a tree: a task holds channels, and a channel holds its rules.
 * The small data records wrap a task or a rule under a single key for replies. TaskInfoReq is the
 * one inbound record and repeats two of the task's keys, so that a setting can be sent without the
 * whole task.
 */
#include "JSONStruct/DeviceManagement/AnalysisTask.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(TaskRuleInfo) {
    return {
        key("guid", &Self::guid),
        key("id", &Self::id),
        key("name", &Self::name),
        key("eventType", &Self::eventType),
    };
}

PROTOCOL_REPLY_SCHEMA(TaskRuleInfoData) { return {key("ruleInfo", &Self::ruleInfo)}; }

PROTOCOL_REPLY_SCHEMA(TaskChannelInfo) {
    return {
        key("channelGuid", &Self::channelGuid),
        key("channelName", &Self::channelName),
        key("channelNo", &Self::channelNo),
        key("recordID", &Self::recordID),
        key("taskChannelType", &Self::taskChannelType),
        key("streamID", &Self::streamID),
        key("ruleInfoList", &Self::ruleInfoList),
    };
}

// The root name is "taskInfoRequery", which differs from the type name, so renaming the type
// leaves the wire format unchanged.
PROTOCOL_INBOUND_SCHEMA(TaskInfoReq, "taskInfoRequery") {
    return {
        key("relatedServer", &Self::relatedServer),
        key("relateChannelNo", &Self::relateChannelNo),
    };
}

// Reading into a task that already holds 2 channels a document with 3 leaves 5, so use a fresh
// TaskInfo when the list should be replaced.
PROTOCOL_REPLY_SCHEMA(TaskInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("ID", &Self::ID),
        key("relatedServer", &Self::relatedServer),
        key("monitorPointIndex", &Self::monitorPointIndex),
        key("channelNo", &Self::channelNo),
        key("relateChannelNo", &Self::relateChannelNo),
        key("TaskChannelInfoList", &Self::TaskChannelInfoList).append(),
        key("algorithmType", &Self::algorithmType),
        key("taskType", &Self::taskType),
    };
}

PROTOCOL_REPLY_SCHEMA(TaskInfoData) { return {key("taskInfo", &Self::taskInfo)}; }

}  // namespace protocol
