#pragma once
// Users, the current user, the super-user check, safety questions and password reset.
#include "JSONStruct/Framework/User.h"

namespace svcbridge {

class CGetAllUserBasicInfoComm {
public:
    // Reads every user and deciphers each user name, one decryption request per user; a name that
    // cannot be deciphered stays as the service sent it.
    static bool request(protocol::UserInfoListData& result);
};

class CGetCurrentUserInfoComm {
public:
    static bool request(protocol::CurrentUserInfoData& result);
};

class CGetIsSuperUserComm {
public:
    // Enciphers the password and the user name before sending them; fails without asking when a
    // non-empty one cannot be enciphered. `query` itself is left as it is.
    static bool request(protocol::CurrentUserInforRspData& result, const protocol::CurrentUserInfor& query);
};

class CFrameworkSafeProblem {
public:
    static bool request(const protocol::SafetyProblem& problem);
};

class CFrameworkGetSafeProblem {
public:
    static bool request(protocol::ServerSafetyProblemData& result);
};

class CFrameworkUserISExist {
public:
    static bool request(protocol::UserExist& query, protocol::UserIsExistData& result);
};

class CUserResetPassword {
public:
    static bool request(const protocol::ResetPassword& reset);
};

class CUserCheckPassword {
public:
    static bool request(const protocol::CheckAnswer& answers, protocol::CheckAnswerResultData& result);
};

class CCheckSafeProblemIsSet {
public:
    static bool request(protocol::UserSafeProblemIsSetData& result);
};

}  // namespace svcbridge
