#pragma once
// Key runs that a visitor's appointment, visit and field setting records share. Source-side only: a header that
// includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace visitorkeys {

// Who visits, when and why: "name" to "visitReasonID" (the appointment's values, or the settings of
// those fields). The name is `name_` in the request records (beside name()) and `name` in the replies.
template <class R, class N>
std::vector<schema::Field> visitHead(N R::*name) {
    using D = schema::Def<R>;
    return {
        D::key("name", name),
        D::key("gender", &R::gender),
        D::key("phone", &R::phone),
        D::key("visitExpectTime", &R::visitExpectTime),
        D::key("leaveExpectTime", &R::leaveExpectTime),
        D::key("visitReasonID", &R::visitReasonID),
    };
}

// Who comes along and what the visitor brings: "accompanyingPersonnelNumber" to "remark".
template <class R>
std::vector<schema::Field> visitDetails() {
    using D = schema::Def<R>;
    return {
        D::key("accompanyingPersonnelNumber", &R::accompanyingPersonnelNumber),
        D::key("identityType", &R::identityType),
        D::key("identityCode", &R::identityCode),
        D::key("plateCode", &R::plateCode),
        D::key("Company", &R::Company),
        D::key("belongings", &R::belongings),
        D::key("address", &R::address),
        D::key("remark", &R::remark),
    };
}

}  // namespace visitorkeys
}  // namespace protocol
