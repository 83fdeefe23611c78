#pragma once
// Analysis tasks of a managed device: a task, a task with its device, one rule, analysed channels,
// and the task's related server and related channel number.
#include <string>

#include "JSONStruct/DeviceManagement/AnalysisTask.h"
#include "JSONStruct/DeviceManagement/ResourceQuery.h"

namespace svcbridge {

class CGetTaskInfoComm {
public:
    static bool request(protocol::TaskInfoData& out, const std::string& deviceGuid, const std::string& taskGuid);
};

class CGetTaskInfoAndDevComm {
public:
    static bool request(protocol::TaskAndDeviceInfoRspData& out, const protocol::TaskQueryReq& in,
                        const std::string& deviceGuid, const std::string& taskGuid);
};

class CGetRuleInfoComm {
public:
    static bool request(protocol::TaskRuleInfoData& out, const std::string& deviceGuid, const std::string& taskGuid,
                        const std::string& ruleGuid);
};

class CGetAnalyzeChannelInfoComm {
public:
    // One analysed channel by its GUID.
    static bool request(protocol::TaskChannelInfo& out, const std::string& deviceGuid, const std::string& taskGuid,
                        const std::string& channelGuid);
    // Analysed channels by query, public and internal.
    static bool request(protocol::TaskChannelInfo& out, const std::string& deviceGuid, const std::string& taskGuid,
                        const protocol::AnalyzeChannelQueryReq& in);
    static bool requestInternal(protocol::TaskChannelInfo& out, const std::string& deviceGuid,
                                const std::string& taskGuid, const protocol::AnalyzeChannelQueryReq& in);
};

// Each setter sends only the one key it changes.
class CSetTaskInfoComm {
public:
    static bool setRelatedServers(const std::string& relatedServer, const std::string& deviceGuid,
                                  const std::string& taskGuid);
    static bool setRelatedChannelNo(int channelNo, const std::string& deviceGuid, const std::string& taskGuid);
};

}  // namespace svcbridge
