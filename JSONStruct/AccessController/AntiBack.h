#pragma once
// Cross-device anti-passback: the platform's settings and card-record clearing, and the documents sent
// to single devices (hosts, card readers, the whole setting, host information). No list key of these
// records is recorded among the present keys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct MultiAntiBackReaderStruct : IInboundData {
    std::string AntiBackGUID;
    std::string DeviceGUID;
    std::string ReaderGUID;
    std::string NextReaderList;  // one text
    int EnableAntiBack = 0;      // 1 only for a value of exactly 1
    PROTOCOL_INBOUND_RECORD(MultiAntiBackReaderStruct)
};

// One setting; also the element of the platform's list.
struct MultiAntiBackParam : IInboundData {
    int EnableAntiBack = 0;  // read unchanged
    int AntiBackMode = 0;
    int AntiBackRule = 0;  // 1 only for a value of exactly 1
    int SectorID = 0;
    std::string AntiBackGUID;
    std::string DeviceGUID;
    std::string ReaderGUID;
    std::string HostDeviceList;  // one text
    std::vector<MultiAntiBackReaderStruct> ReaderInfo;
    PROTOCOL_INBOUND_RECORD(MultiAntiBackParam)
};

struct AntiBackQueryResult : IReturnData {
    std::vector<MultiAntiBackParam> AntiBackQueryResult_;
    PROTOCOL_RECORD(AntiBackQueryResult)
};

struct ClearCardRecord : IInboundData {
    std::string DeviceGUID;
    std::vector<std::string> CurrentSelectCard;
    std::vector<std::string> CurrentSelectPerson;
    PROTOCOL_INBOUND_RECORD(ClearCardRecord)
};

// ---- device documents ----

struct AntiCardReaderInfo : IInboundData {
    int CardReaderId = 0;
    int DeviceId = 0;
    std::string DeviceGuid;
    PROTOCOL_INBOUND_RECORD(AntiCardReaderInfo)
};

struct AntiHostCardReader : IInboundData {
    bool Enable = false;
    int DeviceId = 0;
    int CardReaderId = 0;
    int NextConfigureID = 0;
    std::vector<AntiCardReaderInfo> CardReaderNexts;
    PROTOCOL_INBOUND_RECORD(AntiHostCardReader)
};

struct AntiHost : IInboundData {
    std::string ipAddr;
    int port = 0;
    std::string registrationCode;
    std::string DeviceGuid;
    int DeviceId = 0;
    std::string DeviceSerialNum;
    std::vector<AntiHostCardReader> CardReaders;
    PROTOCOL_INBOUND_RECORD(AntiHost)
};

struct AntiDelHost : IInboundData {
    std::string DeviceGuid;
    PROTOCOL_INBOUND_RECORD(AntiDelHost)
};

// The hosts to remove are read from "vecDelHosts" and written under "DelHosts".
struct AntiSubMarineBack : IInboundData {
    bool Enable = false;
    int SectorId = 0;
    std::string SeverGuid;
    std::string AntiMode;  // a text
    std::string AntiRule;  // a text
    int ConfigureID = 0;
    AntiCardReaderInfo FirstCardReader;
    std::vector<AntiHost> Hosts;
    std::vector<AntiDelHost> DelHosts;
    PROTOCOL_INBOUND_RECORD(AntiSubMarineBack)
};

struct HostInfo : IInboundData {
    std::string ipAddr;
    int port = 0;
    std::string registrationCode;
    PROTOCOL_INBOUND_RECORD(HostInfo)
};

}  // namespace protocol
