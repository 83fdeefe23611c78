/*
 * Checks the user requests against queued replies and the user records against plain JSON text.
 * Replies are used up in the order they are queued, so each test must queue them in the order in
 * which the code under test sends its requests. The user list is fetched first and then costs one
 * decryption request per user, while the super user query comes last, after one encryption request
 * for each credential that is not empty. A name that cannot be deciphered is kept as it came, but
 * a credential that cannot be enciphered stops the query. The record tests at the end need no
 * transport.
 */
#include "Application/Framework/UserComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::writeJson;

namespace {

const char* kEncryptPath = "/vireo/v1/internal/framework/encryption";
const char* kDecryptPath = "/vireo/v1/internal/framework/decryption";
// This path has a capital V1, unlike the other paths here. Keep the case, since the recorded URL
// is compared with it.
const char* kSuperUserPath = "/vireo/V1/framework/users/issuperuser";

class UserRequests : public sbtest::RequestTableTest {
protected:
    // Checks one recorded request by its position, which also pins the order of the requests. It
    // serves for the super user query as well as for the cipher calls, as all of them use method 1
    // and an empty query.
    void expectCipherRequest(std::size_t index, const char* path, const char* body) {
        // Guards the access below. A failed ASSERT leaves only this helper and the calling test
        // runs on, which is why the callers first assert the number of requests themselves.
        ASSERT_LT(index, requests().size());
        const svcbridge::RequestParams& p = requests()[index].params;
        EXPECT_EQ(p.url, path);
        EXPECT_EQ(p.method, 1);
        EXPECT_TRUE(p.query.empty()) << "no session id is sent";
        EXPECT_TRUE(JsonEquals(p.body, body));
    }
};

TEST_F(UserRequests, SendAndRead) {
    // These records are captured by reference in the table below, so they have to stay alive until
    // runTable has finished.
    protocol::UserInfoListData users;
    users.userInfoList.resize(1);  // an empty list read replaces it
    protocol::CurrentUserInfoData current;
    protocol::CurrentUserInforRspData superUser;
    protocol::CurrentUserInfor noCredentials;  // nothing to encipher: the query alone goes out
    protocol::SafetyProblem problem;
    problem.problemID = "3";
    problem.answer1 = "a";
    protocol::ServerSafetyProblemData stored;
    protocol::UserExist exist;
    // The member is name_ because name() is already the method that gives the root key; in the
    // body it is written as name.
    exist.name_ = "bob";
    protocol::UserIsExistData existResult;
    protocol::ResetPassword reset;
    reset.userName = "bob";
    reset.checkCode = "cc";
    protocol::CheckAnswer answers;
    answers.answer3 = "z";
    protocol::CheckAnswerResultData checked;
    protocol::UserSafeProblemIsSetData isSet;

    // The rows with a query record expect its root key around the fields. Fields left unset are
    // still sent as empty texts, as password is in the reset row.
    const std::vector<RequestCase> cases = {
        {"all users", [&] { return svcbridge::CGetAllUserBasicInfoComm::request(users); }, "/vireo/v1/framework/users",
         2, "", reads(R"({"userInfoList":[]})", [&] { EXPECT_TRUE(users.userInfoList.empty()); })},
        {"current user", [&] { return svcbridge::CGetCurrentUserInfoComm::request(current); },
         "/vireo/v1/internal/framework/userInfo", 1, "",
         reads(R"({"currentUserInfo":{"guid":"g","name":"n","role":"admin"}})").check([&] {
             // The three values arrive, yet the record notes no keys, so presentKeys is of no use
             // for telling which of them were sent.
             EXPECT_EQ(current.currentUserInfo.guid, "g");
             EXPECT_EQ(current.currentUserInfo.name, "n");
             EXPECT_EQ(current.currentUserInfo.role, "admin");
             EXPECT_TRUE(current.currentUserInfo.presentKeys.empty());
         })},
        {"super user", [&] { return svcbridge::CGetIsSuperUserComm::request(superUser, noCredentials); },
         kSuperUserPath, 1, R"({"currentUserInfor":{"userName":"","password":""}})",
         reads(R"({"currentUserInforRsp":{"isSuperUser":1}})",
               [&] { EXPECT_TRUE(superUser.currentUserInforRsp.isSuperUser); })},
        {"store safety question", [&] { return svcbridge::CFrameworkSafeProblem::request(problem); },
         "/vireo/v1/framework/safeProblem", 1,
         R"({"safetyProblem":{"problemID":"3","answer1":"a","answer2":"","answer3":""}})", command()},
        {"stored safety question", [&] { return svcbridge::CFrameworkGetSafeProblem::request(stored); },
         "/vireo/v1/framework/getSafeProblem", 2, "",
         reads(R"({"serverSafetyProblem":{"problemID":"7"}})",
               [&] { EXPECT_EQ(stored.serverSafetyProblem.problemID, "7"); })},
        {"user exists", [&] { return svcbridge::CFrameworkUserISExist::request(exist, existResult); },
         "/vireo/v1/framework/userIsExist", 2, R"({"userExist":{"name":"bob"}})",
         reads(R"({"userIsExist":{"BEXIST":true}})", [&] { EXPECT_TRUE(existResult.userIsExist.bExist); })},
        {"reset password", [&] { return svcbridge::CUserResetPassword::request(reset); },
         "/vireo/v1/framework/resetPassword", 1,
         R"({"resetPassword":{"userName":"bob","password":"","checkCode":"cc"}})", command()},
        {"check answers", [&] { return svcbridge::CUserCheckPassword::request(answers, checked); },
         "/vireo/v1/framework/checkPassword", 2, R"({"checkAnswer":{"answer1":"","answer2":"","answer3":"z"}})",
         reads(R"({"checkAnswerResult":{"adopt":true,"checkCode":"k","falseID":"2"}})").check([&] {
             EXPECT_TRUE(checked.checkAnswerResult.adopt);
             EXPECT_EQ(checked.checkAnswerResult.checkCode, "k");
             EXPECT_EQ(checked.checkAnswerResult.falseID, "2");
         })},
        {"questions set", [&] { return svcbridge::CCheckSafeProblemIsSet::request(isSet); },
         "/vireo/v1/framework/checkUserSafeProblem", 2, "",
         reads(R"({"UserSafeProblemIsSet":{"isSet":1}})", [&] { EXPECT_TRUE(isSet.UserSafeProblemIsSet.isSet); })},
    };
    // The user list row has an empty list and the super user row has empty credentials, so neither
    // needs a cipher request and every row gets by with a single reply.
    runTable(cases, sbtest::kFailurePaths);
}

TEST_F(UserRequests, UserListDeciphersEachNameAndKeepsNamesItCannotDecipher) {
    // The first reply is the list; the four that follow answer one decryption request each, in
    // list order. The line break inside the raw string is plain white space to the JSON parser.
    replyData(R"({"userInfoList":[{"guid":"1","sname":"c1"},{"guid":"2","sname":""},{"guid":"3","sname":"c3"},
                                 {"guid":"4","sname":"c4"}]})");
    replyData(R"({"plaintextList":[{"ciphertext":"c1","plaintext":"alice"}]})");
    // An empty name is sent for decryption too, and the answer replaces it. This differs from the
    // encryption of credentials, where an empty text is skipped.
    replyData(R"({"plaintextList":[{"ciphertext":"","plaintext":"bob"}]})");
    fail();                               // the third name cannot be deciphered
    replyData(R"({"plaintextList":[]})");  // nor can the fourth: the service answers without an element

    protocol::UserInfoListData users;
    // The request succeeds although two of the names could not be deciphered.
    ASSERT_TRUE(svcbridge::CGetAllUserBasicInfoComm::request(users));

    // One list request and four decryptions. The names go out one at a time, although the body has
    // a list for them.
    ASSERT_EQ(requests().size(), 5u);
    expectCipherRequest(1, kDecryptPath, R"({"decryptionInfo":{"ciphertextList":["c1"]}})");
    expectCipherRequest(2, kDecryptPath, R"({"decryptionInfo":{"ciphertextList":[""]}})");
    expectCipherRequest(3, kDecryptPath, R"({"decryptionInfo":{"ciphertextList":["c3"]}})");
    expectCipherRequest(4, kDecryptPath, R"({"decryptionInfo":{"ciphertextList":["c4"]}})");
    ASSERT_EQ(users.userInfoList.size(), 4u);
    EXPECT_EQ(users.userInfoList[0].sname, "alice");
    EXPECT_EQ(users.userInfoList[1].sname, "bob");
    // The cipher text stays in place, so a caller may get a mixture of clear and enciphered names
    // and no sign of which is which.
    EXPECT_EQ(users.userInfoList[2].sname, "c3");
    EXPECT_EQ(users.userInfoList[3].sname, "c4");
    EXPECT_EQ(users.userInfoList[3].guid, "4");
}

TEST_F(UserRequests, UserListFailureSendsNoDecryptionAndLeavesResultUntouched) {
    protocol::UserInfoListData users;
    // An entry with a marker shows whether a failed read touches the result.
    users.userInfoList.resize(1);
    users.userInfoList[0].sname = "kept";
    reply("not json");
    EXPECT_FALSE(svcbridge::CGetAllUserBasicInfoComm::request(users));
    // The names are deciphered only after the list has been parsed, so the failure ends the
    // request after one call.
    EXPECT_EQ(requests().size(), 1u);
    ASSERT_EQ(users.userInfoList.size(), 1u);
    EXPECT_EQ(users.userInfoList[0].sname, "kept");
}

TEST_F(UserRequests, SuperUserEnciphersPasswordThenNameIntoItsOwnRecord) {
    protocol::CurrentUserInfor query;
    query.userName = "alice";
    query.password = "secret";
    query.items = {"password"};  // the caller's filter does not reach the body
    // The password is enciphered first, so its reply must be queued first. With the two swapped,
    // the password field would receive E-alice.
    replyData(R"({"ciphertextList":[{"plaintext":"secret","ciphertext":"E-secret"}]})");
    replyData(R"({"ciphertextList":[{"plaintext":"alice","ciphertext":"E-alice"}]})");
    replyData(R"({"currentUserInforRsp":{"isSuperUser":true}})");

    protocol::CurrentUserInforRspData result;
    ASSERT_TRUE(svcbridge::CGetIsSuperUserComm::request(result, query));

    ASSERT_EQ(requests().size(), 3u);
    expectCipherRequest(0, kEncryptPath, R"({"encryptionInfo":{"plaintextList":["secret"]}})");
    expectCipherRequest(1, kEncryptPath, R"({"encryptionInfo":{"plaintextList":["alice"]}})");
    // Both cipher texts are in the body although the query filters out password: the body is
    // written from a separate record that does not take over the filter.
    expectCipherRequest(2, kSuperUserPath, R"({"currentUserInfor":{"userName":"E-alice","password":"E-secret"}})");
    EXPECT_TRUE(result.currentUserInforRsp.isSuperUser);
    // The caller's record still holds the clear texts, so it can be used again without being
    // enciphered twice.
    EXPECT_EQ(query.userName, "alice");
    EXPECT_EQ(query.password, "secret");
}

TEST_F(UserRequests, SuperUserEmptyCredentialNeedsNoEncryption) {
    protocol::CurrentUserInfor query;
    // The password stays empty, so a single encryption request goes out, for the name.
    query.userName = "alice";
    // The reply has no plaintext and is still accepted; only the cipher text is needed.
    replyData(R"({"ciphertextList":[{"ciphertext":"E-alice"}]})");
    replyData(R"({"currentUserInforRsp":{"isSuperUser":0}})");
    protocol::CurrentUserInforRspData result;
    // The service answers 0, and the request still returns true. The return value tells whether
    // the query worked; the answer itself is in isSuperUser.
    ASSERT_TRUE(svcbridge::CGetIsSuperUserComm::request(result, query));
    ASSERT_EQ(requests().size(), 2u);
    expectCipherRequest(0, kEncryptPath, R"({"encryptionInfo":{"plaintextList":["alice"]}})");
    // The empty password is sent as an empty text and its key is not left out.
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"currentUserInfor":{"userName":"E-alice","password":""}})"));
}

// A credential that cannot be enciphered is never sent empty or in clear: the query fails unsent.
TEST_F(UserRequests, SuperUserFailsWhenAnEncryptionFails) {
    // The smallest reply that counts as a successful encryption: one element with a cipher text
    // that is not empty.
    const char* good = R"({"ciphertextList":[{"ciphertext":"E"}]})";
    // The reply fields choose between three outcomes: a null pointer for a failed transport, an
    // empty text for a reply without a body, and anything else as reply data. When the password
    // fails, the name is not tried, so one request is expected; when the name fails, there have
    // been two.
    const struct {
        const char* label;
        const char* passwordReply;  // nullptr: the transport fails
        const char* userNameReply;
        std::size_t requestsSent;
    } cases[] = {
        {"password transport failure", nullptr, good, 1},
        {"password without element", R"({"ciphertextList":[]})", good, 1},
        {"password with empty cipher text", R"({"ciphertextList":[{"ciphertext":""}]})", good, 1},
        {"password reply no JSON", "", good, 1},
        {"user name transport failure", good, nullptr, 2},
        {"user name without element", good, R"({})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A case that stops early leaves replies unused. In the first case the name reply and the
        // final reply remain, and they would answer the requests of the next case. The request
        // list is cleared as well, so that the count below covers one case.
        transport->requests.clear();
        transport->replies.clear();
        // Queues the password reply before the name reply, in the order in which the requests are
        // sent.
        for (const char* r : {c.passwordReply, c.userNameReply}) {
            if (r == nullptr) {
                fail();
            } else if (*r == '\0') {
                reply("");
            } else {
                replyData(r);
            }
        }
        // A positive answer waits at the end of the queue, so that a query sent in spite of the
        // failure could be answered and would show in the checks below.
        replyData(R"({"currentUserInforRsp":{"isSuperUser":true}})");

        protocol::CurrentUserInfor query;
        query.userName = "alice";
        query.password = "secret";
        protocol::CurrentUserInforRspData result;
        EXPECT_FALSE(svcbridge::CGetIsSuperUserComm::request(result, query));
        EXPECT_EQ(requests().size(), c.requestsSent);
        for (const sbtest::RecordedRequest& r : requests()) EXPECT_NE(r.params.url, kSuperUserPath);
        EXPECT_FALSE(result.currentUserInforRsp.isSuperUser);
    }
}

TEST(UserRecords, UserInfoRecordsNothingAndEmptiesItsLists) {
    protocol::UserInfoListData data;
    // The list mixes text and a number, and the fields include both passwords, which the filter
    // further down leaves out.
    readJson(data, R"({"userInfoList":[{"guid":"g","type":2,"sname":"s","soldPasswd":"o","spasswd":"p",
                        "validPermissionList":["a"],"invalidPermissionList":["b",3]}]})");
    ASSERT_EQ(data.userInfoList.size(), 1u);
    // A copy, because this user is read a second time and the list should stay as it was.
    protocol::UserInfo user = data.userInfoList[0];
    EXPECT_EQ(user.type, 2);
    // The number 3 keeps its place as an empty text.
    EXPECT_EQ(user.invalidPermissionList, (std::vector<std::string>{"b", ""}));
    // UserInfo has two bases that each bring their own presentKeys, so the name must be qualified.
    // Both sets stay empty after the read.
    EXPECT_TRUE(user.protocol::IInboundData::presentKeys.empty());
    EXPECT_TRUE(user.protocol::IReturnData::presentKeys.empty());
    EXPECT_TRUE(data.presentKeys.empty());

    // A second read into a filled record treats the members differently. guid is absent and keeps
    // g, while both permission lists are absent and are emptied. Reading a partial object into a
    // used record therefore loses its lists.
    readJson(user, R"({"sname":"t"})");
    EXPECT_EQ(user.guid, "g");
    EXPECT_EQ(user.sname, "t");
    EXPECT_TRUE(user.validPermissionList.empty());
    EXPECT_TRUE(user.invalidPermissionList.empty());

    // In the default mode both password fields are left out of the output, while the emptied lists
    // are still written as empty arrays.
    user.items = {"soldPasswd", "spasswd"};
    // The reference picks the IReturnData side of the two bases for writing.
    const protocol::IReturnData& asReply = user;
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(asReply.toJson()),
                           R"({"guid":"g","type":2,"sname":"t","validPermissionList":[],"invalidPermissionList":[]})"));
    EXPECT_STREQ(user.name(), "userInfo");
}

TEST(UserRecords, BoolsAreTrueOnlyForOne) {
    const struct {
        const char* value;
        // The values are pasted unquoted into the JSON, so the last one, with its own quotes,
        // arrives as a text and not as a boolean.
        bool expected;
    } cases[] = {{"true", true}, {"1", true}, {"false", false}, {"0", false}, {"2", false}, {"\"true\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A std::string is needed here because two character pointers cannot be joined with a plus
        // sign.
        const std::string v = c.value;
        // Each case reads into new records, so nothing carries over from the value before it.
        protocol::UserIsExistData exist;
        readJson(exist, R"({"userIsExist":{"bExist":)" + v + "}}");
        EXPECT_EQ(exist.userIsExist.bExist, c.expected);
        protocol::UserSafeProblemIsSetData isSet;
        readJson(isSet, R"({"UserSafeProblemIsSet":{"isSet":)" + v + "}}");
        EXPECT_EQ(isSet.UserSafeProblemIsSet.isSet, c.expected);
        protocol::CheckAnswerResultData adopt;
        readJson(adopt, R"({"checkAnswerResult":{"adopt":)" + v + "}}");
        EXPECT_EQ(adopt.checkAnswerResult.adopt, c.expected);
        protocol::CurrentUserInforRspData superUser;
        readJson(superUser, R"({"currentUserInforRsp":{"isSuperUser":)" + v + "}}");
        EXPECT_EQ(superUser.currentUserInforRsp.isSuperUser, c.expected);
    }
}

TEST(UserRecords, KeysAndPresence) {
    protocol::UserSafeProblemIsSetData isSet;
    isSet.UserSafeProblemIsSet.isSet = true;
    EXPECT_TRUE(JsonEquals(writeJson(isSet), R"({"UserSafeProblemIsSet":{"isSet":true}})"));

    protocol::CheckAnswerResult result;
    // The input has a capital C; the field is still found, and the key is noted in the record's
    // own spelling.
    readJson(result, R"({"CheckCode":"k"})");
    EXPECT_EQ(result.checkCode, "k");
    EXPECT_EQ(result.presentKeys, std::unordered_set<std::string>{"checkCode"});

    protocol::UserinfoResultListData list;
    readJson(list, R"({"userinfoResultList":[{"guid":"g","code":0}]})");
    ASSERT_EQ(list.userinfoResultList.size(), 1u);
    // code is a text field, so the number 0 gives an empty text. The key counts as present all the
    // same, which makes two keys for this item.
    EXPECT_EQ(list.userinfoResultList[0].code, "");
    EXPECT_EQ(list.userinfoResultList[0].presentKeys.size(), 2u);
    // The items note their keys, but the list record around them does not.
    EXPECT_TRUE(list.presentKeys.empty());

    protocol::UserList guids;
    // An old entry shows that reading an empty object clears the list.
    guids.guidList = {"stale"};
    readJson(guids, "{}");
    EXPECT_TRUE(guids.guidList.empty());
    EXPECT_STREQ(guids.name(), "userList");
    // An empty list is written as an empty array and its key is kept.
    EXPECT_TRUE(JsonEquals(writeJson(guids), R"({"guidList":[]})"));
}

}  // namespace
