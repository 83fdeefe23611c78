/*
 * Lays out the JSON bodies for password generation, repeated passwords, the password check, the
 * display switch and the platform's counts. List records hold just a vector, and the layout of its
 * items comes from the item's own schema. A renamed member therefore leaves the body alone, but a
 * changed key text alters it.
 */
#include "JSONStruct/Personnel/PersonPassword.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(PersonPwdInfo, "personPwdInfo") {
    return {
        key("personGuid", &Self::personGuid),
        key("oldPassword", &Self::oldPassword),
    };
}

PROTOCOL_INBOUND_SCHEMA(AutoGenPersonList, "autoGenPersonList") {
    return {key("personPwdInfoList", &Self::personPwdInfoList)};
}

// Repeats personGuid and oldPassword from the request item, so a result can be matched to its
// person without relying on list position.
PROTOCOL_REPLY_SCHEMA(PersonPwdResult) {
    return {
        key("personGuid", &Self::personGuid),
        key("oldPassword", &Self::oldPassword),
        key("newPassword", &Self::newPassword),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonPwdResultListData) { return {key("personPwdResultList", &Self::personPwdResultList)}; }

PROTOCOL_REPLY_SCHEMA(PersonPasswordRepeat) {
    return {
        key("personName", &Self::personName),
        key("personGuid", &Self::personGuid),
        key("repeatPassword", &Self::repeatPassword),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonPasswordRepeatListData) {
    return {key("personPasswordRepeatList", &Self::personPasswordRepeatList)};
}

// The trailing underscore belongs to the C++ member alone and does not appear in the key.
PROTOCOL_INBOUND_SCHEMA(PersonPwd, "PersonPwd") { return {key("PersonPwd", &Self::PersonPwd_)}; }

PROTOCOL_REPLY_SCHEMA(PersonPwdRes) {
    return {
        key("PersonPassword", &Self::PersonPassword),
        key("PersonPwdDumpState", &Self::PersonPwdDumpState),
    };
}

PROTOCOL_INBOUND_SCHEMA(PersonPasswordStatusChange, "personPasswordStatusChange") { return {key("show", &Self::show)}; }

// Seven counts come first and the seven limits follow in the same order, so NumFace pairs with
// MaxNumFace. A new credential kind needs an entry in both halves.
PROTOCOL_REPLY_SCHEMA(NumberPersonnel) {
    return {
        key("NumPerson", &Self::NumPerson),
        key("NumFace", &Self::NumFace),
        key("NumCard", &Self::NumCard),
        key("NumFinger", &Self::NumFinger),
        key("NumIris", &Self::NumIris),
        key("NumVoiceprint", &Self::NumVoiceprint),
        key("NumPP", &Self::NumPP),
        key("MaxNumPerson", &Self::MaxNumPerson),
        key("MaxNumFace", &Self::MaxNumFace),
        key("MaxNumCard", &Self::MaxNumCard),
        key("MaxNumFinger", &Self::MaxNumFinger),
        key("MaxNumIris", &Self::MaxNumIris),
        key("MaxNumVoiceprint", &Self::MaxNumVoiceprint),
        key("MaxNumPP", &Self::MaxNumPP),
    };
}

// The member has the same name as its type, which is why the struct spells the type with its
// namespace.
PROTOCOL_REPLY_SCHEMA(NumberPersonnelData) { return {key("NumberPersonnel", &Self::NumberPersonnel)}; }

}  // namespace personnelcommon
}  // namespace protocol
