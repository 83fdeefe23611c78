// Device iris documents read and written.
#include "JSONStruct/DeviceBiometric/IrisRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Checks iris records by reading and writing a table of JSON texts, then by writing deletion
// requests and a filtered capability built by hand. The table covers nested status lists, a
// capability read back from its own output and a key that is written only when it has a value. The
// second test shows that two request types can share their list key and their record name while
// their entries differ.
TEST(IrisRecordsTest, ReadAndWritten) {
    // An empty irisModelData is left out, while an empty irisPicData is still written. EyesType
    // uses "@opt" for reading and writing, which lets the capability make the round trip. The type
    // of statusCode depends on the record: ReturnIrisData wants a text, so 1 gives "", and
    // IrisStatus wants a number, so "1" gives 0. In both cases the key is recorded.
    runRecordCases({
        readWrite<Irisinfo>("empty model text not written", R"({"ID":7,"irisPicData":"p"})",
                            R"({"id":7,"irisPicData":"p"})", {"id", "irisPicData"}),
        readWrite<Irisinfo>("model text written before the picture", R"({"irisModelData":"m"})",
                            R"({"id":0,"irisModelData":"m","irisPicData":""})", {"irisModelData"}),
        readWrite<IrisDataForPerReturn>("list rebuilt, scalars kept", R"({"IrisData":[{"id":1},{"id":2}]})",
                                        R"({"employeeNo":"e1","irisPicDataType":"","IrisData":[{"id":1,"irisPicData":""},
                                            {"id":2,"irisPicData":""}]})",
                                        {"IrisData"}, [](IrisDataForPerReturn& r) { r.employeeNo = "e1"; }),
        readWrite<EyesType>("options under @opt", R"({"@opt":["left","right",3]})",
                            R"({"@opt":["left","right",""]})", {"@opt"}),
        readWrite<EyesType>("opt without the at sign is another key", R"({"opt":["left"]})", R"({"@opt":[]})", {}),
        roundTrip<CaptureIrisDataCap>("capability read back from its own output",
                                      R"({"eyesType":{"@opt":["left","right"]}})"),
        readWrite<ReturnIrisData>("status code only as text", R"({"statusCode":1,"errorCode":"2"})",
                                  R"({"requestURL":"","statusCode":"","statusString":"","subStatusCode":"",
                                      "errorCode":0,"errorMsg":""})",
                                  {"statusCode", "errorCode"}),
        readWrite<IrisStatus>("status code as number", R"({"statusCode":"1","statusString":4,"id":3})",
                              R"({"index":0,"statusCode":0,"statusString":"","subStatusCode":"","errorCode":0,
                                  "errorMsg":"","id":3})",
                              {"statusCode", "statusString", "id"}),
        readWrite<AttachInfo>("empty status list recorded", R"({"StatusList":[]})", R"({"StatusList":[]})",
                              {"StatusList"}),
        readWrite<StatusResponseData>(
            "nested status list", R"({"id":1,"AttachInfo":{"StatusList":[{"Status":{"index":2}}]}})",
            R"({"statusCode":0,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"","id":1,
                "AttachInfo":{"StatusList":[{"Status":{"index":2,"statusCode":0,"statusString":"",
                "subStatusCode":"","errorCode":0,"errorMsg":"","id":0}}]}})",
            {"id", "AttachInfo"}),
        readWrite<IrisInfoData>("capture progress nested", R"({"IrisInfo":{"captureProgress":"50"}})",
                                R"({"IrisInfo":{"captureProgress":"50","irisPicDataType":"","DataResult":[]}})",
                                {"IrisInfo"}),
    });
}

// Both requests write their list under EmployeeNoList, but an entry holds employeeNo with
// irisIdList in one and only value in the other.
TEST(IrisRecordsTest, DeletionListsShareTheirKeys) {
    IrisInfoDelCond byPerson;
    // Entries are made by resizing the list first; the next lines index element 0, which would not
    // exist otherwise.
    byPerson.EmployeeNoList.resize(1);
    byPerson.EmployeeNoList[0].employeeNo = "e1";
    byPerson.EmployeeNoList[0].irisIdList = {1};
    EXPECT_TRUE(JsonEquals(writeJson(byPerson), R"({"EmployeeNoList":[{"employeeNo":"e1","irisIdList":[1]}]})"));
    DelIrisRecordReq byValue;
    byValue.EmployeeNoList.resize(1);
    byValue.EmployeeNoList[0].value = "v";
    EXPECT_TRUE(JsonEquals(writeJson(byValue), R"({"EmployeeNoList":[{"value":"v"}]})"));
    // The two types give the same name, so name() cannot tell them apart.
    EXPECT_STREQ(byPerson.name(), "IrisInfoDelCond");
    EXPECT_STREQ(byValue.name(), "IrisInfoDelCond");
    CaptureIrisDataCap cap;
    // With its only written key filtered out, the capability still gives an empty object and not
    // an empty text.
    cap.items = {"eyesType"};
    EXPECT_TRUE(JsonEquals(writeJson(cap), "{}"));
}

}  // namespace
