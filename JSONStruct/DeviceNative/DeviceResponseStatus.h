#pragma once
// The short status document with which a device answers some requests, read straight from the reply
// text. A plain record: no root key, no present keys, no writer, and it logs nothing.
#include <string>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {

struct DeviceResponseStatus : SerializationIgnoreItemFeatures {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;

    DeviceResponseStatus() = default;
    explicit DeviceResponseStatus(const std::string& text) { fromString(text); }

    // Fills the fields found at the top level of `text` (keys in any letter case); an empty text, a
    // text that does not parse and absent keys leave the fields as they are.
    void fromString(const std::string& text);
};

}  // namespace protocol
