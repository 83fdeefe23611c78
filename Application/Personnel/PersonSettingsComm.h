#pragma once
// Person configuration: private properties, custom person types, the serial-number rule, the custom
// attribute, person passwords and the jump to the access module. Passwords travel as the caller gives
// them: the service expects them so.
#include <string>

#include "JSONStruct/Personnel/PersonAttribute.h"
#include "JSONStruct/Personnel/PersonPassword.h"
#include "JSONStruct/Personnel/PrivateProperty.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

class FindPrivatePropertyComm {
public:
    static bool request(pc::PrivatePropertyResultListData& out);
};

class AddPrivatePropertyComm {
public:
    static bool request(pc::PrivatePropertyResultListData& out, const pc::PrivatePropertyList& in, std::string sessionId);
};

class DeletePrivatePropertyComm {
public:
    static bool request(pc::PrivatePropertyResultListData& out, const pc::PrivatePropertyDeleteList& in,
                        std::string sessionId);
};

class ModifyPrivatePropertyComm {
public:
    static bool request(std::string guid, std::string name, std::string sessionId);
};

class FindCustomTypeComm {
public:
    static bool request(pc::CustomTypeListData& out);
    static bool requestInternal(pc::CustomTypeListData& out);
};

class ModifyCustomTypeComm {
public:
    static bool request(std::string guid, std::string name, std::string sessionId);
};

class initCustomTypeComm {
public:
    static bool request();
};

// The rule is read from the reply's top level, without envelope.
class CPersonSNRuleComm {
public:
    static bool setRules(const pc::PersonnelSNRule& in);
    static bool getRules(pc::PersonnelSNRule& out);
};

// The setting is read from the reply's top level, without envelope.
class CPersonCustomAttributeComm {
public:
    static bool setCustomAttribute(const pc::PersonnelCustomAttribute& in);
    static bool getCustomAttribute(pc::PersonnelCustomAttribute& out);
};

class CAutoGenPersonPwd {
public:
    static bool getPersonPasswordRepeat(pc::PersonPasswordRepeatListData& out);
    static bool genPensonPassword(pc::PersonPwdResultListData& out, const pc::AutoGenPersonList& in);
};

class PersonPwdCheckComm {
public:
    static bool request(pc::PersonPwdRes& out, const pc::PersonPwd& in);
};

class PersonPwdStatusChange {
public:
    static bool request(pc::PersonPasswordStatusChange& in);
};

class PersonJumpToAccess {
public:
    static bool request();
    static bool requestAccess();
};

}  // namespace svcbridge
