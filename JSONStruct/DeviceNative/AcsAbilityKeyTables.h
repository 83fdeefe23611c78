#pragma once
// Key runs that the access-control ability document shares with the device's common ability
// document. Source-side only: a header that includes the codec is never installed.
#include <cstddef>

#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace abilitykeys {

using schema::join;

// How many of each resource: "channelControllerNo" to "caseSensorNo".
template <class R>
std::vector<schema::Field> resourceCounts() {
    using D = schema::Def<R>;
    return {
        D::key("channelControllerNo", &R::channelControllerNo),
        D::key("doorNo", &R::doorNo),
        D::key("simulateDoorNo", &R::simulateDoorNo),
        D::key("cardReaderNo", &R::cardReaderNo),
        D::key("listCardReaderNo", &R::listCardReaderNo),
        D::key("caseSensorNo", &R::caseSensorNo),
    };
}

// The functions' abilities: "DoorStatusPlan" to "ContinuousShootCfg". The caller names its members in
// key order: the device's common document lower-cases their first letters, the capability document
// spells them as the keys.
template <class R, class... Members>
std::vector<schema::Field> functions(Members... members) {
    static constexpr const char* kKeys[] = {
        "DoorStatusPlan", "CardReaderVerifyTypePlan", "CardRightPlan", "Door", "Group", "MultiCard",
        "Card", "AntiSneak", "MultiDoorInterlock", "AcsWorkStatus", "CaseSensor", "CardReaderCfg",
        "AcsUpgrade", "clearAcsParam", "MultiHostAntiSneak", "AcsHostCfg", "EventLinkage", "FingerPrint",
        "DelFingerPrint", "SMS", "RealteUserInfo", "ContinuousShootCfg",
    };
    static_assert(sizeof...(Members) == sizeof(kKeys) / sizeof(kKeys[0]), "one member per key");
    using D = schema::Def<R>;
    std::size_t next = 0;
    return {D::key(kKeys[next++], members)...};
}

}  // namespace abilitykeys
}  // namespace protocol
