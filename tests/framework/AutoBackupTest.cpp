// Auto backup and upgrade description records.
#include "JSONStruct/Framework/AutoBackup.h"
#include "support/TestSupport.h"

namespace {

TEST(AutoBackupRecords, ScheduleWritesElevenKeysInOrderAndReadsFlagsByTheIntegerRule) {
    protocol::AutoBackupParam param;
    param.enable = true;
    param.RemainTime = 7;
    param.time = "03:00";
    EXPECT_STREQ(param.name(), "autoBackupParam");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(param),
        R"({"enable":true,"monday":false,"tuesday":false,"wednesday":false,"thursday":false,"friday":false,)"
        R"("saturday":false,"sunday":false,"RemainTime":7,"time":"03:00","backupPath":""})"));
    // With mode 1, items is the list of keys to write, so naming "enable" drops the other ten.
    // Left at its default mode, a record uses items the other way round, as the keys to leave out.
    param.mode = 1;
    param.items = {"enable"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(param), R"({"enable":true})"));

    protocol::AutoBackupConfigData data;
    // Under the integer rule true and 1 both read as true, while the text "true" reads as false.
    // Keys match whatever their case: "remaintime" fills RemainTime, and presentKeys holds the
    // record's own spelling.
    sbtest::readJson(data, R"({"autoBackupConfig":{"monday":true,"tuesday":1,"wednesday":"true","remaintime":3}})");
    EXPECT_TRUE(data.autoBackupConfig.monday);
    EXPECT_TRUE(data.autoBackupConfig.tuesday);
    EXPECT_FALSE(data.autoBackupConfig.wednesday);
    EXPECT_EQ(data.autoBackupConfig.RemainTime, 3);
    EXPECT_EQ(data.autoBackupConfig.presentKeys.count("RemainTime"), 1u);
}

TEST(AutoBackupRecords, FileListsAreReplacedAndOddItemsGiveEmptyTexts) {
    protocol::DeleteAutoBackFile del;
    // The two old entries show that a reply without the key clears the list, although nothing is
    // recorded in presentKeys. An empty list that is present is recorded.
    del.autoBackupNameList.resize(2);
    sbtest::readJson(del, R"({"x":1})");
    EXPECT_TRUE(del.autoBackupNameList.empty());
    EXPECT_TRUE(del.presentKeys.empty());
    sbtest::readJson(del, R"({"autoBackupNameList":[]})");
    EXPECT_EQ(del.presentKeys.count("autoBackupNameList"), 1u);

    protocol::UpgradeDescriptionInfo info;
    // Items that are no text keep their place as empty texts, so three items in give three items
    // out.
    sbtest::readJson(info, R"({"upgradeDetailList":[{"topic":"t","sectionList":["a",5,null]}]})");
    ASSERT_EQ(info.upgradeDetailList.size(), 1u);
    EXPECT_EQ(info.upgradeDetailList[0].sectionList, (std::vector<std::string>{"a", "", ""}));

    protocol::AutoBackupFileListData files;
    // Here size is a text field, so the number 1024 reads as "" and is written back as "".
    sbtest::readJson(files, R"({"autoBackupFileList":[{"name":"b.zip","size":1024,"time":"t"}]})");
    ASSERT_EQ(files.autoBackupFileList.size(), 1u);
    EXPECT_EQ(files.autoBackupFileList[0].size, "");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(files), R"({"autoBackupFileList":[{"name":"b.zip","size":"","time":"t"}]})"));

    protocol::AutoBackupFileInfo fileInfo;
    fileInfo.name_ = "b.zip";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(fileInfo), R"({"name":"b.zip","size":"","time":""})"));
    EXPECT_STREQ(protocol::AutobackupImportFile().name(), "autobackupImportFile");
    EXPECT_STREQ(protocol::DeleteAutoBackFile().name(), "deleteAutoBackFile");
}

}  // namespace
