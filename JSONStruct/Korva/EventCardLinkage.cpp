/*
 * Binds the linkage configuration and its nested records to their JSON keys. The small predicates
 * look at the record's proMode and are handed to the four trigger entries, so the choice of
 * trigger is made from the record's state when it is written. Reading does not consult them. The
 * action keys after the triggers carry no condition.
 */
#include "JSONStruct/Korva/EventCardLinkage.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The trigger record written is the one the mode names, compared exactly.
bool byEvent(const Korva_EventCardLinkageCfg& r) { return r.proMode == "event"; }
bool byCard(const Korva_EventCardLinkageCfg& r) { return r.proMode == "card"; }
bool byMac(const Korva_EventCardLinkageCfg& r) { return r.proMode == "mac"; }
bool byEmployee(const Korva_EventCardLinkageCfg& r) { return r.proMode == "employee"; }
}  // namespace

// The type name and the schema name differ; the configuration below refers to the type and reads a
// list of these under "ReaderAlarmout".
PROTOCOL_INBOUND_SCHEMA(Korva_ReaderAlar, "ReaderAlarmout") {
    return {
        key("readerID", &Self::readerID),
        key("alarmOut", &Self::alarmOut),
        key("alarmOutClose", &Self::alarmOutClose),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_EmployeeInfo, "EmployeeInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_MacAddrLinkageInfo, "MacAddrLinkageInfo") {
    return {
        key("MACAddr", &Self::MACAddr),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_CardNoLinkageInfo, "CardNoLinkageInfo") {
    return {
        key("cardNo", &Self::cardNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_EventLinkageInfo, "EventLinkageInfo") {
    return {
        key("mainEventType", &Self::mainEventType),
        key("subEventType", &Self::subEventType),
    };
}

// With proMode "card", byCard alone returns true, so "CardNoLinkageInfo" is written and the other
// three triggers are left out even if their members are filled. An empty proMode, or "Card" with a
// capital, matches no predicate and no trigger is written. A new mode needs a predicate, a member
// and an entry here.
PROTOCOL_INBOUND_SCHEMA(Korva_EventCardLinkageCfg, "EventCardLinkageCfg") {
    return {
        key("proMode", &Self::proMode),
        key("EventLinkageInfo", &Self::EventLinkageInfo).writtenWhen(&byEvent),
        key("CardNoLinkageInfo", &Self::CardNoLinkageInfo).writtenWhen(&byCard),
        key("MacAddrLinkageInfo", &Self::MacAddrLinkageInfo).writtenWhen(&byMac),
        key("EmployeeInfo", &Self::EmployeeInfo).writtenWhen(&byEmployee),
        key("eventSourceID", &Self::eventSourceID),
        key("alarmout", &Self::alarmout),
        key("ReaderAlarmout", &Self::ReaderAlarmout),
        key("openDoor", &Self::openDoor),
        key("closeDoor", &Self::closeDoor),
        key("alwaysOpen", &Self::alwaysOpen),
        key("alwaysClose", &Self::alwaysClose),
        key("mainDevBuzzer", &Self::mainDevBuzzer),
        key("capturePic", &Self::capturePic),
        key("readerCapturePic", &Self::readerCapturePic),
        key("recordVideo", &Self::recordVideo),
        key("mainDevStopBuzzer", &Self::mainDevStopBuzzer),
        key("audioSourceType", &Self::audioSourceType),
        key("audioDisplayTTSLanguage", &Self::audioDisplayTTSLanguage),
        key("audioDisplayTTS", &Self::audioDisplayTTS),
        key("customAudioID", &Self::customAudioID),
        key("audioDisplayMode", &Self::audioDisplayMode),
        key("readerBuzzer", &Self::readerBuzzer),
        key("alarmOutClose", &Self::alarmOutClose),
        key("alarmInSetup", &Self::alarmInSetup),
        key("alarmInClose", &Self::alarmInClose),
        key("readerStopBuzzer", &Self::readerStopBuzzer),
    };
}

}  // namespace protocol
