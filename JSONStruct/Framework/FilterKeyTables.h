#pragma once
// Key tables of the paged filter conditions that lists of many domains take. Source-side only: a
// header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace filterkeys {

// A sorted page: "pageSize", "pageNo", "pageChangeOnly", "sortRole", "descending".
template <class R>
schema::Schema sorted() {
    using D = schema::Def<R>;
    return {
        D::key("pageSize", &R::pageSize),
        D::key("pageNo", &R::pageNo),
        D::key("pageChangeOnly", &R::pageChangeOnly),
        D::key("sortRole", &R::sortRole),
        D::key("descending", &R::descending),
    };
}

// A page searched by a key word: "pageSize" to "sortRole".
template <class R>
std::vector<schema::Field> searched() {
    using D = schema::Def<R>;
    return {
        D::key("pageSize", &R::pageSize),
        D::key("pageNo", &R::pageNo),
        D::key("pageChangeOnly", &R::pageChangeOnly),
        D::key("filterKeyWord", &R::filterKeyWord),
        D::key("sortRole", &R::sortRole),
    };
}

// A page filtered by a key word: the search, then "descending".
template <class R>
std::vector<schema::Field> keyword() {
    using D = schema::Def<R>;
    return schema::join({searched<R>(), {D::key("descending", &R::descending)}});
}

// A page of a download session, filtered by a key word, precisely or not.
template <class R>
schema::Schema session() {
    using D = schema::Def<R>;
    return schema::join({searched<R>(),
                         {
                             D::key("sessionID", &R::sessionID),
                             D::key("preciseSearch", &R::preciseSearch),
                             D::key("descending", &R::descending),
                         }});
}

}  // namespace filterkeys
}  // namespace protocol
