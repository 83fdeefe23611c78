#pragma once
// Key tables shared by several device biometric records (included by their source files only).
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace biometrickeys {

// "requestURL", "statusCode", "statusString", "subStatusCode", "errorCode", "errorMsg".
template <class R>
std::vector<schema::Field> deviceStatus() {
    using D = schema::Def<R>;
    return {
        D::key("requestURL", &R::requestURL),     D::key("statusCode", &R::statusCode),
        D::key("statusString", &R::statusString), D::key("subStatusCode", &R::subStatusCode),
        D::key("errorCode", &R::errorCode),       D::key("errorMsg", &R::errorMsg),
    };
}

// One item of a batch status: "index", the status keys without "requestURL", then "id".
template <class R>
std::vector<schema::Field> itemStatus() {
    using D = schema::Def<R>;
    return {
        D::key("index", &R::index),       D::key("statusCode", &R::statusCode),
        D::key("statusString", &R::statusString), D::key("subStatusCode", &R::subStatusCode),
        D::key("errorCode", &R::errorCode), D::key("errorMsg", &R::errorMsg),
        D::key("id", &R::id),
    };
}

// A status reply with its item statuses under "AttachInfo".
template <class R>
std::vector<schema::Field> statusResponse() {
    using D = schema::Def<R>;
    return {
        D::key("statusCode", &R::statusCode),       D::key("statusString", &R::statusString),
        D::key("subStatusCode", &R::subStatusCode), D::key("errorCode", &R::errorCode),
        D::key("errorMsg", &R::errorMsg),           D::key("id", &R::id),
        D::key("AttachInfo", &R::AttachInfo),
    };
}

// "filePathType", "filePath".
template <class R>
std::vector<schema::Field> filePath() {
    using D = schema::Def<R>;
    return {D::key("filePathType", &R::filePathType), D::key("filePath", &R::filePath)};
}

}  // namespace biometrickeys
}  // namespace protocol
