#pragma once
// Key runs that a visitor's appointment and visit records share. Source-side only: a header that
// includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace visitorkeys {

// Who comes along and what the visitor brings: "accompanyingPersonnelNumber" to "remark".
template <class R>
std::vector<schema::Field> visitDetails() {
    using D = schema::Def<R>;
    return {
        D::key("accompanyingPersonnelNumber", &R::accompanyingPersonnelNumber),
        D::key("identityType", &R::identityType),
        D::key("identityCode", &R::identityCode),
        D::key("plateCode", &R::plateCode),
        D::key("Company", &R::company),
        D::key("belongings", &R::belongings),
        D::key("address", &R::address),
        D::key("remark", &R::remark),
    };
}

}  // namespace visitorkeys
}  // namespace protocol
