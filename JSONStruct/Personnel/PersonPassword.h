#pragma once
// Person passwords (generation, repeats, check, display switch) and the platform's counts and limits
// of persons and credentials. Passwords are carried as the texts given.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct PersonPwdInfo : IInboundData {
    std::string personGuid;
    std::string oldPassword;
    PROTOCOL_INBOUND_RECORD(PersonPwdInfo)
};

struct AutoGenPersonList : IInboundData {
    std::vector<PersonPwdInfo> personPwdInfoList;
    PROTOCOL_INBOUND_RECORD(AutoGenPersonList)
};

struct PersonPwdResult : IReturnData {
    std::string personGuid;
    std::string oldPassword;
    std::string newPassword;
    PROTOCOL_RECORD(PersonPwdResult)
};

struct PersonPwdResultListData : IReturnData {
    std::vector<PersonPwdResult> personPwdResultList;
    PROTOCOL_RECORD(PersonPwdResultListData)
};

struct PersonPasswordRepeat : IReturnData {
    std::string personName;
    std::string personGuid;
    std::string repeatPassword;
    PROTOCOL_RECORD(PersonPasswordRepeat)
};

struct PersonPasswordRepeatListData : IReturnData {
    std::vector<PersonPasswordRepeat> personPasswordRepeatList;
    PROTOCOL_RECORD(PersonPasswordRepeatListData)
};

// Travels under "PersonPwd" and holds its text under the same key again.
struct PersonPwd : IInboundData {
    std::string PersonPwd_;
    PROTOCOL_INBOUND_RECORD(PersonPwd)
};

struct PersonPwdRes : IReturnData {
    std::string PersonPassword;
    bool PersonPwdDumpState = false;
    PROTOCOL_RECORD(PersonPwdRes)
};

struct PersonPasswordStatusChange : IInboundData {
    bool show = false;
    PROTOCOL_INBOUND_RECORD(PersonPasswordStatusChange)
};

// Numbers of persons and credentials held, then the corresponding limits.
struct NumberPersonnel : IReturnData {
    int NumPerson = 0;
    int NumFace = 0;
    int NumCard = 0;
    int NumFinger = 0;
    int NumIris = 0;
    int NumVoiceprint = 0;
    int NumPP = 0;
    int MaxNumPerson = 0;
    int MaxNumFace = 0;
    int MaxNumCard = 0;
    int MaxNumFinger = 0;
    int MaxNumIris = 0;
    int MaxNumVoiceprint = 0;
    int MaxNumPP = 0;
    PROTOCOL_RECORD(NumberPersonnel)
};

struct NumberPersonnelData : IReturnData {
    personnelcommon::NumberPersonnel NumberPersonnel;
    PROTOCOL_RECORD(NumberPersonnelData)
};

}  // namespace personnelcommon
}  // namespace protocol
