#pragma once
// Answers the framework's encryption and decryption requests: x is enciphered as "enc(x)", "enc(x)"
// deciphered as x; every text asked is kept in order. A text listed in `failing` makes its request fail.
#include <cjson/cJSON.h>

#include <set>
#include <string>
#include <vector>

#include "support/PassThroughBodies.h"
#include "support/TestSupport.h"

namespace sbtest {

struct CipherLog {
    std::vector<std::string> enciphered;  // texts sent to be enciphered, in order
    std::vector<std::string> deciphered;  // texts sent to be deciphered, in order
    std::set<std::string> failing;
    bool emptyAnswer = false;  // answer with an empty list
};

inline std::string firstListText(const std::string& body, const char* root, const char* list) {
    std::string text;
    cJSON* tree = cJSON_Parse(body.c_str());
    cJSON* item = cJSON_GetArrayItem(cJSON_GetObjectItem(cJSON_GetObjectItem(tree, root), list), 0);
    if (cJSON_IsString(item)) text = item->valuestring;
    cJSON_Delete(tree);
    return text;
}

inline void installCipherResponder(TransportState& transport, std::shared_ptr<CipherLog> log) {
    transport.responder = [log](const svcbridge::RequestParams& params, ScriptedReply& reply) {
        const bool enc = params.url == "/vireo/v1/internal/framework/encryption";
        const bool dec = params.url == "/vireo/v1/internal/framework/decryption";
        if (!enc && !dec) return false;
        const std::string text = enc ? firstListText(params.body, "encryptionInfo", "plaintextList")
                                     : firstListText(params.body, "decryptionInfo", "ciphertextList");
        (enc ? log->enciphered : log->deciphered).push_back(text);
        if (log->failing.count(text) != 0) {
            reply.ok = false;
            return true;
        }
        std::string answer;
        if (enc) {
            answer = "enc(" + text + ")";
        } else {
            const bool wrapped = text.size() >= 5 && text.compare(0, 4, "enc(") == 0 && text.back() == ')';
            answer = wrapped ? text.substr(4, text.size() - 5) : "dec(" + text + ")";
        }
        const std::string in = sbtest::quoted(text);
        const std::string out = sbtest::quoted(answer);
        const std::string element = enc ? R"({"plaintext":)" + in + R"(,"ciphertext":)" + out + "}"
                                        : R"({"ciphertext":)" + in + R"(,"plaintext":)" + out + "}";
        const std::string list = log->emptyAnswer ? "[]" : "[" + element + "]";
        reply.rsp.body = envelope(std::string(R"({")") + (enc ? "ciphertextList" : "plaintextList") + R"(":)" + list + "}");
        return true;
    };
}

// The requests sent that are not encryption or decryption requests.
inline std::vector<RecordedRequest> mainRequests(const std::vector<RecordedRequest>& all) {
    std::vector<RecordedRequest> out;
    for (const RecordedRequest& r : all)
        if (r.params.url.find("/internal/framework/") == std::string::npos) out.push_back(r);
    return out;
}

}  // namespace sbtest
