#pragma once
// Key runs that the access-control event documents share in their three forms (the device's own
// event, the gateway's event documents and the alarm centre's synced events) and that the event
// searches share. Each record joins the runs with its own keys in writer order. Source-side only: a
// header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace acseventkeys {

using schema::join;

// The event's kind, time, origin and card: "major" to "cardType".
template <class R>
std::vector<schema::Field> eventHead() {
    using D = schema::Def<R>;
    return {
        D::key("major", &R::major),
        D::key("minor", &R::minor),
        D::key("time", &R::time),
        D::key("netUser", &R::netUser),
        D::key("remoteHostAddr", &R::remoteHostAddr),
        D::key("cardNo", &R::cardNo),
        D::key("cardType", &R::cardType),
    };
}

// Where the event happened: "whiteListNo" to "caseSensorNo".
template <class R>
std::vector<schema::Field> readerKeys() {
    using D = schema::Def<R>;
    return {
        D::key("whiteListNo", &R::whiteListNo),
        D::key("reportChannel", &R::reportChannel),
        D::key("cardReaderKind", &R::cardReaderKind),
        D::key("cardReaderNo", &R::cardReaderNo),
        D::key("doorNo", &R::doorNo),
        D::key("verifyNo", &R::verifyNo),
        D::key("alarmInNo", &R::alarmInNo),
        D::key("alarmOutNo", &R::alarmOutNo),
        D::key("caseSensorNo", &R::caseSensorNo),
    };
}

// "multiCardGroupNo" to "localControllerID".
template <class R>
std::vector<schema::Field> controllerKeys() {
    using D = schema::Def<R>;
    return {
        D::key("multiCardGroupNo", &R::multiCardGroupNo),
        D::key("accessChannel", &R::accessChannel),
        D::key("deviceNo", &R::deviceNo),
        D::key("distractControlNo", &R::distractControlNo),
        D::key("employeeNoString", &R::employeeNoString),
        D::key("localControllerID", &R::localControllerID),
    };
}

// The device's own head of an event, as the device and the alarm centre's event sync give it:
// "major" to "localControllerID". The caller names the member of "RS485No": the device's event
// lower-cases its first letter, the alarm centre's does not.
template <class R>
std::vector<schema::Field> deviceEventHead(int R::*rs485No) {
    using D = schema::Def<R>;
    return join({eventHead<R>(), readerKeys<R>(), {D::key("RS485No", rs485No)}, controllerKeys<R>()});
}

// What an event search filters by after the event's kind: "startTime" to "employeeNoString" (also
// in the access-control parameters' event count condition and in the search capability).
template <class R>
std::vector<schema::Field> searchFilter() {
    using D = schema::Def<R>;
    return {
        D::key("startTime", &R::startTime),
        D::key("endTime", &R::endTime),
        D::key("cardNo", &R::cardNo),
        D::key("name", &R::name_),
        D::key("picEnable", &R::picEnable),
        D::key("beginSerialNo", &R::beginSerialNo),
        D::key("endSerialNo", &R::endSerialNo),
        D::key("employeeNoString", &R::employeeNoString),
    };
}

// The swipe and the channel controller: "swipeCardType" to "channelControllerIREmitterID".
template <class R>
std::vector<schema::Field> channelControllerKeys() {
    using D = schema::Def<R>;
    return {
        D::key("swipeCardType", &R::swipeCardType),
        D::key("serialNo", &R::serialNo),
        D::key("channelControllerID", &R::channelControllerID),
        D::key("channelControllerLampID", &R::channelControllerLampID),
        D::key("channelControllerIRAdaptorID", &R::channelControllerIRAdaptorID),
        D::key("channelControllerIREmitterID", &R::channelControllerIREmitterID),
    };
}

// The head of a controller's event: "deviceName" to "remoteHostAddr".
template <class R>
std::vector<schema::Field> eventSourceKeys() {
    using D = schema::Def<R>;
    return {
        D::key("deviceName", &R::deviceName),
        D::key("majorEventType", &R::majorEventType),
        D::key("subEventType", &R::subEventType),
        D::key("inductiveEventType", &R::inductiveEventType),
        D::key("netUser", &R::netUser),
        D::key("remoteHostAddr", &R::remoteHostAddr),
    };
}

// The head of an ID card reading: the event's source, then "cardType" to "serialNo".
template <class R>
std::vector<schema::Field> idCardEventHead() {
    using D = schema::Def<R>;
    return join({eventSourceKeys<R>(),
                 {
                     D::key("cardType", &R::cardType),
                     D::key("cardReaderNo", &R::cardReaderNo),
                     D::key("doorNo", &R::doorNo),
                     D::key("deviceNo", &R::deviceNo),
                     D::key("serialNo", &R::serialNo),
                 }});
}

// The head of a temperature measurement: "deviceName" to "mask".
template <class R>
std::vector<schema::Field> temperatureHead() {
    using D = schema::Def<R>;
    return {
        D::key("deviceName", &R::deviceName),
        D::key("serialNo", &R::serialNo),
        D::key("thermometryUnit", &R::thermometryUnit),
        D::key("currTemperature", &R::currTemperature),
        D::key("isAbnomalTemperature", &R::isAbnomalTemperature),
        D::key("mask", &R::mask),
    };
}

}  // namespace acseventkeys
}  // namespace protocol
