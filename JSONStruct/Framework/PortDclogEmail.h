/*
 * Declares each message as a struct whose numbers and flags start at 0 or false, closed by a macro
 * that pairs it with a key table in the source file. The wrapper structs hold their reply by
 * value, so the reply type has to be declared before its wrapper.
 */
#pragma once
// The service's network port, dclog reports and e-mail requests.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ServerPort : IReturnData {
    int nginxPort = 0;
    PROTOCOL_RECORD(ServerPort)
};

struct ServerPortData : IReturnData {
    ServerPort serverPort;
    PROTOCOL_RECORD(ServerPortData)
};

struct Dclog : IInboundData {
    std::string url;
    bool sync = false;
    PROTOCOL_INBOUND_RECORD(Dclog)
};

struct DclogRsp : IReturnData {
    int state = 0;
    std::string url;
    std::string outbuf;
    PROTOCOL_RECORD(DclogRsp)
};

struct DclogRspData : IReturnData {
    DclogRsp dclogRsp;
    PROTOCOL_RECORD(DclogRspData)
};

struct Email : IInboundData {
    bool showEmailConfigEmptyTip = false;
    std::vector<std::string> recipientList;
    std::string subject;
    std::string content;
    std::vector<std::string> attachmentList;
    PROTOCOL_INBOUND_RECORD(Email)
};

}  // namespace protocol
