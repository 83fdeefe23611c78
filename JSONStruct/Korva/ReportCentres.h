#pragma once
// Network centres a device reports to, and the report centre's channel alarm modes.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The protocol key travels in the clear: the device document carries it so.
struct Korva_NetCenterParam : IInboundData {
    int id = 0;
    bool enable = false;
    std::string addressType;
    std::string ipAddress;
    std::string domainName;
    int port = 0;
    std::string reportProtocol;
    std::string devID;
    std::string protocolVersion;
    std::string FarlinkKey;
    PROTOCOL_INBOUND_RECORD(Korva_NetCenterParam)
};

struct Korva_NetCfg : IInboundData {
    std::vector<Korva_NetCenterParam> NetCenter;
    PROTOCOL_INBOUND_RECORD(Korva_NetCfg)
};

struct Korva_ChanAlarmMode : IInboundData {
    int id = 0;
    std::string chanAlarmMode;
    PROTOCOL_INBOUND_RECORD(Korva_ChanAlarmMode)
};

struct Korva_ReportCenterCfg : IInboundData {
    bool enable = false;
    std::vector<Korva_ChanAlarmMode> ChanAlarmMode;
    PROTOCOL_INBOUND_RECORD(Korva_ReportCenterCfg)
};

}  // namespace protocol
