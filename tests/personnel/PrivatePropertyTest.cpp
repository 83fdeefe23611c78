/*
 * Compares the request bodies for adding, modifying and deleting private properties with literal
 * JSON, then reads a result list twice into one record. StructToJSONString adds the root key
 * around a record and writeJson does not, so the rows built with the latter show the bare object.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PrivateProperty.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(PrivatePropertyRecords, RequestBodies) {
    pc::PrivateProperty a;
    a.name_ = "Shoe size";
    pc::PrivateProperty b;
    b.name_ = "Locker";
    pc::PrivatePropertyList two;
    two.privatePropertyList = {a, b};
    pc::PrivatePropertyList none;
    pc::PrivatePropertyDeleteList filtered;
    filtered.guidList = {"g"};
    // mode is left at its initial value, under which items names keys to drop. The list is the
    // record's only key, so an empty object remains even though guidList holds a value.
    filtered.items = {"guidList"};

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"add: the root key and the list key are the same word", svcbridge::StructToJSONString(two),
         R"({"privatePropertyList":{"privatePropertyList":[{"name":"Shoe size"},{"name":"Locker"}]}})"},
        {"add nothing", svcbridge::StructToJSONString(none), R"({"privatePropertyList":{"privatePropertyList":[]}})"},
        {"modify", svcbridge::StructToJSONString(a), R"({"privateProperty":{"name":"Shoe size"}})"},
        {"delete with its list filtered out", sbtest::writeJson(filtered), R"({})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;
}

TEST(PrivatePropertyRecords, ResultsKeepCodeAsTextAndEmptyOnEveryRead) {
    pc::PrivatePropertyResultListData data;
    sbtest::readJson(data, R"({"privatePropertyResultList":[{"guid":"g","name":"n","code":"0-0"},{"code":0}]})");
    ASSERT_EQ(data.privatePropertyResultList.size(), 2u);
    EXPECT_EQ(data.privatePropertyResultList[0].code, "0-0");
    // code is a text member, so the number 0 reads as empty text and not as "0" or "0-0".
    EXPECT_EQ(data.privatePropertyResultList[1].code, "");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"privatePropertyResultList":[{"guid":"g","name":"n","code":"0-0"},{"guid":"","name":"","code":""}]})"));

    // Reusing the filled record shows that a read without the key still empties the list.
    sbtest::readJson(data, R"({})");
    EXPECT_TRUE(data.privatePropertyResultList.empty());
}
