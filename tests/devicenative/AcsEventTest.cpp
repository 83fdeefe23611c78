// A device's access-control event and the event search result.
#include <cjson/cJSON.h>

#include "JSONStruct/DeviceNative/AcsEvent.h"
#include "support/RecordCases.h"

using namespace sbtest;
using protocol::AcsEventSearch;
using protocol::Info;

TEST(AcsEvent, EventReadingAndWriting) {
    Info fresh;
    const std::string written = writeJson(fresh);
    // The search covers five neighbouring keys in one piece, so it pins their order, the zero
    // defaults and the absence of blanks between them.
    EXPECT_NE(written.find(R"("IsAbnomalTemperature":0,"fX":0,"fY":0,"FaceTemp":0,"PictureQRCodeInfo":"")"),
              std::string::npos);
    cJSON* tree = parseOrFail(written);
    // cJSON_GetArraySize counts the members of an object too, so a key left out because it holds a
    // default would lower the 50.
    EXPECT_EQ(cJSON_GetArraySize(tree), 50);
    deleteTree(tree);

    runRecordCases({
        readWrite<Info>("the user type is read, not recorded; wrong kinds",
                        R"({"userType":"normal","attendanceStatus":"1","IsAbnomalTemperature":true,"cardType":1.9,
                            "IsAbnormalTemperature":5})",
                        "", {"attendanceStatus", "IsAbnomalTemperature", "cardType"}, nullptr, [](const Info& r) {
                            // The value arrives although userType is missing from the expected
                            // recorded keys.
                            EXPECT_EQ(r.userType, "normal");
                            // A text under a number key gives 0, not the 1 it spells, yet the key
                            // counts as present.
                            EXPECT_EQ(r.attendanceStatus, 0);
                            // The input's IsAbnormalTemperature, with an r, is another key, so its
                            // 5 doesn't replace the 1 made from true.
                            EXPECT_EQ(r.IsAbnomalTemperature, 1);
                            EXPECT_EQ(r.cardType, 1);
                        }),
        readWrite<Info>("single-precision temperature", R"({"FaceTemp":36.55})", "", {"FaceTemp"}, nullptr,
                        [](const Info& r) { EXPECT_EQ(r.FaceTemp, 36.55f); }),
    });

    AcsEventSearch search;
    EXPECT_TRUE(JsonEquals(writeJson(search),
                           R"({"searchID":"","responseStatusStrg":"","numOfMatches":0,"totalMatches":0,"InfoList":[]})"));
    EXPECT_STREQ(search.name(), "AcsEvent");
}
