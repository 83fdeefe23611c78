/*
 * Holds the data of the requests that add, delete and modify hot spots, and of the replies about
 * them. Requests derive from IInboundData and replies from IReturnData. In the add and delete
 * replies each entry pairs a guid with a code, so the code belongs to one hot spot and not to the
 * whole list. Member names are tied to the schemas, whose shared key templates take pointers to
 * them by name.
 */
#pragma once
// Hot spots of a map: points that stand for an entity, with position, colour, picture and sector.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct HotSpot : IInboundData {
    // Travels under the key "name"; the underscore keeps the member apart from the record's name()
    // function.
    std::string name_;
    std::string mapGuid;
    std::string entityGuid;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    int type = 0;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    int sectorRadius = 0;
    // A second position beside the integer xPos and yPos, with keys of its own; setting one pair
    // does not update the other.
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_INBOUND_RECORD(HotSpot)
};

struct HotSpotAdd : IInboundData {
    std::vector<HotSpot> hotSpotList;
    PROTOCOL_INBOUND_RECORD(HotSpotAdd)
};

struct HotSpotAdded : IReturnData {
    std::string hotSpotGuid;
    std::string code;
    PROTOCOL_RECORD(HotSpotAdded)
};

struct HotSpotAddedListData : IReturnData {
    std::vector<HotSpotAdded> hotSpotAddedList;
    PROTOCOL_RECORD(HotSpotAddedListData)
};

struct HotSpotDelete : IInboundData {
    // Plain guid texts, so the list's elements are strings and not objects.
    std::vector<std::string> hotSpotGuidList;
    PROTOCOL_INBOUND_RECORD(HotSpotDelete)
};

struct HotSpotDeleted : IReturnData {
    std::string hotSpotGuid;
    std::string code;
    PROTOCOL_RECORD(HotSpotDeleted)
};

struct HotSpotDeletedListData : IReturnData {
    std::vector<HotSpotDeleted> hotSpotDeletedList;
    PROTOCOL_RECORD(HotSpotDeletedListData)
};

// One hot spot of a map's list, with the code the platform gives for it.
struct HotSpotGet : IReturnData {
    std::string hotSpotGuid;
    std::string name;
    std::string mapGuid;
    std::string entityGuid;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    int type = 0;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    int sectorRadius = 0;
    // HotSpotGetSingle has no such member; otherwise the two records match.
    std::string code;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_RECORD(HotSpotGet)
};

struct HotSpotGetListData : IReturnData {
    std::vector<HotSpotGet> hotSpotGetList;
    PROTOCOL_RECORD(HotSpotGetListData)
};

struct HotSpotGetSingle : IReturnData {
    std::string hotSpotGuid;
    std::string name;
    std::string mapGuid;
    std::string entityGuid;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    int type = 0;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    int sectorRadius = 0;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_RECORD(HotSpotGetSingle)
};

struct HotSpotGetSingleData : IReturnData {
    // Held by value, so before a reply is read into it there is already a record with empty texts
    // and zeros.
    HotSpotGetSingle hotSpotGetSingle;
    PROTOCOL_RECORD(HotSpotGetSingleData)
};

// Changed settings of one hot spot, sent with a key filter that lets only the changed keys through.
struct HotSpotModify : IInboundData {
    // The values alone cannot tell an untouched member from one changed to 0 or to an empty text;
    // that difference rests on the key filter.
    std::string name_;
    std::string mapGuid;
    std::string entityGuid;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    int type = 0;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    int sectorRadius = 0;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_INBOUND_RECORD(HotSpotModify)
};

}  // namespace protocol
