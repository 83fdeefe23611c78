// Documents kept whole for the caller: the read keeps the object as it came, the write gives it back,
// the root key is the type's name with a lower-case first letter unless the host sets another; the
// door parameters carry their three credential texts; the cabinet and result records.
#include <string>
#include <utility>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "JSONStruct/Lockbay/Cabinet.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// Follows one document through reading, copying, moving and renaming, with the stored text
// compared after the steps that could alter it.
TEST(CallerDocument, ReadKeepsTheDocumentWholeAndWriteGivesItBack) {
    protocol::SnapConfig snap;
    EXPECT_STREQ(snap.name(), "snapConfig");
    // Before a document has been read the record writes an empty object, so the output is still
    // valid JSON.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(snap), "{}"));

    // The sample mixes a key ending in a blank, nested lists, a null and a fraction, since these
    // are what a read into typed members would drop or change.
    const char* doc = R"({"Snap ":{"a":[1,2,{"b":null}]},"x":"y","n":1.5})";
    // The root key is matched without regard to case, SNAPCONFIG for snapConfig, and is taken off:
    // what is kept is the inner object alone.
    EXPECT_TRUE(protocol::TParseJSONStr(snap, std::string(R"({"SNAPCONFIG":)") + doc + "}"));
    EXPECT_TRUE(sbtest::JsonEquals(snap.document(), doc));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(snap), doc));
    // The recorded keys are those of the top level, exactly as they came and with the blank kept;
    // the nested a and b are not among them.
    EXPECT_EQ(snap.presentKeys, (Keys{"Snap ", "x", "n"}));

    // Reading a null pointer is a no-op here: the document from the earlier read stays in place.
    snap.fromJson(nullptr);
    EXPECT_TRUE(sbtest::JsonEquals(snap.document(), doc));

    protocol::SnapConfig copy = snap;
    // Here the two stored texts must be identical, while the other checks compare them as JSON.
    EXPECT_EQ(copy.document(), snap.document());
    // The moved-to record must still write the full document; the source of the move is not looked
    // at again.
    protocol::SnapConfig moved = std::move(copy);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(moved), doc));

    // The new root key replaces the name derived from the type and is used exactly as given,
    // capital S included.
    snap.setRootKey("SnapCfg");
    EXPECT_STREQ(snap.name(), "SnapCfg");
    // Text that cannot be parsed is accepted by the setter, but writing then falls back to the
    // empty object, so the bad text does not reach the output.
    snap.setDocument("no json");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(snap), "{}"));
}

// The root key each document travels under unless the host sets another: the type's name with a
// lower-case first letter, the rest as the name is written.
TEST(CallerDocument, EachTypeTravelsUnderItsOwnRootKey) {
    namespace p = protocol;
    // The expected key comes first and the actual name second. Both are stored as std::string
    // because name() is called on a temporary: the characters are copied while that object still
    // exists, where a kept pointer could outlive it. Lowering just the first letter gives unusual
    // keys for names that start with capitals, such as rS485Parameters and nFCCfg, so a new type
    // needs its row spelled that way.
    const std::pair<std::string, std::string> roots[] = {
        {"scheduleDocument", p::ScheduleDocument().name()},
        {"customPersonnelTypeCap", p::CustomPersonnelTypeCap().name()},
        {"customTypeCfg", p::CustomTypeCfg().name()},
        {"eventCardLinkageCfg", p::EventCardLinkageCfg().name()},
        {"ladderControlRelayCapability", p::LadderControlRelayCapability().name()},
        {"wiegandRuleCfgAbility", p::WiegandRuleCfgAbility().name()},
        {"cardReaderVerifyPlanTemplateNo", p::CardReaderVerifyPlanTemplateNo().name()},
        {"verifyPlanTemplateParam", p::VerifyPlanTemplateParam().name()},
        {"verifyWeekPlanCfgData", p::VerifyWeekPlanCfgData().name()},
        {"multiDoorInterLockParam", p::MultiDoorInterLockParam().name()},
        {"clearAntiSneak", p::ClearAntiSneak().name()},
        {"acsAntiSneakParamCfg", p::AcsAntiSneakParamCfg().name()},
        {"acsCardReaderAntiSneakParamCfg", p::AcsCardReaderAntiSneakParamCfg().name()},
        {"acsClearAntiSneakParamCfg", p::AcsClearAntiSneakParamCfg().name()},
        {"acsClearAntiSneakRecord", p::AcsClearAntiSneakRecord().name()},
        {"antiPassbackrestRulesCapability", p::AntiPassbackrestRulesCapability().name()},
        {"antiBackResetRuleConfig", p::AntiBackResetRuleConfig().name()},
        {"antiBackNTScheduleCap", p::AntiBackNTScheduleCap().name()},
        {"antiBackNTScheduleConfig", p::AntiBackNTScheduleConfig().name()},
        {"multiNetworkCardParameters", p::MultiNetworkCardParameters().name()},
        {"multiNetworkCardParametersAbility", p::MultiNetworkCardParametersAbility().name()},
        {"snapConfig", p::SnapConfig().name()},
        {"snapConfigAbility", p::SnapConfigAbility().name()},
        {"m1CardEncryptCfg", p::M1CardEncryptCfg().name()},
        {"m1CardParametersAbility", p::M1CardParametersAbility().name()},
        {"rS485Parameters", p::RS485Parameters().name()},
        {"rS485ParametersAbility", p::RS485ParametersAbility().name()},
        {"acsExternelParameters", p::AcsExternelParameters().name()},
        {"identityTerminal", p::IdentityTerminal().name()},
        {"identityTerminalAbility", p::IdentityTerminalAbility().name()},
        {"wigginParameters", p::WigginParameters().name()},
        {"wigginParametersAbility", p::WigginParametersAbility().name()},
        {"reportTypeParameters", p::ReportTypeParameters().name()},
        {"reportCenterCfgAbility", p::ReportCenterCfgAbility().name()},
        {"networkCenterParameters", p::NetworkCenterParameters().name()},
        {"netCfgAbility", p::NetCfgAbility().name()},
        {"networkCap", p::NetworkCap().name()},
        {"farlinkAbility", p::FarlinkAbility().name()},
        {"farlinkParam", p::FarlinkParam().name()},
        {"wirelessNetWorkCfgAbility", p::WirelessNetWorkCfgAbility().name()},
        {"attendanceStatusRuleCfg", p::AttendanceStatusRuleCfg().name()},
        {"attendanceStatusRuleCfgAbility", p::AttendanceStatusRuleCfgAbility().name()},
        {"attendanceStatusModeCfg", p::AttendanceStatusModeCfg().name()},
        {"attendanceStatusModeCfgAbility", p::AttendanceStatusModeCfgAbility().name()},
        {"clearUserAuthenticationCfg", p::ClearUserAuthenticationCfg().name()},
        {"clearUserAuthStatus", p::ClearUserAuthStatus().name()},
        {"clearTypeCap", p::ClearTypeCap().name()},
        {"qRCodeEncryptionCfg", p::QRCodeEncryptionCfg().name()},
        {"wirelessCenterParameters", p::WirelessCenterParameters().name()},
        {"visitorEventConfirmCap", p::VisitorEventConfirmCap().name()},
        {"faceRecognizeModeAbility", p::FaceRecognizeModeAbility().name()},
        {"faceRecognizeMode", p::FaceRecognizeMode().name()},
        {"acsHostParamCfg", p::AcsHostParamCfg().name()},
        {"acsHostCollectionResultAcknowledgmentCfg", p::AcsHostCollectionResultAcknowledgmentCfg().name()},
        {"acsCardReaderParamCfg", p::AcsCardReaderParamCfg().name()},
        {"alarmOutAbilityCfg", p::AlarmOutAbilityCfg().name()},
        {"acsAlarmOutParamCfg", p::AcsAlarmOutParamCfg().name()},
        {"alarmInAbilityCfg", p::AlarmInAbilityCfg().name()},
        {"acsAlarmInParamCfg", p::AcsAlarmInParamCfg().name()},
        {"channelControllerAbilityCfg", p::ChannelControllerAbilityCfg().name()},
        {"acsChannelControllerParamCfg", p::AcsChannelControllerParamCfg().name()},
        {"nFCCfgCap", p::NFCCfgCap().name()},
        {"nFCCfg", p::NFCCfg().name()},
        {"rFCardCfgCap", p::RFCardCfgCap().name()},
        {"rFCardCfgData", p::RFCardCfgData().name()},
        {"korva_RecognitionModeCap", p::Korva_RecognitionModeCap().name()},
        {"fPRecognitionModeCfg", p::FPRecognitionModeCfg().name()},
        {"acsDoorParamCfg", p::AcsDoorParamCfg().name()},
    };
    for (const auto& r : roots) EXPECT_EQ(r.second, r.first);
}

// The three credential texts are members of the record besides being part of the kept document, so
// this test checks which of the two decides what is written.
TEST(CallerDocument, DoorParametersCarryTheirCredentialTexts) {
    protocol::AcsDoorParamCfg door;
    // DOORPASSWORD fills its member in spite of the case, and the number 5 is not a text, so
    // superPassword stays empty.
    sbtest::readJson(door, R"({"name":"d","DOORPASSWORD":"p1","superPassword":5,"duressPassword":"p3"})");
    EXPECT_EQ(door.doorPassword, "p1");
    EXPECT_EQ(door.superPassword, "");
    EXPECT_EQ(door.duressPassword, "p3");
    // The member wins over the kept document: the input held 5 for this key, yet "p2" is written.
    // The first key also comes out as doorPassword, not in the capitals it arrived with, and name
    // passes through untouched.
    door.superPassword = "p2";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(door),
                                   R"({"name":"d","doorPassword":"p1","superPassword":"p2","duressPassword":"p3"})"));
    // Credentials that came without keys are still written.
    protocol::AcsDoorParamCfg fresh;
    // Setting one credential is enough to show that the other two are written as well, as empty
    // texts.
    fresh.doorPassword = "a";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(fresh),
                                   R"({"doorPassword":"a","superPassword":"","duressPassword":""})"));
}

TEST(CabinetRecords, ReadByTheCommonRulesAndWrittenInTableOrder) {
    protocol::CabinetStatus space;
    // These flags take true or 1 and nothing larger, so lockStatus 2 reads as false. The number 5
    // given for the text spaceStatus leaves it empty. The five keys are recorded regardless, in
    // the record's own spelling.
    sbtest::readJson(space, R"({"Row":2,"ACCESSSTATUS":true,"lockStatus":2,"spaceStatus":5,"exceptionStatus":1})");
    EXPECT_EQ(space.row, 2);
    EXPECT_TRUE(space.accessStatus);
    EXPECT_FALSE(space.lockStatus);
    EXPECT_TRUE(space.exceptionStatus);
    EXPECT_EQ(space.spaceStatus, "");
    EXPECT_EQ(space.presentKeys, (Keys{"row", "accessStatus", "lockStatus", "spaceStatus", "exceptionStatus"}));

    protocol::SearchIDData states;
    states.searchID = "s";
    states.CabinetStatus.resize(2);
    // With neither key in the JSON the text keeps "s" but the two list entries are removed, so a
    // caller cannot rely on old list contents after a read.
    sbtest::readJson(states, R"({"other":1})");
    EXPECT_EQ(states.searchID, "s");
    EXPECT_TRUE(states.CabinetStatus.empty());

    protocol::CabinetSt position;
    // Elements that are not objects still produce entries, so the list length matches the input's.
    sbtest::readJson(position, R"({"List":[1,"x"]})");
    EXPECT_EQ(position.List.size(), 2u);

    protocol::CabinetControlInfo open;
    open.position = "A";
    open.cmdType = "open";
    // With mode 0 the keys in items are left out and the others are written; with mode 1 the same
    // set names the keys that are written. The one-key set therefore gives opposite halves of the
    // record, four position members first and cmdType alone afterwards.
    open.mode = 0;
    open.items = {"cmdType"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(open), R"({"position":"A","positionID":0,"row":0,"column":0})"));
    open.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(open), R"({"cmdType":"open"})"));

    protocol::DownloadedPersonDatas persons;
    // The input spells the key with a capital G in the middle and the output has a small one,
    // since writing uses the record's own spelling. The list is written as [] although nothing was
    // read for it.
    sbtest::readJson(persons, R"({"accessGroupGuid":"G"})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(persons), R"({"accessgroupGuid":"G","PersonDataList":[]})"));
}

TEST(ResultRecords, ReturnRstReadsItsInterfaceResults) {
    protocol::ReturnRst result;
    EXPECT_STREQ(result.name(), "ReturnRst");
    // The bare 7 is no object, yet it yields an entry with two empty texts, so the results keep
    // their positions. The small-letter singleinterface still reaches its member.
    sbtest::readJson(result, R"({"OperateCommand":4201,"InterfaceResultList":[{"singleinterface":"a","SingleResult":"ok"},7]})");
    EXPECT_EQ(result.OperateCommand, 4201);
    // Stops the test before the index below could run past a shorter list.
    ASSERT_EQ(result.InterfaceResultList.size(), 2u);
    EXPECT_EQ(result.InterfaceResultList[0].SingleInterface, "a");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(result),
        R"({"OperateCommand":4201,"InterfaceResultList":[{"SingleInterface":"a","SingleResult":"ok"},{"SingleInterface":"","SingleResult":""}]})"));
    // The same exclude and include modes as in the cabinet record, here applied to a list: mode 0
    // drops it whole, and mode 1 writes it with its entries complete.
    result.mode = 0;
    result.items = {"InterfaceResultList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(result), R"({"OperateCommand":4201})"));
    result.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(result),
                                   R"({"InterfaceResultList":[{"SingleInterface":"a","SingleResult":"ok"},{"SingleInterface":"","SingleResult":""}]})"));
}

}  // namespace
