// Sixteen threads at once through one context: bodies written and answers read with per-thread converters
// on half of them, the default encryption object, transport failures and the last-error text; every
// thread checks its own results.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "JSONStruct/Personnel/PersonSubRecords.h"
#include "Private/ConfigManager.h"
#include "Protocol/JSONStruct/FieldConverter.h"

namespace {

// Each worker thread runs the same four requests a round and stamps them with its own thread and
// round numbers, so a value that strays in from another thread shows as a mismatch. The transport
// derives its replies from the url and body alone; the one thing it shares between calls is the
// url list, guarded by a mutex. Workers gather their faults as text, and the main thread reports
// them after joining. The fixture has to initialise the bridge before the workers start and
// releases it only when they are done.
constexpr int kThreads = 16;
constexpr int kRounds = 125;  // four requests a round: 8000 in all

// Returns the text two levels down, as in {"basic":{"email":"x"}}, or an empty string when the
// JSON does not parse, a key is missing or the item is no string. cJSON's lookups accept a null
// object, so the nested call needs no check between its levels.
std::string textAt(const std::string& json, const char* outer, const char* inner) {
    std::string value;
    if (cJSON* tree = cJSON_Parse(json.c_str())) {
        const cJSON* item = cJSON_GetObjectItem(cJSON_GetObjectItem(tree, outer), inner);
        if (cJSON_IsString(item)) value = item->valuestring;
        cJSON_Delete(tree);
    }
    return value;
}

// Answers from the request alone, so that each thread can tell its own reply; records every url.
class ThreadSafeTransport : public svcbridge::IHttpTransport {
public:
    // Ownership of the list and the mutex is shared with the fixture, so both stay valid whichever
    // of the two objects goes first.
    explicit ThreadSafeTransport(std::shared_ptr<std::vector<std::string>> urls, std::shared_ptr<std::mutex> mutex)
        : m_urls(std::move(urls)), m_mutex(std::move(mutex)) {}

    bool request(svcbridge::RspInfos& rsp, const svcbridge::RequestParams& params, int) override {
        {
            // The lock covers the push only. The rest of the method works on its arguments and
            // locals, so replies are built in parallel.
            std::lock_guard<std::mutex> lock(*m_mutex);
            m_urls->push_back(params.url);
        }
        const std::string& url = params.url;
        int thread = 0;
        int round = 0;
        // sscanf returns 2 only when both numbers were read. "/fail/3/17" therefore fails with
        // ErrorCode(4, 17), and thread 0 in round 0 still gives a first number of 1.
        if (std::sscanf(url.c_str(), "/fail/%d/%d", &thread, &round) == 2) {
            Keel::Error::SetLastError(Keel::Error::ErrorCode(thread + 1, round));
            return false;
        }
        if (url == "/vireo/v1/internal/framework/encryption") {
            cJSON* tree = cJSON_Parse(params.body.c_str());
            const cJSON* list = cJSON_GetObjectItem(cJSON_GetObjectItem(tree, "encryptionInfo"), "plaintextList");
            std::string data = "{\"ciphertextList\":[";
            // Builds one ciphertext per plaintext in the same order, with a comma before each but
            // the first. The items point into the tree, so it is deleted only after the loop.
            for (const cJSON* item = list != nullptr ? list->child : nullptr; item != nullptr; item = item->next) {
                data += std::string(item != list->child ? "," : "") + "{\"ciphertext\":\"enc(" + item->valuestring + ")\"}";
            }
            cJSON_Delete(tree);
            // The list was opened inside an object, so the closing "]}}" ends the list, the data
            // object and the envelope, in that order.
            rsp.body = "{\"code\":\"0-0\",\"data\":" + data + "]}}";
            return true;
        }
        const std::string suffix = "/dagPassThrough";
        if (url.size() > suffix.size() && url.compare(url.size() - suffix.size(), suffix.size(), suffix) == 0) {
            const std::string head = url.substr(0, url.size() - suffix.size());
            // The device is the last path segment before the suffix: a url ending in
            // "/dev-3-7/dagPassThrough" gives "dev-3-7".
            const std::string device = head.substr(head.rfind('/') + 1);
            // outBuffer is a string that itself holds JSON, hence the doubled escapes. Once the
            // envelope is parsed, its text reads {"basic":{"email":"dev-3-7"}}.
            rsp.body = "{\"code\":\"0-0\",\"data\":{\"dagPassThroughRsp\":{\"outBuffer\":"
                       "\"{\\\"basic\\\":{\\\"email\\\":\\\"" + device + "\\\"}}\"}}}";
            return true;
        }
        rsp.body = params.body;  // anything else: the body comes back
        return true;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_urls;
    std::shared_ptr<std::mutex> m_mutex;
};

class ConcurrentRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an uninitialised bridge, whatever state ran before this test.
        svcbridge::ServiceBridgeUnInit();
        svcbridge::ServiceBridgeInitParams params;
        params.transport = new ThreadSafeTransport(urls, mutex);  // the default encryption goes through it too
        ASSERT_TRUE(svcbridge::ServiceBridgeInit(params));
    }
    void TearDown() override { svcbridge::ServiceBridgeUnInit(); }

    std::shared_ptr<std::vector<std::string>> urls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
};

// One thread's rounds; returns what went wrong, empty when nothing did.
std::vector<std::string> runThread(int t) {
    std::vector<std::string> faults;
    // Keeps the first five faults of a thread, so one broken converter does not flood the report
    // with hundreds of lines.
    auto expect = [&faults, t](bool ok, const std::string& what) {
        if (!ok && faults.size() < 5) faults.push_back("thread " + std::to_string(t) + ": " + what);
    };
    // Even threads convert and odd ones do not. An odd thread that sees a "w:" or "r:" prefix, or
    // an even one that misses it, has met another thread's setting.
    const bool converting = t % 2 == 0;
    if (converting) {
        // Converters belong to the calling thread, so they have to be set here and not in the
        // fixture, which runs on the main thread.
        protocol::setFieldConverterForWrite(
            std::make_shared<protocol::FieldConverter>([](const std::string& s) { return "w:" + s; }));
        protocol::setFieldConverterForRead(
            std::make_shared<protocol::FieldConverter>([](const std::string& s) { return "r:" + s; }));
    }
    for (int i = 0; i < kRounds; ++i) {
        const std::string tag = std::to_string(t) + "-" + std::to_string(i);

        protocol::personnelcommon::Basic sent;
        sent.email = "mail-" + tag;
        svcbridge::RspInfos echoed;
        expect(svcbridge::ServiceRequest("/echo/" + tag, svcbridge::kMethodSet).body(sent).exchange(echoed), "echo");
        // The echo hands back the request body, so this checks the written form: thread 2 in round
        // 7 expects "w:mail-2-7", thread 3 expects "mail-3-7".
        expect(textAt(echoed.body, "basic", "email") == (converting ? "w:mail-" : "mail-") + tag,
               "written " + echoed.body);

        protocol::personnelcommon::Basic answer;
        expect(svcbridge::DagPassThrough("dev-" + tag, svcbridge::PathForm::Public, svcbridge::dagCommand(1)).fetch(answer),
               "pass-through");
        // The device name in the url is not converted, so only the read prefix appears, as in
        // "r:dev-2-7".
        expect(answer.email == (converting ? "r:dev-" : "dev-") + tag, "read " + answer.email);

        std::vector<std::string> ciphertexts;
        expect(svcbridge::CConfigManager::instance()->AESEncryption(ciphertexts, {"p-" + tag}, "sid"), "encryption");
        expect(ciphertexts == std::vector<std::string>{"enc(p-" + tag + ")"}, "ciphertexts");

        expect(!svcbridge::ServiceRequest("/fail/" + std::to_string(t) + "/" + std::to_string(i), svcbridge::kMethodGet)
                    .send(),
               "failure reported as success");
        // Has to come straight after the failed request, because the next call replaces this
        // thread's last error.
        expect(Keel::Error::GetLastError() == Keel::Error::ErrorCode(t + 1, i), "last error after the failure");
        // Uses t where the transport used t + 1, so a code left over from the failure cannot pass
        // the next check.
        Keel::Error::SetLastErrorJson("text-" + tag, t, i);
        expect(Keel::Error::GetLastErrorText() == "text-" + tag && Keel::Error::GetLastError() == Keel::Error::ErrorCode(t, i),
               "last error text " + Keel::Error::GetLastErrorText());
    }
    if (converting) {
        protocol::setFieldConverterForWrite(nullptr);
        protocol::setFieldConverterForRead(nullptr);
    }
    return faults;
}

TEST_F(ConcurrentRequests, SixteenThreadsEachGetTheirOwnResults) {
    // Sized before any thread starts: each worker assigns its own element only and the vector
    // never reallocates, so no lock is needed.
    std::vector<std::vector<std::string>> faults(kThreads);
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it; faults may be captured by
    // reference because all threads are joined before it goes out of scope.
    for (int t = 0; t < kThreads; ++t) threads.emplace_back([t, &faults] { faults[t] = runThread(t); });
    for (std::thread& thread : threads) thread.join();

    for (const std::vector<std::string>& list : faults) {
        for (const std::string& fault : list) ADD_FAILURE() << fault;
    }
    std::lock_guard<std::mutex> lock(*mutex);
    // 16 * 125 * 4 = 8000. Encryption and failing requests count too, so each request must reach
    // the transport exactly once.
    EXPECT_EQ(urls->size(), static_cast<std::size_t>(kThreads * kRounds * 4));
}

}  // namespace
