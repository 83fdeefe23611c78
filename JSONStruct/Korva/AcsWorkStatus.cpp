/*
 * Builds the work-status table by joining key groups shared through templates with fields listed
 * here. The groups are instantiated for this record type, so they work on its members directly.
 * PoE ports have their own small table and are nested as a list.
 */
#include "JSONStruct/Korva/AcsWorkStatus.h"

#include "JSONStruct/DeviceNative/WorkStatusKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(POEPort, "POEPort") {
    return {
        key("port", &Self::port),
        key("readerID", &Self::readerID),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_AcsWorkStatus, "AcsWorkStatus") {
    using namespace workstatuskeys;
    // The joined order is the order of the table: each braced list sits between two shared groups,
    // or after the last one, to hold its keys at that position. Moving a group or a list reorders
    // the keys.
    return Schema(join({
        doorAndBattery<Self>(),
        {
            key("batteryLowVoltage", &Self::batteryLowVoltage).bools(BoolRead::TextTrueElseIntOne),
            key("powerSupplyStatus", &Self::powerSupplyStatus),
        },
        interlockAndReaders<Self>(),
        {
            key("netReaderOnlineStatus", &Self::netReaderOnlineStatus),
            key("POEPortList", &Self::POEPortList),
        },
        alarmsAndChannels<Self>(),
        {
            key("netStatus", &Self::netStatus),
            key("signalStatus", &Self::signalStatus),
            key("sipStatus", &Self::sipStatus),
            key("zeltoStatus", &Self::zeltoStatus),
            key("voipStatus", &Self::voipStatus),
            key("wifiStatus", &Self::wifiStatus),
            key("TFCardStatus", &Self::TFCardStatus),
            key("acrossHostInterlockStatus", &Self::acrossHostInterlockStatus),
        },
    }));
}

}  // namespace protocol
