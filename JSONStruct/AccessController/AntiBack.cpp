/*
 * Ties the members of the anti-passback records to their JSON keys. Each schema returns a list of
 * key entries, and a call chained to an entry changes the treatment of that key alone: how an
 * integer is read, which name is used for reading, or whether the key is recorded as present.
 * Records nest through their members, so a platform setting reaches its readers through
 * ReaderInfo, and a device document runs from Hosts through CardReaders to CardReaderNexts.
 */
#include "JSONStruct/AccessController/AntiBack.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// ExactOne makes the flag strict: a 1 gives 1, while a 2 does not count as enabled.
PROTOCOL_INBOUND_SCHEMA(MultiAntiBackReaderStruct, "MultiAntiBackReaderStruct") {
    return {
        key("AntiBackGUID", &Self::AntiBackGUID),
        key("DeviceGUID", &Self::DeviceGUID),
        key("ReaderGUID", &Self::ReaderGUID),
        key("NextReaderList", &Self::NextReaderList),
        key("EnableAntiBack", &Self::EnableAntiBack).ints(IntRead::ExactOne),
    };
}

// The two flags are read differently: an EnableAntiBack of 2 stays 2, while an AntiBackRule of 2
// does not become 1. HostDeviceList is a text despite its name, so it needs no notRecorded().
PROTOCOL_INBOUND_SCHEMA(MultiAntiBackParam, "MultiAntiBackParam") {
    return {
        key("EnableAntiBack", &Self::EnableAntiBack),
        key("AntiBackMode", &Self::AntiBackMode),
        key("AntiBackRule", &Self::AntiBackRule).ints(IntRead::ExactOne),
        key("SectorID", &Self::SectorID),
        key("AntiBackGUID", &Self::AntiBackGUID),
        key("DeviceGUID", &Self::DeviceGUID),
        key("ReaderGUID", &Self::ReaderGUID),
        key("HostDeviceList", &Self::HostDeviceList),
        key("ReaderInfo", &Self::ReaderInfo).notRecorded(),
    };
}

// The member's underscore keeps it apart from the record's own name; the key is written without
// it.
PROTOCOL_REPLY_SCHEMA(AntiBackQueryResult) {
    return {key("AntiBackQueryResult", &Self::AntiBackQueryResult_).notRecorded()};
}

// Neither list is recorded as present, so test the vectors themselves to learn whether cards or
// persons were given.
PROTOCOL_INBOUND_SCHEMA(ClearCardRecord, "ClearCardRecord") {
    return {
        key("DeviceGUID", &Self::DeviceGUID),
        key("CurrentSelectCard", &Self::CurrentSelectCard).notRecorded(),
        key("CurrentSelectPerson", &Self::CurrentSelectPerson).notRecorded(),
    };
}

// ---- device documents ----

PROTOCOL_INBOUND_SCHEMA(AntiCardReaderInfo, "AntiCardReaderInfo") {
    return {
        key("CardReaderId", &Self::CardReaderId),
        key("DeviceId", &Self::DeviceId),
        key("DeviceGuid", &Self::DeviceGuid),
    };
}

// The reader's own ids and the readers that follow it are kept apart: CardReaderNexts holds
// AntiCardReaderInfo entries, which also carry a DeviceGuid.
PROTOCOL_INBOUND_SCHEMA(AntiHostCardReader, "AntiHostCardReader") {
    return {
        key("Enable", &Self::Enable),
        key("DeviceId", &Self::DeviceId),
        key("CardReaderId", &Self::CardReaderId),
        key("NextConfigureID", &Self::NextConfigureID),
        key("CardReaderNexts", &Self::CardReaderNexts).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(AntiHost, "AntiHost") {
    return {
        key("ipAddr", &Self::ipAddr),
        key("port", &Self::port),
        key("registrationCode", &Self::registrationCode),
        key("DeviceGuid", &Self::DeviceGuid),
        key("DeviceId", &Self::DeviceId),
        key("DeviceSerialNum", &Self::DeviceSerialNum),
        key("CardReaders", &Self::CardReaders).notRecorded(),
    };
}

// The GUID is enough to name a host for removal; address, port and code belong to AntiHost.
PROTOCOL_INBOUND_SCHEMA(AntiDelHost, "AntiDelHost") { return {key("DeviceGuid", &Self::DeviceGuid)}; }

PROTOCOL_INBOUND_SCHEMA(AntiSubMarineBack, "AntiSubMarineBack") {
    return {
        key("Enable", &Self::Enable),
        key("SectorId", &Self::SectorId),
        key("SeverGuid", &Self::SeverGuid),
        key("AntiMode", &Self::AntiMode),
        key("AntiRule", &Self::AntiRule),
        key("ConfigureID", &Self::ConfigureID),
        key("FirstCardReader", &Self::FirstCardReader),
        key("Hosts", &Self::Hosts).notRecorded(),
        key("DelHosts", &Self::DelHosts).readAs("vecDelHosts").notRecorded(),
    };
}

// These three keys also open AntiHost, which lists them itself, so renaming one here leaves the
// other as it is.
PROTOCOL_INBOUND_SCHEMA(HostInfo, "HostInfo") {
    return {
        key("ipAddr", &Self::ipAddr),
        key("port", &Self::port),
        key("registrationCode", &Self::registrationCode),
    };
}

}  // namespace protocol
