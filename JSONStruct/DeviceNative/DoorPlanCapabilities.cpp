/*
 * Maps the JSON keys of the door capability, and of three plan capabilities built from the same
 * four parts, to struct members. Small records are nested in larger ones through members of their
 * type: TimeAccuracy goes into WeekPlan and HolidayPlan, and those two go into the plan
 * capabilities. The order of a key list, not the order of declaration in the header, decides where
 * a key is written.
 */
#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// DoorCap nests this record under a key with the same spelling as the root key here.
PROTOCOL_INBOUND_SCHEMA(LeaderCap, "leaderCap") {
    return {
        key("continuousVerificationTimes", &Self::continuousVerificationTimes),
        key("continuousVerificationDuration", &Self::continuousVerificationDuration),
        key("effectiveTimeEnabled", &Self::effectiveTimeEnabled),
    };
}

PROTOCOL_INBOUND_SCHEMA(DoorCap, "Door") {
    // Four keys begin with "leader": leaderCard is plain text, leaderCardOpenDuration and
    // leaderCardMode have leaf types of their own, and leaderCap is the nested record above.
    return {
        key("doorName", &Self::doorName),
        key("magneticMode", &Self::magneticMode),
        key("openButtonMode", &Self::openButtonMode),
        key("openDuration", &Self::openDuration),
        key("disabledOpenDuration", &Self::disabledOpenDuration),
        key("magneticAlarmTimeout", &Self::magneticAlarmTimeout),
        key("doorLock", &Self::doorLock),
        key("leaderCard", &Self::leaderCard),
        key("leaderCardOpenDuration", &Self::leaderCardOpenDuration),
        key("stressPassword", &Self::stressPassword),
        key("superPassword", &Self::superPassword),
        key("unlockPassword", &Self::unlockPassword),
        key("ladderControlDelayTime", &Self::ladderControlDelayTime),
        key("leaderCardMode", &Self::leaderCardMode),
        key("lockInputCheck", &Self::lockInputCheck),
        key("lockInputType", &Self::lockInputType),
        key("doorTerminalMode", &Self::doorTerminalMode),
        key("openButton", &Self::openButton),
        key("leaderCap", &Self::leaderCap),
        key("preCloseDoorEnabled", &Self::preCloseDoorEnabled),
        key("preCloseDoorTime", &Self::preCloseDoorTime),
        key("passingDetectEnabled", &Self::passingDetectEnabled),
    };
}

PROTOCOL_INBOUND_SCHEMA(TimeAccuracy, "TimeAccuracy") {
    return {key("hour", &Self::hour), key("minute", &Self::minute), key("second", &Self::second)};
}

PROTOCOL_INBOUND_SCHEMA(WeekPlan, "WeekPlan") {
    return {
        key("weekPlanNo", &Self::weekPlanNo),
        key("maxDaySegment", &Self::maxDaySegment),
        key("status", &Self::status),
        key("verifyType", &Self::verifyType),
        key("purePwdVerifyEnable", &Self::purePwdVerifyEnable),  // written before the time accuracy
        key("TimeAccuracy", &Self::timeAccuracy),
    };
}

// Lacks the verifyType and purePwdVerifyEnable keys of WeekPlan, so the two cannot share one list
// the way the plan capabilities do below.
PROTOCOL_INBOUND_SCHEMA(HolidayPlan, "HolidayPlan") {
    return {
        key("holidayPlanNo", &Self::holidayPlanNo),
        key("maxDaySegment", &Self::maxDaySegment),
        key("status", &Self::status),
        key("TimeAccuracy", &Self::timeAccuracy),
    };
}

PROTOCOL_INBOUND_SCHEMA(HolidayGroup, "HolidayGroup") {
    return {key("holidayGroupNo", &Self::holidayGroupNo), key("holidayGroupName", &Self::holidayGroupName)};
}

PROTOCOL_INBOUND_SCHEMA(PlanTemplate, "PlanTemplate") {
    return {key("templateNo", &Self::templateNo), key("templateName", &Self::templateName)};
}

// Builds the one key list that the three plan capabilities share, so a key added here appears in
// all of them. R has to be the concrete record because Def is instantiated for it, and
// &R::weekPlan still resolves because the member is inherited from PlanCapability.
template <class R>
static schema::Schema planKeys() {
    using D = schema::Def<R>;
    return {
        D::key("WeekPlan", &R::weekPlan),
        D::key("HolidayPlan", &R::holidayPlan),
        D::key("HolidayGroup", &R::holidayGroup),
        D::key("PlanTemplate", &R::planTemplate),
    };
}

// Self is CardRightPlan here, so this instantiates planKeys<CardRightPlan>; the root key is what
// sets its JSON apart from the next two.
PROTOCOL_INBOUND_SCHEMA(CardRightPlan, "CardRightPlan") { return planKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CardReaderVerifyTypePlan, "CardReaderVerifyTypePlan") { return planKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(DoorStatusPlan, "DoorStatusPlan") { return planKeys<Self>(); }

}  // namespace protocol
