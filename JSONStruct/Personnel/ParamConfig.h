#pragma once
// Parameters of the credential-capture peripherals: identity-card reader, card issuers, fingerprint
// recorder and face capture, grouped into parameter configurations. Each nested record travels under
// a key equal to its own root key.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct FaceConfig : IInboundData {
    int mode_ = 0;
    bool faceCheck = false;
    PROTOCOL_INBOUND_RECORD(FaceConfig)
};

struct FingerprintConfig : IInboundData {
    int mode_ = 0;
    int fingerprintRecorderType = 0;
    int commPort = 0;
    int baudRate = 0;
    PROTOCOL_INBOUND_RECORD(FingerprintConfig)
};

struct SmartCard : IInboundData {
    int mode_ = 0;
    int cardSenderType = 0;
    int fingerprintType = 0;
    int IDReaderType = 0;
    PROTOCOL_INBOUND_RECORD(SmartCard)
};

struct NormalCard : IInboundData {
    int mode_ = 0;
    int cardSenderType = 0;
    bool beep = false;
    int cardNoType = 0;
    int sectorNum = 0;
    std::string sectorIDs;  // all sector identifiers in one text
    int commPort = 0;
    int baudRate = 0;
    PROTOCOL_INBOUND_RECORD(NormalCard)
};

struct IssueCardConfig : IInboundData {
    personnelcommon::NormalCard normalCard;
    personnelcommon::SmartCard smartCard;
    PROTOCOL_INBOUND_RECORD(IssueCardConfig)
};

struct IDReaderConfig : IInboundData {
    int type = 0;
    bool checkFinger = false;
    int level = 0;
    int overTime = 0;
    PROTOCOL_INBOUND_RECORD(IDReaderConfig)
};

struct ParamContent : IInboundData {
    personnelcommon::IDReaderConfig IDReaderConfig;
    personnelcommon::IssueCardConfig issueCardConfig;
    personnelcommon::FingerprintConfig fingerprintConfig;
    personnelcommon::FaceConfig faceConfig;
    PROTOCOL_INBOUND_RECORD(ParamContent)
};

struct ParamConfig : IInboundData {
    int paramType = 0;
    int paramMode = 0;
    personnelcommon::ParamContent paramContent;
    PROTOCOL_INBOUND_RECORD(ParamConfig)
};

// Travels under "paramConfigList" and holds its list under the same key again.
struct ParamConfigList : IInboundData {
    std::vector<ParamConfig> paramConfigList;
    PROTOCOL_INBOUND_RECORD(ParamConfigList)
};

}  // namespace personnelcommon
}  // namespace protocol
