/*
 * Covers the query condition records: what they keep from a read, which keys they send, and how
 * filters act on them. A read and a write of the same record need not mirror each other, so both
 * directions are checked separately. Nested records, such as personnelList and fuzzySearch, carry
 * their own filters and are written inside their parent.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/QueryConditions.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(QueryConditions, OrganisationConditionKeepsButNeverSendsTheName) {
    QueryCondition q;
    readJson(q, R"({"name":"Sales","orgType":1})");
    EXPECT_EQ(q.name_, "Sales");
    EXPECT_EQ(q.presentKeys, (std::unordered_set<std::string>{"name", "orgType"}));
    // name was read and recorded as present, yet it is missing here, while orgType comes back with
    // the value just read.
    EXPECT_TRUE(JsonEquals(writeJson(q),
        R"({"personnelInfo":false,"orgType":1,"queryType":0,"componentId":false,"parOrgGuid":""})"));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(QueryOrg{}), R"({"queryOrg":{"queryType":0,"orgType":0}})"));
    EXPECT_STREQ(q.name(), "QueryCondition");

    struct Case {
        const char* json;
        bool expected;
    };
    // componentId is a flag on this record, so an identifier given as text reads as false; 1 and
    // true both read as true.
    for (const Case& c : {Case{R"({"componentId":1})", true}, Case{R"({"componentId":"6F1B-2C"})", false},
                          Case{R"({"componentId":true})", true}}) {
        QueryCondition r;
        readJson(r, c.json);
        EXPECT_EQ(r.componentId, c.expected) << c.json;
    }
}

TEST(QueryConditions, PersonConditionSendsSensitiveFifth) {
    EXPECT_TRUE(JsonEquals(writeJson(QueryPerson{}),
        R"({"queryType":"","sn":"","bindDeviceGuid":"","name":"","sensitive":false,"personnelList":{"guidList":[]}})"));
    QueryPerson q;
    readJson(q, R"({"queryType":3,"name":"Bo","personnelList":{"guidList":["a"]}})");
    // queryType is text, so the number 3 is not taken over as "3"; it has to be set as text below.
    EXPECT_EQ(q.queryType, "");
    EXPECT_EQ(q.name_, "Bo");
    EXPECT_EQ(q.personnelList.guidList, std::vector<std::string>{"a"});
    q.queryType = "3";
    // The filter sits on the nested record and affects that one only: the parent still writes the
    // personnelList key, now with an empty object.
    q.personnelList.items = {"guidList"};
    EXPECT_TRUE(JsonEquals(writeJson(q),
        R"({"queryType":"3","sn":"","bindDeviceGuid":"","name":"Bo","sensitive":false,"personnelList":{}})"));
}

TEST(QueryConditions, MultiPersonsBodyAndFilters) {
    QueryMultiPersons q;
    q.queryType = "1";
    q.pageNo = 2;
    q.pageSize = 50;
    q.recursion = true;
    q.fuzzySearch.name_ = "An";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(q),
        R"({"queryMultiPersons":{"queryType":"1","pageNo":2,"pageSize":50,"sortby":"","order":"","recursion":true,)"
        R"("sensitive":false,"fuzzySearch":{"sn":"","name":"An","cardNo":"","validDate":"","privateDataList":[]}}})"));
    // With mode 1 only the two listed keys are written; the other filled members, fuzzySearch
    // included, stay out.
    q.mode = 1;
    q.items = {"pageNo", "pageSize"};
    EXPECT_TRUE(JsonEquals(writeJson(q), R"({"pageNo":2,"pageSize":50})"));
}

TEST(QueryConditions, FuzzySearchReadTwice) {
    FuzzySearch f;
    readJson(f, R"({"sn":"1","cardNo":"c","privateDataList":[{"privateGUID":"a","content":"x"},{"privateGUID":"b"}]})");
    EXPECT_EQ(f.privateDataList.size(), 2u);
    // The second read has no list, which empties privateDataList, while the plain texts sn and
    // cardNo keep their values from the first.
    readJson(f, R"({"name":"N"})");
    EXPECT_TRUE(f.privateDataList.empty());
    EXPECT_EQ(f.sn, "1");
    EXPECT_EQ(f.cardNo, "c");
    EXPECT_EQ(f.name_, "N");
}
