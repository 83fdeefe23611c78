// Capability documents of publish servers: the request line or command each query sends, and the
// answer handed unchanged to the capability object.
#include "Application/InformationRelease/InformationReleaseComm.h"
#include "FeatureAtlas/FeatureAtlas.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using svcbridge::CInformationReleaseDeviceComm;
namespace FA = FeatureAtlas;

namespace {

// Ends in a slash because pathOf appends the device GUID straight after it.
const std::string kPublic = "/vireo/v1/deviceManagement/devices/";

// One row of the query table. The two functions hide the capability class, so queries filling
// different types fit in one vector. Both work on the same object: cap() shows whatever the last
// call() left there, and the order of calls on a row therefore matters.
struct Query {
    const char* label;
    std::function<bool(const std::string&)> call;  // queries with this device GUID
    std::function<const FA::CapabilityText&()> cap;
    std::string requestLine;  // empty: a device command
    // Read only when requestLine is empty; the rows with a request line carry 0 here.
    int command;
    // True when the query returns false for an empty GUID before anything is sent. The other
    // queries still send, with an empty path segment where the GUID would stand.
    bool refusesEmptyGuid;
    // Moves a device command to the internal path; pathOf ignores it for rows with a request line.
    bool internal;
};

// Builds a row for a query sent as a request line. Cap is deduced from the function pointer, so a
// query with another signature, such as one with an extra argument, needs a row written by hand in
// queries().
template <class Cap>
Query korva(const char* label, bool (*fn)(const std::string&, Cap&), const char* line, bool refused = false) {
    // Held by both lambdas through the shared pointer, so the object lives as long as some copy of
    // the row does, and copies of a row share one object instead of getting their own.
    auto cap = std::make_shared<Cap>();
    return {label, [fn, cap](const std::string& g) { return fn(g, *cap); }, [cap]() -> const FA::CapabilityText& { return *cap; },
            line, 0, refused, false};
}

// Builds a row for a query sent as a device command. The empty request line is what marks the row
// as such for pathOf, bodyOf and answer.
template <class Cap>
Query dag(const char* label, bool (*fn)(const std::string&, Cap&), int command, bool internal = false) {
    auto cap = std::make_shared<Cap>();
    return {label, [fn, cap](const std::string& g) { return fn(g, *cap); }, [cap]() -> const FA::CapabilityText& { return *cap; },
            "", command, false, internal};
}

// Makes new capability objects on each call, so a test that asks for its own table starts with
// objects no other test has filled.
std::vector<Query> queries() {
    using C = CInformationReleaseDeviceComm;
    // These objects are made here because their queries take one more argument than korva() can
    // pass on.
    auto terminal = std::make_shared<FA::TerminalAbility>();
    auto batch = std::make_shared<FA::batchterminalset::BatchTerminalAbilitys>();
    // A recognisable number the batch query receives as its second argument; a changed value would
    // show that the query wrote to it.
    auto untouched = std::make_shared<unsigned int>(77);
    std::vector<Query> q = {
        korva("material", &C::getMaterialCapability, "GET /KORVA/Publish/material/1/capabilities\r\n", true),
        korva("materialSearch", &C::getMaterialSearchCapability,
              "GET /KORVA/Publish/MaterialMgr/materialSearch/profile\r\n", true),
        korva("program", &C::getProgramCapability, "GET /KORVA/Publish/ProgramMgr/program/1/capabilities\r\n", true),
        korva("programSearch", &C::getProgramSearchCapability,
              "GET /KORVA/Publish/ProgramMgr/programSearch/profile\r\n", true),
        korva("dynamicProgram", &C::getDynamicProgramCapability, "GET /KORVA/Publish/ProgramMgr/program/dynamicCap\r\n"),
        korva("page", &C::getProgramPageCapability, "GET /KORVA/Publish/ProgramMgr/program/1/page/1/capabilities\r\n"),
        korva("playSchedule", &C::getPlayScheduleCapability,
              "GET /KORVA/Publish/ScheduleMgr/playSchedule/1/capabilities\r\n"),
        korva("control", &C::getTerminalControlCapability,
              "GET /KORVA/Publish/TerminalMgr/terminals/control/capabilities\r\n"),
        korva("group", &C::getTerminalGroupCapability, "GET /KORVA/Publish/TerminalMgr/terminalGroups/1/capabilities\r\n"),
        korva("server", &C::getPublishServerCapability, "GET /KORVA/Publish/capabilities\r\n"),
        korva("winDynamic", &C::getWinDynamicCapability,
              "GET /KORVA/Publish/ProgramMgr/program/page/windows/dynamicCap\r\n"),
        korva("template", &C::getTemplateCapability, "GET /KORVA/Publish/TemplateMgr/template/1/capabilities\r\n"),
        korva("templateSearch", &C::getTemplateSearchCapability,
              "GET /KORVA/Publish/TemplateMgr/templateSearch/profile\r\n"),
        korva("user", &C::getUserConfigCapability, "GET /KORVA/Security/users/1/capabilities\r\n"),
        korva("permission", &C::getUserPermissionCapability,
              "GET /KORVA/Security/UserPermission/1/remotePermission/capabilities\r\n"),
        korva("role", &C::getUserRoleCapability, "GET /KORVA/Publish/userRole/capabilities\r\n"),
        korva("organisation", &C::getOrgnizationCapability, "GET /KORVA/Publish/orgMgr/organization/1/capabilities\r\n"),
        korva("touch", &C::getTouchWinMaterialCapability,
              "GET /KORVA/Publish/ProgramMgr/program/page/windows/touch/capabilities\r\n"),
        korva("audio", &C::getAudioWinMaterialCapability,
              "GET /KORVA/Publish/ProgramMgr/program/page/windows/audio/capabilities\r\n"),
        korva("chars, no line end", &C::getCharConfigCapability,
              "GET /KORVA/Publish/TerminalMgr/insertCharacterCfg/capabilities"),
        korva("adb", &C::getADBDebugCapability, "GET /KORVA/Publish/TerminalMgr/terminals/adbDebug/1/capabilities\r\n"),
        korva("manager", &C::getTerminalManagerCapability,
              "GET /KORVA/Publish/TerminalMgr/capabilities?format=json\r\n"),
        korva("bindIPC", &C::getIPCLinkAbility, "GET /KORVA/Publish/TerminalMgr/bindIPC/1/capabilities\r\n"),
        korva("others", &C::getTerminalLinkIPCAbility,
              "GET /KORVA/Publish/TerminalMgr/terminals/others/1/capabilities\r\n"),
        dag("basic", &C::getBasicCapabililty, 302),
        dag("basic internal", &C::getBasicCapabililtyInnerCom, 302, true),
        dag("security", &C::getKIWISecurityCapability, 303),
    };
    // The terminal number goes into the request line as it is, so -1 gives "terminals/-1" and is
    // not refused or replaced.
    q.push_back({"terminal -1", [terminal](const std::string& g) { return C::getTerminalCapability(g, *terminal, -1); },
                 [terminal]() -> const FA::CapabilityText& { return *terminal; },
                 "GET /KORVA/Publish/TerminalMgr/terminals/-1/capabilities\r\n", 0, false, false});
    q.push_back({"batch set, its number untouched",
                 [batch, untouched](const std::string& g) {
                     // The result is kept first so that the number can be checked after each call,
                     // the failing ones included, before the result is returned.
                     const bool ok = C::getBatchSetParaAbility(g, *untouched, *batch);
                     EXPECT_EQ(*untouched, 77u);
                     return ok;
                 },
                 [batch]() -> const FA::CapabilityText& { return *batch; },
                 "GET /KORVA/Publish/TerminalMgr/terminals/batchconfig/capabilities\r\n", 0, false, false});
    return q;
}

// Gives the URL a query must use. A request-line row with GUID "pub" gives
// "/vireo/v1/deviceManagement/devices/pub/korvaPassThrough"; with an empty GUID the two slashes
// meet, as in "devices//korvaPassThrough".
std::string pathOf(const Query& q, const std::string& guid) {
    if (q.requestLine.empty()) {
        return (q.internal ? "/vireo/v1/internal/deviceManagement/devices/" : kPublic) + guid + "/dagPassThrough";
    }
    return kPublic + guid + "/korvaPassThrough";
}

// Chooses the body by the same test as pathOf and answer; the three must agree, or a row would
// pair one pass-through's URL with the other's body or reply.
std::string bodyOf(const Query& q) {
    return q.requestLine.empty() ? sbtest::dagBody(q.command) : sbtest::korvaBody(q.requestLine);
}

// Wraps the text in the reply data of the row's pass-through, so "doc" can be compared with what
// the capability object holds afterwards.
std::string answer(const Query& q, const std::string& text) {
    return q.requestLine.empty() ? sbtest::dagData(text) : sbtest::korvaData(text);
}

class CapabilityQueries : public sbtest::RequestTableTest {};

TEST_F(CapabilityQueries, EachQuerySendsItsLineOrCommandAndHandsTheAnswerOn) {
    const std::vector<Query> all = queries();
    // Counts 24 request-line rows and 3 command rows from the helpers plus the 2 written by hand.
    // A query added to the table needs this number raised.
    ASSERT_EQ(all.size(), 29u);
    std::vector<sbtest::RequestCase> rows;
    for (const Query& q : all) {
        // The lambdas copy the row, yet the copies share its capability object, so the check reads
        // the object that the call has filled.
        rows.push_back({q.label, [q] { return q.call("pub"); }, pathOf(q, "pub"), 2, bodyOf(q),
                        sbtest::reads(answer(q, "doc"), [q] { EXPECT_EQ(q.cap().text(), "doc"); }).timeout(20000)});
    }
    runTable(rows, sbtest::kFailurePaths);
}

// For each row the steps run from empty to filled: the check that nothing was parsed holds only
// before "doc" is stored, because the object is kept from call to call.
TEST_F(CapabilityQueries, TheAnswerDecidesNotTheErrorNumberAndAnEmptyOneLeavesTheObject) {
    for (const Query& q : queries()) {
        SCOPED_TRACE(q.label);
        replyData(answer(q, ""));
        EXPECT_FALSE(q.call("pub"));
        EXPECT_FALSE(q.cap().parsed());
        // Reply data without a pass-through answer at all fails just like an answer that is empty.
        replyData("{}");
        EXPECT_FALSE(q.call("pub"));
        // The error number "0-5" would fail a query that looked at it; the call still succeeds
        // because the answer has text.
        replyData(answer(q, "doc"), "0-5");
        EXPECT_TRUE(q.call("pub"));
        EXPECT_EQ(q.cap().text(), "doc");

        // Counted anew for each row, since the calls above have already added requests.
        const std::size_t before = requests().size();
        replyData(answer(q, "doc"));
        EXPECT_EQ(q.call(""), !q.refusesEmptyGuid);
        if (q.refusesEmptyGuid) {
            EXPECT_EQ(requests().size(), before);
            // A refused query never takes the scripted reply. Left in place, it would answer the
            // next row's first call, which expects an empty text.
            transport->replies.clear();
        } else {
            EXPECT_EQ(last().params.url, pathOf(q, ""));
        }
    }
    // This query sends nothing and returns false even with a device GUID, which is why it has no
    // row in the table.
    const std::size_t before = requests().size();
    EXPECT_FALSE(CInformationReleaseDeviceComm::getPlayScheduleReleaseCapability("pub"));
    EXPECT_EQ(requests().size(), before);
}

}  // namespace
