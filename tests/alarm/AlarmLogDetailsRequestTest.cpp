// The details request of one logged alarm and the decryption of its personal fields.
#include "Application/Alarm/AlarmLogComm.h"
#include "support/RequestTable.h"

using namespace sbtest;

namespace {

const char* const kDetailsPath = "/vireo/v1/alarmCenter/logs/details";
const char* const kDecryptionPath = "/vireo/v1/internal/framework/decryption";

// Ciphertexts carry the prefix c-, so an assertion can tell a replaced text (id) from one left as
// it came (c-id). Two history rows are needed to check their order.
const char* const kDetails = R"({"alarmLogDetails":{
    "processedLogList":[{"time":"t1","username":"c-u1","processedInfo":"p1"},{"time":"t2","username":"c-u2"}],
    "idCardInfo":{"name":"c-name","idNum":"c-id","sex":1,"address":"c-addr"},
    "AlarmMEFLogList":[{"IMSI":"i"}]}})";

// Builds a decryption answer with the texts in the given order; no texts give
// {"plaintextList":[]}. The texts are pasted in unescaped, so a quote or backslash in one would
// break the JSON.
std::string plain(std::initializer_list<const char*> texts) {
    std::string list;
    for (const char* t : texts) {
        if (!list.empty()) list += ",";
        list += std::string(R"({"ciphertext":"?","plaintext":")") + t + "\"}";
    }
    return R"({"plaintextList":[)" + list + "]}";
}

class AlarmLogDetailsRequest : public TransportTest {
protected:
    // Reads into the shared result member, so values a test puts there beforehand show what the
    // call overwrites. An empty idCardGuid skips the identity card decryption; occurTime is not
    // set and goes out as an empty text.
    bool run(const std::string& idCardGuid) {
        protocol::AlarmLogDetailQueryCondition condition;
        condition.alarmLogGuid = "log1";
        condition.idCardGuid = idCardGuid;
        return svcbridge::CGetAlarmLogDetails::request(result, condition);
    }
    void expectDecryption(std::size_t index, const std::string& ciphertexts) {
        // A failed ASSERT leaves this helper but not the calling test. It must come first because
        // the next line indexes the list.
        ASSERT_GT(requests().size(), index);
        const svcbridge::RequestParams& p = requests()[index].params;
        EXPECT_EQ(p.url, kDecryptionPath);
        EXPECT_EQ(p.method, 1);
        EXPECT_TRUE(p.headers.empty());  // an empty session id: no session header
        EXPECT_TRUE(p.query.empty());
        EXPECT_TRUE(JsonEquals(p.body, R"({"decryptionInfo":{"ciphertextList":)" + ciphertexts + "}}"));
    }
    protocol::AlarmLogDetailsData result;
};

TEST_F(AlarmLogDetailsRequest, IdentityCardThenHistoryDecipheredInOrder) {
    // Replies are consumed in the order queued, so they must follow the call's own order: details,
    // identity card, history.
    replyData(kDetails);
    replyData(plain({"id", "name", "addr"}));
    replyData(plain({"u1", "u2"}), "1-5");  // the envelope's code does not count
    EXPECT_TRUE(run("card1"));
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests()[0].params.url, kDetailsPath);
    EXPECT_EQ(requests()[0].params.method, 2);
    EXPECT_TRUE(JsonEquals(requests()[0].params.body,
                           R"({"alarmLogDetailQueryCondition":{"alarmLogGuid":"log1","idCardGuid":"card1","occurTime":""}})"));
    // The card's texts go out as idNum, name, address, which is not their order in the details
    // JSON. Answers are matched by position, so the card reply above must start with the id.
    expectDecryption(1, R"(["c-id","c-name","c-addr"])");
    expectDecryption(2, R"(["c-u1","c-u2"])");
    const protocol::AlarmLogDetails& d = result.alarmLogDetails;
    EXPECT_EQ(d.idCardInfo.idNum, "id");
    EXPECT_EQ(d.idCardInfo.name, "name");
    EXPECT_EQ(d.idCardInfo.address, "addr");
    EXPECT_EQ(d.idCardInfo.sex, 1);
    EXPECT_EQ(d.processedLogList[0].username, "u1");
    EXPECT_EQ(d.processedLogList[1].username, "u2");
    EXPECT_EQ(d.processedLogList[0].processedInfo, "p1");  // only the user names are deciphered
    EXPECT_EQ(d.AlarmMEFLogList[0].IMSI, "i");
}

TEST_F(AlarmLogDetailsRequest, WithoutIdentityCardOnlyTheHistoryIsDecipheredAlsoWhenEmpty) {
    // The reply has a card name but the condition has no card GUID, so c-name must stay as it is.
    // There are no history rows either, yet their decryption is still requested with an empty
    // list.
    replyData(R"({"alarmLogDetails":{"idCardInfo":{"name":"c-name"}}})");
    replyData(plain({}));
    EXPECT_TRUE(run(""));
    ASSERT_EQ(requests().size(), 2u);
    expectDecryption(1, "[]");
    EXPECT_EQ(result.alarmLogDetails.idCardInfo.name, "c-name");
}

TEST_F(AlarmLogDetailsRequest, ShortAndLongAnswersReplaceByPosition) {
    replyData(kDetails);
    // Two answers for three ciphertexts: idNum and name are replaced, address keeps c-addr.
    replyData(plain({"id", "name"}));
    // Three answers for two rows: the surplus text is dropped and the list does not grow.
    replyData(plain({"u1", "u2", "extra"}));
    EXPECT_TRUE(run("card1"));
    EXPECT_EQ(result.alarmLogDetails.idCardInfo.idNum, "id");
    EXPECT_EQ(result.alarmLogDetails.idCardInfo.name, "name");
    EXPECT_EQ(result.alarmLogDetails.idCardInfo.address, "c-addr");
    ASSERT_EQ(result.alarmLogDetails.processedLogList.size(), 2u);
    EXPECT_EQ(result.alarmLogDetails.processedLogList[1].username, "u2");
}

TEST_F(AlarmLogDetailsRequest, FailedDecryptionFailsTheCallAndKeepsTheTextsThatCame) {
    struct Case {
        const char* label;
        bool failFirst;
    };
    for (const Case c : {Case{"identity card", true}, Case{"history", false}}) {
        SCOPED_TRACE(c.label);
        // Requests pile up across cases and would upset the count of 3; plain texts left in result
        // could pass for ones from this case.
        transport->requests.clear();
        result = protocol::AlarmLogDetailsData();
        replyData(kDetails);
        if (c.failFirst) {
            fail();
            replyData(plain({"u1", "u2"}));
        } else {
            replyData(plain({"id", "name", "addr"}));
            reply("not json");
        }
        EXPECT_FALSE(run("card1"));
        EXPECT_EQ(requests().size(), 3u);  // the second decryption is still asked for
        const protocol::AlarmLogDetails& d = result.alarmLogDetails;
        EXPECT_EQ(d.idCardInfo.idNum, c.failFirst ? "c-id" : "id");
        EXPECT_EQ(d.processedLogList[0].username, c.failFirst ? "u1" : "c-u1");
    }
}

TEST_F(AlarmLogDetailsRequest, UnreadableDetailsSendNoDecryptionAndLeaveTheResult) {
    result.alarmLogDetails.idCardInfo.name = "before";
    // The rounds are a failed request, a body that is no JSON and an empty body; all three must
    // stop the call after its first request.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        transport->requests.clear();
        if (round == 0) fail();
        if (round == 1) reply("<html>");
        if (round == 2) reply("");
        EXPECT_FALSE(run("card1"));
        EXPECT_EQ(requests().size(), 1u);
        EXPECT_EQ(result.alarmLogDetails.idCardInfo.name, "before");
    }
}

TEST_F(AlarmLogDetailsRequest, ReplyWithoutDataGivesADefaultRecord) {
    result.alarmLogDetails.processedLogList.resize(3);
    // An envelope without data still counts as success, unlike the unreadable replies above: the
    // three old rows give way to a default record, and the empty history is still sent for
    // decryption.
    reply(R"({"code":"0-0","msg":""})");
    replyData(plain({}));
    EXPECT_TRUE(run(""));
    EXPECT_TRUE(result.alarmLogDetails.processedLogList.empty());
}

}  // namespace
