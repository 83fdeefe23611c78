/*
 * Checks the Wiegand rule, query result, operation result and anti-back return records. Expected
 * rule texts are long, so a helper builds them from the few parts that vary, and a table then
 * compares reading and writing. Later checks show that reading the same rule twice does not double
 * its list, and that the anti-back flag follows a wider rule for truth than a text would suggest.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/Wiegand.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

namespace {
// The head is pasted in as it stands, so it must be a run of members without outer braces or a
// closing comma, and the two list arguments must be complete JSON arrays. The remaining numbers
// are fixed at 0, which limits the helper to rules that leave them unset.
std::string ruleWith(const std::string& head, int totalLength, const std::string& devices, const std::string& outRules) {
    return "{" + head + R"(,"totalLength":)" + std::to_string(totalLength) +
           R"(,"checkType":0,"oddBeginBit":0,"oddLength":0,"evenBeginBit":0,"evenLength":0,"xorBeginBit":0,"xorPerLength":0,"xorTotalLength":0,"deviceGuidList":)" +
           devices + R"(,"outRuleList":)" + outRules + "}";
}
}  // namespace

TEST(WiegandRecords, ReadAndWritten) {
    // The empty second object is there to show that it still becomes an entry, with its four
    // numbers at 0.
    const std::string twoRules = R"([{"outType":1,"beginBit":2,"length":3,"decimalLength":4},{}])";
    // An object is accepted where a list is expected: the members "a" and "b" of
    // operationResultList become two entries and their names are dropped. In deviceGuidList the
    // number 5 turns into an empty text between "a" and "b".
    const dmtest::ReadWriteCase cases[] = {
        readWrite<WiegandModifyParam>("rule: list keys not recorded",
            R"({"guid":"g","enabled":1,"totalLength":26.0,"deviceGuidList":["a",5,"b"],"outRuleList":)" + twoRules + "}",
            ruleWith(R"("guid":"g","name":"","enabled":true,"newRule":false)", 26, R"(["a","","b"])",
                     R"([{"outType":1,"beginBit":2,"length":3,"decimalLength":4},{"outType":0,"beginBit":0,"length":0,"decimalLength":0}])"),
            {"guid", "enabled", "totalLength"}),
        readWrite<WiegandModifyParam>("rule: texts are not flags or numbers",
            R"({"enabled":"true","totalLength":"26"})",
            R"({"guid":"","name":"","enabled":false,"newRule":false,"totalLength":0,"checkType":0,"oddBeginBit":0,"oddLength":0,"evenBeginBit":0,"evenLength":0,"xorBeginBit":0,"xorPerLength":0,"xorTotalLength":0,"deviceGuidList":[],"outRuleList":[]})",
            {"enabled", "totalLength"}),
        readWrite<WiegandQueryResultListData>("rule list not recorded", R"({"wiegandQueryResultList":[{"guid":"g"}]})",
            R"({"wiegandQueryResultList":[)" + ruleWith(R"("guid":"g","name":"","enabled":false,"newRule":false)", 0, "[]", "[]") + "]}",
            {}),
        readWrite<OperationResultListData>("results from an object's members, codes are texts",
            R"({"operationResultList":{"a":{"guid":"g","code":0},"b":{"name":"n"}}})",
            R"({"operationResultList":[{"guid":"g","name":"","code":""},{"guid":"","name":"n","code":""}]})",
            {"operationResultList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    WiegandModifyParam rule;
    sbtest::readJson(rule, R"({"outRuleList":)" + twoRules + "}");
    // Two entries after two identical reads mean the list is replaced; appending would give four.
    sbtest::readJson(rule, R"({"outRuleList":)" + twoRules + "}");
    EXPECT_EQ(rule.outRuleList.size(), 2u);
}

TEST(WiegandRecords, AntiBackReturnReadsAnyNonZeroAsSuccess) {
    struct Case {
        const char* value;
        bool success;
    } cases[] = {{"2", true}, {"-1", true}, {"true", true}, {"\"true\"", false}, {"0", false}};
    // The value is spliced into the JSON unquoted, which is why the text case carries its own
    // quotes. A fresh record per case keeps an earlier true from showing through.
    for (const Case& c : cases) {
        MultiAntiBackReturn r;
        sbtest::readJson(r, std::string(R"({"bSuccess":)") + c.value + "}");
        EXPECT_EQ(r.bSuccess, c.success) << c.value;
        // This compares the exact text, so member order and the absence of spaces count here as
        // well.
        EXPECT_EQ(sbtest::writeJson(r), std::string(R"({"firstCode":0,"secondCode":0,"bSuccess":)") +
                                            (c.success ? "true" : "false") + "}");
    }
    MultiAntiBackReturn kept;
    // A flag whose key is missing keeps its old value, in contrast to the rule's list above, which
    // is replaced on reading.
    kept.bSuccess = true;
    sbtest::readJson(kept, R"({"firstCode":7})");
    EXPECT_TRUE(kept.bSuccess);
    EXPECT_EQ(kept.presentKeys, std::unordered_set<std::string>{"firstCode"});
}
