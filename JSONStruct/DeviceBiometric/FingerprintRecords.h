/*
 * Declares plain value records, each holding its fields with defaults and ending in a macro that
 * is given the struct's own name. Numbers start at zero, flags at false, and texts and lists start
 * empty, so a field that was never set looks the same as one set to zero or empty. The deletion
 * and search-result records hold their parts by value, so those parts have to be declared above
 * them.
 */
#pragma once
// Device fingerprint documents: fingerprints of a card or a person, their change and deletion with the
// card readers concerned, search conditions and results, captured fingerprints and the fingerprint
// records of the device-access protocol. "FingerPrintCfg", "CardReaderDetail" and "FingerPrintDelete"
// each stand for more than one record: the caller picks the type.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FingerPrintConfigForDag : IInboundData {
    std::string cardNo;
    std::string employeeNo;
    std::vector<int> enableCardReader;
    int fingerPrintID = 0;
    int fingerType = 0;
    std::string fingerData;
    // Nothing in the record ties this to fingerData, so whoever changes the text has to set the
    // length as well.
    int fingerDataLenth = 0;  // the device's spelling
    std::vector<int> leaderFP;
    PROTOCOL_INBOUND_RECORD(FingerPrintConfigForDag)
};

struct FingerPrintCfgForCard : IInboundData {
    std::string cardNo;
    int fingerDataLength = 0;
    std::vector<int> enableCardReader;
    int fingerPrintID = 0;
    int fingerType = 0;
    std::string fingerData;
    PROTOCOL_INBOUND_RECORD(FingerPrintCfgForCard)
};

struct FingerPrintCfgForPerson : IInboundData {
    std::string employeeNo;
    std::vector<int> enableCardReader;
    int fingerPrintID = 0;
    // A text here but a number in the card record, so a value needs converting when it moves
    // between the two.
    std::string fingerType;
    std::string fingerData;
    std::vector<int> leaderFP;
    bool checkEmployeeNo = false;
    PROTOCOL_INBOUND_RECORD(FingerPrintCfgForPerson)
};

// Holds no finger data and names a single reader, where FingerPrintCfgForPerson carries the data
// and a list of readers.
struct FingerPrintModifyForPerson : IInboundData {
    std::string employeeNo;
    int cardReaderNo = 0;
    int fingerPrintID = 0;
    std::string fingerType;
    std::vector<int> leaderFP;
    PROTOCOL_INBOUND_RECORD(FingerPrintModifyForPerson)
};

struct CardReaderDetail : IInboundData {
    int cardReaderNo = 0;
    bool clearAllCard = false;
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(CardReaderDetail)
};

struct CardReaderDetailPass : IInboundData {
    int cardReaderNo = 0;
    bool clearAllCard = false;
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(CardReaderDetailPass)
};

// Has room for a card, a person or both; the record itself does not require either one.
struct CredNoDetail : IInboundData {
    std::string cardNo;
    std::vector<int> enableCardReader;
    std::vector<int> fingerPrintID;
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(CredNoDetail)
};

struct EmployeeNoDetail : IInboundData {
    std::string employeeNo;
    std::vector<int> enableCardReader;
    std::vector<int> fingerPrintID;
    PROTOCOL_INBOUND_RECORD(EmployeeNoDetail)
};

struct FingerPrintDelete : IInboundData {
    int mode_ = 0;
    CredNoDetail credNoDetail;
    // Member and type share a name. The protocol:: prefix makes the type lookup skip the class,
    // where the plain name would change its meaning once the member is declared, which C++ does
    // not allow.
    protocol::CardReaderDetail CardReaderDetail;
    PROTOCOL_INBOUND_RECORD(FingerPrintDelete)
};

// Deletion by employee number: its card-reader part names the person too.
struct FingerPrintDeletePass : IInboundData {
    // A text, whereas FingerPrintDelete has a number under the same member name.
    std::string mode_;
    protocol::EmployeeNoDetail EmployeeNoDetail;
    CardReaderDetailPass CardReaderDetail;
    PROTOCOL_INBOUND_RECORD(FingerPrintDeletePass)
};

struct FingerPrintSearchCond : IInboundData {
    std::string cardNo;
    std::vector<int> enableCardReader;
    int fingerPrintNum = 0;
    int fingerPrintID = 0;
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(FingerPrintSearchCond)
};

struct FingerPrintCond : IInboundData {
    std::string searchID;
    std::string employeeNo;
    int cardReaderNo = 0;   // read only
    int fingerPrintID = 0;  // read only
    PROTOCOL_INBOUND_RECORD(FingerPrintCond)
};

struct FingerPrintForFarlink : IInboundData {
    int cardReaderNo = 0;
    int fingerPrintID = 0;
    std::string fingerType;
    std::string fingerData;
    std::vector<int> leaderFP;
    PROTOCOL_INBOUND_RECORD(FingerPrintForFarlink)
};

struct FingerPrintInfoForFarlink : IInboundData {
    std::string searchID;
    std::string status;
    // Neither this record nor its elements name the person; searchID is the field that also
    // appears in FingerPrintCond.
    std::vector<FingerPrintForFarlink> FingerPrintList;
    PROTOCOL_INBOUND_RECORD(FingerPrintInfoForFarlink)
};

struct CaptureFingerPrintData : IInboundData {
    std::string fingerData;
    std::string fingerNo;
    // Kept as text, so it has to be converted before it is compared as a number: as texts, "100"
    // sorts before "90".
    std::string fingerPrintQuality;
    PROTOCOL_INBOUND_RECORD(CaptureFingerPrintData)
};

}  // namespace protocol
