#include "JSONStruct/AccessController/AntiBack.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(MultiAntiBackReaderStruct, "MultiAntiBackReaderStruct") {
    return {
        key("AntiBackGUID", &Self::antiBackGUID),
        key("DeviceGUID", &Self::deviceGUID),
        key("ReaderGUID", &Self::readerGUID),
        key("NextReaderList", &Self::nextReaderList),
        key("EnableAntiBack", &Self::enableAntiBack).ints(IntRead::ExactOne),
    };
}

PROTOCOL_INBOUND_SCHEMA(MultiAntiBackParam, "MultiAntiBackParam") {
    return {
        key("EnableAntiBack", &Self::enableAntiBack),
        key("AntiBackMode", &Self::antiBackMode),
        key("AntiBackRule", &Self::antiBackRule).ints(IntRead::ExactOne),
        key("SectorID", &Self::sectorID),
        key("AntiBackGUID", &Self::antiBackGUID),
        key("DeviceGUID", &Self::deviceGUID),
        key("ReaderGUID", &Self::readerGUID),
        key("HostDeviceList", &Self::hostDeviceList),
        key("ReaderInfo", &Self::readerInfo).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(AntiBackQueryResult) {
    return {key("AntiBackQueryResult", &Self::antiBackQueryResult).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(ClearCardRecord, "ClearCardRecord") {
    return {
        key("DeviceGUID", &Self::deviceGUID),
        key("CurrentSelectCard", &Self::currentSelectCard).notRecorded(),
        key("CurrentSelectPerson", &Self::currentSelectPerson).notRecorded(),
    };
}

// ---- device documents ----

PROTOCOL_INBOUND_SCHEMA(AntiCardReaderInfo, "AntiCardReaderInfo") {
    return {
        key("CardReaderId", &Self::cardReaderId),
        key("DeviceId", &Self::deviceId),
        key("DeviceGuid", &Self::deviceGuid),
    };
}

PROTOCOL_INBOUND_SCHEMA(AntiHostCardReader, "AntiHostCardReader") {
    return {
        key("Enable", &Self::enable),
        key("DeviceId", &Self::deviceId),
        key("CardReaderId", &Self::cardReaderId),
        key("NextConfigureID", &Self::nextConfigureID),
        key("CardReaderNexts", &Self::cardReaderNexts).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(AntiHost, "AntiHost") {
    return {
        key("ipAddr", &Self::ipAddr),
        key("port", &Self::port),
        key("registrationCode", &Self::registrationCode),
        key("DeviceGuid", &Self::deviceGuid),
        key("DeviceId", &Self::deviceId),
        key("DeviceSerialNum", &Self::deviceSerialNum),
        key("CardReaders", &Self::cardReaders).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(AntiDelHost, "AntiDelHost") { return {key("DeviceGuid", &Self::deviceGuid)}; }

PROTOCOL_INBOUND_SCHEMA(AntiSubMarineBack, "AntiSubMarineBack") {
    return {
        key("Enable", &Self::enable),
        key("SectorId", &Self::sectorId),
        key("SeverGuid", &Self::severGuid),
        key("AntiMode", &Self::antiMode),
        key("AntiRule", &Self::antiRule),
        key("ConfigureID", &Self::configureID),
        key("FirstCardReader", &Self::firstCardReader),
        key("Hosts", &Self::hosts).notRecorded(),
        key("DelHosts", &Self::delHosts).readAs("vecDelHosts").notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(HostInfo, "HostInfo") {
    return {
        key("ipAddr", &Self::ipAddr),
        key("port", &Self::port),
        key("registrationCode", &Self::registrationCode),
    };
}

}  // namespace protocol
