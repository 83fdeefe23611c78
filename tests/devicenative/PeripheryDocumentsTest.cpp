// Credential, picture-server, HTTP host, basic, fingerprint-configuration and card-reader documents.
#include <cjson/cJSON.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "JSONStruct/DeviceNative/BasicCapability.h"
#include "JSONStruct/DeviceNative/CardReaderConfig.h"
#include "JSONStruct/DeviceNative/CredentialDocuments.h"
#include "JSONStruct/DeviceNative/FingerPrintCapability.h"
#include "JSONStruct/DeviceNative/PictureServerHosts.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// Counts the direct members of a tree and then frees it. The caller hands over ownership and must
// not use the tree afterwards, which lets a fresh toJson() result be passed straight in. The tree
// must not be null, and nested members are not counted.
int keyCount(cJSON* tree) {
    int n = 0;
    for (const cJSON* c = tree->child; c != nullptr; c = c->next) ++n;
    cJSON_Delete(tree);
    return n;
}

TEST(PeripheryDocuments, FingerprintSearchDoesNotRecordItsListAndGroupsReadByTheirOwnRules) {
    protocol::FingerPrintSearch search;
    sbtest::readJson(search, R"({"searchID":"s","numOfMatches":2,"FingerPrintList":[{"leaderFP":"1"},)"
                             R"({"enableCardReader":[1,2],"readerRecognition":"1"}]})");
    // The assertion ends the test on a wrong size, before the indexing below could run past the
    // end of the list.
    ASSERT_EQ(search.fingerPrintList.size(), 2u);
    EXPECT_EQ(search.fingerPrintList[0].leaderFP, "1");
    // enableCardReader is a text, so the array gives an empty one. readerRecognition stays false
    // because the text "1" is not the number 1.
    EXPECT_EQ(search.fingerPrintList[1].enableCardReader, "");
    EXPECT_FALSE(search.fingerPrintList[1].readerRecognition);
    // The list was filled, yet its key is missing here, so callers have to look at the list itself
    // to learn whether it arrived.
    EXPECT_EQ(search.presentKeys, (Keys{"searchID", "numOfMatches"}));
    sbtest::readJson(search, R"({})");
    EXPECT_TRUE(search.fingerPrintList.empty());
    EXPECT_STREQ(search.name(), "FingerPrintInfo");
    EXPECT_STREQ(protocol::FingerPrintConfig().name(), "FingerPrintCfg");

    protocol::MultiCardCfg multi;
    sbtest::readJson(multi, R"({"groupCfgList":[{"id":3,"templateNo":0,"GroupCombinationList":[{"groupNo":2}]}]})");
    ASSERT_EQ(multi.groupCfgList.size(), 1u);
    EXPECT_EQ(multi.groupCfgList[0].GroupCombinationList[0].groupNo, 2);
    // templateNo was in the input group but does not appear in the written document.
    EXPECT_EQ(sbtest::writeJson(multi).find("templateNo"), std::string::npos);

    // One text is read by two group types. Both accept the number 1 as enable, and both return the
    // same name(), so the name cannot tell them apart.
    const char* group = R"({"enable":1,"id":4,"groupName":"g","ValidPeriodCfg":{"enable":true,"beginTime":"b"}})";
    protocol::MultiAuthGroupCfg named;
    protocol::AuthGroupCfg plain;
    sbtest::readJson(named, group);
    sbtest::readJson(plain, group);
    EXPECT_TRUE(named.enable && plain.enable);
    EXPECT_EQ(named.groupName, "g");
    EXPECT_EQ(named.validPeriodCfg.beginTime, "b");
    EXPECT_EQ(plain.id, 4);
    EXPECT_STREQ(named.name(), "GroupCfg");
    EXPECT_STREQ(plain.name(), "GroupCfg");
}

TEST(PeripheryDocuments, PictureServerAndHostNotification) {
    protocol::PictureServerInformationCap cap;
    // The ranges here want the at-sign keys, so the plain "min" under hostName is not even
    // recorded as present. In clouldAccessKey the text "3" gives 0 while the number 8 is kept. The
    // key spelled cloudAccessKey has no effect: max is 8, not 9.
    sbtest::readJson(cap, R"({"portNo":{"@min":1,"@max":65535},"pictureServerType":{"@opt":"a,b"},"hostName":{"min":1},)"
                          R"("cloudStorage":{"clouldAccessKey":{"@min":"3","@max":8},"cloudAccessKey":{"@max":9}}})");
    EXPECT_EQ(cap.portNo.max, 65535);
    EXPECT_EQ(cap.pictureServerType.opt, "a,b");
    EXPECT_TRUE(cap.hostName.presentKeys.empty());
    EXPECT_EQ(cap.cloudStorage.clouldAccessKey.min, 0);
    EXPECT_EQ(cap.cloudStorage.clouldAccessKey.max, 8);
    EXPECT_EQ(keyCount(protocol::PictureServerInformation().toJson()), 7);

    protocol::PictureServerInformation info;
    // Mode is left at its default here, and items then names the keys to leave out: seven keys
    // less cloudStorage makes six.
    info.items = {"cloudStorage"};
    EXPECT_EQ(keyCount(info.toJson()), 6);

    protocol::FarlinkEventHosts hosts;
    // Three stale hosts are put in first to show that a read replaces the list; the two array
    // items leave exactly two hosts.
    hosts.hosts.resize(3);
    sbtest::readJson(hosts, R"([{"id":1,"portNo":"80"},{"password":5,"url":"/u"}])");
    ASSERT_EQ(hosts.hosts.size(), 2u);
    EXPECT_EQ(hosts.hosts[0].portNo, 0);
    EXPECT_EQ(hosts.hosts[1].url, "/u");
    // The document is a bare array, so there are no top-level keys to record.
    EXPECT_TRUE(hosts.presentKeys.empty());
    // An object is accepted in place of the array: each member's value becomes a host and the
    // member names are ignored. The number 3 is no host object but still yields an entry, hence
    // size 2.
    sbtest::readJson(hosts, R"({"a":{"id":7},"b":3})");
    ASSERT_EQ(hosts.hosts.size(), 2u);
    EXPECT_EQ(hosts.hosts[0].id, 7);
    hosts.hosts.resize(1);
    hosts.hosts[0] = protocol::HttpHostNotification();
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(hosts),
        R"([{"id":0,"url":"","protocolType":"","parameterFormatType":"","addressingFormatType":"","ipAddress":"",)"
        R"("portNo":0,"userName":"","password":"","httpAuthenticationMethod":""}])"));
    EXPECT_STREQ(hosts.name(), "HttpHostNotificationList");

    protocol::HttpHostNotificationCap hostCap;
    // The key form differs from leaf to leaf: the length ranges read plain min and max, while
    // portNo reads the at-sign form. passwordLen is sent in the form it does not read, so its max
    // stays 0.
    sbtest::readJson(hostCap, R"({"urlLen":{"min":1,"max":255},"passwordLen":{"@min":1,"@max":9},"portNo":{"@min":1,"@max":2},)"
                              R"("hostName":{},"userNameLen":{"min":1,"max":32}})");
    EXPECT_EQ(hostCap.urlLen.max, 255);
    EXPECT_EQ(hostCap.passwordLen.max, 0);
    EXPECT_EQ(hostCap.portNo.max, 2);
    EXPECT_EQ(hostCap.userNameLen.max, 32);
    // Only max is written for this range; the min of 1 from the input does not come back out.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(hostCap.urlLen), R"({"max":255})"));
}

TEST(PeripheryDocuments, BasicCapabilityIsTexts) {
    protocol::BasicCap basic;
    // These capability leaves are texts, so "8" is kept as it stands while the number 2 gives an
    // empty text. The key needreboot matches despite its case and is recorded as NeedReboot.
    sbtest::readJson(basic, R"({"SoftwareCapability":{"MaxLoginNum":"8","needreboot":{"MTUChange":"true"}},)"
                            R"("HardwareCapability":{"RS485Num":2,"electroLockNo":{"@min":1}}})");
    EXPECT_EQ(basic.softwareCapability.maxLoginNum, "8");
    EXPECT_EQ(basic.softwareCapability.needReboot.mTUChange, "true");
    EXPECT_EQ(basic.softwareCapability.presentKeys, (Keys{"MaxLoginNum", "NeedReboot"}));
    EXPECT_EQ(basic.hardwareCapability.rS485Num, "");
    EXPECT_TRUE(basic.hardwareCapability.electroLockNo.presentKeys.empty());
    const std::string written = sbtest::writeJson(protocol::HardwareCap());
    // The search is on raw text, so key order and spacing matter. The two closing braces at the
    // end pin electroLockNo as the last key of the document.
    EXPECT_NE(written.find(R"("CompleteRestoreSupport":"","RS485":{"localRs485No":{"min":0,"max":0},)"
                           R"("semiDuplexRS485No":{"min":0,"max":0}},"electroLockNo":{"min":0,"max":0}})"),
              std::string::npos);
}

TEST(PeripheryDocuments, FingerprintConfigurationCapabilityAndProgress) {
    protocol::FingerPrintCfgCap cap;
    protocol::FingerPrintProgress progress;
    // Both types read the same status text but disagree on totalStatus: the capability expects an
    // object with options and gets an empty text from 3, while the progress takes the number.
    const char* status = R"({"StatusList":[{"id":1},{"id":2,"errorMsg":"x"}],"totalStatus":3,"isSupportSetUp":1})";
    sbtest::readJson(cap, status);
    sbtest::readJson(progress, status);
    EXPECT_EQ(cap.totalStatus.opt, "");
    EXPECT_TRUE(cap.isSupportSetUp);
    EXPECT_EQ(cap.presentKeys.count("totalStatus"), 1u);
    ASSERT_EQ(progress.statusList.size(), 2u);
    EXPECT_EQ(progress.statusList[1].errorMsg, "x");
    EXPECT_EQ(progress.totalStatus, 3);
    // The reverse mismatch: an object where a number is expected gives 0 and replaces the earlier
    // 3. The missing StatusList empties the list as well.
    sbtest::readJson(progress, R"({"totalStatus":{"@opt":"a"}})");
    EXPECT_EQ(progress.totalStatus, 0);
    EXPECT_TRUE(progress.statusList.empty());
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(progress), R"({"StatusList":[],"totalStatus":0})"));
    EXPECT_EQ(keyCount(protocol::FingerPrintCfgCap().toJson()), 10);
}

TEST(PeripheryDocuments, CardReaderCapabilityConfigurationAndDownloadStatus) {
    protocol::CardReaderCfgCap cap;
    sbtest::readJson(cap, R"({"isSupportOfflineSendPermission":"True","swipeInterval":5,"FPALGORITHMVERSIONCAP":{"@min":1},)"
                          R"("cardReaderFunction":["a"],"enable":"yes"})");
    // The match on "true" is exact, so "True" does not set the flag. Its key is still among the
    // five recorded below.
    EXPECT_FALSE(cap.isSupportOfflineSendPermission);
    EXPECT_EQ(cap.fPAlgorithmVersionCap.min, 1);
    EXPECT_EQ(cap.enable, "yes");
    EXPECT_EQ(cap.presentKeys.size(), 5u);
    sbtest::readJson(cap, R"({"isSupportOfflineSendPermission":"true"})");
    // Reading "false" does not clear a flag that an earlier read set, so a reused object keeps its
    // old true. Use a fresh object where the flag has to follow the latest document.
    sbtest::readJson(cap, R"({"isSupportOfflineSendPermission":"false"})");
    EXPECT_TRUE(cap.isSupportOfflineSendPermission);
    EXPECT_NE(sbtest::writeJson(cap).find(R"("isSupportOfflineSendPermission":"true")"), std::string::npos);
    EXPECT_EQ(keyCount(protocol::CardReaderCfgCap().toJson()), 49);

    protocol::CardReaderCfgPer per;
    per.cardReaderFunction = {"x", "y"};
    // enable is a flag here and wants the number 1 or a bare true, so the text "true" leaves it
    // false. In the capability above, enable is a text and keeps whatever was sent.
    sbtest::readJson(per, R"({"enable":"true","FPAlgorithmVersionCap":"1"})");
    EXPECT_TRUE(per.cardReaderFunction.empty());
    EXPECT_FALSE(per.enable);
    EXPECT_EQ(per.presentKeys, Keys{"enable"});  // the capability's key is not read
    sbtest::readJson(per, R"({"enable":1,"cardReaderFunction":["a",2,"b"]})");
    EXPECT_TRUE(per.enable);
    EXPECT_EQ(per.cardReaderFunction, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(keyCount(protocol::CardReaderCfgPer().toJson()), 47);

    protocol::CredDownloadStatus download;
    // Two stale entries show that a document without the list empties it, and that the missing
    // list is not recorded as present.
    download.cardReaderStatusList.resize(2);
    sbtest::readJson(download, R"({"recvStatus":"ok"})");
    EXPECT_TRUE(download.cardReaderStatusList.empty());
    EXPECT_EQ(download.presentKeys, Keys{"recvStatus"});
    // The bare 7 still makes an entry, so the size is 2. In the first entry both types are
    // swapped: a text for the number gives 0, and a number for the text gives an empty one.
    sbtest::readJson(download, R"({"cardReaderStatusList":[{"cardReaderNo":"1","credentialsNo":5},7]})");
    ASSERT_EQ(download.cardReaderStatusList.size(), 2u);
    EXPECT_EQ(download.cardReaderStatusList[0].cardReaderNo, 0);
    EXPECT_EQ(download.cardReaderStatusList[0].credentialsNo, "");
    EXPECT_STREQ(download.cardReaderStatusList[0].name(), "cardReaderStatus");
}

}  // namespace
