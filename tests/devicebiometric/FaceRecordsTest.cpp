// Device face documents read and written.
#include "JSONStruct/DeviceBiometric/FaceRecords.h"

#include <type_traits>

#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Covers device face records and the face library reply. The tables and the filter test use the
// general record reading and writing, while the FaceLibraryReplyTest cases call the reply's own
// fromJsonString, which takes raw text. That reader treats text that does not parse differently
// from valid JSON that is no object: the first changes nothing, the second still empties the
// library list. Several tests reuse one reply over successive reads, so the order of those calls
// matters.
TEST(FaceRecordsTest, ReadAndWritten) {
    // A key counts as recorded once it is found, even if its value has the wrong type: faceID 3
    // gives an empty list and cardNo 5 an empty text, yet both keys are expected. Flags given as
    // numbers are true for 1 only, so 2 reads as false. In ALgorithmsInfo the element 5 is not
    // skipped but becomes a record with default values, so the list still has two entries.
    runRecordCases({
        readWrite<FaceConfigForCard>(
            "keys of any case, written as declared", R"({"CARDNO":"12","enableCardReader":[1,2],"infraredFaceData":"ir"})",
            R"({"cardNo":"12","faceDataLength":0,"infraredfaceDataLength":0,"enableCardReader":[1,2],"faceID":0,
                "faceType":0,"faceData":"","InfraredfaceData":"ir"})",
            {"cardNo", "enableCardReader", "InfraredfaceData"}),
        readWrite<FaceConfigForCard>(
            "absent keys keep scalars, lists emptied", "{}", "", {},
            [](FaceConfigForCard& r) {
                // Both members start filled, so the checks can show the difference: without its
                // key the text stays "12", while the list loses its one element.
                r.cardNo = "12";
                r.enableCardReader = {1};
            },
            [](const FaceConfigForCard& r) {
                EXPECT_EQ(r.cardNo, "12");
                EXPECT_TRUE(r.enableCardReader.empty());
            }),
        readWrite<FaceConfigForPer>("key order differs from members", R"({"iFaceType":2,"strFaceData":"d"})",
                                    R"({"iFaceDataLength":0,"strFaceData":"d","iFaceType":2})",
                                    {"iFaceType", "strFaceData"}),
        readWrite<CardReaderMode>("flag 2 reads false", R"({"clearAllCard":2})",
                                  R"({"cardReaderNo":0,"clearAllCard":false,"cardNo":""})", {"clearAllCard"}),
        readWrite<CardReaderMode>("flag 1 reads true", R"({"clearAllCard":1})",
                                  R"({"cardReaderNo":0,"clearAllCard":true,"cardNo":""})", {"clearAllCard"}),
        readWrite<CardNoMode>("face id not an array", R"({"faceID":3})",
                              R"({"cardNo":"","enableCardReader":[],"faceID":[]})", {"faceID"}),
        readWrite<FaceSearchCond>("number as card number", R"({"cardNo":5,"enableCardReader":[4]})",
                                  R"({"cardNo":"","enableCardReader":[4],"faceNum":0,"faceID":0})",
                                  {"cardNo", "enableCardReader"}),
        readWrite<CaptureFaceData>("progress as text only", R"({"captureProgress":50,"isCurRequestOver":"true"})",
                                   R"({"faceDataUrl":"","captureProgress":"","isCurRequestOver":"true",
                                       "infraredFaceDataUrl":""})",
                                   {"captureProgress", "isCurRequestOver"}),
        readWrite<ALgorithmsInfoData>("empty list recorded", R"({"ALgorithmsInfo":[]})", R"({"ALgorithmsInfo":[]})",
                                      {"ALgorithmsInfo"}),
        readWrite<ALgorithmsInfoData>(
            "algorithms with version", R"({"ALgorithmsInfo":[{"name":"n","versionInfo":{"major":2}},5]})",
            R"({"ALgorithmsInfo":[{"type":"","name":"n","versionInfo":{"major":2,"minor":0,"revision":0},"platform":"",
                "os":"","accuracy":"","encryption":"","buildTime":"","versionProperties":""},
               {"type":"","name":"","versionInfo":{"major":0,"minor":0,"revision":0},"platform":"","os":"",
                "accuracy":"","encryption":"","buildTime":"","versionProperties":""}]})",
            {"ALgorithmsInfo"}),
        readWrite<FDLibCapabilityData>("status keys and flags", R"({"subStatusCode":"ok","isSuportFDSearch":true})",
                                       "", {"subStatusCode", "isSuportFDSearch"}, nullptr,
                                       [](const FDLibCapabilityData& r) {
                                           EXPECT_EQ(r.subStatusCode, "ok");
                                           EXPECT_TRUE(r.isSuportFDSearch);
                                       }),
    });
}

// A key listed in items is left out together with its nested object. Only cardNoMode goes; mode
// and CardReaderMode are still written, the latter with its default values.
TEST(FaceRecordsTest, FilteredNestedRecordIsLeftOut) {
    FaceDelete del;
    del.mode = 0;
    del.items = {"cardNoMode"};
    EXPECT_TRUE(JsonEquals(writeJson(del), R"({"mode":0,"CardReaderMode":{"cardReaderNo":0,"clearAllCard":false,"cardNo":""}})"));
}

}  // namespace

namespace {

// One reply goes through four reads, so each step starts from what the previous one left behind.
// Scalars without a key keep their value, but the library list is rebuilt whenever the text
// parses.
TEST(FaceLibraryReplyTest, OwnTextReader) {
    protocol::FDLibReturn reply;
    reply.errorMsg = "kept";
    reply.FDLib.resize(3);
    // The call inside decltype is never run. As the reader returns nothing, a caller cannot learn
    // from it whether the text parsed and has to look at the fields.
    static_assert(std::is_void<decltype(reply.fromJsonString(""))>::value, "the text reader returns nothing");
    // Three rules in one text: STATUSCODE matches statusCode in any case, the number 5 for a text
    // field gives an empty string, and errorMsg and FDLib are absent.
    reply.fromJsonString(R"({"STATUSCODE":1,"subStatusCode":"ok","statusString":5})");
    EXPECT_EQ(reply.statusCode, 1);
    EXPECT_EQ(reply.subStatusCode, "ok");
    EXPECT_EQ(reply.statusString, "");
    EXPECT_EQ(reply.errorMsg, "kept");
    // The three entries set above are gone because the key was absent.
    EXPECT_TRUE(reply.FDLib.empty());
    // A number given as the text "1" is not converted: statusCode falls from 1 to 0 and does not
    // keep its earlier value.
    reply.fromJsonString(R"({"statusCode":"1","FDLib":[{"FDID":"a","faceLibType":"blackFD"},{"FDID":"b"}]})");
    EXPECT_EQ(reply.statusCode, 0);
    ASSERT_EQ(reply.FDLib.size(), 2u);
    EXPECT_EQ(reply.FDLib[0].faceLibType, "blackFD");
    // Found keys are recorded per library entry, so the second entry, without faceLibType, holds
    // FDID alone.
    EXPECT_EQ(sbtest::recordedKeys(reply.FDLib[0]), sbtest::KeySet({"FDID", "faceLibType"}));
    EXPECT_EQ(sbtest::recordedKeys(reply.FDLib[1]), sbtest::KeySet({"FDID"}));
    // An empty text or one that is no JSON: every field and the list as they were.
    reply.statusCode = 7;
    // The size of 2 comes from the read before this loop, and the loop relies on it to prove that
    // the list was not touched.
    for (const char* text : {"", "not JSON"}) {
        reply.fromJsonString(text);
        EXPECT_EQ(reply.statusCode, 7) << text;
        EXPECT_EQ(reply.FDLib.size(), 2u) << text;
    }
}

TEST(FaceLibraryReplyTest, JsonThatIsNoObjectEmptiesTheLibraries) {
    // A fresh reply per text is needed, since the first read already empties the list and later
    // texts would then prove nothing. The status code 7 must survive while the two libraries go.
    for (const char* text : {"5", R"(["a"])", R"("text")", "null"}) {
        protocol::FDLibReturn reply;
        reply.statusCode = 7;
        reply.FDLib.resize(2);
        reply.fromJsonString(text);
        EXPECT_EQ(reply.statusCode, 7) << text;
        EXPECT_TRUE(reply.FDLib.empty()) << text;
    }
    protocol::FDLibReturn reply;
    // An object in place of the array gives one library per member, in order. The member names
    // "one" and "two" are dropped and only their values are read, so the entry at index 1 has FDID
    // "b".
    reply.fromJsonString(R"({"FDLib":{"one":{"FDID":"a"},"two":{"FDID":"b"}}})");
    ASSERT_EQ(reply.FDLib.size(), 2u);
    EXPECT_EQ(reply.FDLib[1].FDID, "b");
    // A plain text is no list: it gives no entry and also removes the two from the previous read.
    reply.fromJsonString(R"({"FDLib":"a"})");
    EXPECT_TRUE(reply.FDLib.empty());
}

TEST(FaceLibraryReplyTest, OwnTextReaderFillsEveryFieldFromItsOwnKey) {
    // Each field starts with a value that no key of the text holds, so a key read under another name
    // leaves its field as it was.
    protocol::FDLibReturn reply;
    reply.requestURL = reply.statusString = reply.subStatusCode = reply.errorMsg = "before";
    reply.statusCode = reply.errorCode = -1;
    // The two numbers differ, 3 for statusCode and 7 for errorCode, and so do the texts, so fields
    // that swapped their keys would fail as well.
    reply.fromJsonString(R"({"requestURL":"/device/faceLibrary","statusCode":3,"statusString":"busy","subStatusCode":"sub",
                             "errorCode":7,"errorMsg":"the message","FDLib":[{"FDID":"1"},{"FDID":"2"}]})");
    EXPECT_EQ(reply.requestURL, "/device/faceLibrary");
    EXPECT_EQ(reply.statusCode, 3);
    EXPECT_EQ(reply.statusString, "busy");
    EXPECT_EQ(reply.subStatusCode, "sub");
    EXPECT_EQ(reply.errorCode, 7);
    EXPECT_EQ(reply.errorMsg, "the message");
    ASSERT_EQ(reply.FDLib.size(), 2u);
    EXPECT_EQ(reply.FDLib[1].FDID, "2");
}

}  // namespace
