/*
 * Binds a tree of settings for credential equipment. A ParamConfig holds two selectors and a
 * paramContent, which has blocks for the ID reader, card issuing, fingerprint and face. Card
 * issuing splits again, so the beep setting is found at
 * paramContent.issueCardConfig.normalCard.beep.
 */
#include "JSONStruct/Personnel/ParamConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(FaceConfig, "faceConfig") {
    return {
        key("mode", &Self::mode_),
        key("faceCheck", &Self::faceCheck),
    };
}

// Both commPort and baudRate also occur in NormalCard; the two pairs are bound separately, so
// changing one leaves the other as it was.
PROTOCOL_INBOUND_SCHEMA(FingerprintConfig, "fingerprintConfig") {
    return {
        key("mode", &Self::mode_),
        key("fingerprintRecorderType", &Self::fingerprintRecorderType),
        key("commPort", &Self::commPort),
        key("baudRate", &Self::baudRate),
    };
}

PROTOCOL_INBOUND_SCHEMA(SmartCard, "smartCard") {
    return {
        key("mode", &Self::mode_),
        key("cardSenderType", &Self::cardSenderType),
        key("fingerprintType", &Self::fingerprintType),
        key("IDReaderType", &Self::IDReaderType),
    };
}

PROTOCOL_INBOUND_SCHEMA(NormalCard, "normalCard") {
    return {
        key("mode", &Self::mode_),
        key("cardSenderType", &Self::cardSenderType),
        key("beep", &Self::beep),
        key("cardNoType", &Self::cardNoType),
        key("sectorNum", &Self::sectorNum),
        key("sectorIDs", &Self::sectorIDs),
        key("commPort", &Self::commPort),
        key("baudRate", &Self::baudRate),
    };
}

PROTOCOL_INBOUND_SCHEMA(IssueCardConfig, "issueCardConfig") {
    return {
        key("normalCard", &Self::normalCard),
        key("smartCard", &Self::smartCard),
    };
}

// Unlike the face, fingerprint and card blocks, this one has no "mode" key and uses "type"
// instead.
PROTOCOL_INBOUND_SCHEMA(IDReaderConfig, "IDReaderConfig") {
    return {
        key("type", &Self::type),
        key("checkFinger", &Self::checkFinger),
        key("level", &Self::level),
        key("overTime", &Self::overTime),
    };
}

// The table names the four blocks whatever paramType says, so choosing the block that applies is
// left to the code that uses the record.
PROTOCOL_INBOUND_SCHEMA(ParamContent, "paramContent") {
    return {
        key("IDReaderConfig", &Self::IDReaderConfig),
        key("issueCardConfig", &Self::issueCardConfig),
        key("fingerprintConfig", &Self::fingerprintConfig),
        key("faceConfig", &Self::faceConfig),
    };
}

PROTOCOL_INBOUND_SCHEMA(ParamConfig, "paramConfig") {
    return {
        key("paramType", &Self::paramType),
        key("paramMode", &Self::paramMode),
        key("paramContent", &Self::paramContent),
    };
}

// The same name serves as root key and as the key inside it, so the content sits two levels down.
PROTOCOL_INBOUND_SCHEMA(ParamConfigList, "paramConfigList") { return {key("paramConfigList", &Self::paramConfigList)}; }

}  // namespace personnelcommon
}  // namespace protocol
