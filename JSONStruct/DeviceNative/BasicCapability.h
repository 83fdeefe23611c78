/*
 * Holds a device's basic capability as a tree of records kept by value. BasicCap owns the hardware
 * and software halves, which own the RS-485 and reboot records in turn. Because members are held
 * by value, each inner record must be defined before the one that contains it.
 */
#pragma once
// A device's basic capability: its hardware and software as it reports them, every version, count and
// flag as the device's text.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RS485Cap : IInboundData {
    LocalRs485NoCap localRs485No;
    SemiDuplexRS485NoCap semiDuplexRS485No;
    PROTOCOL_INBOUND_RECORD(RS485Cap)
};

// Counts stay text, so a caller must convert a value such as "2" before doing arithmetic or
// comparing sizes.
struct HardwareCap : IInboundData {
    std::string hardwareVersion;
    std::string alarmInPortNum;
    std::string alarmOutPortNum;
    std::string rS232Num;
    std::string rS485Num;
    std::string networkPortNum;
    std::string uSBNum;
    std::string resetSupport;
    std::string completeRestoreSupport;
    RS485Cap rS485;
    ElectroLockNoCap electroLockNo;
    PROTOCOL_INBOUND_RECORD(HardwareCap)
};

// These flags are strings, so test their content: "false" is not empty and must not be taken as
// set.
struct NeedRebootCap : IInboundData {
    std::string importConfigurationFileReboot;
    std::string restoreConfig;
    std::string netPortChange;
    std::string completeRestoreReboot;
    std::string mTUChange;
    std::string deviceLanguageChange;
    std::string cardReaderFPAlgorithmUpgradeReboot;
    std::string deviceUpgradeReboot;
    std::string ubootUpgradeReboot;
    PROTOCOL_INBOUND_RECORD(NeedRebootCap)
};

struct SoftwareCap : IInboundData {
    std::string lOKPVersion;
    std::string maxLoginNum;
    std::string notSupportInputOutputConfigFile;
    NeedRebootCap needReboot;
    std::string isSupportClientProxyWEB;
    std::string wEBLocation;
    std::string deviceId;
    PROTOCOL_INBOUND_RECORD(SoftwareCap)
};

struct BasicCap : IInboundData {
    HardwareCap hardwareCapability;
    SoftwareCap softwareCapability;
    PROTOCOL_INBOUND_RECORD(BasicCap)
};

}  // namespace protocol
