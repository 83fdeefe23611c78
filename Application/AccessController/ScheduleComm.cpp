/*
 * Sends schedule and door-plan commands to a device through the pass-through. A command number
 * inside the ranges below carries the caller's record; another number goes out without it.
 * Schedules use the internal path and report an error text, door plans use the public path and
 * return a bool.
 */
#include "Application/AccessController/DagPassThroughComm.h"
#include "Application/AccessController/DeviceCommand.h"
#include "Application/AccessController/DoorPlanComm.h"

namespace svcbridge {
namespace {

// Both ends count: 4123 and 4126 carry the record, 4122 and 4127 do not.
bool isScheduleCommand(int command) { return command >= 4123 && command <= 4126; }

// 4106 stands apart from the range 4131 to 4134, so a single range test would not do.
bool isDoorPlanCommand(int command) { return command == 4106 || (command >= 4131 && command <= 4134); }

}  // namespace

bool accessParamComm::setSchedule(int command, const protocol::ScheduleDocument* record, const std::string& deviceId,
                                  std::string& error) {
    if (record == nullptr) return false;
    protocol::DagPassThroughReq request = dagCommand(command);
    // The record's planNo doubles as the condition. Outside the range neither is sent.
    if (isScheduleCommand(command)) request = rooted(command, *record, itemCondition(record->planNo));
    RspInfos rsp;
    // The outcome is kept rather than returned at once, because a failed exchange may still leave
    // a body with error codes.
    const bool sent = DagPassThrough(deviceId, PathForm::Internal, request).exchange(rsp);
    protocol::ReturnData envelope;
    if (!envelope.Parse(rsp.body)) return false;
    // Success needs the exchange and both halves of the code to be zero.
    if (sent && envelope.code.first == 0 && envelope.code.second == 0) return true;
    // Otherwise the caller's error text stays as it was, as it does when the body cannot be
    // parsed.
    if (sent || !rsp.body.empty()) error = protocol::ErrorCode2Str(envelope.code);
    return false;
}

bool ACDoorPlan::setDoorPlan(int command, const protocol::IInboundData* record, const std::string& deviceGuid,
                             const std::string& condition) {
    if (record == nullptr) return false;
    protocol::DagPassThroughReq request = dagCommand(command, condition);
    // Here the condition is the caller's own and is sent with or without the record.
    if (isDoorPlanCommand(command)) request = rooted(command, *record, condition);
    return DagPassThrough(deviceGuid, PathForm::Public, request).acknowledge();
}

bool ACDoorPlan::getDoorStatusInfo(int command, std::string& answer, const std::string& deviceGuid,
                                   const std::string& condition) {
    // The answer is handed over as text, so parsing is left to the caller.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, condition)).fetchText(answer);
}

bool ACDoorPlan::getDoorStatusAbilityRequest(protocol::DoorStatusPlan& plan, const std::string& deviceGuid, int no) {
    (void)plan;
    (void)deviceGuid;
    (void)no;
    return false;
}

}  // namespace svcbridge
