/*
 * Holds the data of the requests that add, delete and modify hot zones, and of the replies about
 * them. Two map guids occur: locationMapGuid and associatedMapGuid, and they are separate members
 * that must not be swapped. Requests keep the zone's name in name_ and replies in name, both under
 * the same JSON key. The schemas take pointers to these members, so renaming one means changing
 * its schema too.
 */
#pragma once
// Hot zones of a map: zones associated with another map, with position, colour and picture.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct HotZone : IInboundData {
    std::string name_;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    std::string associatedMapGuid;
    // Kept beside the integer xPos and yPos under keys of its own; nothing in the record converts
    // one pair into the other.
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_INBOUND_RECORD(HotZone)
};

// Travels under its root key with the leading blank.
struct hotZoneAdd : IInboundData {
    // Given once for the whole list, since a HotZone entry carries only its associatedMapGuid.
    std::string locationMapGuid;
    std::vector<HotZone> hotZoneList;
    PROTOCOL_INBOUND_RECORD(hotZoneAdd)
};

struct HotZoneAdded : IReturnData {
    std::string hotZoneGuid;
    std::string code;
    PROTOCOL_RECORD(HotZoneAdded)
};

struct HotZoneAddedListData : IReturnData {
    std::vector<HotZoneAdded> hotZoneAddedList;
    PROTOCOL_RECORD(HotZoneAddedListData)
};

struct HotZoneDelete : IInboundData {
    // The elements are bare guid texts; the reply's list holds records of guid and code instead.
    std::vector<std::string> hotZoneGuidList;
    PROTOCOL_INBOUND_RECORD(HotZoneDelete)
};

struct HotZoneDeleted : IReturnData {
    std::string hotZoneGuid;
    std::string code;
    PROTOCOL_RECORD(HotZoneDeleted)
};

struct HotZoneDeletedListData : IReturnData {
    std::vector<HotZoneDeleted> hotZoneDeletedList;
    PROTOCOL_RECORD(HotZoneDeletedListData)
};

struct HotZoneGet : IReturnData {
    std::string hotZoneGuid;
    std::string name;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    std::string locationMapGuid;
    std::string associatedMapGuid;
    // Present only in the list form of the zone; HotZoneGetSingle goes without it.
    std::string code;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_RECORD(HotZoneGet)
};

struct HotZoneGetListData : IReturnData {
    std::vector<HotZoneGet> hotZoneGetList;
    PROTOCOL_RECORD(HotZoneGetListData)
};

struct HotZoneGetSingle : IReturnData {
    std::string hotZoneGuid;
    std::string name;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    std::string locationMapGuid;
    std::string associatedMapGuid;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_RECORD(HotZoneGetSingle)
};

struct HotZoneGetSingleData : IReturnData {
    HotZoneGetSingle hotZoneGetSingle;
    PROTOCOL_RECORD(HotZoneGetSingleData)
};

// Changed settings of one hot zone, sent with a key filter that lets only the changed keys through.
struct HotZoneModify : IInboundData {
    // Stands in the record itself, because a change is not wrapped in a list record as an added
    // zone is.
    std::string locationMapGuid;
    std::string name_;
    int xPos = 0;
    int yPos = 0;
    int color = 0;
    int picIndex = 0;
    std::string associatedMapGuid;
    double dXPos = 0.0;
    double dYPos = 0.0;
    PROTOCOL_INBOUND_RECORD(HotZoneModify)
};

}  // namespace protocol
