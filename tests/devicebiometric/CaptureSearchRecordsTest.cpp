// Enrolment-station search, rule and clearing records read and written.
#include "JSONStruct/DeviceBiometric/CaptureSearchRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Reads JSON text into search, rule and clearing records and compares what they write back. A
// table row names the record type, the input text, the expected output and the keys that should be
// recorded as found. Optional functions in a row prepare the record before the read or inspect it
// afterwards, which is how the rows tell a kept value from a reset one.
TEST(CaptureSearchRecordsTest, ReadAndWritten) {
    // List elements are converted one by one and keep their place: [12,"13"] read as texts gives
    // ["","13"], and ["3",3.9] read as integers gives [0,3], the fraction being cut. A missing
    // RuleList empties the prepared one-element list, but the text null leaves it at size 1.
    runRecordCases({
        readWrite<SearchCaptureData>(
            "response under the condition's key", R"({"faceData":"f","SearchTaskCond":{"searchID":"s","numOfMatches":2}})",
            R"({"faceData":"f","infraredFaceData":"","SearchTaskCond":{"searchID":"s","responseStatusStrg":"",
                "numOfMatches":2,"totalMatches":0,"DataCollections":[]}})",
            {"faceData", "SearchTaskCond"}),
        readWrite<SearchCaptureData>("response's own name is not read", R"({"SearchTaskResponse":{"searchID":"s"}})",
                                     "", {}, nullptr,
                                     [](const SearchCaptureData& r) { EXPECT_EQ(r.SearchTaskCond.searchID, ""); }),
        readWrite<SearchTaskCond>("capture numbers as texts", R"({"captureNoList":[12,"13"]})",
                                  R"({"searchID":"","searchResultPosition":0,"maxResults":0,"captureNoList":["","13"],
                                      "searchType":""})",
                                  {"captureNoList"}),
        readWrite<Rule>("fingerprint ids from numbers", R"({"fingerprintIDs":["3",3.9]})",
                        R"({"dataType":"","enable":false,"uniqueCheck":false,"len":0,"num":0,"fingerprintIDs":[0,3]})",
                        {"fingerprintIDs"}),
        readWrite<EnStationRuleInfo>("rule list emptied", "{}",
                                     R"({"reqAdminRights":false,"enableCardNoLenAuto":false,"RuleList":[]})", {},
                                     [](EnStationRuleInfo& r) { r.RuleList.resize(1); }),
        readWrite<EnStationRuleInfo>("no object keeps the list", "null", "", {},
                                     [](EnStationRuleInfo& r) { r.RuleList.resize(1); },
                                     [](const EnStationRuleInfo& r) { EXPECT_EQ(r.RuleList.size(), 1u); }),
        readWrite<ClearData>("clearing", R"({"checkAll":1,"fingerprints":[1]})",
                             R"({"checkAll":true,"checkFingerprint":false,"fingerprints":[1],"checkFacePicture":false,
                                 "checkCustom":false})",
                             {"checkAll", "fingerprints"}),
    });
    // The record's name is "RuleInfo", not the name of its C++ type.
    EXPECT_STREQ(EnStationRuleInfo().name(), "RuleInfo");
}

}  // namespace
