/*
 * Binds JSON keys to struct members for the security settings, two forms of device time, and the
 * log search with its answer. Each list is the body of a schema macro whose first argument is the
 * record type, reached inside as Self. The inbound macro also takes the root key, while the reply
 * macro takes none. A member added to a struct in the header stays out of the JSON until it gets a
 * key line here.
 */
#include "JSONStruct/DeviceNative/DeviceSecurityTime.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(DeviceSecurityConfig, "deviceSecurityConfigReq") {
    return {
        key("commMode", &Self::commMode),
        key("webAuthen", &Self::webAuthen),
        key("rtspAuthen", &Self::rtspAuthen),
        key("telnetServerEnabled", &Self::telnetServerEnabled),
        key("sshServerEnabled", &Self::sshServerEnabled),
        key("loginLockEnabled", &Self::loginLockEnabled),
        key("streamEncryption", &Self::streamEncryption),
        key("antiAttack", &Self::antiAttack),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceTimeConfig, "deviceTimeConfigReq") {
    return {
        key("year", &Self::year),   key("month", &Self::month),   key("day", &Self::day),
        key("hour", &Self::hour),   key("minute", &Self::minute), key("second", &Self::second),
    };
}

// Adds milliseconds, weekday, dst and gmt to the six fields of DeviceTimeConfig, and lists the
// shared ones from the second up to the year instead of from the year down.
PROTOCOL_INBOUND_SCHEMA(DevTime, "DevTime") {
    return {
        key("milliSecond", &Self::milliSecond),
        key("second", &Self::second),
        key("minute", &Self::minute),
        key("hour", &Self::hour),
        key("day", &Self::day),
        key("month", &Self::month),
        key("year", &Self::year),
        key("weekDay", &Self::weekDay),
        key("dst", &Self::dst),
        key("gmt", &Self::gmt),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceLogQueryCondition, "deviceLogQueryCondition") {
    return {
        key("queryMode", &Self::queryMode),
        key("majorType", &Self::majorType),
        key("minorType", &Self::minorType),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceLogQueryResult) {
    return {
        key("logTime", &Self::logTime),
        key("majorType", &Self::majorType),
        key("minorType", &Self::minorType),
        key("panelUser", &Self::panelUser),
        key("netUser", &Self::netUser),
        key("remoteAddress", &Self::remoteAddress),
        key("logDetails", &Self::logDetails),
    };
}

// The key holds one log entry as an object, since the member is a single record and not a vector.
PROTOCOL_REPLY_SCHEMA(DeviceLogQueryResultData) { return {key("deviceLogQueryResult", &Self::deviceLogQueryResult)}; }

}  // namespace protocol
