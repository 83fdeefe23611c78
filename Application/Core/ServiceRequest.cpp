/*
 * Builds one HTTP-style request step by step and sends it. The setters fill m_params or m_flag and
 * return the same object, so a call chain ends with send, exchange or one of the fetches. Each of
 * those passes through exchange, the single call into the transport, and the reply body is then
 * ignored, copied or parsed into an envelope. The two error-number functions add a last check on
 * the parsed code.
 */
#include "Application/Core/ServiceRequest.h"

#include <cjson/cJSON.h>

#include <cstring>

#include "Private/ConfigManager.h"
#include "Protocol/JSONStruct/JsonTree.h"

namespace svcbridge {
namespace detail {

// `wrap` alone decides on the wrapper: with it set, a null `rootKey` puts the tree under an empty
// key.
std::string printBody(cJSON* written, const char* rootKey, bool wrap) {
    protocol::JsonTree top(written);
    if (top == nullptr) return std::string();
    if (wrap) {
        protocol::JsonTree wrapper(cJSON_CreateObject());
        if (wrapper == nullptr) return std::string();
        // release() hands the tree to the wrapper, which then frees it; without it both holders
        // would delete the same tree.
        cJSON_AddItemToObject(wrapper.get(), rootKey != nullptr ? rootKey : "", top.release());
        top = std::move(wrapper);
    }
    // The same formatted print as cJSON_Print, into a buffer sized after this thread's last body, so
    // that a large body is not grown by repeated reallocation.
    thread_local int sizeHint = 256;
    std::string result;
    if (char* printed = cJSON_PrintBuffered(top.get(), sizeHint, 1)) {
        const std::size_t length = std::strlen(printed);
        result.assign(printed, length);
        cJSON_free(printed);
        // Leaves an eighth plus 64 bytes of room: a body of 8000 characters makes the next buffer
        // 9064. The cap of 1 << 26 keeps the int conversion in range.
        const std::size_t next = length + length / 8 + 64;
        sizeHint = next < (1u << 26) ? static_cast<int>(next) : (1 << 26);
    }
    return result;
}

}  // namespace detail

std::string encodePathSegment(const std::string& id) {
    // "." and ".." are unreserved, yet a normalised path takes them as steps: encoded, they stay an id.
    if (id == ".") return "%2E";
    if (id == "..") return "%2E%2E";
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(id.size());
    // The unsigned type matters: a byte such as 0xC3 must give index 12, not a negative one. "a/b"
    // becomes "a%2Fb".
    for (unsigned char c : id) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

ServiceRequest::ServiceRequest(const std::string& path, int method) : m_params(path, method) {}

ServiceRequest& ServiceRequest::rawBody(const std::string& text) {
    m_params.body = text;
    return *this;
}

ServiceRequest& ServiceRequest::timeout(int milliseconds) {
    m_params.timeout = milliseconds;
    return *this;
}

ServiceRequest& ServiceRequest::sid(const std::string& sessionId) {
    // An empty id leaves an SID set earlier in place.
    if (!sessionId.empty()) m_params.query["SID"] = sessionId;
    return *this;
}

ServiceRequest& ServiceRequest::header(const std::string& name, const std::string& value) {
    m_params.headers[name] = value;
    return *this;
}

ServiceRequest& ServiceRequest::query(const std::string& name, const std::string& value) {
    m_params.query[name] = value;
    return *this;
}

ServiceRequest& ServiceRequest::transportFlag(int flag) {
    m_flag = flag;
    return *this;
}

ServiceRequest& ServiceRequest::requestFlag(int flag) {
    m_params.flag = flag;
    return *this;
}

bool ServiceRequest::send() {
    RspInfos rsp;
    return exchange(rsp);
}

bool ServiceRequest::exchange(RspInfos& rsp) { return sendThroughTransport(rsp, m_params, m_flag); }

bool ServiceRequest::fetchBody(std::string& body) {
    RspInfos rsp;
    if (!exchange(rsp)) return false;
    body = rsp.body;
    return true;
}

// `code` and `msg` are written only after both the exchange and the parse succeed.
bool ServiceRequest::fetchCode(Keel::Error::ErrorCode& code, std::string* msg) {
    RspInfos rsp;
    if (!exchange(rsp)) return false;
    protocol::ReturnData envelope;
    if (!envelope.Parse(rsp.body)) return false;
    code = envelope.code;
    if (msg != nullptr) *msg = envelope.msg;
    return true;
}

bool ServiceRequest::fetchEnvelope(protocol::ReturnData& envelope) {
    RspInfos rsp;
    return exchange(rsp) && envelope.Parse(rsp.body);
}

bool ServiceRequest::acknowledgeChecked() {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    // `code` is passed by reference, so the rule sees the value fetchCode has stored, whatever
    // order the arguments are evaluated in.
    return errorNumberIsZero(fetchCode(code), code);
}

bool errorNumberIsZero(bool exchangedAndParsed, const Keel::Error::ErrorCode& code) {
    if (!exchangedAndParsed) return false;
    if (code.second != 0) {
        Keel::Error::SetLastError(code);
        return false;
    }
    return true;
}

}  // namespace svcbridge
