/*
 * Declares separate classes for reading, changing and, for resources, deleting event linkages.
 * Their calls are static and keep nothing between them. The id picks the resource, channel or
 * input, and the second record holds the condition or the new configuration.
 */
#pragma once
// Event linkages of resources (alarm-centre component), camera channels and alarm inputs (alarm
// component). Ids are percent-encoded into the paths.
#include <string>

#include "JSONStruct/Alarm/AlarmProcessing.h"
#include "JSONStruct/Alarm/EventLink.h"

namespace svcbridge {

// Its three calls take the same arguments and differ in what they ask for.
class CGetResourceEventClientLink {
public:
    static bool request(protocol::ResourceEventInfoData& result, const std::string& resourceId,
                        const protocol::ResourceEvent& condition);
    // Fills a guid record, not the event details that request returns.
    static bool requestGUID(protocol::ResourceEventGuidData& result, const std::string& resourceId,
                            const protocol::ResourceEvent& condition);
    // Shares its result type with requestGUID, so give each its own record if both answers are
    // needed.
    static bool requestBroadcastLinkCamerasGUID(protocol::ResourceEventGuidData& result, const std::string& resourceId,
                                                const protocol::ResourceEvent& condition);
};

class CModifyResourceEventClientLink {
public:
    // Returns no record; the bool is the only feedback.
    static bool request(const std::string& resourceId, const protocol::ResourceEventCfg& config);
};

class CDeleteResourceEventClientLink {
public:
    // Unlike changing, deleting gives back a result record.
    static bool request(protocol::ResourceEventResultData& result, const std::string& resourceId,
                        const protocol::ResourceEventDelete& deletion);
};

class CGetChannelEventClientLink {
public:
    // Pass the id unencoded.
    static bool request(protocol::CameraEventInfoData& result, const std::string& channelId,
                        const protocol::CameraEvent& condition);
};

class CModifyChannelEventClientLink {
public:
    // Channels have no deleting class here, so changing the configuration is the one way to alter
    // a linkage.
    static bool request(const std::string& channelId, const protocol::CameraEventCfg& config);
};

class CGetAlarmInputClientLink {
public:
    // Its condition type is separate from the channel one, which stops the two from being mixed
    // up.
    static bool request(protocol::AlarmInputEventInfoData& result, const std::string& alarmInputId,
                        const protocol::AlarmInEvent& condition);
};

class CModifyAlarmInputClientLink {
public:
    // The id and the configuration are independent arguments; the caller must make sure they
    // belong together.
    static bool request(const std::string& alarmInputId, const protocol::AlarmInputEventCfg& config);
};

}  // namespace svcbridge
