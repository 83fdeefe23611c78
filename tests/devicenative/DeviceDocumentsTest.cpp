// Intercom, ladder-control, security, time, log, call-signal, remote-door and device-information
// documents.
#include <string>
#include <unordered_set>

#include "JSONStruct/DeviceNative/ChannelStatus.h"
#include "JSONStruct/DeviceNative/DeviceInformation.h"
#include "JSONStruct/DeviceNative/DeviceSecurityTime.h"
#include "JSONStruct/DeviceNative/IntercomLadder.h"
#include "JSONStruct/DeviceNative/RemoteDoorCapture.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

TEST(DeviceDocuments, IntercomTreesRecordTheirKeysPerRecord) {
    protocol::WorkStatus status;
    // The inner lockID is a text member of the range object that has the same name, so the two
    // levels must not be confused.
    sbtest::readJson(status, R"({"lockStatusList":{"node":{"lockID":{"min":1,"max":2,"lockID":"L"},)"
                             R"("lockStatus":{"opt":"open","lockStatus":"x"}}}})");
    const protocol::Node& node = status.lockStatusList.node;
    EXPECT_EQ(node.lockID.max, 2);
    EXPECT_EQ(node.lockID.lockID, "L");
    EXPECT_EQ(node.lockStatus.opt, "open");
    // Each record notes just the keys of its own level, so a nested key has to be looked up on the
    // record that holds it.
    EXPECT_EQ(status.presentKeys, Keys{"lockStatusList"});
    EXPECT_EQ(status.lockStatusList.presentKeys, Keys{"node"});
    EXPECT_EQ(node.presentKeys, (Keys{"lockID", "lockStatus"}));

    protocol::NoticeInfo notice;
    // Two entries are put in beforehand, so the empty list after the read shows that an absent
    // picList clears it.
    notice.picList.resize(2);
    sbtest::readJson(notice, R"({"picNum":9})");
    EXPECT_TRUE(notice.picList.empty());
    EXPECT_EQ(notice.picNum, 9);
    // With the mode at its default the items name keys to leave out, so picList is missing from
    // the expected text.
    notice.items = {"picList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(notice),
                                   R"({"noticeNumber":"","time":"","theme":"","detail":"","type":0,"picNum":9})"));

    protocol::IntercomParamConfig param;
    // The boolean comes back as the number 1, because the field is written as a number.
    sbtest::readJson(param, R"({"isAutoReg":true})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(param), R"({"unitType":0,"isAutoReg":1})"));
    protocol::CommonIntercomAbility ability;
    // A text "true" doesn't switch enable on.
    sbtest::readJson(ability, R"({"SendCardCap":{"enable":"true"}})");
    EXPECT_FALSE(ability.sendCardCap.enable);
}

TEST(DeviceDocuments, LadderControlAndAbilityQuery) {
    protocol::LadderControlRelay relay;
    // Set before the read to show that a nested record is filled in place: relayNo is absent from
    // the input and keeps its 3, and only distractControlNo is recorded.
    relay.callLadder.relayNo = 3;
    sbtest::readJson(relay, R"({"CallLadder":{"DISTRACTCONTROLNO":2},"nonStopFloorEnabled":2})");
    EXPECT_EQ(relay.callLadder.distractControlNo, 2);
    EXPECT_EQ(relay.callLadder.relayNo, 3);
    EXPECT_EQ(relay.callLadder.presentKeys, Keys{"distractControlNo"});
    // The number 2 doesn't count as true for this flag.
    EXPECT_FALSE(relay.nonStopFloorEnabled);
    // Mode 1 turns the items into the keys to keep, so the filled CallLadder disappears and
    // AutoKey is written with its defaults.
    relay.mode = 1;
    relay.items = {"AutoKey"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(relay), R"({"AutoKey":{"distractControlNo":0,"relayNo":0}})"));

    protocol::GetAcsCap query;
    // The nodes are appended in this order and must be written in it.
    for (const char* n : {"Door", "Card"}) {
        protocol::MatchNode node;
        node.matchNode = n;
        query.matchNodeList.push_back(node);
    }
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(query),
                                   R"({"matchNodeList":[{"matchNode":"Door"},{"matchNode":"Card"}]})"));
    EXPECT_STREQ(query.name(), "getAcsCap");
}

TEST(DeviceDocuments, SecurityTimeAndLogs) {
    protocol::DeviceSecurityConfig security;
    // The flags accept the number 1 and the boolean true, but not the text "true".
    sbtest::readJson(security, R"({"sshServerEnabled":1,"telnetServerEnabled":true,"antiAttack":"true"})");
    EXPECT_TRUE(security.sshServerEnabled);
    EXPECT_TRUE(security.telnetServerEnabled);
    EXPECT_FALSE(security.antiAttack);
    EXPECT_STREQ(security.name(), "deviceSecurityConfigReq");

    protocol::DevTime time;
    const std::string written = sbtest::writeJson(time);
    // With start position 0, rfind matches only at the beginning, so this tests a prefix. The
    // closing brace in the next search pins gmt as the last key.
    EXPECT_EQ(written.rfind(R"({"milliSecond":0,)", 0), 0u);
    EXPECT_NE(written.find(R"("gmt":0})"), std::string::npos);

    protocol::DeviceLogQueryResultData data;
    sbtest::readJson(data, R"({"other":1})");
    EXPECT_TRUE(data.presentKeys.empty());
    sbtest::readJson(data, R"({"deviceLogQueryResult":{"logTime":1e12,"panelUser":3,"logDetails":"d"}})");
    // The number 1e12 doesn't fit an int and is held at the largest value, 2147483647, which is
    // also what gets written back.
    EXPECT_EQ(data.deviceLogQueryResult.logTime, 2147483647);
    EXPECT_EQ(data.deviceLogQueryResult.panelUser, "");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data),
        R"({"deviceLogQueryResult":{"logTime":2147483647,"majorType":0,"minorType":0,"panelUser":"","netUser":"",)"
        R"("remoteAddress":"","logDetails":"d"}})"));
}

TEST(DeviceDocuments, CallSignalPartiesDifferOnlyInTheirRootKeys) {
    protocol::CallSignal signal;
    // As with the relay, src is filled in place: floorNumber isn't in the input and keeps its 4.
    signal.src.floorNumber = 4;
    sbtest::readJson(signal, R"({"src":{"roomNumber":101},"sessionStringID":5,"sessionId":"7","cmdType":"request"})");
    EXPECT_EQ(signal.src.roomNumber, 101);
    EXPECT_EQ(signal.src.floorNumber, 4);
    // Wrong kinds reset to the type's empty value: a number under a text key gives an empty text,
    // a text under a number key gives 0.
    EXPECT_EQ(signal.sessionStringID, "");
    EXPECT_EQ(signal.sessionId, 0);
    EXPECT_STREQ(signal.src.name(), "src");
    EXPECT_STREQ(signal.target.name(), "target");
    // The expected start, from the brace to the first 0, is 17 characters long.
    EXPECT_EQ(sbtest::writeJson(signal.target).substr(0, 17), R"({"periodNumber":0)");
}

TEST(DeviceDocuments, RemoteDoorAndDeviceInformation) {
    protocol::RemoteControlDoor door;
    sbtest::readJson(door, R"({"doorNo":{"@min":1,"@max":4},"cmd":{"opt":"open,close"}})");
    // doorNo reads plain min and max, so the @ spelling leaves max at 0 although the key is
    // recorded below.
    EXPECT_EQ(door.doorNo.max, 0);
    EXPECT_EQ(door.cmd.opt, "open,close");
    EXPECT_EQ(door.presentKeys, (Keys{"doorNo", "cmd"}));

    protocol::LoginFailedInfo login;
    login.surplusLockTime = 6;
    sbtest::readJson(login, R"({"supportLock":true,"retryLoginTime":5})");
    EXPECT_EQ(login.supportLock, 1);
    EXPECT_EQ(login.surplusLockTime, 6);
    // Two keys were read, yet this record leaves presentKeys empty, so it can't tell an absent key
    // from a default.
    EXPECT_TRUE(login.presentKeys.empty());

    protocol::DvrDeviceInfo info;
    // The names are compared whole: support1 doesn't land in support, nor the other way round.
    sbtest::readJson(info, R"({"SUPPORT":3,"support1":4})");
    EXPECT_EQ(info.support, 3);
    EXPECT_EQ(info.support1, 4);

    protocol::DvrDeviceInfoTotal total;
    sbtest::readJson(total, R"({"dvrDeviceCfgInfo":{"serialNumber":"S1","deviceSoftwareVersion":null}})");
    EXPECT_EQ(total.dvrDeviceCfgInfo.serialNumber, "S1");
    EXPECT_EQ(total.presentKeys, Keys{"dvrDeviceCfgInfo"});
    // A key whose value is null still counts as present.
    EXPECT_EQ(total.dvrDeviceCfgInfo.presentKeys, (Keys{"serialNumber", "deviceSoftwareVersion"}));

    protocol::ResourceControl control;
    sbtest::readJson(control, R"({"RESOURCENO":2,"RecvTimeOut":"10"})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(control), R"({"resourceNo":2,"command":"","recvTimeOut":0})"));
}

}  // namespace
