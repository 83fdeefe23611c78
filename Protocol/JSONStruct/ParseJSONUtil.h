#pragma once
// Text readers: text-to-record readers used for the second parse of device answers and for hand-made
// replies, the two-number text form of error codes and the number texts it is made of.
#include <string>
#include <vector>

#include "Keel/Error.h"
#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/JsonTree.h"

namespace protocol {

// Whether a text reader logs a text that is no JSON and a missing root member (Logged), or only
// reports them through its result (Quiet), for the documents whose requests log nothing of their own.
enum class ParseLog { Logged, Quiet };

namespace detail {

using ReadFn = void (*)(void* record, const cJSON* item);
// Parses `text`; reads the child named `rootKey` (or the top value when `rootKey` is null and
// `withRoot` is false) into the record. Logs parse failures with the text's length and the failure offset.
bool parseText(const std::string& text, bool withRoot, const char* rootKey, void* record, ReadFn read,
               ParseLog log = ParseLog::Logged);
// Parses a JSON text; null for an empty text (silently) or a text that is no JSON (logged unless Quiet).
JsonTree parseLogged(const std::string& text, ParseLog log = ParseLog::Logged);

template <class T>
void readInto(void* record, const cJSON* item) {
    static_cast<T*>(record)->fromJson(item);
}

}  // namespace detail

// Parses `text` and reads the member named by out's root key (first case-insensitive match) into `out`,
// in place: fields whose keys are absent keep their values.
template <class T>
bool TParseJSONStr(T& out, const std::string& text, ParseLog log = ParseLog::Logged) {
    return detail::parseText(text, true, out.name(), &out, &detail::readInto<T>, log);
}

// Parses `text` and reads its top value into `out`, in place.
template <class T>
bool TParseJSONStrWithoutRoot(T& out, const std::string& text, ParseLog log = ParseLog::Logged) {
    return detail::parseText(text, false, nullptr, &out, &detail::readInto<T>, log);
}

// Code of a reply that carries none, and of success: 0-0.
extern const Keel::Error::ErrorCode kDefaultErrorCode;

// Two numbers joined by "-", each read by StringToInt; a text that does not split into exactly two
// non-empty pieces gives 0-0 and is logged.
Keel::Error::ErrorCode Str2ErrorCode(const std::string& text);
std::string ErrorCode2Str(const Keel::Error::ErrorCode& code);
std::string IntToString(int value);
// The non-empty pieces of `text` between separators.
void SplitByChar(std::vector<std::string>& out, const std::string& text, char separator);
// Leading white space, an optional sign, decimal digits; stops at the first other character.
// Saturates beyond the int range; 0 when there is no digit.
int StringToInt(const std::string& text);

}  // namespace protocol
