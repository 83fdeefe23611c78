/*
 * Checks the records for searching sub-devices and reading the card read mode. A condition is
 * written under its root for the request, and the answer is parsed without a root, so its
 * outermost key is an ordinary field that leads down to the matched devices. Key case is ignored
 * on the way in, and the declared spelling is used for recording and writing.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/DeviceList.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(DeviceListRecords, ReadAndWritten) {
    // The match counts travel one way: they are read and recorded, but a written SubDeviceList
    // holds just "MatchList". A "filter" in the input comes out as "Filter".
    const dmtest::ReadWriteCase cases[] = {
        readWrite<SubDeviceList>("match counts read, not written", R"({"numOfMatches":2,"totalMatches":7})",
                                 R"({"MatchList":[]})", {"numOfMatches", "totalMatches"}),
        readWrite<DeviceListCond>("condition", R"({"searchID":"s","position":1,"maxResult":30,"filter":{"accessControlType":"x"}})",
            R"({"searchID":"s","position":1,"maxResult":30,"Filter":{"accessControlType":"x"}})",
            {"searchID", "position", "maxResult", "Filter"}),
        readWrite<CardReadMode>("card read mode", R"({"TYPE":3})", R"({"type":3})", {"type"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
    // The root differs from the type name in its first letter, and DeviceListCond goes out under
    // "SearchDescription", so neither root can be derived from its type.
    EXPECT_STREQ(CardReadMode{}.name(), "cardReadMode");
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(DeviceListCond{}),
        R"({"SearchDescription":{"searchID":"","position":0,"maxResult":0,"Filter":{"accessControlType":""}}})"));
}

TEST(DeviceListRecords, DeviceAnswerWithoutRoot) {
    // Both spellings of the outer key must give the same result, with a new record for each round
    // so that nothing carries over.
    for (const char* wrapper : {"SearchResult", "searchresult"}) {
        SubDeviceRsp rsp;
        ASSERT_TRUE(TParseJSONStrWithoutRoot(rsp, std::string(R"({")") + wrapper +
            R"(":{"MatchList":[{"Device":{"devID":1,"devName":"a"}},{"Device":{"devID":2,"readerID":4}}]}})"));
        const auto& list = rsp.SearchResult.MatchList;
        // Stops the test before the entries are indexed if the list is too short; the wrapper text
        // tells which spelling failed.
        ASSERT_EQ(list.size(), 2u) << wrapper;
        EXPECT_EQ(list[0].Device.devName, "a");
        EXPECT_EQ(list[1].Device.readerID, 4);
        // The recorded key is "SearchResult" even in the round that sent "searchresult". Each
        // level records only its own keys, so "MatchList" and "Device" are found on the nested
        // records.
        EXPECT_EQ(rsp.presentKeys, std::unordered_set<std::string>{"SearchResult"});
        EXPECT_EQ(rsp.SearchResult.presentKeys, std::unordered_set<std::string>{"MatchList"});
        EXPECT_EQ(list[1].presentKeys, std::unordered_set<std::string>{"Device"});
    }
}
