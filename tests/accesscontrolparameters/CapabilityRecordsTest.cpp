// The capability records that group value leaves: key orders, text-or-number counts, flags set only by
// the text "true", and the host record's backup option that counts as absent when it reads "false".
#include <string>
#include <unordered_set>

#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

TEST(CapabilityRecords, HostBackupOptionReadingFalseIsNotRecorded) {
    // The members are the value of opt before the read, the JSON, the value expected afterwards
    // and whether the key should be recorded. What decides is opt after the read, not what the
    // JSON said: with {} an old "false" keeps the key out, while an old "x" lets it in. The
    // comparison is exact, so "FALSE" is recorded, and a missing key is not recorded at all.
    const struct {
        const char* before;
        const char* json;
        const char* opt;
        bool recorded;
    } cases[] = {
        {"", R"({"enableRS485Backup":{"opt":"false"}})", "false", false},
        {"", R"({"enableRS485Backup":{"opt":"FALSE"}})", "FALSE", true},
        {"false", R"({"enableRS485Backup":{}})", "false", false},
        {"x", R"({"enableRS485Backup":{}})", "x", true},
        {"", R"({"other":1})", "", false},
    };
    for (const auto& c : cases) {
        // A new record per case, so that neither opt nor a recorded key carries over from the case
        // before.
        protocol::AcsHostCfg host;
        host.enableRS485Backup.opt = c.before;
        sbtest::readJson(host, c.json);
        EXPECT_EQ(host.enableRS485Backup.opt, c.opt) << c.json;
        EXPECT_EQ(host.presentKeys.count("enableRS485Backup"), c.recorded ? 1u : 0u) << c.json;
    }
    protocol::AcsHostCfg host;
    // A bare true is not the object this member expects: the key is recorded in its proper
    // spelling, and the write below shows opt still empty.
    sbtest::readJson(host, R"({"showcappic":true})");
    EXPECT_EQ(host.presentKeys, Keys{"showCapPic"});
    const std::string o = R"({"opt":""})";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(host),
        "{\"enableRS485Backup\":" + o + ",\"showCapPic\":" + o + ",\"showCardNo\":" + o + ",\"showUserInfo\":" + o +
        ",\"overlayUserInfo\":" + o + ",\"voicePrompt\":" + o + ",\"uploadCapPic\":" + o + ",\"saveCapPic\":" + o +
        ",\"inputCardNo\":" + o + ",\"wifiDetect\":" + o + ",\"enable3G4G\":" + o + ",\"protocol\":" + o +
        ",\"QRCodeEnabled\":" + o + "}"));
}

TEST(CapabilityRecords, NestedRecordsRecordTheirOwnKeysAndFilterOnlyTheirOwn) {
    protocol::DelFingerPrint del;
    // The key @min does not fill this range, so employeeNo.min stays 0, but employeeNo itself is
    // recorded because the key was there. The cardReaderNo key belongs to the nested record's set
    // and is absent from the outer one.
    sbtest::readJson(del, R"({"FingerPrintStatus":{"cardReaderNo":{"min":1,"max":4}},"employeeNo":{"@min":3}})");
    EXPECT_EQ(del.FingerPrintStatus.cardReaderNo.max, 4);
    EXPECT_EQ(del.FingerPrintStatus.presentKeys, Keys{"cardReaderNo"});
    EXPECT_EQ(del.employeeNo.min, 0);  // the plain employee-number range
    EXPECT_EQ(del.presentKeys, (Keys{"FingerPrintStatus", "employeeNo"}));

    protocol::MultiHostAntiSneak sneak;
    // The name "opt" is listed to show that a filter does not reach down: startAntiSnealHost keeps
    // its opt, while ReadersCfg, a key of this record itself, is left out.
    sneak.items = {"ReadersCfg", "opt"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(sneak),
                                   R"({"startAntiSnealHost":{"opt":""},"antiSnealHostNum":{"min":0,"max":0}})"));
}

TEST(CapabilityRecords, CardReaderFlagTextsAndKeyOrder) {
    protocol::CardReaderCfg reader;
    // Members of this record accept different forms. The permission flag ignores the boolean true,
    // QRCodeEnabled expects a text and stays empty when given an object, and livingBodyDetect
    // takes a bare text into its opt. The swipe range reads @min and @max but records them as min
    // and max.
    sbtest::readJson(reader, R"({"isSupportOfflineSendPermission":true,"QRCodeEnabled":{"opt":"x"},"enableFailAlarm":1,)"
                             R"("swipeInterval":{"@min":1,"@max":255},"livingBodyDetect":"true","faceQuality":{"@min":7}})");
    EXPECT_FALSE(reader.isSupportOfflineSendPermission);
    EXPECT_EQ(reader.QRCodeEnabled, "");
    EXPECT_EQ(reader.swipeInterval.max, 255);
    EXPECT_EQ(reader.swipeInterval.presentKeys, (Keys{"min", "max"}));
    EXPECT_EQ(reader.livingBodyDetect.opt, "true");
    EXPECT_EQ(reader.faceQuality.min, 7);  // the at-sign face-quality range
    // Six keys were sent and six are recorded, including those whose values could not be used.
    EXPECT_EQ(reader.presentKeys.size(), 6u);

    sbtest::readJson(reader, R"({"isSupportOfflineSendPermission":"true"})");
    EXPECT_TRUE(reader.isSupportOfflineSendPermission);
    sbtest::readJson(reader, R"({"isSupportOfflineSendPermission":"false"})");
    EXPECT_TRUE(reader.isSupportOfflineSendPermission);  // never cleared by a read

    reader.mode = 1;
    // With mode 1 these four alone are written, and the expected text fixes their form: a set flag
    // as the text "true", two ranges, and a record with one opt.
    reader.items = {"isSupportOfflineSendPermission", "buzzerTime", "liveDetAntiAttackCntLimit", "faceMatch1SecurityLevel"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(reader),
        R"({"isSupportOfflineSendPermission":"true","buzzerTime":{"min":0,"max":0},)"
        R"("liveDetAntiAttackCntLimit":{"min":0,"max":0},"faceMatch1SecurityLevel":{"opt":""}})"));
    // A cleared flag is written as the boolean false, not as a text, so a reader of this output
    // has to accept two kinds for one key. The clearing is done by hand here because a read does
    // not do it.
    reader.isSupportOfflineSendPermission = false;
    reader.items = {"isSupportOfflineSendPermission"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(reader), R"({"isSupportOfflineSendPermission":false})"));
}

TEST(CapabilityRecords, CardAndMultiCard) {
    protocol::Card card;
    // Case is ignored at both levels, so SWIPENUM with MIN fills swipeNum.min with 1. The boolean
    // true leaves isSupportCardModify false, as with the card reader's flag. Ranges may arrive
    // with one end, and the key name lands in the member name_.
    sbtest::readJson(card, R"({"isSupportCardModify":true,"cardValid":1,"SWIPENUM":{"MIN":1,"max":20},"cardNo":{"min":2},)"
                           R"("name":{"max":32},"cardType":{"opt":"a"}})");
    EXPECT_FALSE(card.isSupportCardModify);
    EXPECT_EQ(card.swipeNum.min, 1);
    EXPECT_EQ(card.swipeNum.max, 20);
    EXPECT_EQ(card.cardNo.min, 2);
    EXPECT_EQ(card.name_.max, 32);
    EXPECT_EQ(card.cardType.opt, "a");
    sbtest::readJson(card, R"({"isSupportCardModify":"true"})");
    EXPECT_TRUE(card.isSupportCardModify);
    card.mode = 1;
    card.items = {"isSupportCardModify"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(card), R"({"isSupportCardModify":"true"})"));

    protocol::MultiCard multi;
    // A default record shows the mix of kinds: one range with two zeros, and five plain texts
    // written as empty strings.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(multi),
        R"({"swipeIntervalTimeout":{"min":0,"max":0},"remoteOpenDoor":"","maxMultiCardGroupNum":"",)"
        R"("maxGroupCombinationNum":"","offlineVerifyMode":"","maxGroupMember":""})"));
}

TEST(CapabilityRecords, InterlockCountsFromTextOrNumber) {
    protocol::MultiDoorInterlock interlock;
    // Set beforehand to show that a count missing from the JSON keeps its value; the 9 is still
    // there after the first read.
    interlock.maxInterlockDoorNum = 9;
    // A text made of digits is converted, "12" to 12, and 3.7 loses its fraction. A text that does
    // not start with a number, such as "x5", gives 0.
    sbtest::readJson(interlock, R"({"maxMultiDoorInterlockGroup":"12","minDelayTime":3.7,"maxDelayTime":"x5"})");
    EXPECT_EQ(interlock.maxMultiDoorInterlockGroup, 12);
    EXPECT_EQ(interlock.minDelayTime, 3);
    EXPECT_EQ(interlock.maxDelayTime, 0);
    EXPECT_EQ(interlock.maxInterlockDoorNum, 9);
    sbtest::readJson(interlock, R"({"maxInterlockDoorNum":"99999999999"})");
    EXPECT_EQ(interlock.maxInterlockDoorNum, 2147483647);  // saturates
    // Counts are written as numbers, including the one that arrived as the text "12".
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(interlock),
        R"({"maxMultiDoorInterlockGroup":12,"maxInterlockDoorNum":2147483647,"minDelayTime":3,"maxDelayTime":0})"));
}

TEST(CapabilityRecords, PersonGroupAntiSneakWorkStatusAndExternalDevices) {
    protocol::PersonGroup group;
    // When opt and @opt both arrive, the one with the at-sign wins: the value is "b", and @opt
    // alone is recorded.
    sbtest::readJson(group, R"({"ValidCfg":{"TimeAccuracy":{"day":"1"},"timeType":{"opt":"a","@opt":"b"}}})");
    EXPECT_EQ(group.ValidCfg.TimeAccuracy.day, "1");
    EXPECT_EQ(group.ValidCfg.timeType.opt, "b");
    EXPECT_EQ(group.ValidCfg.timeType.presentKeys, Keys{"@opt"});
    EXPECT_STREQ(group.name(), "Group");
    EXPECT_STREQ(group.ValidCfg.TimeAccuracy.name(), "TimeAccuracy");

    protocol::AntiSneak sneak;
    sbtest::readJson(sneak, R"({"opt":"1"})");
    EXPECT_EQ(sneak.startCardReaderNo, "");
    sbtest::readJson(sneak, R"({"startCardReaderNo":"1,2"})");
    EXPECT_EQ(sneak.startCardReaderNo, "1,2");

    protocol::AcsWorkStatusCap status;
    // In contrast to the card reader's livingBodyDetect, a bare text given for doorStatus does not
    // reach opt. Its key is recorded even so, which means a recorded key does not prove that a
    // value was taken over.
    sbtest::readJson(status, R"({"batteryvoltage":"12V","doorStatus":"open"})");
    EXPECT_EQ(status.BatteryVoltage, "12V");
    EXPECT_EQ(status.doorStatus.opt, "");
    EXPECT_EQ(status.presentKeys, (Keys{"BatteryVoltage", "doorStatus"}));
    EXPECT_STREQ(status.name(), "AcsWorkStatus");
    // Mode 1 cuts the status record down to the one named key, here a plain text that was not set.
    status.mode = 1;
    status.items = {"cardNum"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(status), R"({"cardNum":""})"));

    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::ExternalDevCfg()),
        R"({"IDCardUpMode":{"opt":""},"cardVerifyMode":{"opt":""},"ACSDevType":{"opt":""},"doorMode":{"opt":""},)"
        R"("DevDetailType":{"IDCardReaderType":{"opt":""},"screenType":{"opt":""}}})"));
}

TEST(SmallAccessRecords, AuthGroupListsFlagsAndTemplateNumber) {
    protocol::AuthGroupCfg group;
    group.id = 4;
    // Two entries are prepared and one is read, so the size of 1 shows that the old list is
    // replaced. The id is missing from the JSON and keeps its 4.
    group.GroupCombinationList.resize(2);
    sbtest::readJson(group, R"({"groupcombinationlist":[{"ENABLE":1,"memberNum":2}]})");
    ASSERT_EQ(group.GroupCombinationList.size(), 1u);
    EXPECT_TRUE(group.GroupCombinationList[0].enable);
    EXPECT_EQ(group.GroupCombinationList[0].memberNum, 2);
    EXPECT_EQ(group.id, 4);
    EXPECT_STREQ(group.name(), "GroupCfg");
    // The template number does not appear while it is unset. Once it is given the value 5 below,
    // it is written between the flags and the list.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(group),
        R"({"id":4,"enable":false,"enableOfflineVerifyMode":false,"GroupCombinationList":[)"
        R"({"enable":true,"memberNum":2,"sequenceNo":0,"groupNo":0}]})"));
    group.templateNo = 5;
    // An empty object is enough to clear the combination list, while the template number set just
    // before it survives.
    sbtest::readJson(group, R"({})");
    EXPECT_TRUE(group.GroupCombinationList.empty());
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(group),
        R"({"id":4,"enable":false,"enableOfflineVerifyMode":false,"templateNo":5,"GroupCombinationList":[]})"));

    for (const char* json : {R"({"enable":"true"})", R"({"enable":2})", R"({"enable":false})"}) {
        protocol::ValidPeriodCfg period;
        // Starting from true makes the check meaningful: the text "true", the number 2 and the
        // boolean false must each turn the flag off, not just leave it alone. This differs from
        // the card reader's permission flag, which a read can set but not clear.
        period.enable = true;
        sbtest::readJson(period, json);
        EXPECT_FALSE(period.enable) << json;
    }
    protocol::SupportedFunc funcs;
    // The number 3 is not a text and becomes an empty one in its place, so "b" stays at index 2.
    sbtest::readJson(funcs, R"({"SupportedFuncList":["a",3,"b"]})");
    EXPECT_EQ(funcs.SupportedFuncList, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
