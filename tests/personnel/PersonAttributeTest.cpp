/*
 * Checks the numbering rule, the custom attribute and the custom type lists of persons. Replies
 * are read by root key or directly, and the results are then written back to show the filter and
 * the defaults.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PersonAttribute.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(PersonAttributeRecords, RuleReadFromReplyByRootKey) {
    pc::PersonnelSNRule rule;
    // The object under personnelSNRule is read; the code beside it is not part of the rule.
    ASSERT_TRUE(protocol::TParseJSONStr(rule,
        R"({"code":"0-0","personnelSNRule":{"prefix":"EMP","length":8,"random":true,"ruleInited":1}})"));
    EXPECT_EQ(rule.prefix, "EMP");
    EXPECT_EQ(rule.length, 8);
    EXPECT_TRUE(rule.random);
    EXPECT_TRUE(rule.ruleInited);

    pc::PersonnelSNRule loose;
    // Texts are not converted: "true" leaves the flag false and "8" leaves the length at 0.
    sbtest::readJson(loose, R"({"random":"true","length":"8"})");
    EXPECT_FALSE(loose.random);
    EXPECT_EQ(loose.length, 0);

    rule.items = {"ruleInited"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(rule), R"({"prefix":"EMP","length":8,"random":true})"));

    pc::PersonnelCustomAttribute attribute;
    ASSERT_TRUE(protocol::TParseJSONStr(attribute, R"({"personnelCustomAttribute":{"customAttribute":"a;b"}})"));
    EXPECT_EQ(attribute.customAttribute, "a;b");
}

TEST(PersonAttributeRecords, CustomTypes) {
    pc::CustomTypeName type;
    type.name_ = "Guest";
    pc::CustomTypeList list;
    list.customTypeList = {type};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(type), R"({"CustomTypeName":{"name":"Guest"}})"));
    // The root key and the list key are the same word, so it appears twice.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(list), R"({"customTypeList":{"customTypeList":[{"name":"Guest"}]}})"));

    pc::CustomTypeListData data;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data), R"({"CustomTypeList":[]})"));
    // The reply starts the key with a small c, while the record writes it with a capital C; the
    // lookup matches both.
    sbtest::readJson(data, R"({"customTypeList":[{"guid":"g","name":"Guest"},1,2]})");
    ASSERT_EQ(data.CustomTypeList.size(), 3u);
    EXPECT_EQ(data.CustomTypeList[0].name, "Guest");
    EXPECT_EQ(data.CustomTypeList[2].guid, "");
    EXPECT_EQ(data.presentKeys.count("CustomTypeList"), 1u);
    // The bare numbers 1 and 2 became elements with empty fields and are written back as such.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"CustomTypeList":[{"guid":"g","name":"Guest"},{"guid":"","name":""},{"guid":"","name":""}]})"));
}
