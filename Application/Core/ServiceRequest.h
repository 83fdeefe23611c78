#pragma once
// The request road: path, method code, body, timeout, session id and header fields in, one transport
// call, the reply read into the caller's record.
//
//   return ServiceRequest("/vireo/v1/internal/framework/encryption", kMethodSet)
//       .body(in).sid(sessionId).fetch(out);
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "ServiceBridge/Transport.h"

namespace svcbridge {

enum MethodCode : int { kMethodZero = 0, kMethodSet = 1, kMethodGet = 2, kMethodDelete = 3 };

// Percent-encodes a caller-given id as one path segment; RFC 3986 unreserved characters stay as they are,
// except that an id of exactly "." or ".." is encoded whole ("%2E", "%2E%2E"). An empty id gives an
// empty segment.
std::string encodePathSegment(const std::string& id);

// The error-number rule of the envelope: true when the exchange succeeded, the reply parsed and the
// code's second number is 0 (the first is not looked at); a non-zero second number makes the code the
// thread's last error. A failed exchange or parse leaves the last error alone.
bool errorNumberIsZero(bool exchangedAndParsed, const Keel::Error::ErrorCode& code);

class ServiceRequest {
public:
    ServiceRequest(const std::string& path, int method);

    template <class T>
    ServiceRequest& body(const T& record) {
        m_params.body = StructToJSONString(record);
        return *this;
    }
    template <class T>
    ServiceRequest& bodyWithoutRoot(const T& record) {
        m_params.body = StructToJSONStringWithoutRoot(record);
        return *this;
    }
    ServiceRequest& rawBody(const std::string& text);
    ServiceRequest& timeout(int milliseconds);
    // Adds "SID" to the query parameters when the session id is not empty.
    ServiceRequest& sid(const std::string& sessionId);
    ServiceRequest& header(const std::string& name, const std::string& value);
    ServiceRequest& query(const std::string& name, const std::string& value);
    // The int handed to the transport with the request (1 unless a request says otherwise).
    ServiceRequest& transportFlag(int flag);
    // The request descriptor's own flag (RequestParams::flag), 1 unless a request says otherwise.
    ServiceRequest& requestFlag(int flag);

    // A command: the transport's result; the reply is not read.
    bool send();
    // The transport's result; the reply is left in `rsp`.
    bool exchange(RspInfos& rsp);
    // The raw reply body; true when the transport succeeded.
    bool fetchBody(std::string& body);
    // The reply's "data" read into `out`; true when the transport succeeded and the reply parsed.
    // The envelope's code does not decide the result.
    template <class T>
    bool fetch(T& out) {
        RspInfos rsp;
        return exchange(rsp) && ParseReturnData(out, rsp.body);
    }
    // As fetch, also handing back the envelope's code (and message).
    template <class T>
    bool fetch(T& out, Keel::Error::ErrorCode& code, std::string* msg = nullptr) {
        RspInfos rsp;
        return exchange(rsp) && ParseReturnData(out, rsp.body, &code, msg);
    }
    // A reply read whenever it has a body: a non-empty body is read into `out` even after a transport
    // failure (the service may still have answered), but the result is true only when the transport
    // succeeded and that body parsed; an empty body after a successful exchange leaves `out` as it was.
    template <class T>
    bool fetchWhenPresent(T& out) {
        RspInfos rsp;
        bool sent = exchange(rsp);
        bool parsed = rsp.body.empty() || ParseReturnData(out, rsp.body);
        return sent && parsed;
    }
    // A reply read from whatever body the exchange left, also after a transport failure (the service
    // may still have answered): `out` takes a body that parses; true only when the exchange succeeded
    // and the body parsed (an empty body does not).
    template <class T>
    bool fetchEvenOnFailure(T& out) {
        RspInfos rsp;
        const bool sent = exchange(rsp);
        const bool parsed = ParseReturnData(out, rsp.body);
        return sent && parsed;
    }
    // A reply without envelope: the record stands under its root key at the reply's top level and is
    // read into `out` in place (keys absent keep their values); true when the transport succeeded and
    // the reply parsed and held the root key.
    template <class T>
    bool fetchUnderRoot(T& out) {
        RspInfos rsp;
        return exchange(rsp) && protocol::TParseJSONStr(out, rsp.body);
    }
    // Only the envelope: true when the transport succeeded and the reply parsed; `code` takes its code.
    bool fetchCode(Keel::Error::ErrorCode& code, std::string* msg = nullptr);
    // The caller's envelope reads the reply (its code, message and, when it holds a record, "data");
    // true when the exchange succeeded and the reply parsed. After a failed exchange the envelope is
    // left as it was. The envelope's code does not decide the result.
    bool fetchEnvelope(protocol::ReturnData& envelope);
    // As fetch, under the error-number rule (errorNumberIsZero); `out` is replaced only on success.
    template <class T>
    bool fetchChecked(T& out) {
        T fresh;
        Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
        if (!errorNumberIsZero(fetch(fresh, code), code)) return false;
        out = std::move(fresh);
        return true;
    }
    // Only the envelope, under the error-number rule.
    bool acknowledgeChecked();

    const RequestParams& params() const { return m_params; }
    RequestParams& params() { return m_params; }

private:
    RequestParams m_params;
    int m_flag = 1;
};

}  // namespace svcbridge
