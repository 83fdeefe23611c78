/*
 * Names the JSON keys of two separate documents: the network centres a device reports to, and the
 * report centre with its channel alarm modes. Each is an outer record around a list of entries
 * with ids.
 */
#include "JSONStruct/Korva/ReportCentres.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_NetCenterParam, "NetCenter") {
    return {
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("addressType", &Self::addressType),
        key("ipAddress", &Self::ipAddress),
        key("domainName", &Self::domainName),
        key("port", &Self::port),
        key("reportProtocol", &Self::reportProtocol),
        key("devID", &Self::devID),
        key("protocolVersion", &Self::protocolVersion),
        key("FarlinkKey", &Self::FarlinkKey),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_NetCfg, "NetCfg") {
    return {
        key("NetCenter", &Self::NetCenter),
    };
}

// Case matters here: "ChanAlarmMode" names the entry and the list that holds it, "chanAlarmMode"
// the text inside.
PROTOCOL_INBOUND_SCHEMA(Korva_ChanAlarmMode, "ChanAlarmMode") {
    return {
        key("id", &Self::id),
        key("chanAlarmMode", &Self::chanAlarmMode),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_ReportCenterCfg, "ReportCenterCfg") {
    return {
        key("enable", &Self::enable),
        key("ChanAlarmMode", &Self::ChanAlarmMode),
    };
}

}  // namespace protocol
