/*
 * Maps the basic capability document onto its records, from the outer hardware and software halves
 * down to the RS-485 and reboot details. Each nested record has its own schema, and the parent
 * only names the key under which it sits. The quoted keys carry the device's exact spelling,
 * whereas the members start in lower case, so "USBNum" fills uSBNum.
 */
#include "JSONStruct/DeviceNative/BasicCapability.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The two keys differ in case, "Rs485" in the first and "RS485" in the second, and must stay so to
// match.
PROTOCOL_INBOUND_SCHEMA(RS485Cap, "RS485") {
    return {
        key("localRs485No", &Self::localRs485No),
        key("semiDuplexRS485No", &Self::semiDuplexRS485No),
    };
}

// "RS485Num" is a plain text count, while "RS485" is a nested object read through the schema
// above.
PROTOCOL_INBOUND_SCHEMA(HardwareCap, "HardwareCapability") {
    return {
        key("HardwareVersion", &Self::hardwareVersion),
        key("AlarmInPortNum", &Self::alarmInPortNum),
        key("AlarmOutPortNum", &Self::alarmOutPortNum),
        key("RS232Num", &Self::rS232Num),
        key("RS485Num", &Self::rS485Num),
        key("NetworkPortNum", &Self::networkPortNum),
        key("USBNum", &Self::uSBNum),
        key("ResetSupport", &Self::resetSupport),
        key("CompleteRestoreSupport", &Self::completeRestoreSupport),
        key("RS485", &Self::rS485),
        key("electroLockNo", &Self::electroLockNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(NeedRebootCap, "NeedReboot") {
    return {
        key("ImportConfigurationFileReboot", &Self::importConfigurationFileReboot),
        key("RestoreConfig", &Self::restoreConfig),
        key("NetPortChange", &Self::netPortChange),
        key("CompleteRestoreReboot", &Self::completeRestoreReboot),
        key("MTUChange", &Self::mTUChange),
        key("DeviceLanguageChange", &Self::deviceLanguageChange),
        key("CardReaderFPAlgorithmUpgradeReboot", &Self::cardReaderFPAlgorithmUpgradeReboot),
        key("DeviceUpgradeReboot", &Self::deviceUpgradeReboot),
        key("UbootUpgradeReboot", &Self::ubootUpgradeReboot),
    };
}

// "NeedReboot" opens a nested object; the other six keys are plain text.
PROTOCOL_INBOUND_SCHEMA(SoftwareCap, "SoftwareCapability") {
    return {
        key("LOKPVersion", &Self::lOKPVersion),
        key("MaxLoginNum", &Self::maxLoginNum),
        key("NotSupportInputOutputConfigFile", &Self::notSupportInputOutputConfigFile),
        key("NeedReboot", &Self::needReboot),
        key("isSupportClientProxyWEB", &Self::isSupportClientProxyWEB),
        key("WEBLocation", &Self::wEBLocation),
        key("deviceId", &Self::deviceId),
    };
}

PROTOCOL_INBOUND_SCHEMA(BasicCap, "BasicCapability") {
    return {
        key("HardwareCapability", &Self::hardwareCapability),
        key("SoftwareCapability", &Self::softwareCapability),
    };
}

}  // namespace protocol
