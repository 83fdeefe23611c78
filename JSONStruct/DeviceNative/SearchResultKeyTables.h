#pragma once
// Key tables of a device's search result: its counts and identity, then the list found. Shared by the
// person, card, event, fingerprint, capture and visitor searches of the device and the gateway.
// Source-side only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace searchresultkeys {

// "searchID", "responseStatusStrg", "numOfMatches", "totalMatches".
template <class R>
std::vector<schema::Field> head() {
    using D = schema::Def<R>;
    return {
        D::key("searchID", &R::searchID),
        D::key("responseStatusStrg", &R::responseStatusStrg),
        D::key("numOfMatches", &R::numOfMatches),
        D::key("totalMatches", &R::totalMatches),
    };
}

// The head, then the list found under `listKey`.
template <class R, class L>
schema::Schema withList(const char* listKey, L R::*list) {
    return schema::Schema(schema::join({head<R>(), {schema::Def<R>::key(listKey, list)}}));
}

}  // namespace searchresultkeys
}  // namespace protocol
