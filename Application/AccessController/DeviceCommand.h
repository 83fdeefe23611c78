#pragma once
// Device commands of the access-control requests: a command number, a condition and a payload.
//
//   return DagPassThrough(deviceGuid, PathForm::Public, rooted(4119, config)).send();
#include <string>

#include "Application/Core/PassThrough.h"

namespace svcbridge {

// The record under its root key as the payload.
template <class T>
protocol::DagPassThroughReq rooted(int command, const T& payload, const std::string& condition = std::string()) {
    return dagCommand(command, condition, StructToJSONString(payload));
}

// The record's own object as the payload.
template <class T>
protocol::DagPassThroughReq withoutRoot(int command, const T& payload, const std::string& condition = std::string()) {
    return dagCommand(command, condition, StructToJSONStringWithoutRoot(payload));
}

// The decimal text of an item number as the condition.
inline std::string itemCondition(int number) { return std::to_string(number); }

}  // namespace svcbridge
