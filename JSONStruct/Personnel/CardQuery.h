#pragma once
// Card-holder queries, card numbers, the service's default number and the persons-file bodies.
#include "JSONStruct/Personnel/PersonQueryReplies.h"
#include "JSONStruct/Personnel/PersonSubRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct CardQueryCondition : IInboundData {
    bool personnelInfo = false;  // a flag asking for the holder's record
    std::string queryType;
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(CardQueryCondition)
};

// Travels under "cardNo" and holds its text under the same key again.
struct CardNo : IInboundData {
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(CardNo)
};

// The card found, with its holder's GUID.
struct CardInfowithPguid : IReturnData {
    std::string personnelGUID;
    Card card;
    PROTOCOL_RECORD(CardInfowithPguid)
};

struct CardInfowithPguidData : IReturnData {
    personnelcommon::CardInfowithPguid cardInfowithPguid;
    PersonnelResp personnelResp;  // the card's holder
    PROTOCOL_RECORD(CardInfowithPguidData)
};

struct DefaultSnData : IReturnData {
    std::string defaultSn;
    PROTOCOL_RECORD(DefaultSnData)
};

struct PersonnelDataFile : IInboundData {
    std::string fileType;  // "template" asks for the empty import template
    std::string fileName;
    std::string exportFaceKey;
    std::vector<std::string> fieldList;
    PROTOCOL_INBOUND_RECORD(PersonnelDataFile)
};

// Travels under "ImportFaces" and holds its text under the same key again.
struct ImportFaces : IInboundData {
    std::string ImportFaces_;
    PROTOCOL_INBOUND_RECORD(ImportFaces)
};

}  // namespace personnelcommon
}  // namespace protocol
