/*
 * Plain data holders for event linkage, in three groups: resources, camera channels and alarm
 * inputs. Records derived from IInboundData carry a request, and those derived from IReturnData
 * carry what comes back. Each struct whose name ends in Data wraps a single reply record as its
 * one member. The groups share no record types, so a change to one group's linkage entry does not
 * reach the others. Scalars have initialisers, so a new record starts at zero or false.
 */
#pragma once
// Event linkages of resources, camera channels and alarm inputs: the queries, the linkages read back,
// the configurations set and the deletion of a resource's linkage.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- resources ----

struct ResourceEvent : IInboundData {
    std::string eventGuid;
    int eventType = 0;
    // Held beside the single eventType; nothing in the struct keeps the two in step, so a caller
    // sets each on its own.
    std::vector<int> eventTypeList;
    PROTOCOL_INBOUND_RECORD(ResourceEvent)
};

// A linked camera or broadcast point, as read back.
struct RelatedGetCameras : IReturnData {
    std::string cameraGuid;
    std::string groupGuid;
    PROTOCOL_RECORD(RelatedGetCameras)
};

// Used on both sides: ResourceEventInfo returns it and ResourceEventCfg sends it, so a member
// added here affects the reply and the request.
struct RelateGetPtz : IReturnData {
    bool triggerPTZ = false;
    std::string relatePTZGUID;
    std::string channelID;
    std::string relatedPtzType;
    std::string presetID;
    std::string RelatedPtzEnableList;  // one text
    PROTOCOL_RECORD(RelateGetPtz)
};

// Cameras and broadcast points share the element type RelatedGetCameras and are told apart only by
// the list that holds them.
struct ResourceEventInfo : IReturnData {
    std::vector<RelatedGetCameras> relatedGetCamerasList;
    RelateGetPtz relateGetPtz;
    int priority = 0;
    std::string errorCode;
    // Because of the append, reading two entries into a record that already holds one leaves
    // three; start from a fresh record or clear the list first.
    std::vector<RelatedGetCameras> relatedCfgBroadcastList;  // a read appends
    std::string audioFileGuid;
    std::string loopTime;
    int modeBroadcast = 0;
    PROTOCOL_RECORD(ResourceEventInfo)
};

struct ResourceEventInfoData : IReturnData {
    ResourceEventInfo resourceEventInfo;
    PROTOCOL_RECORD(ResourceEventInfoData)
};

// A linked camera or broadcast point, to be set.
struct RelatedCfgCameras : IInboundData {
    std::string cameraGuid;
    std::string groupGuid;
    PROTOCOL_INBOUND_RECORD(RelatedCfgCameras)
};

struct RelatedCfgPtz : IInboundData {
    bool triggerPTZ = false;
    std::string relatePTZGUID;
    std::string channelID;
    std::string relatedPtzType;
    std::string presetID;
    PROTOCOL_INBOUND_RECORD(RelatedCfgPtz)
};

// Turning a linkage that was read back into this request takes a member by member copy.
// RelatedGetCameras and RelatedCfgCameras have the same members but are unrelated types, and the
// PTZ part is called relateGetPtz there and relatePtz here.
struct ResourceEventCfg : IInboundData {
    std::string eventGuid;
    int sourceType = 0;
    std::string deviceGuid;
    int resourceType = 0;
    int eventType = 0;
    // Has the type used in replies, so the request also holds RelatedPtzEnableList, which
    // RelatedCfgPtz does not have.
    RelateGetPtz relatePtz;
    std::vector<RelatedCfgCameras> relatedCfgCamerasList;
    int priority = 0;
    std::vector<RelatedCfgCameras> relatedCfgBroadcastList;  // a read appends
    std::string audioFileGuid;
    std::string loopTime;
    int modeBroadcast = 0;
    PROTOCOL_INBOUND_RECORD(ResourceEventCfg)
};

struct ResourceEventDelete : IInboundData {
    std::string eventGuid;
    PROTOCOL_INBOUND_RECORD(ResourceEventDelete)
};

struct ResourceEventResult : IReturnData {
    // Text, not a number, so comparing it with a numeric code needs a conversion. It starts empty.
    std::string errorCode;
    PROTOCOL_RECORD(ResourceEventResult)
};

struct ResourceEventResultData : IReturnData {
    ResourceEventResult resourceEventResult;
    PROTOCOL_RECORD(ResourceEventResultData)
};

// ---- camera channels ----

struct CameraEvent : IInboundData {
    int eventType = 0;
    PROTOCOL_INBOUND_RECORD(CameraEvent)
};

// Gives one componentId for the whole record and its cameras as bare strings, whereas
// CameraEventCfg pairs a componentId with each camera.
struct CameraEventInfo : IReturnData {
    bool enable = false;
    std::string channelEventGuid;
    std::string deviceGuid;
    std::string componentId;
    std::vector<std::string> relatedCameraList;
    bool alarmSound = false;
    bool sendEmail = false;
    bool emap = false;
    bool video = false;
    bool tvWall = false;
    int alarmSoundNo = 0;
    PROTOCOL_RECORD(CameraEventInfo)
};

struct CameraEventInfoData : IReturnData {
    CameraEventInfo cameraEventInfo;
    PROTOCOL_RECORD(CameraEventInfoData)
};

struct RelatedCfgCamera : IInboundData {
    std::string camreraGuid;
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(RelatedCfgCamera)
};

// Adds eventType and channelGuid, which CameraEventInfo does not return; a caller that edits a
// linkage it has read must supply both from elsewhere.
struct CameraEventCfg : IInboundData {
    bool enable = false;
    int eventType = 0;
    std::string channelEventGuid;
    std::string deviceGuid;
    std::string channelGuid;
    std::vector<RelatedCfgCamera> relatedCfgCameraList;
    bool alarmSound = false;
    bool sendEmail = false;
    bool emap = false;
    bool video = false;
    bool tvWall = false;
    // Independent of the alarmSound flag: 0 here does not by itself mean that the sound is off.
    int alarmSoundNo = 0;
    PROTOCOL_INBOUND_RECORD(CameraEventCfg)
};

// ---- alarm inputs ----

struct AlarmInEvent : IInboundData {
    int eventType = 0;
    PROTOCOL_INBOUND_RECORD(AlarmInEvent)
};

struct AlarmInputEventInfo : IReturnData {
    bool enable = false;
    std::string alarmEventGuid;
    std::string deviceGuid;
    std::string alarmInGuid;
    std::string alarmName;
    std::string componentId;
    std::vector<std::string> relatedCameraGuidList;
    bool alarmSound = false;
    bool sendEmail = false;
    bool video = false;
    bool tvWall = false;
    bool emap = false;
    int alarmSoundNo = 0;
    PROTOCOL_RECORD(AlarmInputEventInfo)
};

struct AlarmInputEventInfoData : IReturnData {
    AlarmInputEventInfo alarmInputEventInfo;
    PROTOCOL_RECORD(AlarmInputEventInfoData)
};

// Has the same two members as RelatedCfgCamera but is a separate type, so the camera lists of the
// two requests cannot be assigned to each other.
struct RelatedCameraGuid : IInboundData {
    std::string camreraGuid;
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(RelatedCameraGuid)
};

// The action flags stand in another order than in CameraEventCfg, where emap comes before video;
// match them by name, not by position.
struct AlarmInputEventCfg : IInboundData {
    bool enable = false;
    int eventType = 0;
    std::string alarmEventGuid;
    std::string deviceGuid;
    std::string alarmInGuid;
    std::string alarmName;
    std::vector<RelatedCameraGuid> relatedCameraGuidList;
    bool alarmSound = false;
    bool sendEmail = false;
    bool video = false;
    bool tvWall = false;
    bool emap = false;
    int alarmSoundNo = 0;
    PROTOCOL_INBOUND_RECORD(AlarmInputEventCfg)
};

}  // namespace protocol
