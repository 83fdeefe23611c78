// Configuration items of a device: each read and write sends its command, condition and payload on the
// public path; writes are acknowledged (the reply must parse), reads fill the whole document.
#include "Application/AccessController/DeviceConfigComm.h"
#include "DeviceCommandRows.h"

using acstest::documentRead;
using acstest::documentWrite;
using acstest::kGuid;
using acstest::kPublic;
using acstest::Reply;
using acstest::withoutRoot;
using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using svcbridge::cfginterface;
namespace p = protocol;

namespace {

// The body is empty, so the tests rely wholly on what `RequestTableTest` supplies. googletest
// builds a new fixture object for each test, so a reply prepared as fixture state in one test does
// not carry over to the next.
class DeviceConfigCommands : public sbtest::RequestTableTest {};

// Each write row passes this as its last argument and no read row does. Arguments are positional,
// so a write that expects no condition must still spell out `""` before it, as in `4119, "", ack`,
// whereas a read can simply stop after the command number.
constexpr Reply ack = Reply::acknowledged;

// A row pairs a call with the root key, path, command number and condition expected from it. Some
// expectations come from the called function, not from an argument: the network centre calls pass
// no number yet expect condition "1". For the RS485 capability, an extra fourth argument moves the
// command from 111 to 126, while its text stays out of the expected condition, which remains "3".
// The `-2` row pins that a negative number keeps its sign. The external parameters read and the
// wireless centre write have tests of their own further down, because a row cannot express their
// behaviour.
TEST_F(DeviceConfigCommands, EachItemSendsItsCommandConditionAndPayload) {
    // The lambda's parameter type must match the row's template argument: reads take a mutable
    // object to be filled, writes a const one to be sent. Rows whose JSON is not wrapped in a
    // named root pass `withoutRoot` in place of the key. When adding an item, keep the read and
    // write commands apart, for example 2205 to read snapshots and 4250 to set them, since the
    // overloads share one name and differ only in argument order and types.
    runTable(
        {
            documentRead<p::MultiNetworkCardParameters>(
                "network cards", "multiNetworkCardParameters",
                [](p::MultiNetworkCardParameters& o) { return cfginterface::getConfigRequest(o, kGuid, "c 1"); },
                kPublic, 2119, "c 1"),
            documentWrite<p::MultiNetworkCardParameters>(
                "set network cards", "multiNetworkCardParameters",
                [](const p::MultiNetworkCardParameters& i) { return cfginterface::setConfigRequest(kGuid, i); },
                kPublic, 4119, "", ack),
            documentRead<p::MultiNetworkCardParametersAbility>(
                "network cards capability", "multiNetworkCardParametersAbility",
                [](p::MultiNetworkCardParametersAbility& o) { return cfginterface::getConfigRequest(o, kGuid); },
                kPublic, 112),
            documentRead<p::SnapConfig>(
                "snapshots", "snapConfig", [](p::SnapConfig& o) { return cfginterface::getConfigRequest(o, kGuid); },
                kPublic, 2205),
            documentWrite<p::SnapConfig>(
                "set snapshots", "snapConfig",
                [](const p::SnapConfig& i) { return cfginterface::setConfigRequest(kGuid, i); }, kPublic, 4250, "",
                ack),
            documentRead<p::SnapConfigAbility>(
                "snapshot capability", "snapConfigAbility",
                [](p::SnapConfigAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 247),
            documentRead<p::M1CardEncryptCfg>(
                "M1 cards", "m1CardEncryptCfg",
                [](p::M1CardEncryptCfg& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 2206),
            documentWrite<p::M1CardEncryptCfg>(
                "set M1 cards", "m1CardEncryptCfg",
                [](const p::M1CardEncryptCfg& i) { return cfginterface::setConfigRequest(kGuid, i); }, kPublic, 4205,
                "", ack),
            documentRead<p::M1CardParametersAbility>(
                "M1 capability", "m1CardParametersAbility",
                [](p::M1CardParametersAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 241),
            documentRead<p::RS485Parameters>(
                "RS485", "rS485Parameters",
                [](p::RS485Parameters& o) { return cfginterface::getConfigRequest(o, kGuid, -2); }, kPublic, 2117,
                "-2"),
            documentWrite<p::RS485Parameters>(
                "set RS485", "rS485Parameters",
                [](const p::RS485Parameters& i) { return cfginterface::setConfigRequest(kGuid, i, 0); }, kPublic, 4117,
                "0", ack),
            documentRead<p::RS485ParametersAbility>(
                "RS485 capability", "rS485ParametersAbility",
                [](p::RS485ParametersAbility& o) { return cfginterface::getConfigRequest(o, kGuid, 3); }, kPublic, 111,
                "3"),
            documentRead<p::RS485ParametersAbility>(
                "RS485 capability, other command", "rS485ParametersAbility",
                [](p::RS485ParametersAbility& o) { return cfginterface::getConfigRequest(o, kGuid, 3, "not sent"); },
                kPublic, 126, "3"),
            documentWrite<p::AcsExternelParameters>(
                "set external", "acsExternelParameters",
                [](const p::AcsExternelParameters& i) { return cfginterface::setConfigRequest(kGuid, i, 4); }, kPublic,
                4143, "4", ack),
            documentRead<p::IdentityTerminal>(
                "identity terminal", "identityTerminal",
                [](p::IdentityTerminal& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 2207),
            documentWrite<p::IdentityTerminal>(
                "set identity terminal", "identityTerminal",
                [](const p::IdentityTerminal& i) { return cfginterface::setConfigRequest(kGuid, i); }, kPublic, 4204,
                "", ack),
            documentRead<p::IdentityTerminalAbility>(
                "identity capability", "identityTerminalAbility",
                [](p::IdentityTerminalAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 242),
            documentRead<p::WigginParameters>(
                "Wiegand", "wigginParameters",
                [](p::WigginParameters& o) { return cfginterface::getConfigRequest(o, kGuid, 1); }, kPublic, 2203, "1"),
            documentWrite<p::WigginParameters>(
                "set Wiegand", "wigginParameters",
                [](const p::WigginParameters& i) { return cfginterface::setConfigRequest(kGuid, i, 1); }, kPublic, 4203,
                "1", ack),
            documentRead<p::WigginParametersAbility>(
                "Wiegand capability", "wigginParametersAbility",
                [](p::WigginParametersAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 240),
            documentRead<p::ReportTypeParameters>(
                "report centre", "reportTypeParameters",
                [](p::ReportTypeParameters& o) { return cfginterface::getConfigRequest(o, kGuid, 2); }, kPublic, 2202,
                "2"),
            documentWrite<p::ReportTypeParameters>(
                "set report centre", "reportTypeParameters",
                [](const p::ReportTypeParameters& i) { return cfginterface::setConfigRequest(kGuid, i, 2); }, kPublic,
                4202, "2", ack),
            documentRead<p::ReportCenterCfgAbility>(
                "report capability", "reportCenterCfgAbility",
                [](p::ReportCenterCfgAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 244),
            documentRead<p::NetworkCenterParameters>(
                "network centre", "networkCenterParameters",
                [](p::NetworkCenterParameters& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 2115,
                "1"),
            documentWrite<p::NetworkCenterParameters>(
                "set network centre", "networkCenterParameters",
                [](const p::NetworkCenterParameters& i) { return cfginterface::setConfigRequest(kGuid, i); }, kPublic,
                4115, "1", ack),
            documentRead<p::NetCfgAbility>(
                "network centre capability", "netCfgAbility",
                [](p::NetCfgAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 245),
            documentRead<p::NetworkCap>(
                "network capability", "networkCap",
                [](p::NetworkCap& o) { return cfginterface::getNetworkCapRequest(o, kGuid); }, kPublic, 1301),
            documentRead<p::FarlinkAbility>(
                "Farlink capability", "farlinkAbility",
                [](p::FarlinkAbility& o) { return cfginterface::getFarlinkCapRequest(o, kGuid); }, kPublic, 1302),
            documentRead<p::FarlinkParam>(
                "Farlink", "farlinkParam", [](p::FarlinkParam& o) { return cfginterface::getFarlinkRequest(o, kGuid); },
                kPublic, 2270),
            documentWrite<p::FarlinkParam>(
                "set Farlink", "farlinkParam",
                [](const p::FarlinkParam& i) {
                    // The row hands over a const reference, so the call is given a modifiable
                    // local object instead. The payload is still the row's own, because the copy
                    // is made immediately before the call.
                    p::FarlinkParam copy = i;
                    return cfginterface::setFarlinkRequest(kGuid, copy);
                },
                kPublic, 4300, "", ack),
            documentRead<p::WirelessCenterParameters>(
                "wireless centre", "wirelessCenterParameters",
                [](p::WirelessCenterParameters& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 2116),
            documentRead<p::WirelessNetWorkCfgAbility>(
                "wireless capability", "wirelessNetWorkCfgAbility",
                [](p::WirelessNetWorkCfgAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 246),
            documentRead<p::AttendanceStatusRuleCfg>(
                "attendance rule", "attendanceStatusRuleCfg",
                [](p::AttendanceStatusRuleCfg& o) { return cfginterface::getConfigRequest(o, kGuid, ""); }, kPublic,
                2216, ""),
            documentWrite<p::AttendanceStatusRuleCfg>(
                "set attendance rule", "attendanceStatusRuleCfg",
                [](const p::AttendanceStatusRuleCfg& i) { return cfginterface::setConfigRequest(kGuid, i, "r"); },
                kPublic, 4137, "r", ack),
            documentRead<p::AttendanceStatusRuleCfgAbility>(
                "attendance rule capability", "attendanceStatusRuleCfgAbility",
                [](p::AttendanceStatusRuleCfgAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic,
                117),
            documentRead<p::AttendanceStatusModeCfg>(
                "attendance mode", "attendanceStatusModeCfg",
                [](p::AttendanceStatusModeCfg& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic, 2217),
            documentWrite<p::AttendanceStatusModeCfg>(
                "set attendance mode", "attendanceStatusModeCfg",
                [](const p::AttendanceStatusModeCfg& i) { return cfginterface::setConfigRequest(kGuid, i); }, kPublic,
                4138, "", ack),
            documentRead<p::AttendanceStatusModeCfgAbility>(
                "attendance mode capability", "attendanceStatusModeCfgAbility",
                [](p::AttendanceStatusModeCfgAbility& o) { return cfginterface::getConfigRequest(o, kGuid); }, kPublic,
                118),
            documentWrite<p::ClearUserAuthenticationCfg>(
                "clear authentication", withoutRoot,
                [](const p::ClearUserAuthenticationCfg& i) { return cfginterface::setUserAuthenticationCfg(kGuid, i); },
                kPublic, 4148, "", ack),
            documentRead<p::ClearUserAuthStatus>(
                "clear progress", withoutRoot,
                [](p::ClearUserAuthStatus& o) { return cfginterface::getUserAuthenticationProgress(o, kGuid); },
                kPublic, 2290),
            documentRead<p::ClearTypeCap>(
                "clear capability", "clearTypeCap",
                [](p::ClearTypeCap& o) { return cfginterface::getUserAuthenticationCap(o, kGuid); }, kPublic, 124),
            documentWrite<p::QRCodeEncryptionCfg>(
                "QR code", withoutRoot,
                [](const p::QRCodeEncryptionCfg& i) { return cfginterface::setQRCodeEncryptionCfg(kGuid, i); }, kPublic,
                4170, "", ack),
        },
        sbtest::kFailurePaths);
}

// Unlike the other reads, this one uses a single object in both directions: its document goes out
// as the payload and the answer is then stored in it. A caller must therefore fill the object
// before reading.
TEST_F(DeviceConfigCommands, ExternalParametersSendTheRecordAndAreRefilledFromTheAnswer) {
    p::AcsExternelParameters io;
    // The document is set without its root key. The request is expected to add
    // `acsExternelParameters` around it, and the answer is expected to lose the same wrapper
    // before it is stored.
    io.setDocument(R"({"ask":1})");
    // The reply has to be prepared before the call. It uses a different key from the request, so
    // the test can tell a refilled document from one left untouched.
    replyData(dagData(R"({"acsExternelParameters":{"got":2}})"));
    EXPECT_TRUE(cfginterface::getConfigRequest(io, kGuid, 5));
    // The numeric argument 5 must arrive as the text condition "5", next to the wrapped record.
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                   dagBody(2140, "5", formatted(R"({"acsExternelParameters":{"ask":1}})"))));
    // `ask` is gone, which shows that the answer replaces the whole document and is not merged
    // into it.
    EXPECT_TRUE(sbtest::JsonEquals(io.document(), R"({"got":2})"));

    // From here the request fails. The object must keep `{"got":2}` from the earlier successful
    // read, so a caller can go on using its last good values after a false result.
    fail();
    EXPECT_FALSE(cfginterface::getConfigRequest(io, kGuid, 5));
    EXPECT_TRUE(sbtest::JsonEquals(io.document(), R"({"got":2})"));
}

// The condition is taken from a field of the object, not from a separate argument, and an int has
// to be narrowed to a single character on the way.
TEST_F(DeviceConfigCommands, WirelessWriteSendsTheLowByteAsOneCharacter) {
    struct Case {
        int value;
        std::string condition;
    };
    // Only the low eight bits count. 0x141 leaves 0x41, which is "A", and 256 leaves 0. A zero
    // byte gives an empty condition, not a string holding one NUL. The first two cases separate a
    // character from a number: '2' is sent as "2", but the integer 2 is sent as the byte 0x02, not
    // as a digit.
    for (const Case& c : std::vector<Case>{{'2', "2"}, {2, "\x02"}, {0x141, "A"}, {0, ""}, {256, ""}}) {
        p::WirelessCenterParameters in;
        in.conditionCharacter = c.value;
        // An empty JSON object is enough for a write to succeed, since no root key is looked for
        // in its reply.
        replyData("{}");
        EXPECT_TRUE(cfginterface::setConfigRequest(kGuid, in)) << c.value;
        // The payload under the root stays `{}`, so `conditionCharacter` travels only as the
        // condition and must not leak into the document.
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                       dagBody(4116, c.condition, formatted(R"({"wirelessCenterParameters":{}})"))))
            << c.value;
    }
}

// Reads and writes judge a reply differently: a read must find its root key, while a write is
// content with a body that parses.
TEST_F(DeviceConfigCommands, ReadsNeedTheRootKeyInAnyCaseAndWritesIgnoreTheCode) {
    p::SnapConfig snap;
    // Seeding the document makes a rejected read visible, because an object that was cleared or
    // overwritten would no longer hold `keep`.
    snap.setDocument(R"({"keep":true})");
    // This reply is valid JSON but has no `snapConfig` key, so the read returns false and leaves
    // the document as it was.
    replyData(dagData(R"({"statusCode":4})"));
    EXPECT_FALSE(cfginterface::getConfigRequest(snap, kGuid));
    EXPECT_TRUE(sbtest::JsonEquals(snap.document(), R"({"keep":true})"));
    // The key matches although its case differs from `snapConfig`, and the stored document is
    // again a full replacement: `keep` disappears.
    replyData(dagData(R"({"SNAPCONFIG":{"x":1}})"));
    EXPECT_TRUE(cfginterface::getConfigRequest(snap, kGuid));
    EXPECT_TRUE(sbtest::JsonEquals(snap.document(), R"({"x":1})"));

    // The second argument gives the reply a code, and the write still returns true because the
    // body `{}` parses. Callers cannot learn about such a code from the result.
    replyData("{}", "3-9");
    EXPECT_TRUE(cfginterface::setConfigRequest(kGuid, snap));
    // The payload is what the previous read stored, so this check depends on the order of the
    // steps above. The root goes out in its own spelling, `snapConfig`, not in the upper case that
    // was received.
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(4250, "", formatted(R"({"snapConfig":{"x":1}})"))));
}

}  // namespace
