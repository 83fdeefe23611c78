/*
 * Declares the nested request that configures persons and the two replies that list downloaded
 * persons and cards. A request carries one operationType and a list of persons; each person has
 * one set of user settings but any number of cards and fingerprints, and either list may be empty.
 */
#pragma once
// The access-parameter configuration of persons with their user settings, cards and fingerprints, and
// the persons and cards downloaded to a device.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct UserCfgInfo : IInboundData {
    std::string belongGroup;
    std::string userVerifyMode;  // a text
    PROTOCOL_INBOUND_RECORD(UserCfgInfo)
};

struct CardCfgInfo : IInboundData {
    std::string cardNo;
    std::string belongGroup;
    std::string leaderCard;  // a text
    PROTOCOL_INBOUND_RECORD(CardCfgInfo)
};

// Refers to a card by cardNo and has no person field of its own; the person is the one whose
// PersonnelConfigInfo holds the entry.
struct FingerPrintCfg : IInboundData {
    std::string cardNo;
    int fingerPrintID = 0;
    std::vector<int> leaderFP;
    PROTOCOL_INBOUND_RECORD(FingerPrintCfg)
};

struct PersonnelConfigInfo : IInboundData {
    std::string personnelGuid;
    std::string employeeNo;
    // The type is qualified because the member has the same name; an unqualified UserCfgInfo would
    // change its meaning inside the class, which C++ does not allow.
    protocol::UserCfgInfo UserCfgInfo;
    std::vector<CardCfgInfo> CardCfgInfoList;
    std::vector<FingerPrintCfg> FingerPrintCfgList;
    PROTOCOL_INBOUND_RECORD(PersonnelConfigInfo)
};

struct AccessParamCfg : IInboundData {
    int operationType = 0;
    std::vector<PersonnelConfigInfo> personnelConfigInfoList;
    PROTOCOL_INBOUND_RECORD(AccessParamCfg)
};

struct DownloadedPersonData : IReturnData {
    std::vector<std::string> downloadedPerson;
    PROTOCOL_RECORD(DownloadedPersonData)
};

struct DownloadedCard : IReturnData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string employeeName;
    std::vector<std::string> cardNoList;
    PROTOCOL_RECORD(DownloadedCard)
};

struct DownloadedCardListData : IReturnData {
    std::vector<DownloadedCard> downloadedCardList;
    PROTOCOL_RECORD(DownloadedCardListData)
};

}  // namespace protocol
