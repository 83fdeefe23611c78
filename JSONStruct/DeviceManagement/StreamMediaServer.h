#pragma once
// Stream media servers kept by the platform: adding, listing, reading, changing and deleting them.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct SmsAddInfo : IInboundData {
    std::string alias;
    std::vector<std::string> ipList;
    int port = 0;
    PROTOCOL_INBOUND_RECORD(SmsAddInfo)
};

struct SmsResult : IReturnData {
    std::string alias;
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(SmsResult)
};

struct SmsResultListData : IReturnData {
    std::vector<SmsResult> smsResultList;
    PROTOCOL_RECORD(SmsResultListData)
};

struct SmsResponse : IReturnData {
    std::string guid;
    std::string alias;
    std::string ip;
    int port = 0;
    PROTOCOL_RECORD(SmsResponse)
};

struct SmsResponseListData : IReturnData {
    std::vector<SmsResponse> smsResponseList;
    PROTOCOL_RECORD(SmsResponseListData)
};

struct SmsResponseData : IReturnData {
    SmsResponse smsResponse;
    PROTOCOL_RECORD(SmsResponseData)
};

struct SmsGuidList : IInboundData {
    std::vector<std::string> guidList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(SmsGuidList)
};

// A partial change: its checks apply only to the keys that a read found.
struct SmsModificationReq : IInboundData {
    std::string alias;
    std::string ip;
    int port = 0;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(SmsModificationReq)
};

}  // namespace protocol
