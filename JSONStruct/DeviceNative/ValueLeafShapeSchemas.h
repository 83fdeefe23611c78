#pragma once
// The key forms of the value leaves (ValueLeafShapes.h), for the leaves' source files.
#include "JSONStruct/DeviceNative/ValueLeafShapes.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace leaf {

// {"min", "max"}
template <class R>
schema::Schema plainRange() {
    return {schema::Def<R>::key("min", &R::min), schema::Def<R>::key("max", &R::max)};
}
// {"@min", "@max"}
template <class R>
schema::Schema atRange() {
    return {schema::Def<R>::key("@min", &R::min), schema::Def<R>::key("@max", &R::max)};
}
// "min", else "@min" (each bound on its own); recorded and written as "min", "max"
template <class R>
schema::Schema rangeOrAt() {
    return {schema::Def<R>::key("min", &R::min).orKey("@min"), schema::Def<R>::key("max", &R::max).orKey("@max")};
}
// {"opt"}
template <class R>
schema::Schema plainOption() {
    return {schema::Def<R>::key("opt", &R::opt)};
}
// {"@opt"}
template <class R>
schema::Schema atOption() {
    return {schema::Def<R>::key("@opt", &R::opt)};
}
// "opt", else "@opt"; recorded and written as "opt"
template <class R>
schema::Schema optionOrAt() {
    return {schema::Def<R>::key("opt", &R::opt).orKey("@opt")};
}
// as optionOrAt; a text still empty then takes the leaf's own value when that is a bare text
template <class R>
schema::Schema optionOrText() {
    return {schema::Def<R>::key("opt", &R::opt).orKey("@opt").orOwnText()};
}

}  // namespace leaf
}  // namespace protocol

#define PROTOCOL_LEAF_SCHEMA(T, ROOT, SHAPE) \
    PROTOCOL_INBOUND_SCHEMA(T, ROOT) { return ::protocol::leaf::SHAPE<Self>(); }
