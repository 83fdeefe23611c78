#pragma once
// A table of device request functions run against the recording transport and the scripted
// encryption object: what each sends, what its reply fills in, and its result when the transport
// fails, the reply is no JSON or the library is not initialised.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace devcommtest {

// A GUID of the usual form: it travels in paths unchanged.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct RequestCase {
    const char* label;
    std::function<bool()> call;
    std::string path;
    int method;
    int timeout;
    std::string body;     // the expected body as JSON; empty: no body at all
    bool readsReply;      // false: a command whose result is the transport's
    std::string data;     // "data" of the successful reply
    std::function<void()> checkFilled = nullptr;  // the fields the successful reply filled in
};

class RequestTableTest : public sbtest::TransportTest {
protected:
    void runTable(const std::vector<RequestCase>& cases) {
        useScriptedEncryption();
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            transport->requests.clear();
            transport->replies.clear();

            replyData(c.data.empty() ? "{}" : c.data);
            EXPECT_TRUE(c.call());
            ASSERT_EQ(requests().size(), 1u);
            const sbtest::RecordedRequest& sent = last();
            EXPECT_EQ(sent.params.url, c.path);
            EXPECT_EQ(sent.params.method, c.method);
            EXPECT_EQ(sent.params.timeout, c.timeout);
            EXPECT_TRUE(sent.params.query.empty());
            EXPECT_TRUE(sent.params.headers.empty());
            EXPECT_EQ(sent.params.flag, 1);
            EXPECT_EQ(sent.flag, 1);
            if (c.body.empty()) {
                EXPECT_EQ(sent.params.body, "");
            } else {
                EXPECT_TRUE(sbtest::JsonEquals(sent.params.body, c.body));
            }
            if (c.checkFilled) c.checkFilled();

            fail();
            EXPECT_FALSE(c.call()) << "transport failure";
            reply("this is no JSON");
            EXPECT_EQ(c.call(), !c.readsReply) << "reply that is no JSON";
        }
        svcbridge::ServiceBridgeUnInit();
        transport->requests.clear();
        for (const RequestCase& c : cases) EXPECT_FALSE(c.call()) << c.label << " without initialisation";
        EXPECT_TRUE(requests().empty());
    }

    // Queues a transport failure that still leaves a reply body.
    void failWithBody(const std::string& body) {
        sbtest::ScriptedReply r;
        r.ok = false;
        r.rsp.body = body;
        r.error = Keel::Error::ErrorCode(7, 9);
        transport->replies.push_back(std::move(r));
    }
};

// Where the log lines written while it lives came from: source file and class of the operation.
class LogLocations {
public:
    struct Location {
        std::string file;
        std::string className;
    };
    LogLocations() {
        m_id = Keel::CSingleton<Keel::details::CLog>::Instance().addListener(
            [this](Keel::details::LogLevel, const std::string&, const log4cxx::spi::LocationInfo& where) {
                m_locations.push_back(Location{where.getFileName(), where.getClassName()});
            });
    }
    ~LogLocations() { Keel::CSingleton<Keel::details::CLog>::Instance().removeListener(m_id); }
    const std::vector<Location>& locations() const { return m_locations; }

private:
    std::vector<Location> m_locations;
    int m_id = 0;
};

// The body a record travels in: its own written object under its root key.
template <class T>
std::string underRoot(const T& record) {
    return std::string("{\"") + record.name() + "\":" + sbtest::writeJson(record) + "}";
}

}  // namespace devcommtest
