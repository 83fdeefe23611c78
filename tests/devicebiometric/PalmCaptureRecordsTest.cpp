// Device palm capture, deletion and status documents read and written.
#include "JSONStruct/DeviceBiometric/PalmCaptureRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// The braced key set of a case names the keys that must count as found, in the record's own
// spelling: EmployeeNoList in the input is expected as employeeNoList for DeletePPAndPVInfo. A key
// counts as found even when its value has the wrong type, so PPID given as 3 is listed although
// the list stays empty. The key opt matches nothing where @opt is wanted, which leaves the set
// empty.
TEST(PalmCaptureRecordsTest, ReadAndWritten) {
    // The same text "200" goes to two records whose statusCode fields differ in type.
    // ReturnPPAndPVData holds text and keeps it, while PPAndPVStatus holds a number and ends at 0,
    // as digits in a text are not converted.
    runRecordCases({
        readWrite<ReturnPPAndPVData>("status code as text", R"({"statusCode":"200"})", "", {"statusCode"}, nullptr,
                                     [](const ReturnPPAndPVData& r) { EXPECT_EQ(r.statusCode, "200"); }),
        readWrite<PPAndPVStatus>("status code as number", R"({"statusCode":"200"})", "", {"statusCode"}, nullptr,
                                 [](const PPAndPVStatus& r) { EXPECT_EQ(r.statusCode, 0); }),
        readWrite<PPAttachData>("empty status list", R"({"StatusList":[]})", R"({"StatusList":[]})", {"StatusList"}),
        readWrite<PPAndPVInfoDelCond>("entries in order", R"({"EmployeeNoList":[{"PPAndPVIdList":[1,2]},{}]})",
                                      R"({"EmployeeNoList":[{"employeeNo":"","PPAndPVIdList":[1,2]},
                                          {"employeeNo":"","PPAndPVIdList":[]}]})",
                                      {"EmployeeNoList"}),
        readWrite<DeletePPAndPVInfo>("list key of any case, written small", R"({"EmployeeNoList":[{"employeeNo":"1"}]})",
                                     R"({"employeeNoList":[{"employeeNo":"1"}]})", {"employeeNoList"}),
        readWrite<CapturePPAndPVDataProgress>("flag 2 reads false", R"({"PPAndPVIsRepeat":2})", "",
                                              {"PPAndPVIsRepeat"}, [](CapturePPAndPVDataProgress& r) {
                                                  // Starts as true because false is also the default;
                                                  // otherwise a read that ignored the key would pass
                                                  // as well.
                                                  r.PPAndPVIsRepeat = true;
                                              },
                                              [](const CapturePPAndPVDataProgress& r) {
                                                  EXPECT_FALSE(r.PPAndPVIsRepeat);
                                              }),
        readWrite<PPAndPVDataType>("options under @opt", R"({"@opt":["pp",1]})", R"({"@opt":["pp",""]})", {"@opt"}),
        readWrite<PPAndPVDataType>("opt without the at sign is another key", R"({"opt":["pp"]})", R"({"@opt":[]})",
                                   {}),
        roundTrip<CapturePPAndPVDataCap>("capability read back from its own output",
                                         R"({"PPAndPVDataType":{"@opt":["pp","pv"]}})"),
        readWrite<PPAndPVInfoDelData>("single number is no list", R"({"PPID":3})",
                                      R"({"employeeNo":"","PPID":[]})", {"PPID"}),
    });
}

// These records are filled in code and not read, so the expected texts pin the written form alone,
// defaults included.
TEST(PalmCaptureRecordsTest, WrittenForms) {
    PPStatusResponseData status;
    // Two default entries show that each element is wrapped in a Status object of its own.
    status.PPAttachData.StatusList.resize(2);
    const std::string item =
        R"({"Status":{"index":0,"statusCode":0,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"","id":0}})";
    EXPECT_TRUE(JsonEquals(writeJson(status),
                           R"({"statusCode":0,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"","id":0,
                               "PPAttachData":{"StatusList":[)" + item + "," + item + "]}}"));
    CapturePPAndPVDataProgress progress;
    // With mode left at its default, items names the keys to leave out, so PVData is missing below
    // while PPData is still written with its empty fields.
    progress.items = {"PVData"};
    EXPECT_TRUE(JsonEquals(writeJson(progress),
                           R"({"collectStatus":"","palmStatus":"","reason":"","PPData":{"PPImage":{"filePathType":"",
                               "filePath":""},"PPModelData":{"filePathType":"","PPModelDataInfo":""}},
                               "PPAndPVIsRepeat":false})"));
}

}  // namespace
