#pragma once
// Key runs that the access-control ability document shares with the device's common ability
// document. Source-side only: a header that includes the codec is never installed.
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

// The functions' abilities: "DoorStatusPlan" to "ContinuousShootCfg".
template <class R>
std::vector<schema::Field> functions() {
    using D = schema::Def<R>;
    return {
        D::key("DoorStatusPlan", &R::doorStatusPlan),
        D::key("CardReaderVerifyTypePlan", &R::cardReaderVerifyTypePlan),
        D::key("CardRightPlan", &R::cardRightPlan),
        D::key("Door", &R::door),
        D::key("Group", &R::group),
        D::key("MultiCard", &R::multiCard),
        D::key("Card", &R::card),
        D::key("AntiSneak", &R::antiSneak),
        D::key("MultiDoorInterlock", &R::multiDoorInterlock),
        D::key("AcsWorkStatus", &R::acsWorkStatus),
        D::key("CaseSensor", &R::caseSensor),
        D::key("CardReaderCfg", &R::cardReaderCfg),
        D::key("AcsUpgrade", &R::acsUpgrade),
        D::key("clearAcsParam", &R::clearAcsParam),
        D::key("MultiHostAntiSneak", &R::multiHostAntiSneak),
        D::key("AcsHostCfg", &R::acsHostCfg),
        D::key("EventLinkage", &R::eventLinkage),
        D::key("FingerPrint", &R::fingerPrint),
        D::key("DelFingerPrint", &R::delFingerPrint),
        D::key("SMS", &R::sms),
        D::key("RealteUserInfo", &R::realteUserInfo),
        D::key("ContinuousShootCfg", &R::continuousShootCfg),
    };
}

}  // namespace abilitykeys
}  // namespace protocol
