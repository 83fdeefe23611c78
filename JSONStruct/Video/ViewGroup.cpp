/*
 * Holds the key tables for view groups, covering listing, adding, modifying and deleting them. Key
 * texts are independent of member names, as "name" bound to name_ shows, so renaming a member
 * leaves the key as it is. The Data records wrap a result or a list under one outer key.
 */
#include "JSONStruct/Video/ViewGroup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ViewPa) { return {key("guid", &Self::guid), key("name", &Self::name)}; }
PROTOCOL_REPLY_SCHEMA(Viewgroup) {
    return {key("guid", &Self::guid), key("name", &Self::name), key("viewList", &Self::viewList)};
}
PROTOCOL_REPLY_SCHEMA(ViewgroupListData) { return {key("viewgroupList", &Self::viewgroupList)}; }
PROTOCOL_INBOUND_SCHEMA(ViewGuid, "viewGuid") { return {key("viewGuid", &Self::viewGuid)}; }
// The table looks like the one of ViewgroupModify, but the shared key "viewGuidList" is bound to
// ViewGuid records here and to strings there, so the two are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(ViewgroupAdd, "viewgroupAdd") {
    return {
        key("defaultName", &Self::defaultName),
        key("name", &Self::name_),
        key("viewGuidList", &Self::viewGuidList),
    };
}
PROTOCOL_REPLY_SCHEMA(ViewgroupAddRsp) { return {key("guid", &Self::guid)}; }
PROTOCOL_REPLY_SCHEMA(ViewgroupAddRspData) { return {key("viewgroupAddRsp", &Self::viewgroupAddRsp)}; }
PROTOCOL_INBOUND_SCHEMA(ViewgroupDelete, "viewgroupDelete") {
    return {key("viewgroupGuidList", &Self::viewgroupGuidList)};
}
PROTOCOL_INBOUND_SCHEMA(ViewgroupModify, "viewgroupModify") {
    return {key("name", &Self::name_), key("viewGuidList", &Self::viewGuidList)};
}
PROTOCOL_REPLY_SCHEMA(ViewgroupDeleteResult) {
    return {key("guid", &Self::guid), key("name", &Self::name), key("code", &Self::code)};
}
PROTOCOL_REPLY_SCHEMA(ViewgroupDeleteResultListData) {
    return {key("viewgroupDeleteResultList", &Self::viewgroupDeleteResultList)};
}

}  // namespace protocol
