/*
 * Maps the links between an event and what it sets off to JSON keys, with one group of records for
 * resource events, one for camera channels and one for alarm inputs. Each group has an inbound
 * query, a reply wrapped in a one-member Data record, and an inbound configuration. Reply and
 * configuration overlap, so the common runs are templates over the record type in the unnamed
 * namespace. A key added to such a run therefore appears in every record that uses it, and each of
 * these needs a member of that name.
 */
#include "JSONStruct/Alarm/EventLink.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// A linked camera or broadcast point, in both directions.
template <class R>
schema::Schema cameraKeys() {
    using D = schema::Def<R>;
    // Returns a finished Schema because these two keys are the whole record, for RelatedGetCameras
    // in the reply as well as for RelatedCfgCameras in the configuration.
    return {D::key("cameraGuid", &R::cameraGuid), D::key("groupGuid", &R::groupGuid)};
}

// A linked camera of a channel or alarm-input configuration ("camrera" is the wire spelling).
template <class R>
schema::Schema cfgCameraKeys() {
    using D = schema::Def<R>;
    // Serves RelatedCfgCamera and RelatedCameraGuid. The second key is "componentId" where
    // cameraKeys has "groupGuid", so the two helpers cannot stand in for each other.
    return {D::key("camreraGuid", &R::camreraGuid), D::key("componentId", &R::componentId)};
}

// The PTZ linkage's first five keys.
template <class R>
std::vector<schema::Field> ptzKeys() {
    using D = schema::Def<R>;
    // Returns a list of fields and not a Schema so that a caller can still add to it: RelateGetPtz
    // appends a sixth key, while RelatedCfgPtz wraps these five as they are.
    return {
        D::key("triggerPTZ", &R::triggerPTZ),
        D::key("relatePTZGUID", &R::relatePTZGUID),
        D::key("channelID", &R::channelID),
        D::key("relatedPtzType", &R::relatedPtzType),
        D::key("presetID", &R::presetID),
    };
}

// What a camera channel's event sets off: "alarmSound" to "alarmSoundNo".
template <class R>
std::vector<schema::Field> channelActions() {
    using D = schema::Def<R>;
    // CameraEventInfo and CameraEventCfg both join these six keys after their own, which keeps the
    // actions spelled alike in the reply and the configuration.
    return {
        D::key("alarmSound", &R::alarmSound),
        D::key("sendEmail", &R::sendEmail),
        D::key("emap", &R::emap),
        D::key("video", &R::video),
        D::key("tvWall", &R::tvWall),
        D::key("alarmSoundNo", &R::alarmSoundNo),
    };
}

// What an alarm input's event sets off, in its own order: "alarmSound" to "alarmSoundNo".
template <class R>
std::vector<schema::Field> alarmInputActions() {
    using D = schema::Def<R>;
    // Holds the same six keys as channelActions, but "emap" is fifth here and third there. Folding
    // the two helpers into one would move that key in the records of one group.
    return {
        D::key("alarmSound", &R::alarmSound),
        D::key("sendEmail", &R::sendEmail),
        D::key("video", &R::video),
        D::key("tvWall", &R::tvWall),
        D::key("emap", &R::emap),
        D::key("alarmSoundNo", &R::alarmSoundNo),
    };
}

using schema::join;
}  // namespace

// The event-link query and its reply's nested records: a value that is no object changes nothing in
// them (their lists are emptied only by a read of an object).
PROTOCOL_INBOUND_SCHEMA(ResourceEvent, "resourceEvent") {
    return Schema{
        key("eventGuid", &Self::eventGuid),
        key("eventType", &Self::eventType),
        key("eventTypeList", &Self::eventTypeList),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(RelatedGetCameras) { return cameraKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(RelateGetPtz) {
    // The shared keys go into a named vector first because push_back needs one to extend. The
    // vector is moved from in the return, so nothing may read it after that.
    std::vector<Field> fields = ptzKeys<Self>();
    fields.push_back(key("RelatedPtzEnableList", &Self::RelatedPtzEnableList));
    return Schema(std::move(fields)).unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(ResourceEventInfo) {
    // relatedCfgBroadcastList is marked append() here as in ResourceEventCfg, while the camera
    // list is not; keep the mark when copying or moving the entry. unchangedByNonObject() is
    // called on the schema as a whole, not on its last key.
    return Schema{
        key("relatedGetCamerasList", &Self::relatedGetCamerasList),
        key("relateGetPtz", &Self::relateGetPtz),
        key("priority", &Self::priority),
        key("errorCode", &Self::errorCode),
        key("relatedCfgBroadcastList", &Self::relatedCfgBroadcastList).append(),
        key("audioFileGuid", &Self::audioFileGuid),
        key("loopTime", &Self::loopTime),
        key("modeBroadcast", &Self::modeBroadcast),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(ResourceEventInfoData) { return {key("resourceEventInfo", &Self::resourceEventInfo)}; }

PROTOCOL_INBOUND_SCHEMA(RelatedCfgCameras, "relatedCfgCameras") { return cameraKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(RelatedCfgPtz, "relatedCfgPtz") { return Schema(ptzKeys<Self>()); }

// Takes in much of what ResourceEventInfo reports, but partly under other keys: "relatePtz" and
// "relatedCfgCamerasList" here are "relateGetPtz" and "relatedGetCamerasList" there. A reply
// therefore has to be remapped before it can serve as a configuration.
PROTOCOL_INBOUND_SCHEMA(ResourceEventCfg, "resourceEventCfg") {
    return {
        key("eventGuid", &Self::eventGuid),
        key("sourceType", &Self::sourceType),
        key("deviceGuid", &Self::deviceGuid),
        key("resourceType", &Self::resourceType),
        key("eventType", &Self::eventType),
        key("relatePtz", &Self::relatePtz),
        key("relatedCfgCamerasList", &Self::relatedCfgCamerasList),
        key("priority", &Self::priority),
        key("relatedCfgBroadcastList", &Self::relatedCfgBroadcastList).append(),
        key("audioFileGuid", &Self::audioFileGuid),
        key("loopTime", &Self::loopTime),
        key("modeBroadcast", &Self::modeBroadcast),
    };
}

PROTOCOL_INBOUND_SCHEMA(ResourceEventDelete, "resourceEventDelete") { return {key("eventGuid", &Self::eventGuid)}; }

PROTOCOL_REPLY_SCHEMA(ResourceEventResult) { return {key("errorCode", &Self::errorCode)}; }

PROTOCOL_REPLY_SCHEMA(ResourceEventResultData) { return {key("resourceEventResult", &Self::resourceEventResult)}; }

PROTOCOL_INBOUND_SCHEMA(CameraEvent, "cameraEvent") { return {key("eventType", &Self::eventType)}; }

PROTOCOL_REPLY_SCHEMA(CameraEventInfo) {
    return Schema(join({
        {
            key("enable", &Self::enable),
            key("channelEventGuid", &Self::channelEventGuid),
            key("deviceGuid", &Self::deviceGuid),
            key("componentId", &Self::componentId),
            key("relatedCameraList", &Self::relatedCameraList),
        },
        channelActions<Self>(),
    }));
}

PROTOCOL_REPLY_SCHEMA(CameraEventInfoData) { return {key("cameraEventInfo", &Self::cameraEventInfo)}; }

PROTOCOL_INBOUND_SCHEMA(RelatedCfgCamera, "relatedCfgCamera") { return cfgCameraKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(CameraEventCfg, "cameraEventCfg") {
    // Compared with CameraEventInfo, "eventType" and "channelGuid" are added, "componentId" is
    // absent, and the cameras are under "relatedCfgCameraList" instead of "relatedCameraList".
    return Schema(join({
        {
            key("enable", &Self::enable),
            key("eventType", &Self::eventType),
            key("channelEventGuid", &Self::channelEventGuid),
            key("deviceGuid", &Self::deviceGuid),
            key("channelGuid", &Self::channelGuid),
            key("relatedCfgCameraList", &Self::relatedCfgCameraList),
        },
        channelActions<Self>(),
    }));
}

// The record name starts with a capital A, unlike the other inbound names of these three groups,
// so it cannot be worked out from their pattern.
PROTOCOL_INBOUND_SCHEMA(AlarmInEvent, "AlarmInEvent") { return {key("eventType", &Self::eventType)}; }

PROTOCOL_REPLY_SCHEMA(AlarmInputEventInfo) {
    return Schema(join({
        {
            key("enable", &Self::enable),
            key("alarmEventGuid", &Self::alarmEventGuid),
            key("deviceGuid", &Self::deviceGuid),
            key("alarmInGuid", &Self::alarmInGuid),
            key("alarmName", &Self::alarmName),
            key("componentId", &Self::componentId),
            key("relatedCameraGuidList", &Self::relatedCameraGuidList),
        },
        alarmInputActions<Self>(),
    }));
}

PROTOCOL_REPLY_SCHEMA(AlarmInputEventInfoData) { return {key("alarmInputEventInfo", &Self::alarmInputEventInfo)}; }

PROTOCOL_INBOUND_SCHEMA(RelatedCameraGuid, "relatedCameraGuid") { return cfgCameraKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(AlarmInputEventCfg, "alarmInputEventCfg") {
    // Has the keys of AlarmInputEventInfo plus "eventType" and without "componentId". The camera
    // list is under "relatedCameraGuidList" in both, unlike the camera-channel pair, where the two
    // keys differ.
    return Schema(join({
        {
            key("enable", &Self::enable),
            key("eventType", &Self::eventType),
            key("alarmEventGuid", &Self::alarmEventGuid),
            key("deviceGuid", &Self::deviceGuid),
            key("alarmInGuid", &Self::alarmInGuid),
            key("alarmName", &Self::alarmName),
            key("relatedCameraGuidList", &Self::relatedCameraGuidList),
        },
        alarmInputActions<Self>(),
    }));
}

}  // namespace protocol
