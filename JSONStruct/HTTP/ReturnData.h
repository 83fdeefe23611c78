#pragma once
// The reply envelope {"code", "msg", "data"} and the two-number text form of error codes.
#include <memory>
#include <string>
#include <vector>

#include "Keel/Error.h"
#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {

// Code of a reply that carries none, and of success: 0-0.
extern const Keel::Error::ErrorCode kDefaultErrorCode;

struct ReturnData {
    Keel::Error::ErrorCode code = kDefaultErrorCode;
    std::string msg;
    std::shared_ptr<IReturnData> data;  // receives "data"; null: "data" is not read

    explicit ReturnData(std::shared_ptr<IReturnData> record = nullptr) : data(std::move(record)) {}

    // True when the body is JSON; says nothing about the reply's code.
    bool Parse(const std::string& body);
};

Keel::Error::ErrorCode Str2ErrorCode(const std::string& text);
std::string ErrorCode2Str(const Keel::Error::ErrorCode& code);
std::string IntToString(int value);
// The non-empty pieces of `text` between separators.
void SplitByChar(std::vector<std::string>& out, const std::string& text, char separator);
// Leading white space, an optional sign, decimal digits; stops at the first other character.
// Saturates beyond the int range; 0 when there is no digit.
int StringToInt(const std::string& text);

}  // namespace protocol
