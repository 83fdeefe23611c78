/*
 * Holds the decoded work status as plain members, which the schema in the source file fills and
 * writes. Numbers start at 0, flags at false, and texts and lists empty, so a default value alone
 * does not show that a key arrived.
 */
#pragma once
// An access controller's work-status document: status lists, battery, PoE ports and status texts.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One PoE port with the readers attached to it.
struct POEPort : IInboundData {
    int port = 0;
    // A list, since one port can carry several readers.
    std::vector<int> readerID;
    PROTOCOL_INBOUND_RECORD(POEPort)
};

// The shared key groups are given this type as their template argument, so renaming a member or
// changing its type can break them as well as the table.
struct Korva_AcsWorkStatus : IInboundData {
    std::vector<int> doorLockStatus;
    std::vector<int> doorStatus;
    std::vector<int> magneticStatus;
    std::vector<int> caseStatus;
    int batteryVoltage = 0;
    bool batteryLowVoltage = false;
    std::string powerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::vector<int> cardReaderOnlineStatus;
    // Mapped by the record's own table, separately from cardReaderOnlineStatus.
    std::vector<int> netReaderOnlineStatus;
    // Each element is a nested record with its own key table.
    std::vector<POEPort> POEPortList;
    std::vector<int> cardReaderAntiDismantleStatus;
    std::vector<int> cardReaderVerifyMode;
    std::vector<int> setupAlarmStatus;
    std::vector<int> alarmInStatus;
    std::vector<int> alarmOutStatus;
    int cardNum = 0;
    std::string fireAlarmStatus;
    std::string batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    std::string antiSneakServerStatus;
    // The texts from here to the end form the last block of the record's table, in this same
    // order.
    std::string netStatus;
    std::string signalStatus;
    std::string sipStatus;
    std::string zeltoStatus;
    std::string voipStatus;
    std::string wifiStatus;
    std::string TFCardStatus;
    std::string acrossHostInterlockStatus;
    PROTOCOL_INBOUND_RECORD(Korva_AcsWorkStatus)
};

}  // namespace protocol
