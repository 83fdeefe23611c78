#pragma once
// The keys of an identity card as readers give them, shared by the alarm centre's synced ID card
// events and the offline capture's identity. Source-side only: a header that includes the codec is
// never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace identitycardkeys {

// "sex" to "nation".
template <class R>
std::vector<schema::Field> card() {
    using D = schema::Def<R>;
    return {
        D::key("sex", &R::sex),
        D::key("birth", &R::birth),
        D::key("addr", &R::addr),
        D::key("IDCardNo", &R::IDCardNo),
        D::key("issuingAuthority", &R::issuingAuthority),
        D::key("startDate", &R::startDate),
        D::key("endDate", &R::endDate),
        D::key("nation", &R::nation),
    };
}

}  // namespace identitycardkeys
}  // namespace protocol
