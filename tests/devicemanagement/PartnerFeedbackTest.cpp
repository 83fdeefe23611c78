/*
 * Feedback records are filled by hand or from JSON text, written back, and compared as JSON.
 * StructToJSONString puts a record under its root key while writeJson gives the bare body, so both
 * forms are checked. The reply test also looks at presentKeys, which a read fills.
 */
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/PartnerFeedback.h"
#include "support/TestSupport.h"

namespace {

protocol::TPXFeedbackInfo feedbackWithTwoAttachments() {
    protocol::TPXFeedbackInfo info;
    info.Title = "t";
    info.EmailAddr = "a@b.c";
    protocol::TPXAttachmentInfo a;
    a.FilePath = "/x/1.png";
    a.FileSuffix = "png";
    a.FileSize = 10;
    info.AttachmentInfoList = {a, a};
    // Both elements are copies of one attachment, so only the sizes 10 and 20 show that each
    // element is written from its own values.
    info.AttachmentInfoList[1].FileSize = 20;
    return info;
}

}  // namespace

TEST(PartnerFeedback, FeedbackBodyAndFilter) {
    protocol::TPXFeedbackInfo info = feedbackWithTwoAttachments();
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(info),
        R"({"TPXFeedbackInfo":{"Title":"t","ClientVersion":"","QuestionType":"","QuestionDes":"",)"
        R"("AttachmentInfoList":[{"FilePath":"/x/1.png","FileSuffix":"png","FileSize":10},)"
        R"({"FilePath":"/x/1.png","FileSuffix":"png","FileSize":20}],"DevInfo":"","EmailAddr":"a@b.c"}})"));

    info.items = {"AttachmentInfoList"};  // mode 0: the listed key is left out whole
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(info),
        R"({"Title":"t","ClientVersion":"","QuestionType":"","QuestionDes":"","DevInfo":"","EmailAddr":"a@b.c"})"));

    EXPECT_STREQ(protocol::TPXAttachmentInfo().name(), " TPXAttachmentInfo");
}

TEST(PartnerFeedback, AnswerKeysMatchWithoutCase) {
    protocol::TPXFeedbackInfoResponseData answer;
    sbtest::readJson(answer, R"({"errorcode":12,"ErrorMsg":"bad"})");
    EXPECT_EQ(answer.ErrorCode, 12);
    // The record's own spellings are recorded, not the received ones: errorcode arrives and
    // ErrorCode is kept.
    EXPECT_EQ(answer.presentKeys, (std::unordered_set<std::string>{"ErrorCode", "ErrorMsg"}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(answer), R"({"ErrorCode":12,"ErrorMsg":"bad"})"));
}
