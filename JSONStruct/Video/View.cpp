/*
 * Builds the key tables for views: every schema body returns a list that pairs a key text with the
 * record member holding its value. Requests and replies use separate C++ types, so the camera and
 * grid tables are templates instantiated once per direction, while the view tables are written out
 * separately. Nested records are reached through list members, for example ViewParam to
 * CameraLayout and SplitGrid. The spare members of the view records appear in no table.
 */
#include "JSONStruct/Video/View.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// R must have members named cameraGuid and windowNo, or the instantiation fails to compile. A key
// added here therefore needs its member in both CameraLayout and CameraLayoutRsp.
template <class R>
schema::Schema cameraKeys() {
    using D = schema::Def<R>;
    return {D::key("cameraGuid", &R::cameraGuid), D::key("windowNo", &R::windowNo)};
}

template <class R>
schema::Schema gridKeys() {
    using D = schema::Def<R>;
    return {
        D::key("startRow", &R::startRow),
        D::key("startColumn", &R::startColumn),
        D::key("rowSpan", &R::rowSpan),
        D::key("columnSpan", &R::columnSpan),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(CameraLayout, "cameraLayout") { return cameraKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SplitGrid, "splitGrid") { return gridKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(CameraLayoutRsp) { return cameraKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(SplitGridRsp) { return gridKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ViewParam, "viewParam") {
    return {
        key("viewName", &Self::viewName),
        key("layout", &Self::layout),
        key("cameraLayoutList", &Self::cameraLayoutList),
        key("splitGuid", &Self::splitGuid),
        key("splitGridNum", &Self::splitGridNum),
        key("splitRowStretch", &Self::splitRowStretch),
        key("splitColumnStretch", &Self::splitColumnStretch),
        key("splitGridList", &Self::splitGridList),
    };
}

// Unlike ViewParam this record has a viewGuid, and its two lists use other keys and element types,
// so one shared table would not fit both.
PROTOCOL_REPLY_SCHEMA(ViewResoponse) {
    return {
        key("viewGuid", &Self::viewGuid),
        key("viewName", &Self::viewName),
        key("layout", &Self::layout),
        key("cameraLayoutRspList", &Self::cameraLayoutRspList),
        key("splitGuid", &Self::splitGuid),
        key("splitGridNum", &Self::splitGridNum),
        key("splitRowStretch", &Self::splitRowStretch),
        key("splitColumnStretch", &Self::splitColumnStretch),
        key("splitGridRspList", &Self::splitGridRspList),
    };
}

PROTOCOL_REPLY_SCHEMA(ViewResoponseListData) { return {key("viewResoponseList", &Self::viewResoponseList)}; }
PROTOCOL_REPLY_SCHEMA(ViewResult) { return {key("guid", &Self::guid), key("name", &Self::name)}; }
PROTOCOL_REPLY_SCHEMA(ViewResultData) { return {key("viewResult", &Self::viewResult)}; }
PROTOCOL_INBOUND_SCHEMA(RemoveView, "removeView") { return {key("guidList", &Self::guidList)}; }
PROTOCOL_REPLY_SCHEMA(ViewResultWithCode) {
    return {key("guid", &Self::guid), key("name", &Self::name), key("code", &Self::code)};
}
PROTOCOL_REPLY_SCHEMA(ViewResultWithCodeListData) {
    return {key("viewResultWithCodeList", &Self::viewResultWithCodeList)};
}

}  // namespace protocol
