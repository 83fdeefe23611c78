// Client log: records, writing, search with enciphered names and backup with deciphered names.
#include <cjson/cJSON.h>

#include <functional>
#include <unordered_set>

#include "Application/Framework/ClientLogComm.h"
#include "support/TestSupport.h"

namespace {

const char kLogs[] = "/vireo/v1/alarmCenter/clientlog/logs";
const char kEncryption[] = "/vireo/v1/internal/framework/encryption";
const char kDecryption[] = "/vireo/v1/internal/framework/decryption";

TEST(ClientLogRecords, NoReaderRecordsAnyKey) {
    const std::string all =
        R"({"mainType":1,"logType":2,"time":"t","userName":"u","isQuery":true,"logQueryCondition":{"beginTime":"b"},)"
        R"("logFilterCondition":{"pageNo":2},"userGUIDList":[],"pageSize":5,"mainTypeList":[],"expiredTime":3,)"
        R"("logFilterConditionSupported":{"detailList":[]},"total":9,"logDataList":[{"time":"t"}],)"
        R"("logConfigResponse":{"expiredTime":1}})";
    // Takes the record by value, so each call parses the full text into a fresh object and returns
    // how many keys it recorded. One text holds the keys of all these records, so a reader that
    // did record would give more than 0.
    auto keys = [&](auto record) {
        sbtest::readJson(record, all);
        return record.presentKeys.size();
    };
    EXPECT_EQ(keys(protocol::Log()), 0u);
    EXPECT_EQ(keys(protocol::LogQueryCondition()), 0u);
    EXPECT_EQ(keys(protocol::LogFilterCondition()), 0u);
    EXPECT_EQ(keys(protocol::LogData()), 0u);
    EXPECT_EQ(keys(protocol::LogFilterConditionSupported()), 0u);
    EXPECT_EQ(keys(protocol::LogConfig()), 0u);
    EXPECT_EQ(keys(protocol::LogConfigResponse()), 0u);
    EXPECT_EQ(keys(protocol::LogConfigResponseData()), 0u);

    // The values are checked next to the empty presentKeys, at the outer and the nested level.
    // This proves that the count of 0 comes from not recording and not from a text that failed to
    // parse.
    protocol::LogCodition condition;
    sbtest::readJson(condition, all);
    EXPECT_TRUE(condition.isQuery);
    EXPECT_EQ(condition.logQueryCondition.beginTime, "b");
    EXPECT_EQ(condition.logFilterCondition.pageNo, 2);
    EXPECT_TRUE(condition.presentKeys.empty());
    EXPECT_TRUE(condition.logQueryCondition.presentKeys.empty());

    protocol::LogFilterConditionSupportedData data;
    sbtest::readJson(data, all);
    EXPECT_EQ(data.total, 9);
    ASSERT_EQ(data.logDataList.size(), 1u);
    EXPECT_TRUE(data.presentKeys.empty());
    EXPECT_TRUE(data.logDataList[0].presentKeys.empty());
}

TEST(ClientLogRecords, NumbersOfTheEntryAreTextsInTheReplyAndFlagsFollowTheIntegerRule) {
    protocol::LogData entry;
    // An entry of the reply holds its types as texts, so the number 3 reads as "" while the text
    // "4" is kept.
    sbtest::readJson(entry, R"({"mainType":3,"logType":"4","userName":"u"})");
    EXPECT_EQ(entry.mainType, "");
    EXPECT_EQ(entry.logType, "4");

    // The record that is written holds the same types as numbers, so 3 goes out unquoted and an
    // unset logType goes out as 0. Mixing up the two records would change the JSON type of these
    // keys.
    protocol::Log log;
    log.mainType = 3;
    log.userName = "u";
    EXPECT_STREQ(log.name(), "log");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(log),
        R"({"mainType":3,"logType":0,"time":"","userName":"u","userGUID":"","deviceName":"","deviceCategory":0,)"
        R"("groupName":"","elementName":"","elementType":0,"elementGUID":"","detailInfo":"","videoFileGUID":"",)"
        R"("pictureFileGUID":""})"));

    // Each pair is an input and the value expected of both flags. 1.7 counts as true because its
    // integer part is 1; 2 is false because only 1 counts, and the text "true" is false because it
    // holds no integer.
    for (const auto& c : std::vector<std::pair<const char*, bool>>{
             {R"({"pageChangeOnly":true,"descending":1.7})", true}, {R"({"pageChangeOnly":2,"descending":"true"})", false}}) {
        protocol::LogFilterCondition filter;
        // Both flags start at the opposite of what is expected, so a reader that leaves them
        // untouched fails the test.
        filter.pageChangeOnly = filter.descending = !c.second;
        sbtest::readJson(filter, c.first);
        EXPECT_EQ(filter.pageChangeOnly, c.second) << c.first;
        EXPECT_EQ(filter.descending, c.second) << c.first;
    }

    protocol::LogFilterConditionSupportedData data;
    // Two old entries must vanish when the reply has no logDataList, because reading an object
    // replaces the list even when its key is absent. A null pointer is different: the record then
    // stays as it was, as the single entry further down shows.
    data.logDataList.resize(2);
    sbtest::readJson(data, R"({"total":1})");
    EXPECT_TRUE(data.logDataList.empty());
    data.logDataList.resize(1);
    data.fromJson(nullptr);
    EXPECT_EQ(data.logDataList.size(), 1u);
}

TEST(ClientLogRecords, KeylessEntryTextTravelsWithCopiesButNeverWithJson) {
    protocol::LogData entry;
    // In this record elementGUID has no JSON key. Copying carries it along, writing leaves it out,
    // and reading an "elementGUID" key does not overwrite it, so host code can keep its own text
    // there.
    entry.elementGUID = "host text";
    entry.detailInfo = "d";
    protocol::LogData copy = entry;
    EXPECT_EQ(copy.elementGUID, "host text");
    EXPECT_EQ(sbtest::writeJson(entry).find("host text"), std::string::npos);
    sbtest::readJson(copy, R"({"elementGUID":"wire"})");
    EXPECT_EQ(copy.elementGUID, "host text");
}

TEST(ClientLogRecords, SearchConditionWritesItsPartsInOrderAndFilteredListsVanish) {
    protocol::LogCodition condition;
    condition.isQuery = true;
    condition.logQueryCondition.userGUIDList = {"u1"};
    condition.logFilterCondition.pageSize = 20;
    // With the default mode, items names keys to leave out, so detailList is missing from the end
    // of the filter. The search request further down sets no items and does send "detailList":[].
    condition.logFilterCondition.items = {"detailList"};
    EXPECT_STREQ(condition.name(), "logCodition");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(condition),
        R"({"isQuery":true,"logQueryCondition":{"userGUIDList":["u1"],"beginTime":"","endTime":"","logType":0},)"
        R"("logFilterCondition":{"pageSize":20,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"",)"
        R"("descending":false,"mainTypeList":[],"logTypeList":[],"operateBeginTime":"","operateEndTime":"",)"
        R"("userNameList":[],"deviceNameList":[],"deviceCategoryList":[],"groupNameList":[],"elementNameList":[],)"
        R"("elementTypeList":[]}})"));
    EXPECT_STREQ(protocol::LogConfig().name(), "logConfig");
}

TEST(ClientLogRecords, SupportedFilterListsAreWrittenAsReadInTheirOrder) {
    const std::string text =
        R"({"mainTypeList":["ma2","ma102"],"logTypeList":["lo3","lo103"],"userNameList":["us4","us104"],)"
        R"("deviceNameList":["de5","de105"],"deviceCategoryList":["de6","de106"],"groupNameList":["gr7","gr107"],)"
        R"("elementNameList":["el8","el108"],"elementTypeList":["el9","el109"],"detailList":["de10","de110"]})";
    protocol::LogFilterConditionSupported supported;
    sbtest::readJson(supported, text);
    // Compares the raw text and not the parsed JSON, so key order and spacing count as well. Each
    // list holds its own pair of values, so two lists swapped by the reader or the writer would
    // show up.
    EXPECT_EQ(sbtest::writeJson(supported), text);
}

// Tests using this fixture script the replies first, in the order in which the code will ask for
// them, then make the call and compare trail() with the expected requests. A reply queued in the
// wrong place would end up in the wrong field.
class ClientLogComm : public sbtest::TransportTest {
protected:
    // Queues the answer to one encryption request. Both texts are pasted into the JSON without
    // escaping, so they must hold no quotes or backslashes.
    void cipher(const std::string& plain, const std::string& cipherText) {
        replyData(R"({"ciphertextList":[{"plaintext":")" + plain + R"(","ciphertext":")" + cipherText + R"("}]})");
    }
    // Queues the answer to one decryption request. Here the cipher text comes first in each pair,
    // and the texts are again pasted in unescaped.
    void plain(const std::string& cipherText, const std::string& plainText) {
        replyData(R"({"plaintextList":[{"ciphertext":")" + cipherText + R"(","plaintext":")" + plainText + R"("}]})");
    }
    // The path and the single text of each request, in order.
    std::vector<std::string> trail() const {
        std::vector<std::string> out;
        for (const auto& r : requests()) {
            std::string text;
            if (r.params.url == kEncryption || r.params.url == kDecryption) {
                cJSON* tree = sbtest::parseOrFail(r.params.body);
                // The body has the shape {"decryptionInfo":{"ciphertextList":["c"]}}: the first
                // child is the wrapper, its child is the list, and the child of the list is the
                // first text. Only that text is reported, which is enough because each name
                // travels in a request of its own.
                const cJSON* list = tree != nullptr ? tree->child->child : nullptr;
                if (list != nullptr && list->child != nullptr && list->child->valuestring != nullptr) {
                    text = list->child->valuestring;
                }
                // The text was copied into a std::string above, because valuestring belongs to the
                // tree and is gone after this call.
                sbtest::deleteTree(tree);
                out.push_back(std::string(r.params.url == kEncryption ? "enc " : "dec ") + text);
            } else {
                out.push_back(r.params.url);
            }
        }
        return out;
    }
    static protocol::LogCodition condition() {
        // One element name and one user name are set and all other lists stay empty, so a search
        // with this condition needs exactly two encryption requests, the element name first.
        protocol::LogCodition c;
        c.isQuery = true;
        c.logFilterCondition.elementNameList = {"door"};
        c.logFilterCondition.userNameList = {"alice"};
        return c;
    }
};

// The entry and the offered filter lists carry four different cipher texts, cU1 and cE1 against
// cU2 and cE2, so each decryption request can be traced back to its field.
const char kSearchReply[] =
    R"({"logFilterConditionSupported":{"userNameList":["cU2"],"elementNameList":["cE2"]},"total":1,"pageSize":20,)"
    R"("pageNo":1,"logDataList":[{"userName":"cU1","elementName":"cE1","detailInfo":"d"}]})";

TEST_F(ClientLogComm, SearchEnciphersACopyOfTheFilterThenDeciphersTheReplyInOrder) {
    protocol::LogCodition c = condition();
    // Replies in the order they are used up: two for the names of the filter, one for the search,
    // then four for the names in its reply.
    cipher("door", "cDoor");
    cipher("alice", "cAlice");
    replyData(kSearchReply);
    plain("cU1", "bob");
    plain("cE1", "gate");
    plain("cU2", "carol");
    plain("cE2", "hall");
    protocol::LogFilterConditionSupportedData out;
    ASSERT_TRUE(svcbridge::CSearchFilterLogsComm::request(out, c));

    // Deciphering starts with the entry, user name before element name, and goes on to the offered
    // users and then the offered elements.
    EXPECT_EQ(trail(), (std::vector<std::string>{"enc door", "enc alice", kLogs, "dec cU1", "dec cE1", "dec cU2",
                                                 "dec cE2"}));
    for (const auto& r : requests()) {
        EXPECT_TRUE(r.params.query.empty()) << r.params.url;
        EXPECT_EQ(r.params.method, r.params.url == kLogs ? 2 : 1) << r.params.url;
        // The search gets 60000 where the cipher requests get 15000. It also uses method 2,
        // although writing an entry goes to the same path with method 1.
        EXPECT_EQ(r.params.timeout, r.params.url == kLogs ? 60000 : 15000) << r.params.url;
    }
    // Index 2 is the search, after the two encryption requests. Its body must hold cDoor and
    // cAlice in place of the plain names.
    EXPECT_TRUE(sbtest::JsonEquals(
        requests()[2].params.body,
        R"({"logCodition":{"isQuery":true,"logQueryCondition":{"userGUIDList":[],"beginTime":"","endTime":"",)"
        R"("logType":0},"logFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"",)"
        R"("sortRole":"","descending":false,"mainTypeList":[],"logTypeList":[],"operateBeginTime":"",)"
        R"("operateEndTime":"","userNameList":["cAlice"],"deviceNameList":[],"deviceCategoryList":[],)"
        R"("groupNameList":[],"elementNameList":["cDoor"],"elementTypeList":[],"detailList":[]}}})"));

    // The caller's condition still holds the plain names, because the cipher texts go into a copy.
    // The retry test below depends on this.
    EXPECT_EQ(c.logFilterCondition.elementNameList, (std::vector<std::string>{"door"}));
    EXPECT_EQ(c.logFilterCondition.userNameList, (std::vector<std::string>{"alice"}));
    ASSERT_EQ(out.logDataList.size(), 1u);
    EXPECT_EQ(out.logDataList[0].userName, "bob");
    EXPECT_EQ(out.logDataList[0].elementName, "gate");
    EXPECT_EQ(out.logFilterConditionSupported.userNameList, (std::vector<std::string>{"carol"}));
    EXPECT_EQ(out.logFilterConditionSupported.elementNameList, (std::vector<std::string>{"hall"}));
    EXPECT_EQ(out.total, 1);
}

TEST_F(ClientLogComm, ARetryEnciphersThePlainNamesAgainNotTheCipherTexts) {
    protocol::LogCodition c = condition();
    // Both rounds use the same condition object. Had the first round stored cDoor in it, the
    // second would ask for "enc cDoor" and the trail would differ.
    for (int attempt = 0; attempt < 2; ++attempt) {
        cipher("door", "cDoor");
        cipher("alice", "cAlice");
        // This failure answers the search itself; both names have been enciphered by then.
        fail();
        protocol::LogFilterConditionSupportedData out;
        EXPECT_FALSE(svcbridge::CSearchFilterLogsComm::request(out, c));
    }
    EXPECT_EQ(trail(), (std::vector<std::string>{"enc door", "enc alice", kLogs, "enc door", "enc alice", kLogs}));
}

TEST_F(ClientLogComm, ANameThatCannotBeEncipheredStopsTheSearchBeforeAnyNameIsSentInClear) {
    struct Case {
        const char* label;
        std::function<void()> script;
        std::vector<std::string> trail;
    };
    // Each expected trail ends at the encryption request that failed and holds no search request.
    // Giving up is the only outcome that keeps the plain name from being sent to the log path.
    const std::vector<Case> cases = {
        {"transport fails on the second name",
         [this] {
             // The first name succeeds and the second fails, which shows that a filter that is
             // only partly enciphered is not sent either.
             cipher("door", "cDoor");
             fail();
         },
         {"enc door", "enc alice"}},
        {"reply without cipher texts", [this] { replyData(R"({"ciphertextList":[]})"); }, {"enc door"}},
        {"empty cipher text for a name", [this] { cipher("door", ""); }, {"enc door"}},
        {"reply without data", [this] { reply(R"({"code":"0-0"})"); }, {"enc door"}},
        {"reply that is no JSON", [this] { reply("nope"); }, {"enc door"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // trail() covers every recorded request and unused replies would feed the next case, so
        // both lists are emptied each time.
        transport->requests.clear();
        transport->replies.clear();
        k.script();
        protocol::LogCodition c = condition();
        protocol::LogFilterConditionSupportedData out;
        // 77 is a marker: a search that stops early must leave the caller's result as it was.
        out.total = 77;
        EXPECT_FALSE(svcbridge::CSearchFilterLogsComm::request(out, c));
        EXPECT_EQ(trail(), k.trail);
        EXPECT_EQ(out.total, 77);
        EXPECT_EQ(c.logFilterCondition.elementNameList, (std::vector<std::string>{"door"}));
    }
}

TEST_F(ClientLogComm, EmptyListsNeedNoCipherRequestsButEmptyTextsAreSentLikeOthers) {
    protocol::LogCodition c;
    // A single reply is enough: with no names in the filter and no entries in the result, neither
    // encryption nor decryption is asked for.
    replyData(R"({"logDataList":[],"total":0})");
    protocol::LogFilterConditionSupportedData out;
    EXPECT_TRUE(svcbridge::CSearchFilterLogsComm::request(out, c));
    EXPECT_EQ(trail(), (std::vector<std::string>{kLogs}));

    transport->requests.clear();
    // An empty text is still an item of the list, so it costs one request. Its empty cipher text
    // is accepted, whereas an empty cipher text for "door" stops the search in the test above.
    c.logFilterCondition.userNameList = {""};
    cipher("", "");
    replyData(R"({"logDataList":[{"userName":"","elementName":"x"}]})");
    plain("", "");
    // An empty plain text for "x" counts as no answer, so elementName keeps "x".
    plain("x", "");
    EXPECT_TRUE(svcbridge::CSearchFilterLogsComm::request(out, c));
    EXPECT_EQ(trail(), (std::vector<std::string>{"enc ", kLogs, "dec ", "dec x"}));
    ASSERT_EQ(out.logDataList.size(), 1u);
    EXPECT_EQ(out.logDataList[0].elementName, "x");
}

TEST_F(ClientLogComm, DecryptionFallsBackToTheTextAsReceived) {
    struct Case {
        const char* label;
        std::function<void()> script;
        std::string expected;
    };
    // Unlike encryption, decryption has no failure result. Only a plain text that is not empty
    // replaces the input; in the other cases the caller gets "c" back. When the reply lists
    // several pairs, the first one wins.
    const std::vector<Case> cases = {
        {"plain text", [this] { plain("c", "p"); }, "p"},
        {"first of several", [this] {
             replyData(R"({"plaintextList":[{"plaintext":"p1"},{"plaintext":"p2"}]})");
         }, "p1"},
        {"empty plain text", [this] { plain("c", ""); }, "c"},
        {"empty list", [this] { replyData(R"({"plaintextList":[]})"); }, "c"},
        {"transport failure", [this] { fail(); }, "c"},
        {"no JSON", [this] { reply("x"); }, "c"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // Each script queues one reply and each call uses it up, so nothing is cleared between the
        // cases, and last() is the request of the current case.
        k.script();
        EXPECT_EQ(svcbridge::CSearchFilterLogsComm::decryption("c"), k.expected);
        EXPECT_EQ(last().params.url, kDecryption);
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body, R"({"decryptionInfo":{"ciphertextList":["c"]}})"));
        EXPECT_TRUE(last().params.query.empty());
    }
}

TEST_F(ClientLogComm, SearchFailsWhenTheSearchItselfFailsAndReadsDespiteAnErrorCode) {
    protocol::LogCodition c;
    protocol::LogFilterConditionSupportedData out;
    out.total = 5;
    fail();
    EXPECT_FALSE(svcbridge::CSearchFilterLogsComm::request(out, c));
    // An empty reply body fails just like a broken transport, and neither of them touches total,
    // which stays 5.
    reply("");
    EXPECT_FALSE(svcbridge::CSearchFilterLogsComm::request(out, c));
    EXPECT_EQ(out.total, 5);

    // The second argument is the reply's code. Data under an error code is read as usual and the
    // call returns true, so callers cannot tell such a code from the result.
    replyData(R"({"total":2,"logDataList":[{"userName":"cU"}]})", "3-1");
    plain("cU", "u");
    // The entry has no elementName, so it reads as an empty text, and that text is sent for
    // decryption too. Without this second reply the script would be one short.
    plain("", "");
    EXPECT_TRUE(svcbridge::CSearchFilterLogsComm::request(out, c));
    EXPECT_EQ(out.total, 2);
    EXPECT_EQ(out.logDataList.at(0).userName, "u");
}

TEST_F(ClientLogComm, BackupDeciphersEntriesAndOfferedElementsButNotOfferedUsers) {
    // The same reply as in the search test, but with only three decryption replies: cU2 is not
    // asked for and stays enciphered in the offered users, while cE2 becomes "hall".
    replyData(kSearchReply);
    plain("cU1", "bob");
    plain("cE1", "gate");
    plain("cE2", "hall");
    protocol::LogFilterConditionSupportedData out;
    ASSERT_TRUE(svcbridge::CLogBackupComm::request(out));
    EXPECT_EQ(trail(), (std::vector<std::string>{"/vireo/v1/alarmCenter/clientlog/backup", "dec cU1", "dec cE1",
                                                 "dec cE2"}));
    const auto& backup = requests().front().params;
    EXPECT_EQ(backup.method, 2);
    EXPECT_EQ(backup.body, "");
    EXPECT_EQ(backup.timeout, 15000);
    EXPECT_EQ(out.logDataList.at(0).userName, "bob");
    EXPECT_EQ(out.logFilterConditionSupported.userNameList, (std::vector<std::string>{"cU2"}));
    EXPECT_EQ(out.logFilterConditionSupported.elementNameList, (std::vector<std::string>{"hall"}));

    out.total = 3;
    fail();
    EXPECT_FALSE(svcbridge::CLogBackupComm::request(out));
    // "[" is an array that is never closed, so it does not parse. The call fails and total keeps
    // its 3.
    reply("[");
    EXPECT_FALSE(svcbridge::CLogBackupComm::request(out));
    EXPECT_EQ(out.total, 3);
}

TEST_F(ClientLogComm, WritingSendsTheRecordUnderLogOrTheTextUnchanged) {
    protocol::Log entry;
    entry.detailInfo = "opened";
    // Writing does not depend on the reply body: the call succeeds although the answer is no JSON,
    // so its result is that of the transport.
    reply("not json");
    EXPECT_TRUE(svcbridge::CLogComm::request(entry));
    EXPECT_EQ(last().params.url, kLogs);
    EXPECT_EQ(last().params.method, 1);
    EXPECT_EQ(last().params.timeout, 15000);
    EXPECT_TRUE(sbtest::JsonEquals(
        last().params.body,
        R"({"log":{"mainType":0,"logType":0,"time":"","userName":"","userGUID":"","deviceName":"",)"
        R"("deviceCategory":0,"groupName":"","elementName":"","elementType":0,"elementGUID":"",)"
        R"("detailInfo":"opened","videoFileGUID":"","pictureFileGUID":""}})"));

    // The text overload sends its argument as the body without parsing or wrapping it, so the
    // caller has to supply the "log" wrapper if one is wanted.
    EXPECT_TRUE(svcbridge::CLogComm::request(std::string("free text, no JSON")));
    EXPECT_EQ(last().params.body, "free text, no JSON");
    EXPECT_EQ(last().params.method, 1);
    fail();
    // An empty text is still sent, as a request with an empty body; the false comes from the
    // scripted transport failure.
    EXPECT_FALSE(svcbridge::CLogComm::request(std::string()));
    EXPECT_EQ(last().params.body, "");
}

TEST(ClientLogCommUninitialised, NothingIsSentWithoutTheLibrary) {
    // Shuts the library down explicitly, so the outcome does not depend on what ran before. The
    // requests then return false, while decryption falls back to its input as in its other
    // failures.
    svcbridge::ServiceBridgeUnInit();
    protocol::LogCodition c;
    // A name in the filter makes the search start with encryption, so this covers a failure before
    // the search request is reached. The condition must again come back unchanged.
    c.logFilterCondition.userNameList = {"alice"};
    protocol::LogFilterConditionSupportedData out;
    EXPECT_FALSE(svcbridge::CSearchFilterLogsComm::request(out, c));
    EXPECT_FALSE(svcbridge::CLogBackupComm::request(out));
    EXPECT_FALSE(svcbridge::CLogComm::request(protocol::Log()));
    EXPECT_EQ(svcbridge::CSearchFilterLogsComm::decryption("c"), "c");
    EXPECT_EQ(c.logFilterCondition.userNameList, (std::vector<std::string>{"alice"}));
}

}  // namespace
