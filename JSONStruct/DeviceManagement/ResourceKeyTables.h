#pragma once
// Key tables that two records share: a resource as the resource lists give it and the same resource
// read on its own. Source-side only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace resourcekeys {

template <class R>
schema::Schema door() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("name", &R::name),
        D::key("no", &R::no),
        D::key("online", &R::online),
        D::key("location", &R::location),
    };
}

template <class R>
schema::Schema cardReader() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("name", &R::name),
        D::key("no", &R::no),
        D::key("online", &R::online),
        D::key("doorNo", &R::doorNo),
    };
}

template <class R>
schema::Schema laneController() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("name", &R::name),
        D::key("no", &R::no),
        D::key("online", &R::online),
    };
}

template <class R>
schema::Schema relay() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("name", &R::name),
        D::key("no", &R::no),
        D::key("type", &R::type),
        D::key("online", &R::online),
        D::key("distractNo", &R::distractNo),
    };
}

}  // namespace resourcekeys
}  // namespace protocol
