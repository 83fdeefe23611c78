// Device fingerprint documents read and written.
#include "JSONStruct/DeviceBiometric/FingerprintRecords.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Checks fingerprint records in three ways: a table of reads with their written form and recorded
// keys, direct writes of a deletion request with and without a key filter, and a parse of device
// text through TParseJSONStr. The last differs from the table in that the record's content sits
// inside a root object. Key spelling and value types vary between the record types, so a rule seen
// in one must not be carried over to another.
TEST(FingerprintRecordsTest, ReadAndWritten) {
    // FingerPrintConfigForDag knows only the key fingerDataLenth, so fingerDataLength 9 is ignored
    // and 0 is written; FingerPrintCfgForCard knows only fingerDataLength and takes 5, not 4. The
    // leading blank in " fingerType" also makes it a different key. A wrong element keeps its
    // place in a list: [1,"x",3] becomes [1,0,3]. FingerPrintCond reads cardReaderNo and
    // fingerPrintID but does not write them.
    runRecordCases({
        readWrite<FingerPrintConfigForDag>(
            "wrong types degrade, keys still recorded", R"({"cardNo":12,"fingerPrintID":"3","FINGERDATA":"d",
                " fingerType":4,"fingerDataLength":9,"leaderFP":[1,"x",3]})",
            R"({"cardNo":"","employeeNo":"","enableCardReader":[],"fingerPrintID":0,"fingerType":0,"fingerData":"d",
                "fingerDataLenth":0,"leaderFP":[1,0,3]})",
            {"cardNo", "fingerPrintID", "fingerData", "leaderFP"}),
        readWrite<FingerPrintCfgForCard>("full spelling only", R"({"fingerDataLenth":4,"fingerDataLength":5,"fingerType":"1"})",
                                         R"({"cardNo":"","fingerDataLength":5,"enableCardReader":[],"fingerPrintID":0,
                                             "fingerType":0,"fingerData":""})",
                                         {"fingerDataLength", "fingerType"}),
        readWrite<FingerPrintCfgForPerson>("finger type as text, flag only for 1",
                                           R"({"fingerType":"1","checkEmployeeNo":2})",
                                           R"({"employeeNo":"","enableCardReader":[],"fingerPrintID":0,"fingerType":"1",
                                               "fingerData":"","leaderFP":[],"checkEmployeeNo":false})",
                                           {"fingerType", "checkEmployeeNo"}),
        readWrite<FingerPrintForFarlink>("numeric finger type reads empty", R"({"fingerType":1})",
                                         R"({"cardReaderNo":0,"fingerPrintID":0,"fingerType":"","fingerData":"",
                                             "leaderFP":[]})",
                                         {"fingerType"}),
        readWrite<FingerPrintCond>("read-only keys not written",
                                   R"({"searchID":"s","employeeNo":"e","cardReaderNo":1,"fingerPrintID":2})",
                                   R"({"searchID":"s","employeeNo":"e"})",
                                   {"searchID", "employeeNo", "cardReaderNo", "fingerPrintID"},
                                   nullptr, [](const FingerPrintCond& r) { EXPECT_EQ(r.fingerPrintID, 2); }),
        readWrite<FingerPrintInfoForFarlink>("missing list empty, written as array", R"({"status":"OK"})",
                                             R"({"searchID":"","status":"OK","FingerPrintList":[]})", {"status"}),
        readWrite<FingerPrintDeletePass>(
            "deletion by employee number", R"({"mode":"byEmployee","CardReaderDetail":{"employeeNo":"e"}})",
            R"({"mode":"byEmployee","EmployeeNoDetail":{"employeeNo":"","enableCardReader":[],"fingerPrintID":[]},
                "CardReaderDetail":{"cardReaderNo":0,"clearAllCard":false,"employeeNo":"e"}})",
            {"mode", "CardReaderDetail"}),
    });
}

// The same request is written twice and only items changes in between, so the difference in output
// comes from the filter alone.
TEST(FingerprintRecordsTest, DeletionByCardWithAndWithoutItsCredentialPart) {
    FingerPrintDelete del;
    del.mode_ = 1;
    // A real value makes the part more than defaults: the 4 appears in the first output and must
    // vanish with its object in the second.
    del.credNoDetail.fingerPrintID = {4};
    EXPECT_TRUE(JsonEquals(writeJson(del), R"({"mode":1,"credNoDetail":{"cardNo":"","enableCardReader":[],
        "fingerPrintID":[4],"employeeNo":""},"CardReaderDetail":{"cardReaderNo":0,"clearAllCard":false,"cardNo":""}})"));
    // Naming credNoDetail drops that whole object; mode and CardReaderDetail stay.
    del.items = {"credNoDetail"};
    EXPECT_TRUE(JsonEquals(writeJson(del),
                           R"({"mode":1,"CardReaderDetail":{"cardReaderNo":0,"clearAllCard":false,"cardNo":""}})"));
}

// Two record types are read from the same root key, FingerPrintCfg, which neither of them is named
// after.
TEST(FingerprintRecordsTest, DeviceTextParsedUnderTheSharedRoot) {
    FingerPrintConfigForDag dag;
    // The result is true when the text was parsed, and the fields are then checked to show that
    // the inner object was read.
    EXPECT_TRUE(TParseJSONStr(dag, R"({"FingerPrintCfg":{"employeeNo":"e7","fingerDataLenth":12}})"));
    EXPECT_EQ(dag.employeeNo, "e7");
    EXPECT_EQ(dag.fingerDataLenth, 12);
    FingerPrintCfgForPerson person;
    // The root key is matched in any case, like the keys inside it.
    EXPECT_TRUE(TParseJSONStr(person, R"({"fingerprintcfg":{"employeeNo":"e8"}})"));
    EXPECT_EQ(person.employeeNo, "e8");
}

}  // namespace
