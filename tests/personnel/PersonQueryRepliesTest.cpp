/*
 * Checks the paged person query, from the reply envelope down to the index lists in each card
 * binding. Ten generated persons are read as one page, and the same page is then read again to see
 * what is cleared. Other tests look at the number rule inside lists, the exact key order of a
 * default person, and the short form that carries basic data only.
 */
#include <cjson/cJSON.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PersonQueryReplies.h"
#include "PersonWrittenForms.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(PersonQueryReplies, PageOfPersons) {
    std::string persons;
    // Builds ten array elements with guids g0 to g9, so that the loop below can also check their
    // order. The comma goes before each element but the first, since JSON allows none at the end.
    for (int i = 0; i < 10; ++i) {
        if (i > 0) persons += ",";
        persons += R"({"basic":{"guid":"g)" + std::to_string(i) +
                   R"("},"cardList":[{"no":"c"}],"faceList":[{"index":1},{"index":2}],"personnelOrgInfo":{"path":"/a/b"},)"
                   R"("cardBindingList":[{"cardNo":"c","faceIndexList":[1,2]}]})";
    }
    TotalData page;
    // The page fields sit under data, so the page is read through the envelope and not directly.
    ASSERT_TRUE(svcbridge::ParseReturnData(page,
        R"({"code":"0-0","data":{"total":25,"pageNo":2,"pageSize":10,"personnelResponse":[)" + persons + "]}}"));
    EXPECT_EQ(page.total, 25);
    EXPECT_EQ(page.pageNo, 2);
    EXPECT_EQ(page.pageSize, 10);
    // Must stop the test on a wrong size, because the loop below indexes ten elements.
    ASSERT_EQ(page.personnelResponse.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const PersonnelResp& p = page.personnelResponse[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.basic.guid, "g" + std::to_string(i));
        EXPECT_EQ(p.cardList.size(), 1u);
        EXPECT_EQ(p.faceList.size(), 2u);
        EXPECT_EQ(p.personnelOrgInfo.path, "/a/b");
        ASSERT_EQ(p.cardBindingList.size(), 1u);
        EXPECT_EQ(p.cardBindingList[0].faceIndexList, (std::vector<int>{1, 2}));
    }

    // A page without persons clears the ten read before.
    readJson(page, R"({"total":3,"pageNo":1,"pageSize":5})");
    EXPECT_TRUE(page.personnelResponse.empty());
    // presentKeys is not reset by a read, so page would still list personnelResponse; a fresh
    // record shows what this text alone records.
    TotalData fresh;
    readJson(fresh, R"({"total":3,"pageNo":1,"pageSize":5})");
    EXPECT_EQ(fresh.presentKeys, (std::unordered_set<std::string>{"total", "pageNo", "pageSize"}));
}

TEST(PersonQueryReplies, CardBindingIndexLists) {
    CardBinding b;
    readJson(b, R"({"cardNo":"77","fingerprintIndexList":[1,3],"faceIndexList":[]})");
    EXPECT_EQ(b.fingerprintIndexList, (std::vector<int>{1, 3}));
    EXPECT_TRUE(b.faceIndexList.empty());
    EXPECT_TRUE(JsonEquals(writeJson(b), R"({"cardNo":"77","fingerprintIndexList":[1,3],"faceIndexList":[]})"));

    readJson(b, R"({"fingerprintIndexList":[2.9,"4",true,false,-1.5]})");
    // Every child gives one number: 2.9 is cut to 2, the text "4" gives 0, true and false give 1
    // and 0, and -1.5 is cut to -1.
    EXPECT_EQ(b.fingerprintIndexList, (std::vector<int>{2, 0, 1, 0, -1}));
    EXPECT_EQ(b.cardNo, "77");
}

TEST(PersonQueryReplies, DefaultPersonWritesFourteenKeys) {
    // toJson hands over a cJSON tree that the caller has to delete.
    cJSON* tree = PersonnelResp{}.toJson();
    ASSERT_NE(tree, nullptr);
    std::vector<std::string> keys;
    // The children form a linked list in written order. Each key is copied into a std::string, so
    // the names outlive the tree deleted below.
    for (const cJSON* c = tree->child; c != nullptr; c = c->next) keys.push_back(c->string);
    cJSON_Delete(tree);
    // Comparing the whole vector pins the order and rules out extra keys, not just missing ones.
    EXPECT_EQ(keys, (std::vector<std::string>{"basic", "accesscontrol", "resident", "cardList", "fingerprintList",
                                              "faceList", "irisList", "voiceprintList", "pPAndPVList", "addition",
                                              "privateDataList", "personnelOrgInfo", "cardBindingList", "ext"}));
    EXPECT_TRUE(JsonEquals(writeJson(PersonnelResp{}), pertest::defaultPersonResp()));
}

TEST(PersonQueryReplies, BasicPersonsKeepOnlyGuidNameAndSerial) {
    TotalPersonBasicData d;
    // basic and total are not keys of this short record, so the guid "x" inside basic does not
    // replace "g".
    readJson(d, R"({"personnelResponse":[{"guid":"g","name":"N","sn":"7","basic":{"guid":"x"},"total":1}]})");
    ASSERT_EQ(d.personnelResponse.size(), 1u);
    EXPECT_EQ(d.personnelResponse[0].guid, "g");
    EXPECT_EQ(d.personnelResponse[0].name_, "N");
    EXPECT_EQ(d.personnelResponse[0].sn, "7");
    EXPECT_TRUE(JsonEquals(writeJson(d), R"({"personnelResponse":[{"guid":"g","name":"N","sn":"7"}]})"));
    // name() returns the record's root key; the person's name is in name_.
    EXPECT_STREQ(BasicInfo{}.name(), "basicInfo");
}
