#pragma once
// The parts a person is made of: basics, access settings, residence, additional data, cards, custom
// values, the device annex, certificates and GUID lists. The person record and its query replies
// nest them under their own keys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// Device annex of a person, a card or a biometric entry.
struct Ext : IReturnData {
    std::string deviceSN;
    PROTOCOL_RECORD(Ext)
};

// Identity, validity period and balance of a person.
struct Basic : IInboundData {
    std::string guid;
    std::string orgGUID;
    std::string name_;
    int gender = 1;
    std::string sn;
    std::string email;  // converted; written only when not empty
    std::string phone;  // converted; written only when not empty
    std::string effectiveTime;
    std::string expireTime;
    std::string amount = "0";    // money travels as text
    std::string recharge = "0";  // money travels as text
    int remainingTimes = 0;
    int times = 0;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(Basic)
};

// Access rights and door behaviour of a person.
struct Accesscontrol : IInboundData {
    std::string password;  // converted
    bool visitor = false;
    int visitTimes = 0;
    bool superUser = false;
    bool closeDoorDelay = false;
    bool devOperatePremession = false;
    bool blackList = false;
    bool customType = false;
    int customTypeID = 0;
    bool onlyVerify = false;
    std::string onlyVerifyDeviceGuid;
    PROTOCOL_INBOUND_RECORD(Accesscontrol)
};

// Room and floor of a resident, with the bound device. The body carries "roomNo" first.
struct Resident : IInboundData {
    std::string floorNo;
    std::string roomNo;
    int bindDevType = 0;
    std::string bindDevGUID;
    PROTOCOL_INBOUND_RECORD(Resident)
};

// Additional personal data.
struct Addition : IInboundData {
    std::string birthDate;
    std::string address;  // converted
    int credentials = 0;
    std::string credentialsNo;  // converted
    std::string post;
    std::string hireDate;
    int hireDuration = 0;
    PROTOCOL_INBOUND_RECORD(Addition)
};

// One card of a person.
struct Card : IInboundData {
    std::string no;
    int type = 0;
    bool lostStatus = false;
    bool virtualCard = false;
    bool bindCard = false;
    bool smartCard = false;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(Card)
};

// The value of one custom person field.
struct PrivateData : IInboundData {
    std::string privateGUID;
    std::string content;
    PROTOCOL_INBOUND_RECORD(PrivateData)
};

// A card number bound to a person.
struct Certificate : IInboundData {
    std::string personnelGUID;
    std::string cardNo;
    int index = 0;
    PROTOCOL_INBOUND_RECORD(Certificate)
};

// A list of person GUIDs.
struct PersonnelList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(PersonnelList)
};

}  // namespace personnelcommon
}  // namespace protocol
