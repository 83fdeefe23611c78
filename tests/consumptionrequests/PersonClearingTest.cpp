// Clearing every person from a terminal: the delete order, then progress polls a second apart.
#include <cjson/cJSON.h>

#include "Application/Consumption/ConsumptionComm.h"
#include "Host/Pause.h"
#include "consumptionrequests/ConsumptionRequestSupport.h"

using namespace sbtest;
using namespace consumptiontest;
using svcbridge::ConsumptionComm;

namespace {

// The sleep hook is a plain function with no access to the fixture, so the recorded pauses sit at
// file scope. SetUp empties the list, which keeps one test's pauses out of the next test's counts.
std::vector<unsigned long> g_pauses;
void countPause(unsigned long ms) { g_pauses.push_back(ms); }

class PersonClearing : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        g_pauses.clear();
        // From here a pause is only written down, so hundreds of polls take no real time. The
        // replaced function is kept for TearDown.
        m_previous = Host::SetSleepFunction(&countPause);
    }
    void TearDown() override {
        // The hook outlives the fixture, so without this later tests in the same process would go
        // on recording instead of sleeping.
        Host::SetSleepFunction(m_previous);
        TransportTest::TearDown();
    }
    // The odd statusString shows that statusCode 1 alone makes the terminal's answer an
    // acceptance.
    void accepted() { replyData(korvaData(R"({"statusCode":1,"statusString":"whatever"})")); }
    void progress(const std::string& status) {
        replyData(korvaData(R"({"UserInfoDetailDeleteProcess":{"status":)" + quoted(status) + "}}"));
    }
    // The device request line of each request sent.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const RecordedRequest& r : requests()) {
            cJSON* body = parseOrFail(r.params.body);
            const cJSON* req = cJSON_GetObjectItem(body, "korvaPassThroughReq");
            // The string belongs to the parsed tree. push_back copies it into the vector, so the
            // tree can be freed straight afterwards.
            out.push_back(cJSON_GetStringValue(cJSON_GetObjectItem(req, "requestUrl")));
            deleteTree(body);
        }
        return out;
    }
    Host::SleepFunction m_previous = nullptr;
};

const std::string kPut = "PUT /KORVA/AccessControl/UserInfoDetail/Delete?format=json";
const std::string kGet = "GET /KORVA/AccessControl/UserInfoDetail/DeleteProcess?format=json";

}  // namespace

TEST_F(PersonClearing, DeleteThenPollUntilTheTerminalEnds) {
    accepted();
    progress("success");
    EXPECT_TRUE(ConsumptionComm::clearPersonsInDevice("T 1"));
    ASSERT_EQ(lines(), (std::vector<std::string>{kPut, kGet}));
    // The first poll follows the delete at once; a pause comes only between two polls.
    EXPECT_TRUE(g_pauses.empty());
    const svcbridge::RequestParams& put = requests()[0].params;
    EXPECT_EQ(put.url, kInternalDevices + "T%201/korvaPassThrough");
    EXPECT_EQ(put.method, 2);
    EXPECT_EQ(put.timeout, 15000);
    EXPECT_TRUE(JsonEquals(put.body, korvaBody(kPut, formatted(R"({"UserInfoDetail":{"mode":"all"}})"))));
    EXPECT_TRUE(JsonEquals(requests()[1].params.body, korvaBody(kGet)));

    // The second run starts with an empty record, so that the count below covers this run alone.
    transport->requests.clear();
    accepted();
    progress("running");
    progress("SUCCESS");
    progress("success");
    EXPECT_TRUE(ConsumptionComm::clearPersonsInDevice("T"));
    // One delete and three polls make four requests. "SUCCESS" does not end the wait, because the
    // status is compared with its letter case.
    EXPECT_EQ(lines().size(), 4u);
    // Three polls have two gaps, each of 1000 ms.
    EXPECT_EQ(g_pauses, (std::vector<unsigned long>{1000, 1000}));
}

TEST_F(PersonClearing, EveryOtherEndIsAFailure) {
    struct Case {
        const char* label;
        std::function<void()> script;
        // One request means that the delete's answer already ended the call; two mean that the
        // first poll did.
        std::size_t sent;
        bool logged;
    };
    const Case cases[] = {
        {"terminal refuses", [this] { replyData(korvaData(R"({"statusCode":4})")); }, 1, false},
        {"terminal answers nothing", [this] { replyData(korvaData("")); }, 1, false},
        {"failed", [this] { accepted(); progress("failed"); }, 2, false},
        {"status buffer", [this] {
             accepted();
             // The text in the status buffer outweighs the "success" in the answer itself.
             replyData(korvaData(R"({"UserInfoDetailDeleteProcess":{"status":"success"}})", "busy"));
         }, 2, false},
        {"empty progress answer", [this] { accepted(); replyData(korvaData("")); }, 2, true},
        {"progress exchange fails", [this] { accepted(); fail(); }, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport->requests.clear();
        // Replies that an earlier case left unread would otherwise answer this one.
        transport->replies.clear();
        c.script();
        CapturingLog log;
        EXPECT_FALSE(ConsumptionComm::clearPersonsInDevice("T"));
        EXPECT_EQ(requests().size(), c.sent);
        EXPECT_EQ(log.contains("clearPersonsInDevice"), c.logged) << log.joined();
    }
}

TEST_F(PersonClearing, ProgressPollsAreBoundedAndLogsShowOnlyLengths) {
    accepted();
    replyData(korvaData("{}"));  // no status: the wait goes on
    // More replies are queued than the polls can use up, so it is the limit that ends the wait and
    // not a lack of answers.
    for (int i = 0; i < 700; ++i) progress("running");
    CapturingLog log;
    EXPECT_FALSE(ConsumptionComm::clearPersonsInDevice("T"));
    // The count is one delete plus 600 polls. The 599 pauses are the gaps between those polls, so
    // none follows the last one.
    EXPECT_EQ(requests().size(), 601u);
    EXPECT_EQ(g_pauses.size(), 599u);
    EXPECT_TRUE(log.contains("600")) << log.joined();

    transport->requests.clear();
    // Of the 702 queued replies 601 were used, and the 101 left over would answer the next call.
    transport->replies.clear();
    accepted();
    replyData(korvaData("secret answer text", ""));
    CapturingLog second;
    EXPECT_FALSE(ConsumptionComm::clearPersonsInDevice("T"));
    EXPECT_FALSE(second.contains("secret answer text")) << second.joined();
    // "secret answer text" has 18 characters, and that length is what the log may show in place of
    // the text.
    EXPECT_TRUE(second.contains("18")) << second.joined();
}
