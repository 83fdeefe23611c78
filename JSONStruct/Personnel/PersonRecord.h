#pragma once
// A whole person as the platform stores it, the add list of persons, and the per-person results of
// add, modify and delete requests.
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "JSONStruct/Personnel/PersonSubRecords.h"
#include "Keel/Error.h"

namespace protocol {
namespace personnelcommon {

struct PersonnelInfo : IInboundData {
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
    Ext ext;
    PROTOCOL_INBOUND_RECORD(PersonnelInfo)
};

struct AddPersonnel : IInboundData {
    std::vector<PersonnelInfo> personnelInfoList;
    PROTOCOL_INBOUND_RECORD(AddPersonnel)
};

// A reduced person: no iris, voiceprint or palm entries and no annex.
struct PersonnelModification : IInboundData {
    Basic basic;
    Accesscontrol accesscontrol;
    Resident resident;
    std::vector<Card> cardList;
    std::vector<Fingerprint> fingerprintList;
    std::vector<Face> faceList;
    Addition addition;
    std::vector<PrivateData> privateDataList;
    PROTOCOL_INBOUND_RECORD(PersonnelModification)
};

struct PersonnelResult : IReturnData {
    std::string name;
    std::string guid;
    Keel::Error::ErrorCode code;
    std::string msg;
    PROTOCOL_RECORD(PersonnelResult)
};

struct PersonnelResultListData : IReturnData {
    std::vector<PersonnelResult> personnelResultList;
    PROTOCOL_RECORD(PersonnelResultListData)
};

}  // namespace personnelcommon
}  // namespace protocol
