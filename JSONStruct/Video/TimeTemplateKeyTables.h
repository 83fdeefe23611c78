#pragma once
// Key tables of a weekly time template, shared by the video recording schedule's templates and the
// alarm centre's event templates. Source-side only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace templatekeys {

// One period of a day.
template <class R>
schema::Schema period() {
    using D = schema::Def<R>;
    return {D::key("periodType", &R::periodType), D::key("beginTime", &R::beginTime), D::key("endTime", &R::endTime)};
}

// A template as sent, before its days.
template <class R>
std::vector<schema::Field> sent() {
    using D = schema::Def<R>;
    return {D::key("guid", &R::guid), D::key("type", &R::type), D::key("name", &R::name_),
            D::key("custom", &R::custom)};
}

// A template read back, before its days.
template <class R>
std::vector<schema::Field> returned() {
    using D = schema::Def<R>;
    return {D::key("guid", &R::guid), D::key("type", &R::type), D::key("name", &R::name),
            D::key("custom", &R::custom)};
}

// The result of saving a template.
template <class R>
schema::Schema result() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("name", &R::name),
        D::key("custom", &R::custom),
        D::key("coverGuid", &R::coverGuid),
        D::key("code", &R::code),
    };
}

}  // namespace templatekeys
}  // namespace protocol
