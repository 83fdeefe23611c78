// Device person, card and consumption-device person documents read and written.
#include "JSONStruct/DeviceNative/PersonDocuments.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

TEST(PersonDocumentsTest, IntercomNumberListsAndTheirFlags) {
    UserInfoCfg user;
    readJson(user, R"({"floorNumbers":[3,5]})");
    EXPECT_EQ(user.floorNumbers, (std::vector<int>{3, 5}));
    EXPECT_TRUE(user.hasFloorNumbers);
    EXPECT_FALSE(user.hasCallNumbers);
    std::string written = writeJson(user);
    EXPECT_EQ(written.find("floorNumbers"), std::string::npos);
    EXPECT_EQ(written.find("callNumbers"), std::string::npos);

    readJson(user, R"({"callNumbers":["1-1",7]})");
    EXPECT_TRUE(user.hasFloorNumbers);  // never set back by a read
    EXPECT_TRUE(user.floorNumbers.empty());
    EXPECT_EQ(user.callNumbers, (std::vector<std::string>{"1-1", ""}));
    written = writeJson(user);
    EXPECT_EQ(written.find("floorNumbers"), std::string::npos);
    EXPECT_NE(written.find(R"("callNumbers":["1-1",""],"gender")"), std::string::npos) << written;

    user.floorNumbers = {2};
    written = writeJson(user);
    EXPECT_NE(written.find(R"("checkUser":false,"floorNumbers":[2],"callNumbers":["1-1",""],"gender":"")"),
              std::string::npos)
        << written;
}

TEST(PersonDocumentsTest, ReadAndWritten) {
    runRecordCases({
        readWrite<UserInfoCfg>("flag only from true or 1, plan emptied", R"({"closeDelayEnabled":"true"})", "",
                               {"closeDelayEnabled"}, [](UserInfoCfg& r) { r.RightPlan.resize(1); },
                               [](const UserInfoCfg& r) {
                                   EXPECT_FALSE(r.closeDelayEnabled);
                                   EXPECT_TRUE(r.RightPlan.empty());
                               }),
        readWrite<CardInfoCfg>("leader card as text", R"({"leaderCard":true})",
                               R"({"employeeNo":"","cardNo":"","cardType":"","leaderCard":""})", {"leaderCard"}),
        readWrite<ConsumeFaceInfo>("numbers", R"({"FDID":"1","facePicSize":2048})", "", {"FDID", "facePicSize"},
                                   nullptr, [](const ConsumeFaceInfo& r) {
                                       EXPECT_EQ(r.FDID, 0);
                                       EXPECT_EQ(r.facePicSize, 2048);
                                   }),
        readWrite<UserInfoConsumeCfg>(
            "nested card list kept without its key", R"({"localUIRight":"1"})", "", {"localUIRight"},
            [](UserInfoConsumeCfg& r) { r.CardInfoList.CardInfo.resize(2); },
            [](const UserInfoConsumeCfg& r) { EXPECT_EQ(r.CardInfoList.CardInfo.size(), 2u); }),
        readWrite<CardInfoList>("list emptied", "{}", R"({"CardInfo":[]})", {},
                                [](CardInfoList& r) { r.CardInfo.resize(1); }),
        readWrite<ValidRange>("validity", R"({"enable":1,"beginTime":"2024"})",
                              R"({"enable":true,"beginTime":"2024","endTime":"","timeType":""})",
                              {"enable", "beginTime"}),
    });
}

}  // namespace
