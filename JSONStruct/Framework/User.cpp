/*
 * Gives the account records their JSON keys, from user lists through the super-user check to
 * safety questions and password reset. Requests are flat records with a name in the macro; the
 * replies to them are mostly small payloads that a wrapper record puts under one outer key.
 * UserInfo serves in both roles and therefore uses the dual macro. Tables that call recordNone()
 * have to build a Schema object by name first, since the call needs an object.
 */
#include "JSONStruct/Framework/User.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// ---- users: the user records record no keys ----

PROTOCOL_DUAL_SCHEMA(UserInfo, "userInfo") {
    return Schema{
        key("guid", &Self::guid),
        key("type", &Self::type),
        key("sname", &Self::sname),
        key("soldPasswd", &Self::soldPasswd),
        key("spasswd", &Self::spasswd),
        key("validPermissionList", &Self::validPermissionList),
        key("invalidPermissionList", &Self::invalidPermissionList),
    }
        .recordNone();
}

// Each list element is written with the UserInfo table, so a change to that table changes the
// single user and this list alike.
PROTOCOL_REPLY_SCHEMA(UserInfoListData) { return Schema{key("userInfoList", &Self::userInfoList)}.recordNone(); }

// Carries only guids, in contrast to userInfoList, which holds whole user records.
PROTOCOL_INBOUND_SCHEMA(UserList, "userList") { return Schema{key("guidList", &Self::guidList)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(UserinfoResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

// Pairs results with users by guid: each element has its own guid and code, so one user's outcome
// can be told from another's.
PROTOCOL_REPLY_SCHEMA(UserinfoResultListData) {
    return Schema{key("userinfoResultList", &Self::userinfoResultList)}.recordNone();
}

// ---- current user and super-user check ----

PROTOCOL_REPLY_SCHEMA(CurrentUserInfo) {
    return Schema{
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("role", &Self::role),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(CurrentUserInfoData) {
    return Schema{key("currentUserInfo", &Self::currentUserInfo)}.recordNone();
}

// Differs from CurrentUserInfo above by one letter at the end of its name, but is a request with
// userName and password, answered by CurrentUserInforRsp.
PROTOCOL_INBOUND_SCHEMA(CurrentUserInfor, "currentUserInfor") {
    return {
        key("userName", &Self::userName),
        key("password", &Self::password),
    };
}

PROTOCOL_REPLY_SCHEMA(CurrentUserInforRsp) { return {key("isSuperUser", &Self::isSuperUser)}; }

PROTOCOL_REPLY_SCHEMA(CurrentUserInforRspData) { return {key("currentUserInforRsp", &Self::currentUserInforRsp)}; }

// ---- safety questions and password reset ----

PROTOCOL_INBOUND_SCHEMA(SafetyProblem, "safetyProblem") {
    return {
        key("problemID", &Self::problemID),
        key("answer1", &Self::answer1),
        key("answer2", &Self::answer2),
        key("answer3", &Self::answer3),
    };
}

PROTOCOL_REPLY_SCHEMA(ServerSafetyProblem) { return {key("problemID", &Self::problemID)}; }

PROTOCOL_REPLY_SCHEMA(ServerSafetyProblemData) { return {key("serverSafetyProblem", &Self::serverSafetyProblem)}; }

// The JSON key is name although the member is name_, so the two texts differ on purpose of the
// table and must not be made equal by changing the key.
PROTOCOL_INBOUND_SCHEMA(UserExist, "userExist") { return {key("name", &Self::name_)}; }

PROTOCOL_REPLY_SCHEMA(UserIsExist) { return {key("bExist", &Self::bExist)}; }

PROTOCOL_REPLY_SCHEMA(UserIsExistData) { return {key("userIsExist", &Self::userIsExist)}; }

// The checkCode key has the same name and text type as in CheckAnswerResult, while the user is
// named by userName and not by a guid.
PROTOCOL_INBOUND_SCHEMA(ResetPassword, "resetPassword") {
    return {
        key("userName", &Self::userName),
        key("password", &Self::password),
        key("checkCode", &Self::checkCode),
    };
}

PROTOCOL_INBOUND_SCHEMA(CheckAnswer, "checkAnswer") {
    return {
        key("answer1", &Self::answer1),
        key("answer2", &Self::answer2),
        key("answer3", &Self::answer3),
    };
}

// Puts the verdict, the code and falseID side by side in one object, so a reader should look at
// adopt before using the other two.
PROTOCOL_REPLY_SCHEMA(CheckAnswerResult) {
    return {
        key("adopt", &Self::adopt),
        key("checkCode", &Self::checkCode),
        key("falseID", &Self::falseID),
    };
}

PROTOCOL_REPLY_SCHEMA(CheckAnswerResultData) { return {key("checkAnswerResult", &Self::checkAnswerResult)}; }

PROTOCOL_REPLY_SCHEMA(UserSafeProblemIsSet) { return {key("isSet", &Self::isSet)}; }

// The outer key starts with a capital, unlike checkAnswerResult, giving
// {"UserSafeProblemIsSet":{"isSet":true}}.
PROTOCOL_REPLY_SCHEMA(UserSafeProblemIsSetData) {
    return {key("UserSafeProblemIsSet", &Self::UserSafeProblemIsSet)};
}

}  // namespace protocol
