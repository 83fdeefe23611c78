// Device voiceprint documents read and written.
#include "JSONStruct/DeviceBiometric/VoiceprintRecords.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Values of the wrong type fall back to the field's default and are not converted: type "2"
// becomes 0 and vpData 3 becomes empty text, yet both keys still count as found. The two
// statusCode cases differ for the same reason, since one record stores text and keeps "OK" while
// the other stores a number and ends at 0.
TEST(VoiceprintRecordsTest, ReadAndWritten) {
    runRecordCases({
        readWrite<Voiceprintinfo>("empty model data not written", R"({"id":5,"voiceprintData":"v"})",
                                  R"({"id":5,"voiceprintData":"v"})", {"id", "voiceprintData"}),
        readWrite<VPDataInfo>("wrong types degrade", R"({"type":"2","vpData":3})",
                              R"({"id":0,"type":0,"vpData":""})", {"type", "vpData"}),
        readWrite<ReturnVoiceprintData>("status code as text", R"({"statusCode":"OK"})", "", {"statusCode"}, nullptr,
                                        [](const ReturnVoiceprintData& r) { EXPECT_EQ(r.statusCode, "OK"); }),
        readWrite<VoiceStatusResponseData>("status code as number", R"({"statusCode":"OK"})", "", {"statusCode"},
                                           nullptr,
                                           [](const VoiceStatusResponseData& r) { EXPECT_EQ(r.statusCode, 0); }),
        readWrite<VoiceType>("options under @opt", R"({"@opt":["a",1]})", R"({"@opt":["a",""]})", {"@opt"}),
        readWrite<VoiceType>("opt without the at sign is another key", R"({"opt":["a"]})", R"({"@opt":[]})", {}),
        roundTrip<CaptureVoiceprintDataCap>("capability read back from its own output",
                                            R"({"voiceType":{"@opt":["male","female"]}})"),
        readWrite<VoiceprintDataForPerReturn>(
            "list emptied, employee number kept", "{}",
            R"({"employeeNo":"e1","voiceprintDataType":"","VoiceprintData":[]})", {},
            [](VoiceprintDataForPerReturn& r) {
                // Both fields are filled before an empty document is read, because they react
                // differently to a missing key: the text keeps e1, while the list is emptied.
                r.employeeNo = "e1";
                r.VoiceprintData.resize(1);
            }),
        readWrite<DelVoiceprint>("value read", R"({"value":"x"})", R"({"value":"x"})", {"value"}),
    });
}

TEST(VoiceprintRecordsTest, WrittenForms) {
    runRecordCases({
        writes<VPRightInfo>("file records only with a path type",
                            [](VPRightInfo& r) {
                                r.employeeNo = "e";
                                // The path type decides whether a file record is written, not the
                                // path. VPAudioFile has a path but no type, so its key is left out
                                // altogether, whereas VPModelData has the type url and is written
                                // with both of its fields.
                                r.VPAudioFile.filePath = "a.wav";
                                r.VPModelData.filePathType = "url";
                                r.VPModelData.filePath = "m";
                            },
                            R"({"employeeNo":"e","VPModelData":{"filePathType":"url","filePath":"m"}})"),
        writes<DeleteVPInfo>("employee numbers",
                             [](DeleteVPInfo& r) {
                                 // Each number is written as an object with its own employeeNo
                                 // key, not as a bare text in the array, and the order of the
                                 // vector is kept.
                                 r.employeeNoList.resize(2);
                                 r.employeeNoList[0].employeeNo = "1";
                                 r.employeeNoList[1].employeeNo = "2";
                             },
                             R"({"employeeNoList":[{"employeeNo":"1"},{"employeeNo":"2"}]})"),
        writes<VoiceStatusResponseData>(
            "status list nested", [](VoiceStatusResponseData& r) { r.AttachInfo.StatusList.resize(1); },
            R"({"statusCode":0,"statusString":"","subStatusCode":"","errorCode":0,"errorMsg":"","id":0,
                "AttachInfo":{"StatusList":[{"Status":{"index":0,"statusCode":0,"statusString":"","subStatusCode":"",
                "errorCode":0,"errorMsg":"","id":0}}]}})"),
    });
}

// The two documents have roots that differ only in the case of the first letter, and the parser
// matches a root without regard to case. The root's spelling therefore cannot decide which of the
// two record types a document belongs to.
TEST(VoiceprintRecordsTest, RootsDifferingInCaseParseAsEither) {
    VoiceprintInfoAndNo byList;
    // Root and field share a name here, so the value has to come from one level down: the outer
    // employeeNo is the object and the inner one holds e1.
    EXPECT_TRUE(TParseJSONStr(byList, R"({"employeeNo":{"employeeNo":"e1"}})"));
    EXPECT_EQ(byList.employeeNo, "e1");
    VPEmployeeNo single;
    EXPECT_TRUE(TParseJSONStr(single, R"({"EmployeeNo":{"employeeNo":"e2"}})"));
    EXPECT_EQ(single.employeeNo, "e2");
}

}  // namespace
