/*
 * Maps the intercom and renaming requests to JSON and checks the two renaming ones. Both checks
 * look at which keys arrived before they look at values.
 */
#include "JSONStruct/DeviceManagement/IntercomControl.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(RoomNo, "roomNo") {
    return {
        key("period", &Self::period),
        key("buildingNo", &Self::buildingNo),
        key("unitNo", &Self::unitNo),
        key("floorNo", &Self::floorNo),
        key("roomNo", &Self::roomNo),
    };
}

// The key roomNo occurs at two levels: here it holds the RoomNo record, which has a number under
// the same key.
PROTOCOL_INBOUND_SCHEMA(IntercomControl, "intercomControl") {
    return {
        key("controlMode", &Self::controlMode),
        key("cmdType", &Self::cmdType),
        key("sessionID", &Self::sessionID),
        key("roomNo", &Self::roomNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(DoorModification, "doorModification") {
    return {
        key("name", &Self::name_),
        key("location", &Self::location),
    };
}

bool DoorModification::validate(std::string& error) const {
    if (!checkAnyField(error, *this)) return false;
    error.clear();
    // presentKeys holds JSON keys, hence "name" and not name_. When only location was sent, the
    // format check is skipped and the error text stays empty.
    if (presentKeys.count("name") != 0 && !checkFormat(error, "name", name_, kFormatUpTo32Chars)) return false;
    return true;
}

PROTOCOL_INBOUND_SCHEMA(CardReaderModification, "cardReaderModification") {
    return {key("name", &Self::name_)};
}

bool CardReaderModification::validate(std::string& error) const {
    // The short circuit keeps the message of the first check that fails.
    return checkFieldExists(error, *this, "name") && checkNotEmpty(error, "name", name_);
}

}  // namespace protocol
