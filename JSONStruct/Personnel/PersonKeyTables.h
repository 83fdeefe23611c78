#pragma once
// Key tables that a person's records share: the person as added, as modified and as a query returns
// it. Source-side only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {
namespace personkeys {

using schema::join;

// The person and the credentials every form carries: "basic" to "faceList".
template <class R>
std::vector<schema::Field> core() {
    using D = schema::Def<R>;
    return {
        D::key("basic", &R::basic),
        D::key("accesscontrol", &R::accesscontrol),
        D::key("resident", &R::resident),
        D::key("cardList", &R::cardList),
        D::key("fingerprintList", &R::fingerprintList),
        D::key("faceList", &R::faceList),
    };
}

// The whole person as added and as returned: "basic" to "privateDataList".
template <class R>
std::vector<schema::Field> full() {
    using D = schema::Def<R>;
    return join({core<R>(),
                 {
                     D::key("irisList", &R::irisList),
                     D::key("voiceprintList", &R::voiceprintList),
                     D::key("pPAndPVList", &R::pPAndPVList),
                     D::key("addition", &R::addition),
                     D::key("privateDataList", &R::privateDataList),
                 }});
}

}  // namespace personkeys
}  // namespace personnelcommon
}  // namespace protocol
