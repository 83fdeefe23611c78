#pragma once
// Persons as the platform's person queries return them, and pages of them.
#include "JSONStruct/Personnel/PersonRecord.h"

namespace protocol {
namespace personnelcommon {

// The person's organisation path.
struct PersonnelOrgInfo : IReturnData {
    std::string path;
    PROTOCOL_RECORD(PersonnelOrgInfo)
};

// Which fingerprint and face entries ("index" values) belong to one card.
struct CardBinding : IReturnData {
    std::string cardNo;
    std::vector<int> fingerprintIndexList;
    std::vector<int> faceIndexList;
    PROTOCOL_RECORD(CardBinding)
};

struct PersonnelResp : IReturnData {
    Basic basic;
    Accesscontrol accesscontrol;
    Resident resident;
    std::vector<Card> cardList;
    std::vector<Fingerprint> fingerprintList;
    std::vector<Face> faceList;
    std::vector<Iris> irisList;
    std::vector<Voiceprint> voiceprintList;
    std::vector<PPAndPV> pPAndPVList;
    Addition addition;
    std::vector<PrivateData> privateDataList;
    PersonnelOrgInfo personnelOrgInfo;
    std::vector<CardBinding> cardBindingList;
    Ext ext;
    PROTOCOL_RECORD(PersonnelResp)
};

// One page of persons with the number of all matching persons.
struct TotalData : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<PersonnelResp> personnelResponse;
    PROTOCOL_RECORD(TotalData)
};

struct BasicInfo : IInboundData {
    std::string guid;
    std::string name_;
    std::string sn;
    PROTOCOL_INBOUND_RECORD(BasicInfo)
};

struct TotalPersonBasicData : IReturnData {
    std::vector<BasicInfo> personnelResponse;
    PROTOCOL_RECORD(TotalPersonBasicData)
};

}  // namespace personnelcommon
}  // namespace protocol
