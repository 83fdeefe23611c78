/*
 * Holds the door and plan capabilities as trees of value members, with no pointers declared here.
 * Members with a type of their own are either records defined here or leaf types from the included
 * headers, while the std::string members keep a value as text. The record macro closing a struct
 * goes with the schema of the same type in the source file, where its keys are listed.
 */
#pragma once
// The door capability and the three plan capabilities (door status, card-reader verification, card
// right) of a device.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct LeaderCap : IInboundData {
    ContinuousVerificationTimes continuousVerificationTimes;
    ContinuousVerificationDuration continuousVerificationDuration;
    EffectiveTimeEnabled effectiveTimeEnabled;
    PROTOCOL_INBOUND_RECORD(LeaderCap)
};

// Root key "Door".
struct DoorCap : IInboundData {
    DoorName doorName;
    MagneticMode magneticMode;
    OpenButtonMode openButtonMode;
    OpenDuration openDuration;
    DisabledOpenDuration disabledOpenDuration;
    MagneticAlarmTimeout magneticAlarmTimeout;
    std::string doorLock;
    std::string leaderCard;
    LeaderCardOpenDuration leaderCardOpenDuration;
    StressPassword stressPassword;
    SuperPassword superPassword;
    UnlockPassword unlockPassword;
    LadderControlDelayTime ladderControlDelayTime;
    LeaderCardMode leaderCardMode;
    std::string lockInputCheck;
    LockInputType lockInputType;
    DoorTerminalMode doorTerminalMode;
    std::string openButton;
    // Held by value, so LeaderCap must be defined above this struct.
    LeaderCap leaderCap;
    std::string preCloseDoorEnabled;
    PreCloseDoorTime preCloseDoorTime;
    std::string passingDetectEnabled;
    PROTOCOL_INBOUND_RECORD(DoorCap)
};

// The time accuracy of a plan's day segments.
struct TimeAccuracy : IInboundData {
    // These three are text, unlike the int hour, minute and second of DeviceTimeConfig, so
    // carrying a value from one to the other needs a conversion.
    std::string hour;
    std::string minute;
    std::string second;
    PROTOCOL_INBOUND_RECORD(TimeAccuracy)
};

struct WeekPlan : IInboundData {
    WeekPlanNo weekPlanNo;
    std::string maxDaySegment;
    Status status;
    VerifyType verifyType;
    ::protocol::TimeAccuracy timeAccuracy;
    // Declared after timeAccuracy but listed before it in the schema, so moving this line does not
    // change the order of the JSON keys.
    std::string purePwdVerifyEnable;
    PROTOCOL_INBOUND_RECORD(WeekPlan)
};

// Uses the same Status and TimeAccuracy types as WeekPlan, so a change to either type reaches both
// plans.
struct HolidayPlan : IInboundData {
    HolidayPlanNo holidayPlanNo;
    std::string maxDaySegment;
    Status status;
    ::protocol::TimeAccuracy timeAccuracy;
    PROTOCOL_INBOUND_RECORD(HolidayPlan)
};

struct HolidayGroup : IInboundData {
    HolidayGroupNo holidayGroupNo;
    HolidayGroupName holidayGroupName;
    PROTOCOL_INBOUND_RECORD(HolidayGroup)
};

struct PlanTemplate : IInboundData {
    TemplateNo templateNo;
    TemplateName templateName;
    PROTOCOL_INBOUND_RECORD(PlanTemplate)
};

// The members of the three plan capabilities, which differ only in their root keys.
struct PlanCapability : IInboundData {
    ::protocol::WeekPlan weekPlan;
    ::protocol::HolidayPlan holidayPlan;
    ::protocol::HolidayGroup holidayGroup;
    ::protocol::PlanTemplate planTemplate;
};

// Adds only the record macro; its four members come from PlanCapability, which has no macro or
// schema itself. The three plans are separate types because a root key is bound to a type.
struct CardRightPlan : PlanCapability {
    PROTOCOL_INBOUND_RECORD(CardRightPlan)
};
struct CardReaderVerifyTypePlan : PlanCapability {
    PROTOCOL_INBOUND_RECORD(CardReaderVerifyTypePlan)
};
struct DoorStatusPlan : PlanCapability {
    PROTOCOL_INBOUND_RECORD(DoorStatusPlan)
};

}  // namespace protocol
