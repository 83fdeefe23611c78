// Offline capture records read and written, bare card-number strings included.
#include "JSONStruct/DeviceBiometric/OfflineCaptureRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Checks offline capture records, above all the card list, whose entries may be objects or bare
// card numbers. The tests look at such an entry inside a DataCollect list, then alone, then in a
// list given as an object. A table of whole records and a write limited to one key follow. The
// recorded keys are checked next to the values, because they show which way of reading an entry
// was taken.
TEST(OfflineCaptureRecordsTest, CardListAcceptsBareStrings) {
    DataCollect record;
    // Five forms of entry in one list: two bare texts, an object with only a card type, an empty
    // object and a number. None is skipped, so five cards are expected.
    readJson(record, R"({"CardNoList":["11","22",{"cardType":"m"},{},5]})");
    ASSERT_EQ(record.CardNoList.size(), 5u);
    EXPECT_EQ(record.CardNoList[0].cardNo, "11");
    EXPECT_EQ(record.CardNoList[1].cardNo, "22");
    EXPECT_EQ(recordedKeys(record.CardNoList[0]), KeySet({"cardNo"}));
    // Finding cardType is enough for the entry to be read as an object, so cardNo is neither set
    // nor recorded.
    EXPECT_EQ(recordedKeys(record.CardNoList[2]), KeySet({"cardType"}));
    EXPECT_EQ(record.CardNoList[2].cardNo, "");
    // An entry with neither key falls back to the bare-text reading. An empty object is no text,
    // so the number becomes empty, but cardNo is recorded although the input never held it.
    EXPECT_EQ(recordedKeys(record.CardNoList[3]), KeySet({"cardNo"}));
    EXPECT_EQ(record.CardNoList[4].cardNo, "");
    EXPECT_EQ(recordedKeys(record), KeySet({"CardNoList"}));
    // Cut to one card so that the expected fragment can include the closing bracket. The text is
    // searched and not compared whole, as the record writes many other keys.
    record.CardNoList.resize(1);
    const std::string written = writeJson(record);
    EXPECT_NE(written.find(R"("CardNoList":[{"cardNo":"11","cardType":""}])"), std::string::npos) << written;
    // The second read goes into the same record: a missing key empties the list and does not keep
    // the earlier card.
    readJson(record, "{}");
    EXPECT_TRUE(record.CardNoList.empty());
}

TEST(OfflineCaptureRecordsTest, CardElementReadAlone) {
    // The starting number "9" separates two outcomes that would look alike on a new record: a
    // number left alone stays "9", one that was read as empty becomes "".
    const auto numbered = [](CardList& r) { r.cardNo = "9"; };
    // With "9" set first, an empty object or the number 5 clears it, while cardType alone keeps
    // it. CardInfo writes the same keys but has no bare-text reading: for "123" it keeps "9" and
    // records nothing. A change to the fallback must therefore stay within CardList.
    runRecordCases({
        readWrite<CardList>("bare string is the card number", R"("123")", R"({"cardNo":"123","cardType":""})",
                            {"cardNo"}),
        readWrite<CardList>("object with neither key: empty number", "{}", R"({"cardNo":"","cardType":""})",
                            {"cardNo"}, numbered),
        readWrite<CardList>("number: empty number", "5", R"({"cardNo":"","cardType":""})", {"cardNo"}, numbered),
        readWrite<CardList>("card type alone keeps the number", R"({"cardType":"m"})",
                            R"({"cardNo":"9","cardType":"m"})", {"cardType"}, numbered),
        readWrite<CardList>("both keys", R"({"CARDNO":"7","cardType":"m"})", R"({"cardNo":"7","cardType":"m"})",
                            {"cardNo", "cardType"}),
        readWrite<CardList>("empty number found", R"({"cardNo":""})", R"({"cardNo":"","cardType":""})", {"cardNo"},
                            numbered),
        readWrite<CardInfo>("card record without the bare-string reading", R"("123")",
                            R"({"cardNo":"9","cardType":""})", {}, [](CardInfo& r) { r.cardNo = "9"; }),
        readWrite<CardInfo>("card record: object with neither key", "{}", R"({"cardNo":"9","cardType":""})", {},
                            [](CardInfo& r) { r.cardNo = "9"; }),
    });
}

// A list key may also hold an object or a plain text, and the two are treated differently.
TEST(OfflineCaptureRecordsTest, CardListFromAnObjectGivesOneCardPerMember) {
    DataCollect record;
    // Each member value becomes a card in order, and the names "first" and "second" are lost. The
    // bare-text reading applies here too, so "11" and the full object can be mixed.
    readJson(record, R"({"CardNoList":{"first":"11","second":{"cardNo":"22","cardType":"m"}}})");
    ASSERT_EQ(record.CardNoList.size(), 2u);
    EXPECT_EQ(record.CardNoList[0].cardNo, "11");
    EXPECT_EQ(record.CardNoList[1].cardNo, "22");
    EXPECT_EQ(record.CardNoList[1].cardType, "m");
    // A bare text counts as a card only inside a list. In place of the list it gives no card and
    // empties the two from before, yet CardNoList is recorded as found.
    readJson(record, R"({"CardNoList":"11"})");
    EXPECT_TRUE(record.CardNoList.empty());
    EXPECT_EQ(recordedKeys(record), KeySet({"CardNoList"}));
}

TEST(OfflineCaptureRecordsTest, ReadAndWritten) {
    // DataCollect writes FaceFeature and FaceData writes faceFeature; reading ignores case, so
    // DataCollect also takes the second spelling and records the key under its own. IdentityInfo
    // given as 5 is still passed down to the nested record: its fingerprint list, prepared with
    // two entries, ends up empty. IdentityInfoCond has no keys, so it ignores its input and writes
    // {}.
    runRecordCases({
        readWrite<DataCollect>(
            "default record writes all sixteen keys", "null",
            R"({"lastCaptureNo":0,"captureNo":0,"name":"","userType":"","employeeNo":"","IDCardNo":"",
                "Valid":{"enable":false,"beginTime":"","endTime":"","timeType":""},"CardNoList":[],"FingerprintList":[],
                "FaceFeature":{"Region":{"height":0,"width":0,"x":0,"y":0},"LeftEyePoint":{"x":0,"y":0},
                "RightEyePoint":{"x":0,"y":0},"LeftMouthPoint":{"x":0,"y":0},"RightMouthPoint":{"x":0,"y":0},
                "NoseTipPoint":{"x":0,"y":0}},"faceURL":"","riskDataMark":false,"dataType":"",
                "IdentityInfo":{"chnName":"","enName":"","sex":"","birth":"","addr":"","IDCardNo":"",
                "issuingAuthority":"","startDate":"","endDate":"","nation":0,"passNo":"","issueNumber":"",
                "certificateType":"","permanentResidenceCardNo":"","nationalityOrAreaCode":"","version":"",
                "receivingAuthorityCode":"","FingerprintList":[],"pic":""},"faceData":"","infraredFaceData":""})",
            {}),
        readWrite<DataCollect>("face feature in other capitals, flag from text false",
                               R"({"faceFeature":{"Region":{"x":12}},"riskDataMark":"true","name":3})", "",
                               {"FaceFeature", "riskDataMark", "name"}, nullptr, [](const DataCollect& r) {
                                   EXPECT_EQ(r.FaceFeature.Region.x, 12.0);
                                   EXPECT_FALSE(r.riskDataMark);
                                   // The key "name" is held in the member name_, and the number 3
                                   // is not turned into text.
                                   EXPECT_EQ(r.name_, "");
                               }),
        readWrite<DataCollect>("identity data not an object empties its list", R"({"IdentityInfo":5})", "",
                               {"IdentityInfo"},
                               [](DataCollect& r) { r.IdentityInfo.FingerprintList.resize(2); },
                               [](const DataCollect& r) { EXPECT_TRUE(r.IdentityInfo.FingerprintList.empty()); }),
        readWrite<Region>("integer written as number", R"({"x":12})", R"({"height":0,"width":0,"x":12,"y":0})", {"x"}),
        readWrite<IdentityInfo>("nation from a string is 0", R"({"nation":"86"})", "", {"nation"}),
        readWrite<FaceData>("own spelling of the face feature key", "null",
                            R"({"faceTemplate1":"","faceTemplate1Quality":0,"faceTemplate2":"","faceTemplate2Quality":0,
                                "faceData":"","faceDataQuality":0,"infraredFaceData":"","infraredFaceDataQuality":0,
                                "faceFeature":{"Region":{"height":0,"width":0,"x":0,"y":0},"LeftEyePoint":{"x":0,"y":0},
                                "RightEyePoint":{"x":0,"y":0},"LeftMouthPoint":{"x":0,"y":0},
                                "RightMouthPoint":{"x":0,"y":0},"NoseTipPoint":{"x":0,"y":0}}})",
                            {}),
        readWrite<IdentityInfoCond>("no keys", R"({"a":1})", "{}", {}),
    });
}

// Here the filter keeps what it lists, so the card list, the nested objects and the other keys all
// disappear from the output.
TEST(OfflineCaptureRecordsTest, KeyFilterKeepingOnlyTheName) {
    DataCollect record;
    record.name_ = "Ann";
    // Mode 1 makes items a list of keys to keep. In the iris and fingerprint tests, which leave
    // this setting alone, the same list names the keys to drop.
    record.mode = 1;
    record.items = {"name"};
    EXPECT_TRUE(JsonEquals(writeJson(record), R"({"name":"Ann"})"));
}

}  // namespace
