/*
 * Declares the account messages as plain structs with default values, each closed by the macro
 * that pairs it with its key table in the source file. A question to the service and its answer
 * are separate types, such as UserExist and UserIsExist, and the answer is held by value in a
 * wrapper that supplies the outer JSON key. Flags in the answers start as false, so a fresh record
 * reports no super user, no existing name and no accepted answer.
 */
#pragma once
// Users, the current user, the super-user check, safety questions and password reset.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- users ----

// One user; "sname" arrives enciphered from the service.
struct UserInfo : IInboundData, IReturnData {
    std::string guid;
    int type = 0;
    std::string sname;
    // The texts soldPasswd and spasswd are separate members with separate keys, and both start
    // empty.
    std::string soldPasswd;
    std::string spasswd;
    // Two independent lists; nothing in the record keeps a permission from appearing in both or in
    // neither.
    std::vector<std::string> validPermissionList;
    std::vector<std::string> invalidPermissionList;
    PROTOCOL_INBOUND_RECORD(UserInfo)
};

struct UserInfoListData : IReturnData {
    // Holds UserInfo by value, the same type that is also used for requests, so there is no
    // separate reply form of a user.
    std::vector<UserInfo> userInfoList;
    PROTOCOL_RECORD(UserInfoListData)
};

struct UserList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(UserList)
};

struct UserinfoResult : IReturnData {
    std::string guid;
    // Held as text, so a numeric comparison would need a conversion first.
    std::string code;
    PROTOCOL_RECORD(UserinfoResult)
};

struct UserinfoResultListData : IReturnData {
    std::vector<UserinfoResult> userinfoResultList;
    PROTOCOL_RECORD(UserinfoResultListData)
};

// ---- current user and super-user check ----

struct CurrentUserInfo : IReturnData {
    std::string guid;
    std::string name;
    // A text, whereas UserInfo describes its user with the int member type; the two cannot be
    // compared directly.
    std::string role;
    PROTOCOL_RECORD(CurrentUserInfo)
};

struct CurrentUserInfoData : IReturnData {
    CurrentUserInfo currentUserInfo;
    PROTOCOL_RECORD(CurrentUserInfoData)
};

struct CurrentUserInfor : IInboundData {
    std::string userName;
    std::string password;
    PROTOCOL_INBOUND_RECORD(CurrentUserInfor)
};

struct CurrentUserInforRsp : IReturnData {
    bool isSuperUser = false;
    PROTOCOL_RECORD(CurrentUserInforRsp)
};

struct CurrentUserInforRspData : IReturnData {
    CurrentUserInforRsp currentUserInforRsp;
    PROTOCOL_RECORD(CurrentUserInforRspData)
};

// ---- safety questions and password reset ----

struct SafetyProblem : IInboundData {
    // One text member stands beside three answers, so the record has no separate problem ID per
    // answer.
    std::string problemID;
    std::string answer1;
    std::string answer2;
    std::string answer3;
    PROTOCOL_INBOUND_RECORD(SafetyProblem)
};

// Returns the problemID without any of the answers that SafetyProblem carries.
struct ServerSafetyProblem : IReturnData {
    std::string problemID;
    PROTOCOL_RECORD(ServerSafetyProblem)
};

struct ServerSafetyProblemData : IReturnData {
    ServerSafetyProblem serverSafetyProblem;
    PROTOCOL_RECORD(ServerSafetyProblemData)
};

struct UserExist : IInboundData {
    // Bound to the JSON key name, without the underscore.
    std::string name_;
    PROTOCOL_INBOUND_RECORD(UserExist)
};

struct UserIsExist : IReturnData {
    bool bExist = false;
    PROTOCOL_RECORD(UserIsExist)
};

struct UserIsExistData : IReturnData {
    UserIsExist userIsExist;
    PROTOCOL_RECORD(UserIsExistData)
};

struct ResetPassword : IInboundData {
    std::string userName;
    std::string password;
    std::string checkCode;
    PROTOCOL_INBOUND_RECORD(ResetPassword)
};

// Holds the answers alone, with neither a user name nor a problemID, so the record itself does not
// say whose answers they are.
struct CheckAnswer : IInboundData {
    std::string answer1;
    std::string answer2;
    std::string answer3;
    PROTOCOL_INBOUND_RECORD(CheckAnswer)
};

struct CheckAnswerResult : IReturnData {
    bool adopt = false;
    std::string checkCode;
    // Also a text member, empty by default, so an empty value can be told from an ID that was
    // filled in.
    std::string falseID;
    PROTOCOL_RECORD(CheckAnswerResult)
};

struct CheckAnswerResultData : IReturnData {
    CheckAnswerResult checkAnswerResult;
    PROTOCOL_RECORD(CheckAnswerResultData)
};

struct UserSafeProblemIsSet : IReturnData {
    bool isSet = false;
    PROTOCOL_RECORD(UserSafeProblemIsSet)
};

struct UserSafeProblemIsSetData : IReturnData {
    // Needs the protocol:: qualifier because the member has the name of its own type;
    // CheckAnswerResultData does without it since its member starts with a small letter.
    protocol::UserSafeProblemIsSet UserSafeProblemIsSet;
    PROTOCOL_RECORD(UserSafeProblemIsSetData)
};

}  // namespace protocol
