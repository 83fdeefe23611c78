#pragma once
// Rows of device-command request tables: the pass-through body a command sends, the answer a device
// gives, and rows for the whole-document records (a read fills the document, a write sends it).
#include <cjson/cJSON.h>

#include <memory>
#include <string>

#include "JSONStruct/AccessControlParameters/CallerDocument.h"
#include "support/RequestTable.h"

namespace acstest {

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kPublic = std::string("/vireo/v1/deviceManagement/devices/") + kGuid + "/dagPassThrough";
const std::string kInternal = std::string("/vireo/v1/internal/deviceManagement/devices/") + kGuid + "/dagPassThrough";

// A document printed as the road prints payloads (formatted).
inline std::string formatted(const std::string& json) {
    cJSON* tree = cJSON_Parse(json.c_str());
    char* text = cJSON_Print(tree);
    std::string out = text == nullptr ? std::string() : text;
    cJSON_free(text);
    cJSON_Delete(tree);
    return out;
}

// The pass-through request body: command, condition and the payload document (none: empty).
inline std::string dag(int command, const std::string& condition = "", const std::string& payloadJson = "") {
    cJSON* root = cJSON_CreateObject();
    cJSON* req = cJSON_AddObjectToObject(root, "dagPassThroughReq");
    cJSON_AddNumberToObject(req, "command", command);
    cJSON_AddStringToObject(req, "condBuffer", condition.c_str());
    cJSON_AddStringToObject(req, "inBuffer", payloadJson.empty() ? "" : formatted(payloadJson).c_str());
    return sbtest::printAndDelete(root);
}

// The envelope's "data" of a device answer.
inline std::string answer(const std::string& deviceJson) {
    cJSON* data = cJSON_CreateObject();
    cJSON* rsp = cJSON_AddObjectToObject(data, "dagPassThroughRsp");
    cJSON_AddStringToObject(rsp, "outBuffer", deviceJson.c_str());
    cJSON_AddStringToObject(rsp, "statusBuffer", "");
    return sbtest::printAndDelete(data);
}

enum class Root { with, without };

// A read of a whole-document record: the device answers {"<root>":{"v":1}} (or {"v":1}), which the
// record then holds.
template <class T, class Call>
sbtest::RequestCase documentRead(const char* label, Call call, const std::string& path, int command,
                                 const std::string& condition = "", Root root = Root::with, int timeout = 15000) {
    auto out = std::make_shared<T>();
    const std::string device = root == Root::with ? std::string("{\"") + out->name() + "\":{\"v\":1}}" : "{\"v\":1}";
    return {label, [out, call] { return call(*out); }, path, 2, dag(command, condition),
            sbtest::reads(answer(device), [out] {
                EXPECT_TRUE(sbtest::JsonEquals(out->document(), R"({"v":1})"));
                *out = T();
            }).timeout(timeout)};
}

enum class Reply { acknowledged, sent };

// A write of a whole-document record holding {"v":2}: sent under its root key (or alone).
template <class T, class Call>
sbtest::RequestCase documentWrite(const char* label, Call call, const std::string& path, int command,
                                  const std::string& condition = "", Root root = Root::with,
                                  Reply reply = Reply::sent, int timeout = 15000) {
    auto in = std::make_shared<T>();
    in->setDocument(R"({"v":2})");
    const std::string payload = root == Root::with ? std::string("{\"") + in->name() + "\":{\"v\":2}}" : "{\"v\":2}";
    sbtest::Expect expect = reply == Reply::sent ? sbtest::command() : sbtest::reads();
    return {label, [in, call] { return call(*in); }, path, 2, dag(command, condition, payload),
            expect.timeout(timeout)};
}

}  // namespace acstest
