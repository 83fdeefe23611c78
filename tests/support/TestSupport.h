#pragma once
// Fixtures shared by every test program: a recording transport that plays back scripted replies, a
// capturing log, a scripted encryption object and JSON helpers.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Keel/Error.h"
#include "Keel/Log.h"
#include "ServiceBridge/ServiceBridge.h"

struct cJSON;

namespace sbtest {

struct RecordedRequest {
    svcbridge::RequestParams params;
    int flag = 0;
};

struct ScriptedReply {
    bool ok = true;
    svcbridge::RspInfos rsp;
    Keel::Error::ErrorCode error;  // left as the thread's last error when ok is false
};

// What the transport saw and what it will answer; shared with the test after the library took the object.
struct TransportState {
    std::vector<RecordedRequest> requests;
    std::deque<ScriptedReply> replies;  // played back in order; when empty: true with an empty body
    // Consulted before the scripted replies: answers a request itself by returning true (the reply in
    // the second argument), or leaves it to them by returning false.
    std::function<bool(const svcbridge::RequestParams&, ScriptedReply&)> responder;
    int destroyed = 0;
};

class RecordingTransport : public svcbridge::IHttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<TransportState> state) : m_state(std::move(state)) {}
    ~RecordingTransport() override { ++m_state->destroyed; }
    bool request(svcbridge::RspInfos& rsp, const svcbridge::RequestParams& params, int flag) override;

private:
    std::shared_ptr<TransportState> m_state;
};

// Enciphers x as "enc(x)" and deciphers "enc(x)" as x; can be told to fail or to drop an element.
struct EncryptionState {
    std::vector<std::vector<std::string>> encryptCalls;
    std::vector<std::vector<std::string>> decryptCalls;
    std::vector<std::string> sessionIds;
    bool fail = false;
    bool dropOne = false;  // answer one text fewer than asked
};

class ScriptedEncryption : public svcbridge::IEncryption {
public:
    explicit ScriptedEncryption(std::shared_ptr<EncryptionState> state) : m_state(std::move(state)) {}
    bool AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sid) override;
    bool AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sid) override;

private:
    std::shared_ptr<EncryptionState> m_state;
};

// Initialises the library with a recording transport (and the default encryption, or a scripted one
// when useScriptedEncryption() is called before SetUp's end); uninitialises it afterwards.
class TransportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Re-initialises with the scripted encryption object.
    void useScriptedEncryption();

    // Queues a successful reply with this body (and optional headers).
    void reply(const std::string& body, std::map<std::string, std::string> headers = {});
    // Queues an envelope {"code": code, "msg": "", "data": data}.
    void replyData(const std::string& dataJson, const std::string& code = "0-0");
    // Queues a transport failure that leaves `error` as the last error.
    void fail(Keel::Error::ErrorCode error = Keel::Error::ErrorCode(7, 9));
    // Queues a transport failure that still hands back this body (and optional headers).
    void failWithBody(const std::string& body, std::map<std::string, std::string> headers = {});

    const std::vector<RecordedRequest>& requests() const { return transport->requests; }
    const RecordedRequest& last() const;

    std::shared_ptr<TransportState> transport = std::make_shared<TransportState>();
    std::shared_ptr<EncryptionState> encryption = std::make_shared<EncryptionState>();
};

// Collects the log records written while it lives.
class CapturingLog {
public:
    struct Line {
        Keel::details::LogLevel level;
        std::string message;
        std::string function;
    };
    CapturingLog();
    ~CapturingLog();
    const std::vector<Line>& lines() const { return m_lines; }
    bool contains(const std::string& text) const;
    std::string joined() const;

private:
    std::vector<Line> m_lines;
    int m_id = 0;
};

// The envelope {"code": code, "msg": "", "data": data}.
std::string envelope(const std::string& dataJson, const std::string& code = "0-0");

// Compares two JSON texts by parsing both: same values, same key order.
::testing::AssertionResult JsonEquals(const std::string& actual, const std::string& expected);
// The unformatted text of a tree (the tree is deleted).
std::string printAndDelete(cJSON* tree);
// The unformatted JSON text a record writes.
template <class T>
std::string writeJson(const T& record) {
    return printAndDelete(record.toJson());
}

// Parses `json` and reads it into `record` (in place).
cJSON* parseOrFail(const std::string& json);
void deleteTree(cJSON* tree);
template <class T>
void readJson(T& record, const std::string& json) {
    cJSON* tree = parseOrFail(json);
    record.fromJson(tree);
    deleteTree(tree);
}

}  // namespace sbtest
