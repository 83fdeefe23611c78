#pragma once
// A terminal's security and time settings, a device time, and the device-log search condition and
// its answer.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Root key "deviceSecurityConfigReq".
struct DeviceSecurityConfig : IInboundData {
    int commMode = 0;
    int webAuthen = 0;
    int rtspAuthen = 0;
    bool telnetServerEnabled = false;
    bool sshServerEnabled = false;
    bool loginLockEnabled = false;
    bool streamEncryption = false;
    bool antiAttack = false;
    PROTOCOL_INBOUND_RECORD(DeviceSecurityConfig)
};

// Root key "deviceTimeConfigReq"; the numbers are kept as the device gives them.
struct DeviceTimeConfig : IInboundData {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    PROTOCOL_INBOUND_RECORD(DeviceTimeConfig)
};

struct DevTime : IInboundData {
    int milliSecond = 0;
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;
    int weekDay = 0;
    int dst = 0;
    int gmt = 0;
    PROTOCOL_INBOUND_RECORD(DevTime)
};

struct DeviceLogQueryCondition : IInboundData {
    int queryMode = 0;
    int majorType = 0;
    int minorType = 0;
    int startTime = 0;
    int endTime = 0;
    PROTOCOL_INBOUND_RECORD(DeviceLogQueryCondition)
};

// One log entry.
struct DeviceLogQueryResult : IReturnData {
    int logTime = 0;
    int majorType = 0;
    int minorType = 0;
    std::string panelUser;
    std::string netUser;
    std::string remoteAddress;
    std::string logDetails;
    PROTOCOL_RECORD(DeviceLogQueryResult)
};

// The data object of one log search result.
struct DeviceLogQueryResultData : IReturnData {
    DeviceLogQueryResult deviceLogQueryResult;
    PROTOCOL_RECORD(DeviceLogQueryResultData)
};

}  // namespace protocol
