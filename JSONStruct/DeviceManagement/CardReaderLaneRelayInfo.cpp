/*
 * Gives the card reader, lane controller and relay records their JSON keys from templates
 * instantiated with the record type, so those keys are changed in the templates and not here; the
 * wrappers add one outer key each.
 */
#include "JSONStruct/DeviceManagement/CardReaderLaneRelayInfo.h"

#include "JSONStruct/DeviceManagement/ResourceKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(CardReaderInfo) { return resourcekeys::cardReader<Self>(); }

PROTOCOL_REPLY_SCHEMA(LaneControllerInfo) { return resourcekeys::laneController<Self>(); }

PROTOCOL_REPLY_SCHEMA(RelayInfo) { return resourcekeys::relay<Self>(); }

PROTOCOL_REPLY_SCHEMA(CardReaderInfoData) { return {key("cardReaderInfo", &Self::cardReaderInfo)}; }

PROTOCOL_REPLY_SCHEMA(LaneControllerInfoData) { return {key("laneControllerInfo", &Self::laneControllerInfo)}; }

PROTOCOL_REPLY_SCHEMA(RelayInfoData) { return {key("relayInfo", &Self::relayInfo)}; }

}  // namespace protocol
