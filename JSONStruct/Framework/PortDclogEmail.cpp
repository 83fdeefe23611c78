/*
 * Maps the port, dclog and e-mail records to JSON by pairing key texts with members. The inbound
 * records Dclog and Email are given a name in the macro, while the replies get theirs from the
 * single key of a wrapper record, as in {"serverPort":{"nginxPort":80}}.
 */
#include "JSONStruct/Framework/PortDclogEmail.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ServerPort) { return {key("nginxPort", &Self::nginxPort)}; }

PROTOCOL_REPLY_SCHEMA(ServerPortData) { return {key("serverPort", &Self::serverPort)}; }

PROTOCOL_INBOUND_SCHEMA(Dclog, "dclog") {
    return {
        key("url", &Self::url),
        key("sync", &Self::sync),
    };
}

PROTOCOL_REPLY_SCHEMA(DclogRsp) {
    return {
        key("state", &Self::state),
        key("url", &Self::url),
        key("outbuf", &Self::outbuf),
    };
}

PROTOCOL_REPLY_SCHEMA(DclogRspData) { return {key("dclogRsp", &Self::dclogRsp)}; }

PROTOCOL_INBOUND_SCHEMA(Email, "email") {
    return {
        key("showEmailConfigEmptyTip", &Self::showEmailConfigEmptyTip),
        key("recipientList", &Self::recipientList),
        key("subject", &Self::subject),
        key("content", &Self::content),
        key("attachmentList", &Self::attachmentList),
    };
}

}  // namespace protocol
