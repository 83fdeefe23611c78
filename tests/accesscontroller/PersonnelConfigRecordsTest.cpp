/*
 * Checks the personnel configuration records, from a default person to the lists of downloaded
 * persons and cards. The table compares what is written after a read, and the closing part reads a
 * list of two persons and looks at its elements directly.
 */
#include "JSONStruct/AccessController/PersonnelConfig.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(PersonnelConfigRecords, ReadAndWritten) {
    // List elements of the wrong kind keep their place as defaults, so positions still match the
    // input: [3,7.9,"x"] becomes [3,7,0] and ["a",5,null] becomes ["a","",""].
    const dmtest::ReadWriteCase cases[] = {
        readWrite<PersonnelConfigInfo>("default person", "{}",
            R"({"personnelGuid":"","employeeNo":"","UserCfgInfo":{"belongGroup":"","userVerifyMode":""},"CardCfgInfoList":[],"FingerPrintCfgList":[]})",
            {}),
        readWrite<FingerPrintCfg>("leader fingerprints as numbers", R"({"leaderFP":[3,7.9,"x"]})",
                                  R"({"cardNo":"","fingerPrintID":0,"leaderFP":[3,7,0]})", {"leaderFP"}),
        readWrite<CardCfgInfo>("leader card is a text", R"({"leaderCard":true})",
                               R"({"cardNo":"","belongGroup":"","leaderCard":""})", {"leaderCard"}),
        readWrite<DownloadedPersonData>("downloaded persons", R"({"downloadedPerson":["a",5,null]})",
                                        R"({"downloadedPerson":["a","",""]})", {"downloadedPerson"}),
        readWrite<DownloadedCardListData>("downloaded cards",
            R"({"downloadedCardList":[{"employeeNo":"7","cardNoList":["c1","c2"]}]})",
            R"({"downloadedCardList":[{"personnelGuid":"","employeeNo":"7","employeeName":"","cardNoList":["c1","c2"]}]})",
            {"downloadedCardList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    AccessParamCfg cfg;
    sbtest::readJson(cfg, R"({"personnelConfigInfoList":[{"UserCfgInfo":{"belongGroup":"g"}},{"employeeNo":"2"}]})");
    ASSERT_EQ(cfg.personnelConfigInfoList.size(), 2u);
    EXPECT_EQ(cfg.personnelConfigInfoList[0].UserCfgInfo.belongGroup, "g");
    // The second person names just employeeNo, so its set holds that one key, and the nested
    // belongGroup is empty instead of repeating the "g" of the person before it.
    EXPECT_EQ(cfg.personnelConfigInfoList[1].presentKeys, std::unordered_set<std::string>{"employeeNo"});
    EXPECT_EQ(cfg.personnelConfigInfoList[1].UserCfgInfo.belongGroup, "");
}
