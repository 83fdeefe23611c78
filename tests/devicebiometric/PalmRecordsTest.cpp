// Device palm print and palm vein documents read and written.
#include "JSONStruct/DeviceBiometric/PalmRecords.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// The form a basic-info record writes when nothing usable was read into it. The nested image and
// model objects appear even with empty fields, so the cases below can use this text wherever a
// record is expected to stay at its defaults.
const char* kEmptyBasicInfo =
    R"({"PPType":"","PPData":{"PPImage":{"filePathType":"","filePath":""},"PPModelData":{"filePathType":"",
        "PPModelDataInfo":""}},"PVData":{"PVImage":{"filePathType":"","filePath":""},"PVModelData":{
        "filePathType":"","PVModelDataInfo":""}}})";

// PPAndPVList gets one record for each array element, whatever its type: {"PPID":"7"} gives PPID 0
// because text is not converted, and the bare 3 gives a record with defaults throughout.
// PPAndPVInfo leaves out a model key whose text is empty but writes PPData and PVData either way.
// PPAndPVDataInfo accepts ppPicData and pvData in the device's casing and writes them as pPPicData
// and pVData.
TEST(PalmRecordsTest, ReadAndWritten) {
    runRecordCases({
        readWrite<SearchPPAndPVRetrunDataList>(
            "entries of any type, one each", R"({"isLinkagePPAndPV":1,"PPAndPVList":[{"PPID":"7"},3]})",
            std::string(R"({"isLinkagePPAndPV":true,"PPAndPVList":[{"PPID":0,"basicInfo":)") + kEmptyBasicInfo +
                R"(},{"PPID":0,"basicInfo":)" + kEmptyBasicInfo + "}]}",
            {"isLinkagePPAndPV", "PPAndPVList"}),
        readWrite<SearchPPAndPVRetrunDataList>("flag 2 reads false", R"({"isLinkagePPAndPV":2})",
                                               R"({"isLinkagePPAndPV":false,"PPAndPVList":[]})", {"isLinkagePPAndPV"}),
        readWrite<PPData>("picture written first", R"({"PPModelData":{"PPModelDataInfo":"m"},"PPImage":{"filePath":"p"}})",
                          R"({"PPImage":{"filePathType":"","filePath":"p"},"PPModelData":{"filePathType":"",
                              "PPModelDataInfo":"m"}})",
                          {"PPModelData", "PPImage"}),
        readWrite<PPAndPVInfo>("empty models left out", R"({"PPData":"a"})",
                               R"({"id":0,"type":0,"PPData":"a","PVData":""})", {"PPData"}),
        readWrite<PPAndPVInfo>("all six keys", R"({"PPModelData":"m","PVModelData":"n"})",
                               R"({"id":0,"type":0,"PPData":"","PPModelData":"m","PVData":"","PVModelData":"n"})",
                               {"PPModelData", "PVModelData"}),
        readWrite<PPAndPVDataInfo>("device spellings", R"({"ppPicData":"a","pvData":"b"})",
                                   R"({"id":0,"type":0,"pPPicData":"a","pVPicData":"","pPData":"","pVData":"b"})",
                                   {"pPPicData", "pVData"}),
        readWrite<PPAccessControl>("single number is no list", R"({"leaderPPAndPV":3})", R"({"leaderPPAndPV":[]})",
                                   {"leaderPPAndPV"}),
        readWrite<BasicInfo>("number as text", R"({"PPType":1})", kEmptyBasicInfo, {"PPType"}),
    });
    // Both types answer to the same root name, so code that looks at name() alone cannot tell them
    // apart.
    EXPECT_STREQ(PPAndPVInfo().name(), "PPAndPV");
    EXPECT_STREQ(PPAndPVBasicInfo().name(), "PPAndPV");
}

}  // namespace
