#pragma once
// Rows of device-command request tables: the test device's paths and rows for the whole-document
// records (a read fills the document, a write sends it), whose root key each row spells out.
#include <memory>
#include <string>

#include "JSONStruct/AccessControlParameters/CallerDocument.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

namespace acstest {

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kPublic = std::string("/vireo/v1/deviceManagement/devices/") + kGuid + "/dagPassThrough";
const std::string kInternal = std::string("/vireo/v1/internal/deviceManagement/devices/") + kGuid + "/dagPassThrough";

struct WithoutRoot {};
// The document stands alone in the device's answer and in the payload.
constexpr WithoutRoot withoutRoot{};

// Where a whole document stands in the device's answer and in the payload: under the root key a row
// names, or alone (withoutRoot).
class Root {
public:
    Root(const char* key) : m_key(key) {}
    Root(WithoutRoot) {}

    // `object` under the root key, or `object` itself.
    std::string around(const std::string& object) const {
        return m_key.empty() ? object : "{\"" + m_key + "\":" + object + "}";
    }

private:
    std::string m_key;
};

// A read of a whole-document record: the device answers {"v":1} under the root (or alone), which the
// record then holds.
template <class T, class Call>
sbtest::RequestCase documentRead(const char* label, Root root, Call call, const std::string& path, int command,
                                 const std::string& condition = "", int timeout = 15000) {
    auto out = std::make_shared<T>();
    return {label, [out, call] { return call(*out); }, path, 2, sbtest::dagBody(command, condition),
            sbtest::reads(sbtest::dagData(root.around(R"({"v":1})")), [out] {
                EXPECT_TRUE(sbtest::JsonEquals(out->document(), R"({"v":1})"));
                *out = T();
            }).timeout(timeout)};
}

enum class Reply { acknowledged, sent };

// A write of a whole-document record holding {"v":2}: sent under the root (or alone).
template <class T, class Call>
sbtest::RequestCase documentWrite(const char* label, Root root, Call call, const std::string& path, int command,
                                  const std::string& condition = "", Reply reply = Reply::sent, int timeout = 15000) {
    auto in = std::make_shared<T>();
    in->setDocument(R"({"v":2})");
    sbtest::Expect expect = reply == Reply::sent ? sbtest::command() : sbtest::reads();
    return {label, [in, call] { return call(*in); }, path, 2,
            sbtest::dagBody(command, condition, sbtest::formatted(root.around(R"({"v":2})"))),
            expect.timeout(timeout)};
}

}  // namespace acstest
