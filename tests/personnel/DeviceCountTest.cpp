/*
 * Feeds small JSON texts to the device count records and checks both what they hold afterwards and
 * what they write. Input arrives either as the record's own object, through readJson, or as a
 * whole device answer, through the TParseJSONStr helpers, with or without a root key. The records
 * keep state between reads, so later steps in a test build on earlier ones. Output is compared
 * with literal bodies, and the items and mode fields decide which keys appear in it.
 */
#include <climits>

#include "JSONStruct/Personnel/DeviceCount.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

// Pins the number rule: fractions are cut towards zero (-3.7 gives -3), values beyond int stop at
// its limits (1e12 gives INT_MAX), true counts as 1, and the first of two equal keys wins.
TEST(DeviceCountRecords, CountReadsNumbersTheCommonWay) {
    struct Case {
        const char* json;
        int value;
        bool present;
    } cases[] = {
        {R"({"cardnumber":12})", 12, true},
        {R"({"cardNumber":"12"})", 0, true},
        {R"({"cardNumber":12.9})", 12, true},
        {R"({"cardNumber":-3.7})", -3, true},
        {R"({"cardNumber":true})", 1, true},
        {R"({"cardNumber":1e12})", INT_MAX, true},
        {R"({"cardNumber":-1e12})", INT_MIN, true},
        {R"({"cardNumber":3,"cardNumber":9})", 3, true},
        {R"({"card Number":3})", 99, false},
    };
    for (const Case& c : cases) {
        pc::CardInfoCount count;
        // No row converts to 99, so finding 99 afterwards means the read left the field alone. The
        // text "12" does touch it and gives 0.
        count.cardNumber = 99;
        sbtest::readJson(count, c.json);
        EXPECT_EQ(count.cardNumber, c.value) << c.json;
        // The key is recorded in the field's own spelling, even when the JSON says cardnumber, and
        // also when its value was a text.
        EXPECT_EQ(count.presentKeys.count("cardNumber"), c.present ? 1u : 0u) << c.json;
    }
}

TEST(DeviceCountRecords, FoundInDeviceAnswerUnderRootKey) {
    pc::CardInfoCount cards;
    EXPECT_TRUE(protocol::TParseJSONStr(cards, R"({"CardInfoCount":{"cardNumber":25}})"));
    EXPECT_EQ(cards.cardNumber, 25);

    pc::FingerPrintNumber fingers;
    // This record's root key is CardReaderCfg, not its type name. Under the wrong root the call
    // returns false and the count stays 0.
    EXPECT_FALSE(protocol::TParseJSONStr(fingers, R"({"FingerPrintNumber":{"fingerPrintNum":4}})"));
    EXPECT_EQ(fingers.fingerPrintNum, 0);
    EXPECT_TRUE(protocol::TParseJSONStr(fingers, R"({"CardReaderCfg":{"fingerPrintNum":4}})"));
    EXPECT_EQ(fingers.fingerPrintNum, 4);

    pc::VoiceprintInfoCount voice;
    EXPECT_TRUE(protocol::TParseJSONStr(voice, R"({"voiceprintInfoCount":{"VPNumber":6}})"));
    EXPECT_EQ(voice.VPNumber, 6);
}

TEST(DeviceCountRecords, CountsWriteTheirKeys) {
    pc::PPCount pp;
    pp.maxPPAndPVNum = 100;
    pp.PPAndPVNum = 7;
    pc::IrisInfoCount iris;
    iris.IrisNumber = 3;
    pc::UserInfoCount users;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(pp), R"({"PPAndPVNum":7,"maxPPAndPVNum":100})"));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(iris), R"({"IrisNumber":3})"));
    // A count that was not set is written as 0, not left out.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(users), R"({"userNumber":0})"));
}

TEST(DeviceCountRecords, FaceStoreReadsRootObjectAndReplacesLibraries) {
    pc::FaceStoreInfo store;
    // The fields sit at the top level of this answer, so it is read without looking for a root
    // key.
    EXPECT_TRUE(protocol::TParseJSONStrWithoutRoot(store, R"({
        "requestURL":"/x","statusCode":1,"statusString":"OK","subStatusCode":"ok","errorCode":0,"errorMsg":"",
        "FDRecordDataInfo":[{"FDID":"1","faceLibType":"black","name":"L1","recordDataNumber":10,
                             "libArmingType":"a","libAttribute":"b","personnelFileEnabled":1},
                            {"FDID":5,"personnelFileEnabled":"true"}],
        "totalRecordDataNumber":10,
        "FDCapacity":{"total":100,"use":10,"remain":90}})"));
    ASSERT_EQ(store.FDRecordDataInfo.size(), 2u);
    EXPECT_EQ(store.subStatusCode, "ok");
    EXPECT_EQ(store.FDRecordDataInfo[0].recordDataNumber, 10);
    EXPECT_TRUE(store.FDRecordDataInfo[0].personnelFileEnabled);
    // A text field does not take the number 5 and ends up empty; the flag in the same element
    // stays false for the text "true".
    EXPECT_EQ(store.FDRecordDataInfo[1].FDID, "");
    EXPECT_FALSE(store.FDRecordDataInfo[1].personnelFileEnabled);
    EXPECT_EQ(store.FDCapacity.remain, 90);
    EXPECT_EQ(store.presentKeys.count("FDCapacity"), 1u);

    // A second read into the same record replaces the list instead of appending, so two libraries
    // become one.
    sbtest::readJson(store, R"({"FDRecordDataInfo":[{"FDID":"2"}]})");
    ASSERT_EQ(store.FDRecordDataInfo.size(), 1u);
    EXPECT_EQ(store.FDRecordDataInfo[0].FDID, "2");
    EXPECT_EQ(store.statusCode, 1);  // absent keys keep their values
    // Lists differ from plain fields here: without its key the list is emptied, while statusCode
    // above kept its 1.
    sbtest::readJson(store, R"({"statusCode":2})");
    EXPECT_TRUE(store.FDRecordDataInfo.empty());
}

TEST(DeviceCountRecords, FaceStoreWritesInOrderThroughItsFilter) {
    pc::FengCountData data;
    data.FengCount.statusCode = 1;
    data.FengCount.FDCapacity.total = 5;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"FengCount":{"requestURL":"","statusCode":1,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"",)"
        R"("FDRecordDataInfo":[],"totalRecordDataNumber":0,)"
        R"("FDCapacity":{"total":5,"use":0,"remain":0,"maxRecordDataNumber":0,"useRecordDataNumber":0,"remainRecordDataNumber":0}}})"));

    pc::FaceStoreInfo store = data.FengCount;
    // With mode at its default, items names the keys to leave out, so the body ends after
    // totalRecordDataNumber.
    store.items = {"FDCapacity"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(store),
        R"({"requestURL":"","statusCode":1,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"",)"
        R"("FDRecordDataInfo":[],"totalRecordDataNumber":0})"));
    // Mode 1 turns items into the keys to keep. The nested FDCapacity has a filter of its own, so
    // it is set up separately to cut it down to total.
    store.mode = 1;
    store.FDCapacity.mode = 1;
    store.FDCapacity.items = {"total"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(store), R"({"FDCapacity":{"total":5}})"));
}
