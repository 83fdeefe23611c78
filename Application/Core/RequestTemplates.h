#pragma once
// Record-to-body and reply-to-record templates shared by every request function.
#include <memory>
#include <string>

#include "JSONStruct/HTTP/ReturnData.h"
#include "Protocol/JSONStruct/JsonText.h"

namespace svcbridge {
namespace detail {
// Prints `written` (taking ownership) wrapped under `rootKey`, or as it is when `rootKey` is null.
// Empty when `written` is null or printing fails.
std::string printBody(cJSON* written, const char* rootKey, bool wrap);
}  // namespace detail

// The record's object under its root key, printed formatted (what cJSON_Print gives for the tree of
// toJson, written straight from the record).
template <class T>
std::string StructToJSONString(const T& record) {
    return protocol::schema::printRecord(&record, &protocol::schema::printJsonOf<T>, record.name(), true);
}

// The record's object printed formatted, without a wrapper.
template <class T>
std::string StructToJSONStringWithoutRoot(const T& record) {
    return protocol::schema::printRecord(&record, &protocol::schema::printJsonOf<T>, nullptr, false);
}

// Reads the reply envelope of `body`; its "data" goes into a fresh record that replaces `out` on
// success. The envelope's code and message are handed back through the optional pointers.
template <class T>
bool ParseReturnData(T& out, const std::string& body, Keel::Error::ErrorCode* code = nullptr,
                     std::string* msg = nullptr) {
    auto fresh = std::make_shared<T>();
    protocol::ReturnData envelope{std::shared_ptr<protocol::IReturnData>(fresh)};
    if (!envelope.Parse(body)) return false;
    out = std::move(*fresh);
    if (code != nullptr) *code = envelope.code;
    if (msg != nullptr) *msg = envelope.msg;
    return true;
}

}  // namespace svcbridge
