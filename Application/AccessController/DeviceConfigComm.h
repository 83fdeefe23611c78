/*
 * Declares static calls that each move one record between the caller and a device. The record type
 * selects the overload and with it the command, so the type of the argument decides which item is
 * read or written. Getters take the record first and setters take the GUID first. Every call
 * reports its outcome as a bool alone, with no error text, and capability records can only be
 * read.
 */
#pragma once
// Configuration items of one access-control device and their capability documents.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"

namespace svcbridge {

// Holds no fields, so there is no object to set up and no state shared between calls. GUIDs and
// conditions are taken by value, so a caller's strings are never changed. A new item needs a
// record type of its own, or a different parameter list, because overloads cannot differ by
// command number.
class cfginterface {
public:
    // The condition is required here and is sent unchanged; pass an empty text to send none.
    static bool getConfigRequest(protocol::MultiNetworkCardParameters& out, std::string deviceGuid,
                                 std::string condition);
    // Takes no condition, unlike the getter, so the caller cannot direct the write to a chosen
    // one.
    static bool setConfigRequest(std::string deviceGuid, const protocol::MultiNetworkCardParameters& in);
    static bool getConfigRequest(protocol::MultiNetworkCardParametersAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::SnapConfig& out, std::string deviceGuid);
    static bool setConfigRequest(std::string deviceGuid, const protocol::SnapConfig& in);
    static bool getConfigRequest(protocol::SnapConfigAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::M1CardEncryptCfg& out, std::string deviceGuid);
    static bool setConfigRequest(std::string deviceGuid, const protocol::M1CardEncryptCfg& in);
    static bool getConfigRequest(protocol::M1CardParametersAbility& out, std::string deviceGuid);
    // The item number is not checked against any range before it is sent, so the caller must
    // supply one the device knows.
    static bool getConfigRequest(protocol::RS485Parameters& out, std::string deviceGuid, int itemNo);
    // Writes the whole record for that item. To change one field, read the item first, edit the
    // record and write it back with the same itemNo.
    static bool setConfigRequest(std::string deviceGuid, const protocol::RS485Parameters& in, int itemNo);
    // A call with three arguments lands here and sends command 111. Adding a fourth changes the
    // command, so the number of arguments matters.
    static bool getConfigRequest(protocol::RS485ParametersAbility& out, std::string deviceGuid, int itemNo);
    // Command 126; `extraText` is not sent.
    static bool getConfigRequest(protocol::RS485ParametersAbility& out, std::string deviceGuid, int itemNo,
                                 std::string extraText);
    // Sends the record as given, then refills it from the answer.
    static bool getConfigRequest(protocol::AcsExternelParameters& io, std::string deviceGuid, int itemNo);
    // The record is input only. Unlike the getter above, this call does not refill it from the
    // device's answer.
    static bool setConfigRequest(std::string deviceGuid, const protocol::AcsExternelParameters& in, int itemNo);
    static bool getConfigRequest(protocol::IdentityTerminal& out, std::string deviceGuid);
    static bool setConfigRequest(std::string deviceGuid, const protocol::IdentityTerminal& in);
    static bool getConfigRequest(protocol::IdentityTerminalAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::WigginParameters& out, std::string deviceGuid, int itemNo);
    static bool setConfigRequest(std::string deviceGuid, const protocol::WigginParameters& in, int itemNo);
    static bool getConfigRequest(protocol::WigginParametersAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::ReportTypeParameters& out, std::string deviceGuid, int itemNo);
    static bool setConfigRequest(std::string deviceGuid, const protocol::ReportTypeParameters& in, int itemNo);
    static bool getConfigRequest(protocol::ReportCenterCfgAbility& out, std::string deviceGuid);
    // No item number is offered, because the getter and the setter both send the fixed condition
    // "1".
    static bool getConfigRequest(protocol::NetworkCenterParameters& out, std::string deviceGuid);
    static bool setConfigRequest(std::string deviceGuid, const protocol::NetworkCenterParameters& in);
    static bool getConfigRequest(protocol::NetCfgAbility& out, std::string deviceGuid);
    static bool getNetworkCapRequest(protocol::NetworkCap& out, std::string deviceGuid);
    static bool getFarlinkCapRequest(protocol::FarlinkAbility& out, std::string deviceGuid);
    static bool getFarlinkRequest(protocol::FarlinkParam& out, std::string deviceGuid);
    // Does not change the record.
    static bool setFarlinkRequest(std::string deviceGuid, protocol::FarlinkParam& in);
    // Sends no condition; the character rule described for the setter applies to writing only.
    static bool getConfigRequest(protocol::WirelessCenterParameters& out, std::string deviceGuid);
    // The condition is the one character whose code is the low byte of `conditionCharacter` (empty for 0).
    static bool setConfigRequest(std::string deviceGuid, const protocol::WirelessCenterParameters& in);
    static bool getConfigRequest(protocol::WirelessNetWorkCfgAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::AttendanceStatusRuleCfg& out, std::string deviceGuid,
                                 std::string condition);
    // Use the condition given to the getter, since it is what ties a written rule to the one that
    // was read.
    static bool setConfigRequest(std::string deviceGuid, const protocol::AttendanceStatusRuleCfg& in,
                                 std::string condition);
    static bool getConfigRequest(protocol::AttendanceStatusRuleCfgAbility& out, std::string deviceGuid);
    static bool getConfigRequest(protocol::AttendanceStatusModeCfg& out, std::string deviceGuid);
    static bool setConfigRequest(std::string deviceGuid, const protocol::AttendanceStatusModeCfg& in);
    static bool getConfigRequest(protocol::AttendanceStatusModeCfgAbility& out, std::string deviceGuid);
    // A true result means the device acknowledged the command. Its progress is a separate
    // question, put with getUserAuthenticationProgress.
    static bool setUserAuthenticationCfg(std::string deviceGuid, const protocol::ClearUserAuthenticationCfg& in);
    static bool getUserAuthenticationProgress(protocol::ClearUserAuthStatus& out, std::string deviceGuid);
    static bool getUserAuthenticationCap(protocol::ClearTypeCap& out, std::string deviceGuid);
    // This class has no getter for the record, so the settings cannot be read back through it.
    static bool setQRCodeEncryptionCfg(std::string deviceGuid, const protocol::QRCodeEncryptionCfg& in);
};

}  // namespace svcbridge
