#pragma once
// Analysis tasks of a device in full: the task, the channels it analyses and the rules on each channel,
// and the body that changes one setting of a task.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TaskRuleInfo : IReturnData {
    std::string guid;
    std::string id;
    std::string name;
    std::string eventType;  // a text
    PROTOCOL_RECORD(TaskRuleInfo)
};

struct TaskRuleInfoData : IReturnData {
    TaskRuleInfo ruleInfo;
    PROTOCOL_RECORD(TaskRuleInfoData)
};

// One channel analysed by a task, with the rules the task applies to it.
struct TaskChannelInfo : IReturnData {
    std::string channelGuid;
    std::string channelName;
    int channelNo = 0;
    int recordID = 0;
    int taskChannelType = 0;
    std::string streamID;
    std::vector<TaskRuleInfo> ruleInfoList;
    PROTOCOL_RECORD(TaskChannelInfo)
};

// Sent with a keep-only key filter naming the one setting that changes.
struct TaskInfoReq : IInboundData {
    std::string relatedServer;
    int relateChannelNo = 0;
    PROTOCOL_INBOUND_RECORD(TaskInfoReq)
};

struct TaskInfo : IReturnData {
    std::string guid;
    std::string name;
    std::string ID;
    std::string relatedServer;
    bool extraFlag1 = false;  // held for the callers; no key reads or writes them
    bool extraFlag2 = false;
    std::string monitorPointIndex;
    int channelNo = 0;
    int relateChannelNo = 0;
    std::string algorithmType;
    std::vector<TaskChannelInfo> TaskChannelInfoList;  // a read appends to it
    int taskType = -1;
    PROTOCOL_RECORD(TaskInfo)
};

struct TaskInfoData : IReturnData {
    TaskInfo taskInfo;
    PROTOCOL_RECORD(TaskInfoData)
};

}  // namespace protocol
