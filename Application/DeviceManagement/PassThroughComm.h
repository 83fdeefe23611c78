#pragma once
// Generic device HTTP and IoT pass-throughs, each with a public and an internal twin that differ only
// in the path prefix. The caller builds the whole request record; the time limit is its "recvTimeOut",
// handed to the transport as it is. The device's answer stays text in "outBuffer": callers that expect
// a document read it with protocol::TParseJSONStr themselves.
#include <string>

#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class CKORVAPassThroughComm {
public:
    static bool request(protocol::KorvaPassThroughRspData& out, const protocol::KorvaPassThroughReq& in,
                        const std::string& deviceId);
};

class CInterKORVAPassThroughComm {
public:
    static bool request(protocol::KorvaPassThroughRspData& out, const protocol::KorvaPassThroughReq& in,
                        const std::string& deviceId);
};

class CZWAPPassThroughComm {
public:
    static bool request(protocol::ZwapPassThroughRspData& out, const protocol::ZwapPassThroughReq& in,
                        const std::string& deviceId);
};

class CInterZWAPPassThroughComm {
public:
    static bool request(protocol::ZwapPassThroughRspData& out, const protocol::ZwapPassThroughReq& in,
                        const std::string& deviceId);
};

}  // namespace svcbridge
