#pragma once
// The pass-through roads: a request record for one device, posted under the device's id, and the
// device's answer read out of the reply a second time.
//
//   return DagPassThrough(deviceId, PathForm::Public, dagCommand(2103)).fetch(out);
#include <string>
#include <vector>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/HTTP/PassThrough.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "ServiceBridge/Transport.h"

namespace svcbridge {

enum class PathForm { Public, Internal };

// "/vireo/v1/[internal/]deviceManagement/devices/" + the percent-encoded id + suffix.
std::string devicePassThroughPath(const std::string& deviceId, const char* suffix, PathForm form);

// Posts a ready body under the device's id; false without sending when the library is not ready.
// `flag` is the int handed to the transport, `paramsFlag` the request descriptor's own flag.
bool postPassThrough(RspInfos& rsp, const std::string& path, int method, const std::string& body, int timeout, int flag,
                     int paramsFlag = 1);

struct DagKind {
    using Request = protocol::DagPassThroughReq;
    using Reply = protocol::DagPassThroughRspData;
    static constexpr const char* kSuffix = "/dagPassThrough";
    static std::string& outBuffer(Reply& r) { return r.dagPassThroughRsp.outBuffer; }
};
struct BatchKind {
    using Request = protocol::BatchPassThroughReq;
    using Reply = protocol::BatchPassThroughRspData;
    static constexpr const char* kSuffix = "/batchPassThrough";
};
struct KorvaKind {
    using Request = protocol::KorvaPassThroughReq;
    using Reply = protocol::KorvaPassThroughRspData;
    static constexpr const char* kSuffix = "/korvaPassThrough";
    static std::string& outBuffer(Reply& r) { return r.korvaPassThroughRsp.outBuffer; }
};
struct ZwapKind {
    using Request = protocol::ZwapPassThroughReq;
    using Reply = protocol::ZwapPassThroughRspData;
    static constexpr const char* kSuffix = "/zwapPassThrough";
    static std::string& outBuffer(Reply& r) { return r.zwapPassThroughRsp.outBuffer; }
};
struct TundraKind {
    using Request = protocol::TundraPassThroughReq;
    using Reply = protocol::TundraPassThroughRspData;
    static constexpr const char* kSuffix = "/tundraPassThrough";
    static std::string& outBuffer(Reply& r) { return r.tundraPassThroughRsp.outBuffer; }
};

template <class Kind>
class PassThroughRoad {
public:
    PassThroughRoad(const std::string& deviceId, PathForm form, const typename Kind::Request& request)
        : m_path(devicePassThroughPath(deviceId, Kind::kSuffix, form)), m_body(StructToJSONString(request)) {}

    PassThroughRoad& timeout(int milliseconds) {
        m_timeout = milliseconds;
        return *this;
    }
    PassThroughRoad& method(int code) {
        m_method = code;
        return *this;
    }
    PassThroughRoad& transportFlag(int flag) {
        m_flag = flag;
        return *this;
    }
    // The request descriptor's own flag (RequestParams::flag), 1 unless a request says otherwise.
    PassThroughRoad& requestFlag(int flag) {
        m_paramsFlag = flag;
        return *this;
    }
    // The device's answer read by fetch and fetchWithoutRoot without a log line when it is no JSON
    // (or lacks the root member): for requests that log nothing of their own. The reply envelope's
    // parse logs as always.
    PassThroughRoad& quiet() {
        m_parseLog = protocol::ParseLog::Quiet;
        return *this;
    }

    // Sent: the transport's result; the reply is not read.
    bool send() {
        RspInfos rsp;
        return post(rsp);
    }
    // The whole pass-through reply, and optionally the envelope's code.
    bool fetchReply(typename Kind::Reply& out, Keel::Error::ErrorCode* code = nullptr) {
        RspInfos rsp;
        return post(rsp) && ParseReturnData(out, rsp.body, code);
    }
    // The whole pass-through reply, read from whatever body the exchange left, also after a transport
    // failure (the service may still have answered); true only when the exchange succeeded and the
    // body parsed.
    bool fetchReplyEvenOnFailure(typename Kind::Reply& out) {
        RspInfos rsp;
        const bool sent = post(rsp);
        const bool parsed = ParseReturnData(out, rsp.body);
        return sent && parsed;
    }
    // The envelope's "data" read straight into `out`, a record of the caller's choosing (for replies
    // that carry the device's document in "data" itself rather than as an answer text).
    template <class T>
    bool fetchData(T& out) {
        RspInfos rsp;
        return post(rsp) && ParseReturnData(out, rsp.body);
    }
    // Acknowledged: the reply must parse; the device's answer is not read.
    bool acknowledge() {
        typename Kind::Reply reply;
        return fetchReply(reply);
    }
    // Document: the device's answer read into `device` under its root key (in place).
    template <class T>
    bool fetch(T& device) {
        typename Kind::Reply reply;
        return fetchReply(reply) && protocol::TParseJSONStr(device, Kind::outBuffer(reply), m_parseLog);
    }
    // Document without root: the device's answer is the record's own object (in place).
    template <class T>
    bool fetchWithoutRoot(T& device) {
        typename Kind::Reply reply;
        return fetchReply(reply) && protocol::TParseJSONStrWithoutRoot(device, Kind::outBuffer(reply), m_parseLog);
    }
    // Raw text: the device's answer as it came.
    bool fetchText(std::string& text) {
        typename Kind::Reply reply;
        if (!fetchReply(reply)) return false;
        text = std::move(Kind::outBuffer(reply));
        return true;
    }

    // The transport's result; whatever body the exchange left stays in `rsp` (for replies read by
    // rules of their own).
    bool exchange(RspInfos& rsp) { return post(rsp); }

    const std::string& path() const { return m_path; }
    const std::string& body() const { return m_body; }

private:
    bool post(RspInfos& rsp) {
        return postPassThrough(rsp, m_path, m_method, m_body, m_timeout, m_flag, m_paramsFlag);
    }

    std::string m_path;
    std::string m_body;
    int m_method = 2;
    int m_timeout = 15000;
    int m_flag = 1;
    int m_paramsFlag = 1;
    protocol::ParseLog m_parseLog = protocol::ParseLog::Logged;
};

using DagPassThrough = PassThroughRoad<DagKind>;
using BatchPassThrough = PassThroughRoad<BatchKind>;
using KorvaPassThrough = PassThroughRoad<KorvaKind>;
using ZwapPassThrough = PassThroughRoad<ZwapKind>;
using TundraPassThrough = PassThroughRoad<TundraKind>;

// A device command request: command number, condition text and input document.
protocol::DagPassThroughReq dagCommand(int command, const std::string& condition = std::string(),
                                       const std::string& input = std::string());
// A device HTTP request: request line and body.
protocol::KorvaPassThroughReq korvaRequest(const std::string& requestUrl, const std::string& input = std::string());

// Reads each batch result's answer into one element of `out` (appended, in reply order).
// False when an answer does not parse.
template <class T>
bool readBatchResults(std::vector<T>& out, const protocol::BatchPassThroughRsp& reply, bool withRoot) {
    for (const protocol::BatchReturnData& result : reply.batchReturnDataList) {
        T element;
        bool ok = withRoot ? protocol::TParseJSONStr(element, result.outBuffer)
                           : protocol::TParseJSONStrWithoutRoot(element, result.outBuffer);
        if (!ok) return false;
        out.push_back(std::move(element));
    }
    return true;
}

}  // namespace svcbridge
