/*
 * Sets out the JSON keys of dish types, dishes and dish groups. Four templated key tables serve
 * the request records and their Result twins alike, and a group's table nests its list of group
 * and dish identifiers through the GroupDishInfo field. The list schemas put a vector of records
 * under a single key.
 */
#include "JSONStruct/Consumption/Dish.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema dishTypeKeys() {
    using D = schema::Def<R>;
    return {D::key("Guid", &R::Guid), D::key("Name", &R::Name), D::key("Index", &R::Index)};
}

template <class R>
schema::Schema dishKeys() {
    using D = schema::Def<R>;
    // "Name" and "DishName" are separate keys bound to separate fields; neither stands in for the
    // other. DishPrice is bound as text, while Index, OperationType and PicSize are numbers.
    return {
        D::key("Guid", &R::Guid),
        D::key("Name", &R::Name),
        D::key("DishTypeGuid", &R::DishTypeGuid),
        D::key("DishName", &R::DishName),
        D::key("DishContent", &R::DishContent),
        D::key("DishPrice", &R::DishPrice),
        D::key("QRCode", &R::QRCode),
        D::key("Index", &R::Index),
        D::key("OperationType", &R::OperationType),
        D::key("PicData", &R::PicData),
        D::key("PicSize", &R::PicSize),
    };
}

template <class R>
schema::Schema groupEntryKeys() {
    using D = schema::Def<R>;
    // An entry is only a pair of identifiers, so a group refers to its dishes and does not carry
    // their details.
    return {D::key("GroupGuid", &R::GroupGuid), D::key("DishGuid", &R::DishGuid)};
}

template <class R>
schema::Schema groupKeys() {
    using D = schema::Def<R>;
    return {
        D::key("Guid", &R::Guid),
        D::key("Name", &R::Name),
        D::key("DeviceGuid", &R::DeviceGuid),
        D::key("GroupDishInfo", &R::GroupDishInfo),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(DishTypeInfo, "DishTypeInfo") { return dishTypeKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(DishTypeInfoResult) { return dishTypeKeys<Self>(); }
// This list and DishTypeInfoList use the same key and differ in element type: here
// DishTypeInfoResult, there the request record DishTypeInfo.
PROTOCOL_REPLY_SCHEMA(DishTypeInfoResultList) { return {key("DishTypeInfo", &Self::DishTypeInfo)}; }
PROTOCOL_REPLY_SCHEMA(DishTypeInfoList) { return {key("DishTypeInfo", &Self::DishTypeInfo)}; }

PROTOCOL_INBOUND_SCHEMA(DishDetail, "DishDetail") { return dishKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(DishDetailResult) { return dishKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(DishDetailResultList) { return {key("DishDetail", &Self::DishDetail)}; }

// "GroupDishInfo" is both this record's document name and the key of the list in groupKeys.
PROTOCOL_INBOUND_SCHEMA(GroupDishInfo, "GroupDishInfo") { return groupEntryKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(GroupDishInfoResult) { return groupEntryKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(DishGroup, "DishGroup") { return groupKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(DishGroupResult) { return groupKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(DishGroupResultList) { return {key("DishGroup", &Self::DishGroup)}; }

}  // namespace protocol
