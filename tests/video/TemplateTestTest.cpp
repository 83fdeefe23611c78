// The template test: the length check and the request.
#include "Application/Core/RequestTemplates.h"
#include "Application/Video/TemplateComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

// The string constructor that takes a count repeats a single byte, so characters of several bytes
// need this helper.
std::string repeated(const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

TEST(TemplateTestRecords, ValidateCountsBytesInTheLocalCodePage) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The limit of 64 is inclusive. The repeated character takes three bytes in UTF-8 and two in
    // the local code page, so 32 of them are 96 UTF-8 bytes and still pass; a check on the size of
    // the stored string would refuse them.
    const Case cases[] = {
        {"", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {repeated("\xE4\xB8\xAD", 32), true},   // 32 characters of two local bytes each
        {repeated("\xE4\xB8\xAD", 33), false},  // 66 local bytes
        {repeated("\xE4\xB8\xAD", 21) + "a", true},  // 64 UTF-8 bytes, 43 local bytes
    };
    for (const Case& c : cases) {
        protocol::TemplateTest t;
        t.test = c.text;
        // The preset text shows that validate writes a message only on failure and does not clear
        // the argument on success.
        std::string error = "kept";
        EXPECT_EQ(t.validate(error), c.valid) << c.text.size();
        EXPECT_EQ(error, c.valid ? "kept" : "test length exceeds 64 bytes.") << c.text.size();
    }

    protocol::TemplateTestRspData data;
    sbtest::readJson(data, R"({"templateTestRsp":{"test":5}})");
    EXPECT_EQ(data.templateTestRsp.test, "");
    EXPECT_EQ(data.templateTestRsp.presentKeys, (std::unordered_set<std::string>{"test"}));

    protocol::TemplateTest filtered;
    // With mode 1 and nothing listed in items, even the key test is left out. The request below
    // leaves mode alone and does send it.
    filtered.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(filtered), R"({"templateTest":{}})"));
}

class TemplateComm : public sbtest::RequestTableTest {};

TEST_F(TemplateComm, SendsEvenATextTooLongToValidate) {
    protocol::TemplateTestRspData result;
    protocol::TemplateTest test;
    // At 100 bytes the text is over the limit, yet it is sent whole: the request does not call
    // validate, so a caller who wants the limit kept must do so first.
    test.test = std::string(100, 'x');
    runTable({{"test", [&] { return svcbridge::CTemplateComm::request(result, test); }, "/vireo/v1/template/tests", 1,
               R"({"templateTest":{"test":")" + std::string(100, 'x') + R"("}})",
               reads(R"({"templateTestRsp":{"test":"back"}})", [&] { EXPECT_EQ(result.templateTestRsp.test, "back"); })
                   .rules([&] { return result.templateTestRsp.test.empty(); }, {false, false}, {false, false},
                          {false, false})}},
             sbtest::kFailurePaths);
}

}  // namespace
