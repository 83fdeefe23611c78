#pragma once
// Text-to-record readers used for the second parse of device answers and for hand-made replies.
#include <string>

#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/JsonTree.h"

namespace protocol {
namespace detail {

using ReadFn = void (*)(void* record, const cJSON* item);
// Parses `text`; reads the child named `rootKey` (or the top value when `rootKey` is null and
// `withRoot` is false) into the record. Logs parse failures with the text's length and the failure offset.
bool parseText(const std::string& text, bool withRoot, const char* rootKey, void* record, ReadFn read);
// Parses a JSON text; null for an empty text (silently) or a text that is no JSON (logged).
JsonTree parseLogged(const std::string& text);

template <class T>
void readInto(void* record, const cJSON* item) {
    static_cast<T*>(record)->fromJson(item);
}

}  // namespace detail

// Parses `text` and reads the member named by out's root key (first case-insensitive match) into `out`,
// in place: fields whose keys are absent keep their values.
template <class T>
bool TParseJSONStr(T& out, const std::string& text) {
    return detail::parseText(text, true, out.name(), &out, &detail::readInto<T>);
}

// Parses `text` and reads its top value into `out`, in place.
template <class T>
bool TParseJSONStrWithoutRoot(T& out, const std::string& text) {
    return detail::parseText(text, false, nullptr, &out, &detail::readInto<T>);
}

}  // namespace protocol
