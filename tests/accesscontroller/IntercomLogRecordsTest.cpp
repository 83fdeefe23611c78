/*
 * Covers the records for intercom calls and notices: entries, pages, updates, deletions and
 * queries. Helpers build the long expected entries, and the table compares output and recorded
 * keys after a read. The later tests deal with what a plain round trip does not show: a person key
 * that differs between reading and writing, wrappers that pass their object on to a held record,
 * and queries with a nested page filter. Several similar types differ only in a key's spelling or
 * a flag's type, so a change to one does not carry over to its counterpart.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/IntercomLog.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

namespace {
// The unset page filter that both queries nest; it has no filterKeyWord.
const char* const kFilter = R"({"pageSize":0,"pageNo":0,"pageChangeOnly":false,"sortRole":"","descending":false})";

// Builds an expected call entry. dialType 1, durationTime 30, bellTime 5 and deviceType 2 are
// fixed, so a record compared with it has to be given the same numbers. The person key is a
// parameter because DialData writes "personGUID" and DailInfos "personGuid".
std::string dialEntry(const std::string& personKey, const std::string& clearFlag) {
    return R"({"guid":"","deviceGuid":"","dialType":1,"occurTime":"","durationTime":30,"bellTime":5,"deviceType":2,")" +
           personKey + R"(":"","clearFlag":)" + clearFlag + "}";
}

// The shared front part of a notice. The tail has to begin with a comma and carries what differs:
// NoticeData adds video keys before the clear flag, Notice does not.
std::string noticeEntry(const std::string& tail) {
    return R"({"guid":"","receiver":"","subject":"","content":"","sendTime":"","infoType":0,"sendState":0,"picNum":0,"picPath":"","failedRecv":"","succeedRecv":"","unReader":"")" +
           tail + "}";
}
}  // namespace

TEST(IntercomLogRecords, ReadAndWritten) {
    // DialData and NoticeData keep the clear flag as yes or no and write 1 for a number other than
    // 0, so 2 and -1 both give 1, while the text "1" gives 0. The listed types DailInfos and
    // Notice hold an int and write 2 as 2. The two keyless updates read nothing and write {},
    // whatever they are given.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<DialData>("dial entry: clear flag from 2, written 1",
                            R"({"dialType":1,"durationTime":30,"bellTime":5,"deviceType":2,"clearFlag":2})",
                            dialEntry("personGUID", "1"), {"dialType", "durationTime", "bellTime", "deviceType", "clearFlag"}),
        readWrite<DialData>("dial entry: clear flag from a text", R"({"clearFlag":"1","dialType":1,"durationTime":30,"bellTime":5,"deviceType":2})",
                            dialEntry("personGUID", "0"), {"dialType", "durationTime", "bellTime", "deviceType", "clearFlag"}),
        readWrite<DailInfos>("listed dial entry: clear flag an int",
                             R"({"clearFlag":2,"dialType":1,"durationTime":30,"bellTime":5,"deviceType":2})",
                             dialEntry("personGuid", "2"), {"dialType", "durationTime", "bellTime", "deviceType", "clearFlag"}),
        readWrite<DailInfosResponseDataData>("page without list", R"({"dailInfosResponseData":{"total":3}})",
                                             R"({"dailInfosResponseData":{"total":3,"totalPages":0,"dailInfosList":[]}})",
                                             {"dailInfosResponseData"}),
        readWrite<NoticeData>("notice entry: clear flag from -1", R"({"clearFlag":-1})",
                              noticeEntry(R"(,"videoNum":0,"videoPath":"","clearFlag":1)"), {"clearFlag"}),
        readWrite<Notice>("listed notice: no video keys", R"({"clearFlag":2,"videoPath":"v"})",
                          noticeEntry(R"(,"clearFlag":2)"), {"clearFlag"}),
        readWrite<NoticeInfoResultData>("result key not recorded", R"({"noticeReturnData":"ok"})",
                                        R"({"noticeReturnData":"ok"})", {}),
        readWrite<NoticeUpdateUnReader>("keyless update", R"({"guid":"g","unReader":"u"})", "{}", {}),
        readWrite<NoticeUpdateReader>("keyless update", R"({"guid":"g"})", "{}", {}),
        readWrite<NoticeInfosResponseData>("notice page without list", R"({"total":1})",
                                           R"({"total":1,"totalPages":0,"noticeList":[]})", {"total"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(IntercomLogRecords, PersonReadFromAnotherKeyThanWritten) {
    DialData data;
    // The text is set first because the entry below carries the person under the written key,
    // "personGUID", which reading ignores. A record read from its own output therefore keeps its
    // former person.
    data.personID = "kept";
    sbtest::readJson(data, dialEntry("personGUID", "1"));
    EXPECT_EQ(data.personID, "kept");
    EXPECT_EQ(data.presentKeys.count("personGUID"), 0u);
    // The entry has nine keys; all but the person key are recorded, which leaves eight.
    EXPECT_EQ(data.presentKeys.size(), 8u);
    // Reading expects "personID", here matched in other capitals and recorded as declared.
    sbtest::readJson(data, R"({"PERSONID":"p"})");
    EXPECT_EQ(data.personID, "p");
    EXPECT_EQ(data.presentKeys.count("personID"), 1u);
}

TEST(IntercomLogRecords, WrappersHandTheirObjectToTheHeldRecord) {
    DialInfoAdd add;
    // These values are set to match the fixed numbers in dialEntry.
    add.dialData.dialType = 1;
    add.dialData.durationTime = 30;
    add.dialData.bellTime = 5;
    add.dialData.deviceType = 2;
    add.dialData.clearFlag = true;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(add), R"({"dailInfosAdd":)" + dialEntry("personGUID", "1") + "}"));

    DialInfoAdd read;
    // A null input must be harmless before the real read. After it, "guid" is recorded on the held
    // dialData and not on the wrapper, so code asking which keys arrived has to ask the held
    // record.
    read.fromJson(nullptr);
    sbtest::readJson(read, R"({"guid":""})");
    EXPECT_TRUE(read.presentKeys.empty());
    EXPECT_EQ(read.dialData.presentKeys, std::unordered_set<std::string>{"guid"});

    NoticeInfoAdd notice;
    sbtest::readJson(notice, R"({"subject":""})");
    EXPECT_TRUE(notice.presentKeys.empty());
    EXPECT_EQ(notice.noticeData.presentKeys, std::unordered_set<std::string>{"subject"});

    DialInfoDelete del;
    del.mode = 1;  // the wrapper's own filter is not asked
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(del), R"({"dailInfosDelete":{"guid":""}})"));
    // Mode 1 writes only the keys in items, and items is empty, so the held record yields {}. On
    // the wrapper the same setting had no effect.
    del.dialInfoGuid.mode = 1;
    EXPECT_EQ(sbtest::writeJson(del), "{}");
    EXPECT_EQ(sbtest::writeJson(DialInfoUpdata{}), R"({"guid":""})");
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(NoticeInfoDelete{}), R"({"noticeDelete":{"guid":""}})"));

    // The name appears twice on purpose: once as the root and once as the key of the held object.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(NoticeUpdateDeleteFlag{}),
                                   R"({"noticeUpdataDeleteFlag":{"noticeUpdataDeleteFlag":{"guid":""}}})"));
    // These two updates share the root of the delete flag update, although they write no keys of
    // their own.
    EXPECT_STREQ(NoticeUpdateReader{}.name(), "noticeUpdataDeleteFlag");
    EXPECT_STREQ(NoticeUpdateUnReader{}.name(), "noticeUpdataDeleteFlag");
}

TEST(IntercomLogRecords, QueriesWriteTheirFlagsLast) {
    // The call query is written without a root and the notice query with one. In both expected
    // texts isCancel and isQuery follow the nested filter, and they are written even when false.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(DailInfosGet{}),
        std::string(R"({"dialType":0,"deviceType":0,"startTime":"","stopTime":"","dailFilterCondition":)") + kFilter +
            R"(,"isCancel":false,"isQuery":false})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(NoticeGet{}),
        std::string(R"({"noticeGet":{"guid":"","type":0,"tmStart":"","tmEnd":"","noticeFilterCondition":)") + kFilter +
            R"(,"isCancel":false,"isQuery":false}})"));
}
