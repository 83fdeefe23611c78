#pragma once
// Cross-device anti-passback: the platform's settings and card-record clearing, and the documents sent
// to single devices (hosts, card readers, the whole setting, host information). No list key of these
// records is recorded among the present keys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct MultiAntiBackReaderStruct : IInboundData {
    std::string antiBackGUID;
    std::string deviceGUID;
    std::string readerGUID;
    std::string nextReaderList;  // one text
    int enableAntiBack = 0;      // 1 only for a value of exactly 1
    PROTOCOL_INBOUND_RECORD(MultiAntiBackReaderStruct)
};

// One setting; also the element of the platform's list.
struct MultiAntiBackParam : IInboundData {
    int enableAntiBack = 0;  // read unchanged
    int antiBackMode = 0;
    int antiBackRule = 0;  // 1 only for a value of exactly 1
    int sectorID = 0;
    std::string antiBackGUID;
    std::string deviceGUID;
    std::string readerGUID;
    std::string hostDeviceList;  // one text
    std::vector<MultiAntiBackReaderStruct> readerInfo;
    PROTOCOL_INBOUND_RECORD(MultiAntiBackParam)
};

struct AntiBackQueryResult : IReturnData {
    std::vector<MultiAntiBackParam> antiBackQueryResult;
    PROTOCOL_RECORD(AntiBackQueryResult)
};

struct ClearCardRecord : IInboundData {
    std::string deviceGUID;
    std::vector<std::string> currentSelectCard;
    std::vector<std::string> currentSelectPerson;
    PROTOCOL_INBOUND_RECORD(ClearCardRecord)
};

// ---- device documents ----

struct AntiCardReaderInfo : IInboundData {
    int cardReaderId = 0;
    int deviceId = 0;
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(AntiCardReaderInfo)
};

struct AntiHostCardReader : IInboundData {
    bool enable = false;
    int deviceId = 0;
    int cardReaderId = 0;
    int nextConfigureID = 0;
    std::vector<AntiCardReaderInfo> cardReaderNexts;
    PROTOCOL_INBOUND_RECORD(AntiHostCardReader)
};

struct AntiHost : IInboundData {
    std::string ipAddr;
    int port = 0;
    std::string registrationCode;
    std::string deviceGuid;
    int deviceId = 0;
    std::string deviceSerialNum;
    std::vector<AntiHostCardReader> cardReaders;
    PROTOCOL_INBOUND_RECORD(AntiHost)
};

struct AntiDelHost : IInboundData {
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(AntiDelHost)
};

// The hosts to remove are read from "vecDelHosts" and written under "DelHosts".
struct AntiSubMarineBack : IInboundData {
    bool enable = false;
    int sectorId = 0;
    std::string severGuid;
    std::string antiMode;  // a text
    std::string antiRule;  // a text
    int configureID = 0;
    AntiCardReaderInfo firstCardReader;
    std::vector<AntiHost> hosts;
    std::vector<AntiDelHost> delHosts;
    PROTOCOL_INBOUND_RECORD(AntiSubMarineBack)
};

struct HostInfo : IInboundData {
    std::string ipAddr;
    int port = 0;
    std::string registrationCode;
    PROTOCOL_INBOUND_RECORD(HostInfo)
};

}  // namespace protocol
