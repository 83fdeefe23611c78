// Local card issue, information file, response status and capability documents read and written.
#include "JSONStruct/DeviceBiometric/CardIssueRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Checks card issue, information file, status and capability records in two ways. The first test
// runs a table that reads JSON text and compares the written form and the recorded keys, mostly to
// pin down which spelling of a key a type accepts. The second skips reading: it fills a request by
// hand and checks that its operation decides which further key is written.
TEST(CardIssueRecordsTest, ReadAndWritten) {
    // The option types differ in direction: SupportFunctionCap reads "@opt" but writes "opt", so
    // it cannot read its own output back, while CardProtocol uses "opt" both ways. Bool options
    // accept true and 1, but the text "true" becomes false. The blank at the end of "dataType "
    // belongs to the key, and without it nothing is found.
    runRecordCases({
        readWrite<SupportFunctionCap>("options from @opt", R"({"@opt":["a","b"]})", R"({"opt":["a","b"]})", {"opt"}),
        readWrite<SupportFunctionCap>("plain opt is not read", R"({"opt":["a"]})", R"({"opt":[]})", {}),
        readWrite<CardProtocol>("card parts read plain opt", R"({"opt":["m1"]})", R"({"opt":["m1"]})", {"opt"}),
        readWrite<CardProtocol>("card parts ignore @opt", R"({"@opt":["m1"]})", R"({"opt":[]})", {}),
        readWrite<CheckAll>("bool options", R"({"@opt":[true,false,1,0,"true"]})",
                            R"({"opt":[true,false,true,false,false]})", {"opt"}),
        readWrite<CheckFingerprint>("fingerprint options from @opt only", R"({"opt":[false],"@opt":[true,0]})",
                                    R"({"opt":[true,false]})", {"opt"}),
        readWrite<CheckFacePicture>("face picture options from @opt only", R"({"opt":[false],"@OPT":[1,"true"]})",
                                    R"({"opt":[true,false]})", {"opt"}),
        readWrite<CheckCustom>("custom options from @opt only", R"({"opt":[true],"@opt":[false,true]})",
                               R"({"opt":[false,true]})", {"opt"}),
        readWrite<Fingerprints>("range attributes", R"({"@SIZE":10,"@min":1,"@max":10})",
                                R"({"size":10,"min":1,"max":10})", {"size", "min", "max"}),
        readWrite<InfoFileTemplateCond>("key without its blank not found", R"({"dataType":"x"})",
                                        R"({"dataType ":""})", {}),
        readWrite<InfoFileTemplateCond>("key with its blank", R"({"dataType ":"x"})", R"({"dataType ":"x"})",
                                        {"dataType "}),
        readWrite<CardIssueStatus>("number error code, flag from text false", R"({"cardErrorCode":5,"face":"true"})",
                                   "", {"cardErrorCode", "face"}, nullptr, [](const CardIssueStatus& r) {
                                       // The code is a number in this record, but a text in
                                       // LocalIssueRes, where the same input 5 leaves an empty
                                       // string.
                                       EXPECT_EQ(r.cardErrorCode, 5);
                                       EXPECT_FALSE(r.face);
                                   }),
        readWrite<LocalIssueRes>("text error code", R"({"cardErrorCode":5})",
                                 R"({"status":"","cardNo":"","cardErrorCode":""})", {"cardErrorCode"}),
        readWrite<LocalIssueCfg>("single number is no list", R"({"validFP":7})",
                                 R"({"validFP":[],"validFacePicture":""})", {"validFP"}),
        readWrite<ClearDataCap>(
            "default capability writes all six objects", "null",
            R"({"supportFunction":{"opt":[]},"checkAll":{"opt":[]},"checkFingerprint":{"opt":[]},
                "fingerprints":{"size":0,"min":0,"max":0},"checkFacePicture":{"opt":[]},"checkCustom":{"opt":[]}})",
            {}),
    });
}

// The operation is compared with its case: "face" adds facePic and "fingerprint" adds FPIndex, but
// "Face" and an empty operation add neither.
TEST(CardIssueRecordsTest, IssueRequestWritesTheOperationsOwnValue) {
    struct Case {
        const char* operation;
        const char* written;
    };
    for (const Case& c : std::vector<Case>{
             {"face", R"({"operation":"face","facePic":"p"})"},
             {"fingerprint", R"({"operation":"fingerprint","FPIndex":2})"},
             {"Face", R"({"operation":"Face"})"},
             {"", R"({"operation":""})"},
         }) {
        // The cases share one assertion, so the trace names the operation that failed.
        SCOPED_TRACE(c.operation);
        LocalIssueRequest request;
        request.operation = c.operation;
        // Both values are set for every operation, so a key missing from the output was left out
        // because of the operation and not because its member was unset.
        request.FPIndex = 2;
        request.facePic = "p";
        EXPECT_TRUE(JsonEquals(writeJson(request), c.written));
    }
}

}  // namespace
