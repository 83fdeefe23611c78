#pragma once
// The status document with which a device answers a request of its HTTP interface.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct KorvaResponseStatus : IReturnData {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    PROTOCOL_RECORD(KorvaResponseStatus)
};

}  // namespace protocol
