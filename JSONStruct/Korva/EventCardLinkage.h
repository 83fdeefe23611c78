/*
 * Declares the linkage configuration and the records nested in it. The trigger records are held by
 * value, so all four exist in every configuration, and proMode alone tells which of them counts
 * when writing. Code that switches the trigger must therefore set proMode as well as fill the
 * matching record.
 */
#pragma once
// Event-card linkage: what a device does when a trigger occurs. All four trigger records are
// read; only the one that "proMode" names is written.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One reader's alarm outputs to trigger and to close.
struct Korva_ReaderAlar : IInboundData {
    int readerID = 0;
    std::vector<int> alarmOut;
    std::vector<int> alarmOutClose;
    PROTOCOL_INBOUND_RECORD(Korva_ReaderAlar)
};

struct Korva_EmployeeInfo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(Korva_EmployeeInfo)
};

struct Korva_MacAddrLinkageInfo : IInboundData {
    std::string MACAddr;
    PROTOCOL_INBOUND_RECORD(Korva_MacAddrLinkageInfo)
};

struct Korva_CardNoLinkageInfo : IInboundData {
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(Korva_CardNoLinkageInfo)
};

struct Korva_EventLinkageInfo : IInboundData {
    int mainEventType = 0;
    int subEventType = 0;
    PROTOCOL_INBOUND_RECORD(Korva_EventLinkageInfo)
};

struct Korva_EventCardLinkageCfg : IInboundData {
    // Expected values are "event", "card", "mac" and "employee", in lower case; filling a trigger
    // record does not change this member.
    std::string proMode;
    Korva_EventLinkageInfo EventLinkageInfo;
    Korva_CardNoLinkageInfo CardNoLinkageInfo;
    Korva_MacAddrLinkageInfo MacAddrLinkageInfo;
    Korva_EmployeeInfo EmployeeInfo;
    int eventSourceID = 0;
    std::vector<int> alarmout;
    // One entry per reader, each with its own output lists, apart from the configuration's own
    // alarmout and alarmOutClose.
    std::vector<Korva_ReaderAlar> ReaderAlarmout;
    std::vector<int> openDoor;
    std::vector<int> closeDoor;
    std::vector<int> alwaysOpen;
    std::vector<int> alwaysClose;
    bool mainDevBuzzer = false;
    bool capturePic = false;
    std::vector<int> readerCapturePic;
    bool recordVideo = false;
    bool mainDevStopBuzzer = false;
    std::string audioSourceType;
    std::string audioDisplayTTSLanguage;
    std::string audioDisplayTTS;
    int customAudioID = 0;
    std::string audioDisplayMode;
    std::vector<int> readerBuzzer;
    // Separate from the member of the same name in Korva_ReaderAlar, which belongs to a single
    // reader.
    std::vector<int> alarmOutClose;
    std::vector<int> alarmInSetup;
    std::vector<int> alarmInClose;
    std::vector<int> readerStopBuzzer;
    PROTOCOL_INBOUND_RECORD(Korva_EventCardLinkageCfg)
};

}  // namespace protocol
