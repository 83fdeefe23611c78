// Access-control events: the event record's key order and float members, the search result, the
// search conditions whose paging keys are not recorded, and the event search capability.
#include <cjson/cJSON.h>

#include <string>
#include <unordered_set>

#include "JSONStruct/DeviceNative/AcsEvents.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// Goes through toJson directly, so the caller owns the tree and has to delete it.
TEST(AcsEvents, EventWritesEveryKeyWithThePositionBeforeTheTemperature) {
    protocol::Info event;
    cJSON* tree = event.toJson();
    int count = 0;
    std::string order;
    // Each key is followed by a comma, so the later search for the joined names can't match where
    // another key stands between them. The count advances in the same loop.
    for (const cJSON* c = tree->child; c != nullptr; c = c->next, ++count) order += std::string(c->string) + ",";
    cJSON_Delete(tree);
    EXPECT_EQ(count, 50);
    EXPECT_NE(order.find("IsAbnomalTemperature,fX,fY,FaceTemp,PictureQRCodeInfo,"), std::string::npos);
}

TEST(AcsEvents, EventValuesAndKeys) {
    protocol::Info event;
    // Keys are matched whatever their case, but the set of present keys holds the record's own
    // spelling: MACADDR is recorded as MACAddr. The key userType is read without being recorded,
    // and the unknown IsAbnormalTemperature leaves no trace.
    sbtest::readJson(event, R"({"FaceTemp":36.55,"userType":"normal","attendanceStatus":"1","isabnomaltemperature":true,)"
                            R"("cardType":1.9,"IsAbnormalTemperature":5,"MACADDR":"aa"})");
    EXPECT_FLOAT_EQ(event.faceTemp, 36.55f);
    EXPECT_EQ(event.userType, "normal");
    EXPECT_EQ(event.attendanceStatus, 0);
    EXPECT_EQ(event.isAbnomalTemperature, 1);
    EXPECT_EQ(event.cardType, 1);
    EXPECT_EQ(event.mACAddr, "aa");
    EXPECT_EQ(event.presentKeys,
              (Keys{"FaceTemp", "attendanceStatus", "IsAbnomalTemperature", "cardType", "MACAddr"}));
    const std::string written = sbtest::writeJson(event);
    EXPECT_NE(written.find(R"("userType":"normal")"), std::string::npos);
    // The float widens to about 36.5499992, which to_string prints as 36.549999. The first eight
    // characters, 36.54999, must follow the key, so the writer is expected to print the widened
    // value and not a rounded 36.55.
    EXPECT_NE(written.find("\"FaceTemp\":" + std::to_string(static_cast<double>(36.55f)).substr(0, 8)), std::string::npos);

    protocol::AcsEventSearch search;
    sbtest::readJson(search, R"({"InfoList":[{"major":5},{"minor":2}]})");
    // An assertion, not an expectation, because the next line indexes the second element.
    ASSERT_EQ(search.infoList.size(), 2u);
    EXPECT_EQ(search.infoList[1].minor, 2);
    EXPECT_STREQ(search.name(), "AcsEvent");
    // An emptied list is still written, as an empty array.
    search.infoList.clear();
    EXPECT_NE(sbtest::writeJson(search).find(R"("InfoList":[])"), std::string::npos);
}

TEST(AcsEvents, ConditionsRecordTheirKeys) {
    protocol::AcsEventCond cond;
    // The paging keys searchID and maxResults set their fields but stay out of presentKeys. The
    // text "true" is no boolean, so picEnable stays false, though its key is recorded.
    sbtest::readJson(cond, R"({"searchID":"s","maxResults":30,"major":5,"picEnable":"true"})");
    EXPECT_EQ(cond.searchID, "s");
    EXPECT_EQ(cond.maxResults, 30);
    EXPECT_FALSE(cond.picEnable);
    EXPECT_EQ(cond.presentKeys, (Keys{"major", "picEnable"}));
    // A second read into the same record: the number under searchID replaces the earlier "s" with
    // an empty text instead of leaving it.
    sbtest::readJson(cond, R"({"searchID":7,"picEnable":true})");
    EXPECT_EQ(cond.searchID, "");
    EXPECT_TRUE(cond.picEnable);

    protocol::FaceTemperatureEventCond face;
    sbtest::readJson(face, R"({"searchID":"s","searchResultPosition":1,"maxResults":2})");
    // This condition, unlike AcsEventCond, does record its paging keys.
    EXPECT_EQ(face.presentKeys, (Keys{"searchID", "searchResultPosition", "maxResults"}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::QRCodeEventCond()),
        R"({"searchID":"","searchResultPosition":0,"maxResults":0,"startTime":"","endTime":""})"));
    EXPECT_STREQ(protocol::IDCardInfoEventCond().name(), "IDCardInfoEventCond");
}

TEST(AcsEvents, EventCapabilityMixesPlainAndAtRanges) {
    protocol::AcsEventData data;
    // The ranges differ in spelling by key: searchID takes plain min and max, endTime takes @min
    // and @max. maxResults also expects the @ form, so the plain range given here leaves its max
    // at 0, while the key still counts as present.
    sbtest::readJson(data, R"({"AcsEvent":{"AcsEventCond":{"searchID":{"min":1,"max":64},)"
                           R"("maxResults":{"min":1,"max":30},"endTime":{"@min":2,"@max":3},"picEnable":true}}})");
    const protocol::AcsEventCondCap& cap = data.acsEvent.acsEventCond;
    EXPECT_EQ(cap.searchID.max, 64);
    EXPECT_EQ(cap.maxResults.max, 0);
    EXPECT_EQ(cap.endTime.max, 3);
    // The boolean true under a text key gives an empty text.
    EXPECT_EQ(cap.picEnable, "");
    EXPECT_EQ(cap.presentKeys, (Keys{"searchID", "maxResults", "endTime", "picEnable"}));

    protocol::AcsEventData untouched;
    // Without AcsEvent in the input nothing is recorded on the outer record.
    sbtest::readJson(untouched, R"({"other":{}})");
    EXPECT_TRUE(untouched.presentKeys.empty());
    // Two fragments stand for the two spellings of a default range. Only maxResults and endTime
    // use the @ form, which matches what the read above accepts.
    const std::string r = R"({"min":0,"max":0})";
    const std::string a = R"({"@min":0,"@max":0})";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::AcsEventCondCap()),
        "{\"searchID\":" + r + ",\"searchResultPosition\":" + r + ",\"maxResults\":" + a + ",\"startTime\":" + r +
        ",\"endTime\":" + a + ",\"cardNo\":" + r + ",\"name\":" + r + ",\"picEnable\":\"\",\"beginSerialNo\":" + r +
        ",\"endSerialNo\":" + r + ",\"employeeNoString\":" + r + "}"));
}

}  // namespace
