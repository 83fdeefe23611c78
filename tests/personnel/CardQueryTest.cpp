/*
 * Checks the card query, personnel file and card holder records in both directions. Requests are
 * filled in memory and compared as JSON, either wrapped in their root key by StructToJSONString or
 * as the bare body from writeJson. Replies are read into records whose members are then inspected,
 * along with presentKeys, which tells the keys that arrived from those left at their defaults. The
 * expected form of a default person comes from a shared helper, so it is not repeated here.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/CardQuery.h"
#include "PersonWrittenForms.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(CardQueryRecords, RequestBodies) {
    pc::CardQueryCondition cond;
    cond.personnelInfo = true;
    cond.queryType = "exact";
    cond.cardNo = "123";
    pc::PersonnelDataFile templ;
    templ.fileType = "template";
    pc::PersonnelDataFile exportFile;
    exportFile.fileType = "xls";
    exportFile.fileName = "p.xls";
    exportFile.exportFaceKey = "k";
    exportFile.fieldList = {"name", "sn"};
    // The copy takes the two field names along, so their absence from the JSON comes from the
    // filter and not from an empty list, which would be written as [].
    pc::PersonnelDataFile noFields = exportFile;
    noFields.items = {"fieldList"};
    pc::ImportFaces faces;
    faces.ImportFaces_ = "f";
    pc::CardNo card;
    card.cardNo = "9";

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"card holder query", svcbridge::StructToJSONString(cond),
         R"({"cardQueryCondition":{"personnelInfo":true,"queryType":"exact","cardNo":"123"}})"},
        {"template", svcbridge::StructToJSONString(templ),
         R"({"personnelDataFile":{"fileType":"template","fileName":"","exportFaceKey":"","fieldList":[]}})"},
        {"export", sbtest::writeJson(exportFile),
         R"({"fileType":"xls","fileName":"p.xls","exportFaceKey":"k","fieldList":["name","sn"]})"},
        {"export, fields filtered out", sbtest::writeJson(noFields),
         R"({"fileType":"xls","fileName":"p.xls","exportFaceKey":"k"})"},
        {"import faces: root key and key are the same word", svcbridge::StructToJSONString(faces),
         R"({"ImportFaces":{"ImportFaces":"f"}})"},
        {"card number", svcbridge::StructToJSONString(card), R"({"cardNo":{"cardNo":"9"}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;
}

TEST(CardQueryRecords, PersonnelInfoIsAFlag) {
    struct Case {
        // The number 1 reads as true, while an object or the text "true" gives false.
        const char* json;
        bool flag;
    } cases[] = {{R"({"personnelInfo":{"basic":{}}})", false}, {R"({"personnelInfo":1})", true},
                 {R"({"personnelInfo":"true"})", false}};
    for (const Case& c : cases) {
        pc::CardQueryCondition cond;
        sbtest::readJson(cond, c.json);
        EXPECT_EQ(cond.personnelInfo, c.flag) << c.json;
    }

    pc::DefaultSnData sn;
    // The value is held as text, so the leading zeros of 000123 survive.
    sbtest::readJson(sn, R"({"defaultSN":"000123"})");
    EXPECT_EQ(sn.defaultSn, "000123");
}

TEST(CardQueryRecords, CardWithHolderGuid) {
    pc::CardInfowithPguid found;
    // The body says personnelGuid and the record personnelGUID. Matching ignores case, and both
    // presentKeys and the write below use the record's spelling, so reading and writing again does
    // not give the same key back.
    sbtest::readJson(found, R"({"personnelGuid":"p1","card":{"no":"123","type":2,"ext":{"deviceSN":"SN"}}})");
    EXPECT_EQ(found.personnelGUID, "p1");
    EXPECT_EQ(found.card.no, "123");
    EXPECT_EQ(found.card.ext.deviceSN, "SN");
    EXPECT_EQ(found.presentKeys, (std::unordered_set<std::string>{"personnelGUID", "card"}));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(found),
        R"({"personnelGUID":"p1","card":{"no":"123","type":2,"lostStatus":false,"virtualCard":false,"bindCard":false,"smartCard":false,"ext":{"deviceSN":"SN"}}})"));
}

TEST(CardQueryRecords, HolderReplyWithoutPersonKeepsPersonDefaults) {
    pc::CardInfowithPguidData data;
    sbtest::readJson(data, R"({"cardInfowithPguid":{"personnelGUID":"p","card":{"no":"5"}}})");
    EXPECT_EQ(data.cardInfowithPguid.personnelGUID, "p");
    EXPECT_EQ(data.cardInfowithPguid.card.no, "5");
    // personnelResp was not in the body, so it is missing from presentKeys. That is how an absent
    // part can be told from one sent with default values, since the write below contains both
    // parts either way.
    EXPECT_EQ(data.presentKeys, std::unordered_set<std::string>{"cardInfowithPguid"});
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data.personnelResp), pertest::defaultPersonResp()));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"cardInfowithPguid":{"personnelGUID":"p","card":{"no":"5","type":0,"lostStatus":false,"virtualCard":false,)"
        R"("bindCard":false,"smartCard":false,"ext":{"deviceSN":""}}},"personnelResp":)" +
        pertest::defaultPersonResp() + "}"));
}
