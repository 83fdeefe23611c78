// Capability documents of a publish server and its terminals, fetched through the device pass-through
// and handed unchanged to the capability object's Parse.
#include <cstdio>

#include "Application/Core/PassThrough.h"
#include "Application/InformationRelease/InformationReleaseComm.h"
#include "FeatureAtlas/FeatureAtlas.h"

namespace svcbridge {
namespace {

// Shared by both helpers below, so a change affects every capability query in this source.
const int kCapabilityTimeout = 20000;

// Tells korvaCapability what to do with an empty device guid: Sent passes it on to the
// pass-through, Refused fails before any request is made.
enum class EmptyGuid { Sent, Refused };

// The capability object is touched only when a non-empty answer came back.
template <class Capability>
bool parseAnswer(bool fetched, const std::string& answer, Capability& cap) {
    // An empty answer counts as a failure even when the fetch itself succeeded, so callers cannot
    // mistake a blank document for a device without capabilities.
    if (!fetched || answer.empty()) return false;
    // The result is true once the text has been handed over; it says nothing about what Parse made
    // of the content.
    cap.Parse(answer);
    return true;
}

// Wraps the request line with korvaRequest, sends it to the device over the public path form and
// passes the text to parseAnswer. Capability is deduced from the argument, so a new query needs
// just a request line and a type whose Parse accepts the answer string. The last parameter
// defaults to Sent, so a query that has to reject an empty guid must say so explicitly.
template <class Capability>
bool korvaCapability(const std::string& deviceGuid, const std::string& requestLine, Capability& cap,
                     EmptyGuid emptyGuid = EmptyGuid::Sent) {
    if (emptyGuid == EmptyGuid::Refused && deviceGuid.empty()) return false;
    std::string answer;
    const bool fetched = KorvaPassThrough(deviceGuid, PathForm::Public, korvaRequest(requestLine))
                             .timeout(kCapabilityTimeout)
                             .fetchText(answer);
    return parseAnswer(fetched, answer, cap);
}

// Counterpart of korvaCapability for queries identified by a command number instead of a request
// line. The caller picks the path form here, and there is no check for an empty guid: it goes to
// DagPassThrough as it is.
template <class Capability>
bool commandCapability(const std::string& deviceGuid, PathForm form, int command, Capability& cap) {
    std::string answer;
    const bool fetched =
        DagPassThrough(deviceGuid, form, dagCommand(command)).timeout(kCapabilityTimeout).fetchText(answer);
    return parseAnswer(fetched, answer, cap);
}

}  // namespace

using C = CInformationReleaseDeviceComm;

// This query and the next three (material search, program, program search) refuse an empty guid;
// the later ones rely on the default and pass it on. With an empty guid this returns false, sends
// nothing and leaves `cap` as it was.
bool C::getMaterialCapability(const std::string& deviceGuid, FeatureAtlas::MaterialAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/material/1/capabilities\r\n", cap, EmptyGuid::Refused);
}
bool C::getMaterialSearchCapability(const std::string& deviceGuid, FeatureAtlas::MaterialSearchAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/MaterialMgr/materialSearch/profile\r\n", cap,
                           EmptyGuid::Refused);
}
bool C::getProgramCapability(const std::string& deviceGuid, FeatureAtlas::Program& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/1/capabilities\r\n", cap,
                           EmptyGuid::Refused);
}
// The search queries for materials, programs and templates end in "profile" rather than
// "capabilities", so the suffix cannot be derived from a common rule.
bool C::getProgramSearchCapability(const std::string& deviceGuid, FeatureAtlas::ProgramSearchAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/programSearch/profile\r\n", cap,
                           EmptyGuid::Refused);
}
// From here on the emptyGuid argument is left out, so an empty guid reaches the pass-through
// instead of being turned away.
bool C::getDynamicProgramCapability(const std::string& deviceGuid, FeatureAtlas::ProgramDynamicCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/dynamicCap\r\n", cap);
}
bool C::getProgramPageCapability(const std::string& deviceGuid, FeatureAtlas::Page& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/1/page/1/capabilities\r\n", cap);
}
bool C::getPlayScheduleCapability(const std::string& deviceGuid, FeatureAtlas::PlaySchedule& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ScheduleMgr/playSchedule/1/capabilities\r\n", cap);
}
// The one query whose request line is built at run time; the other paths with a number in them use
// a fixed 1.
bool C::getTerminalCapability(const std::string& deviceGuid, FeatureAtlas::TerminalAbility& cap, int terminalNo) {
    // The text around the number takes 56 characters and the longest 32-bit int 11, so with the
    // terminator at most 68 of the 128 bytes are used. A longer path has to keep within this size,
    // because snprintf would cut the end off, line break included.
    char line[128];
    // terminalNo 12 gives "GET /KORVA/Publish/TerminalMgr/terminals/12/capabilities" followed by
    // the line break. The number is printed as given, without a range check.
    std::snprintf(line, sizeof line, "GET /KORVA/Publish/TerminalMgr/terminals/%d/capabilities\r\n", terminalNo);
    return korvaCapability(deviceGuid, line, cap);
}
bool C::getTerminalControlCapability(const std::string& deviceGuid, FeatureAtlas::ControlParam& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/terminals/control/capabilities\r\n", cap);
}
bool C::getTerminalGroupCapability(const std::string& deviceGuid, FeatureAtlas::TerminalGroupAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/terminalGroups/1/capabilities\r\n", cap);
}
// Asks at the root of the Publish tree, for the server as a whole rather than for one of its
// managers.
bool C::getPublishServerCapability(const std::string& deviceGuid, FeatureAtlas::PublishServerCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/capabilities\r\n", cap);
}
// Differs from getDynamicProgramCapability by the "page/windows" part of the path and by the
// capability type; the two answers are not interchangeable.
bool C::getWinDynamicCapability(const std::string& deviceGuid, FeatureAtlas::WinDynamicCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/page/windows/dynamicCap\r\n", cap);
}
bool C::getTemplateCapability(const std::string& deviceGuid, FeatureAtlas::TemplateCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TemplateMgr/template/1/capabilities\r\n", cap);
}
bool C::getTemplateSearchCapability(const std::string& deviceGuid, FeatureAtlas::TemplateSearchCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TemplateMgr/templateSearch/profile\r\n", cap);
}
// This query and the user permission one go to the Security tree, while the user role query below
// stays under Publish.
bool C::getUserConfigCapability(const std::string& deviceGuid, FeatureAtlas::User& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Security/users/1/capabilities\r\n", cap);
}
bool C::getUserPermissionCapability(const std::string& deviceGuid, FeatureAtlas::PublishServerUser& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Security/UserPermission/1/remotePermission/capabilities\r\n", cap);
}
bool C::getUserRoleCapability(const std::string& deviceGuid, FeatureAtlas::UserRoleCap& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/userRole/capabilities\r\n", cap);
}
bool C::getOrgnizationCapability(const std::string& deviceGuid, FeatureAtlas::Organization& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/orgMgr/organization/1/capabilities\r\n", cap);
}
// Shares its path with the audio query below except for the "touch" segment, so the capability
// type has to be kept in step with that segment.
bool C::getTouchWinMaterialCapability(const std::string& deviceGuid, FeatureAtlas::TouchWndMaterial& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/page/windows/touch/capabilities\r\n",
                           cap);
}
bool C::getAudioWinMaterialCapability(const std::string& deviceGuid, FeatureAtlas::AudioWidMatarialAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/ProgramMgr/program/page/windows/audio/capabilities\r\n",
                           cap);
}
bool C::getCharConfigCapability(const std::string& deviceGuid, FeatureAtlas::InsertCharacterCfgAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/insertCharacterCfg/capabilities", cap);
}
bool C::getADBDebugCapability(const std::string& deviceGuid, FeatureAtlas::AdbDebugAbility& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/terminals/adbDebug/1/capabilities\r\n", cap);
}
// The query string asks for the answer as JSON; it is the only request line here that names a
// format.
bool C::getTerminalManagerCapability(const std::string& deviceGuid, FeatureAtlas::TerminalManagerCapability& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/capabilities?format=json\r\n", cap);
}
bool C::getIPCLinkAbility(const std::string& deviceGuid, FeatureAtlas::ipclinkcap::BindIPC& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/bindIPC/1/capabilities\r\n", cap);
}
bool C::getTerminalLinkIPCAbility(const std::string& deviceGuid, FeatureAtlas::ipclinkcap::TerminalOthers& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/terminals/others/1/capabilities\r\n", cap);
}
bool C::getBatchSetParaAbility(const std::string& deviceGuid, unsigned int&,
                               FeatureAtlas::batchterminalset::BatchTerminalAbilitys& cap) {
    return korvaCapability(deviceGuid, "GET /KORVA/Publish/TerminalMgr/terminals/batchconfig/capabilities\r\n", cap);
}
// Command 302 over the public path form. getBasicCapabililtyInnerCom sends the same command for
// the same type over the internal form, so a change to the command number has to be made in both.
bool C::getBasicCapabililty(const std::string& deviceGuid, FeatureAtlas::BasicCapability& cap) {
    return commandCapability(deviceGuid, PathForm::Public, 302, cap);
}
bool C::getBasicCapabililtyInnerCom(const std::string& deviceGuid, FeatureAtlas::BasicCapability& cap) {
    return commandCapability(deviceGuid, PathForm::Internal, 302, cap);
}
// Command 303 has its own capability type; number and type belong together, since the compiler
// cannot notice a mismatch between them.
bool C::getKIWISecurityCapability(const std::string& deviceGuid, FeatureAtlas::SecurityAbility& cap) {
    return commandCapability(deviceGuid, PathForm::Public, 303, cap);
}
bool C::getPlayScheduleReleaseCapability(const std::string&) { return false; }

}  // namespace svcbridge
