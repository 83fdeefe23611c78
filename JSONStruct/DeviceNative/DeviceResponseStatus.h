#pragma once
// A device's status document ("statusCode" 1 is success), read from the text a device answered.
#include <string>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {

struct DeviceResponseStatus : virtual SerializationIgnoreItemFeatures {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;

    // An empty text or one that is no JSON leaves every member at its default; a text member whose
    // value is not a string reads as empty.
    explicit DeviceResponseStatus(const std::string& text);
};

}  // namespace protocol
