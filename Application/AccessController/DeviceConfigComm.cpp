/*
 * Maps each configuration record type to its device command numbers. Reads send a command number
 * with an optional condition and parse the answer into the caller's record; writes send the record
 * under its root key and report whether the device acknowledged it. A few calls bypass these two
 * helpers because their payload or answer has a different shape. All of them use the public path,
 * and nothing is cached here, so a read after a write asks the device again.
 */
#include "Application/AccessController/DeviceConfigComm.h"

#include "Application/AccessController/DeviceCommand.h"

namespace svcbridge {
namespace {

// Unlike the helper of the same name in DeviceCapabilityComm.cpp, this one fixes the path to
// public and accepts a condition. Both sit in unnamed namespaces, so they do not clash when linked
// together.
template <class T>
bool readDocument(T& out, const std::string& deviceGuid, int command, const std::string& condition = std::string()) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, condition)).fetch(out);
}

// The argument order follows the public setters, with the GUID before the record, and is
// rearranged here for rooted, which takes the command first and the condition last.
template <class T>
bool writeDocument(const std::string& deviceGuid, const T& in, int command,
                   const std::string& condition = std::string()) {
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(command, in, condition)).acknowledge();
}

// Shared by the read and the write of the network-centre record so that both address the same
// item. Changing it for only one of them would make a read return something other than what was
// written.
const std::string kNetworkCentre = "1";

}  // namespace

bool cfginterface::getConfigRequest(protocol::MultiNetworkCardParameters& out, std::string deviceGuid,
                                    std::string condition) {
    // The condition is forwarded as given; an empty text is the same as sending none.
    return readDocument(out, deviceGuid, 2119, condition);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::MultiNetworkCardParameters& in) {
    // The write has no condition parameter, so it goes out with the empty default even though the
    // read accepts one.
    return writeDocument(deviceGuid, in, 4119);
}
bool cfginterface::getConfigRequest(protocol::MultiNetworkCardParametersAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 112);
}
bool cfginterface::getConfigRequest(protocol::SnapConfig& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2205);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::SnapConfig& in) {
    return writeDocument(deviceGuid, in, 4250);
}
bool cfginterface::getConfigRequest(protocol::SnapConfigAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 247);
}
bool cfginterface::getConfigRequest(protocol::M1CardEncryptCfg& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2206);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::M1CardEncryptCfg& in) {
    return writeDocument(deviceGuid, in, 4205);
}
bool cfginterface::getConfigRequest(protocol::M1CardParametersAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 241);
}
bool cfginterface::getConfigRequest(protocol::RS485Parameters& out, std::string deviceGuid, int itemNo) {
    // The item number becomes decimal text: itemNo 3 sends command 2117 with condition "3". There
    // is no range check, so 0 and -1 go out as "0" and "-1".
    return readDocument(out, deviceGuid, 2117, itemCondition(itemNo));
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::RS485Parameters& in, int itemNo) {
    // Pass the same itemNo as in the read to reach the same item; only the command number changes,
    // from 2117 to 4117.
    return writeDocument(deviceGuid, in, 4117, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::RS485ParametersAbility& out, std::string deviceGuid, int itemNo) {
    return readDocument(out, deviceGuid, 111, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::RS485ParametersAbility& out, std::string deviceGuid, int itemNo,
                                    std::string extraText) {
    (void)extraText;
    // The presence of the extra argument selects this overload, not its content: even an empty
    // text leads to command 126 instead of 111.
    return readDocument(out, deviceGuid, 126, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::AcsExternelParameters& io, std::string deviceGuid, int itemNo) {
    // Cannot go through readDocument, which sends no payload. The request is built from the record
    // before fetch writes into it, so one object can serve as both input and output.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(2140, io, itemCondition(itemNo))).fetch(io);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::AcsExternelParameters& in, int itemNo) {
    return writeDocument(deviceGuid, in, 4143, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::IdentityTerminal& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2207);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::IdentityTerminal& in) {
    return writeDocument(deviceGuid, in, 4204);
}
bool cfginterface::getConfigRequest(protocol::IdentityTerminalAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 242);
}
bool cfginterface::getConfigRequest(protocol::WigginParameters& out, std::string deviceGuid, int itemNo) {
    return readDocument(out, deviceGuid, 2203, itemCondition(itemNo));
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::WigginParameters& in, int itemNo) {
    return writeDocument(deviceGuid, in, 4203, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::WigginParametersAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 240);
}
bool cfginterface::getConfigRequest(protocol::ReportTypeParameters& out, std::string deviceGuid, int itemNo) {
    return readDocument(out, deviceGuid, 2202, itemCondition(itemNo));
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::ReportTypeParameters& in, int itemNo) {
    return writeDocument(deviceGuid, in, 4202, itemCondition(itemNo));
}
bool cfginterface::getConfigRequest(protocol::ReportCenterCfgAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 244);
}
bool cfginterface::getConfigRequest(protocol::NetworkCenterParameters& out, std::string deviceGuid) {
    // The condition is always "1" here, so callers have no item number to choose.
    return readDocument(out, deviceGuid, 2115, kNetworkCentre);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::NetworkCenterParameters& in) {
    return writeDocument(deviceGuid, in, 4115, kNetworkCentre);
}
bool cfginterface::getConfigRequest(protocol::NetCfgAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 245);
}
bool cfginterface::getNetworkCapRequest(protocol::NetworkCap& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 1301);
}
bool cfginterface::getFarlinkCapRequest(protocol::FarlinkAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 1302);
}
bool cfginterface::getFarlinkRequest(protocol::FarlinkParam& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2270);
}
// The record is a non-const reference, so a caller needs a named, modifiable object and cannot
// pass a temporary.
bool cfginterface::setFarlinkRequest(std::string deviceGuid, protocol::FarlinkParam& in) {
    return writeDocument(deviceGuid, in, 4300);
}
bool cfginterface::getConfigRequest(protocol::WirelessCenterParameters& out, std::string deviceGuid) {
    // Sends no condition, whereas the matching write derives one from the record.
    return readDocument(out, deviceGuid, 2116);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::WirelessCenterParameters& in) {
    // The condition text ends at a zero character, as the pass-through writer would cut it.
    const char character = static_cast<char>(static_cast<unsigned int>(in.conditionCharacter) & 0xFFu);
    // Only the low byte counts: 305 is 0x131, which leaves 0x31 and gives the condition "1", while
    // 256 leaves 0 and gives an empty condition. Without the test for zero, the string would have
    // length one and hold a zero character, which is not the same as empty.
    const std::string condition = character == '\0' ? std::string() : std::string(1, character);
    return writeDocument(deviceGuid, in, 4116, condition);
}
bool cfginterface::getConfigRequest(protocol::WirelessNetWorkCfgAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 246);
}
bool cfginterface::getConfigRequest(protocol::AttendanceStatusRuleCfg& out, std::string deviceGuid,
                                    std::string condition) {
    // The caller's condition selects the rule to read; the write below takes one as well, and both
    // must be given the same text to refer to the same rule.
    return readDocument(out, deviceGuid, 2216, condition);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::AttendanceStatusRuleCfg& in,
                                    std::string condition) {
    return writeDocument(deviceGuid, in, 4137, condition);
}
bool cfginterface::getConfigRequest(protocol::AttendanceStatusRuleCfgAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 117);
}
bool cfginterface::getConfigRequest(protocol::AttendanceStatusModeCfg& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2217);
}
bool cfginterface::setConfigRequest(std::string deviceGuid, const protocol::AttendanceStatusModeCfg& in) {
    return writeDocument(deviceGuid, in, 4138);
}
bool cfginterface::getConfigRequest(protocol::AttendanceStatusModeCfgAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 118);
}
bool cfginterface::setUserAuthenticationCfg(std::string deviceGuid, const protocol::ClearUserAuthenticationCfg& in) {
    // Bypasses writeDocument because that helper puts the record under its root key, and this
    // command takes the record's own object.
    return DagPassThrough(deviceGuid, PathForm::Public, withoutRoot(4148, in)).acknowledge();
}
bool cfginterface::getUserAuthenticationProgress(protocol::ClearUserAuthStatus& out, std::string deviceGuid) {
    // Asks once and returns what the device reports at that moment. There is no waiting loop, so a
    // caller that follows the progress has to repeat the call. The answer is read without a root
    // key.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2290)).fetchWithoutRoot(out);
}
bool cfginterface::getUserAuthenticationCap(protocol::ClearTypeCap& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 124);
}
bool cfginterface::setQRCodeEncryptionCfg(std::string deviceGuid, const protocol::QRCodeEncryptionCfg& in) {
    // Sent without a root key, like command 4148 above; switching it to writeDocument would change
    // the payload's shape.
    return DagPassThrough(deviceGuid, PathForm::Public, withoutRoot(4170, in)).acknowledge();
}

}  // namespace svcbridge
