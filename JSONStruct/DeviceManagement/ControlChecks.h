#pragma once
// The checks shared by the door, partition and relay control requests: a command that a read found,
// not empty and one of the known ones, and a target list that a read found and that holds at least
// one element. Included by the records' source files only.
#include <set>
#include <string>
#include <vector>

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

template <class Element>
bool checkControlCommand(std::string& error, const IJSONStruct& record, const std::string& cmd,
                         const std::set<std::string>& commands, const char* listKey,
                         const std::vector<Element>& targets) {
    return checkFieldExists(error, record, "cmd") && checkNotEmpty(error, "cmd", cmd) &&
           checkInSet(error, "cmd", cmd, commands) && checkFieldExists(error, record, listKey) &&
           checkListNotEmpty(error, listKey, targets);
}

// The target-list half of the checks above.
template <class Element>
bool checkControlTargets(std::string& error, const IJSONStruct& record, const char* listKey,
                         const std::vector<Element>& targets) {
    return checkFieldExists(error, record, listKey) && checkListNotEmpty(error, listKey, targets);
}

}  // namespace protocol
