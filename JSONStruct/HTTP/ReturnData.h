#pragma once
// The reply envelope {"code", "msg", "data"}. Its code's text form (Str2ErrorCode, ErrorCode2Str,
// kDefaultErrorCode) comes with it from the text readers.
#include <memory>
#include <string>

#include "Keel/Error.h"
#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

struct ReturnData {
    Keel::Error::ErrorCode code = kDefaultErrorCode;
    std::string msg;
    std::shared_ptr<IReturnData> data;  // receives "data"; null: "data" is not read

    explicit ReturnData(std::shared_ptr<IReturnData> record = nullptr) : data(std::move(record)) {}

    // True when the body is JSON; says nothing about the reply's code.
    bool Parse(const std::string& body);
};

}  // namespace protocol
