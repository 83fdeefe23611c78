// Custom report definitions (with the "Add" default of the listed rows) and the external database
// synchronisation setting.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/CustomReports.h"
#include "JSONStruct/Attendance/ThirdDb.h"
#include "RecordCases.h"

using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// The trailing comma is deliberate: the text is not valid JSON until a caller appends "op" and
// closes it with obj(). The op is left out because its default differs, "Add" in listed rows and
// empty text in the request record.
const char* kDefinition =
    R"("guid":"","reportName":"","reportType":"","reportCycle":"","personnelList":[],"autoSend":false,)"
    R"("effectiveTimeStart":"","effectiveTimeEnd":"","sendDate":[],"sendTime":"","mailAddress":"",)";
// Builds the default setting from its key names: two numbers, IsSyn and Flag, followed by members
// that hold empty text. Port is among the text members, which is why a numeric port is not taken.
std::string thirdDbDefault() {
    const char* keys[] = {"DbType", "ServerIP", "DBName", "UserName", "Password", "TableName", "JobNumberFieldName",
                          "JobNumberFieldType", "DateTimeFieldName", "DateTimeFieldType", "DateFieldName",
                          "DateFieldType", "TimeFieldName", "TimeFieldType", "DirectionFieldName",
                          "DirectionFieldTypeIn", "DirectionFieldTypeOut", "DeviceNameFieldName", "DeviceNameFieldType",
                          "DeviceSnFieldName", "DeviceSnFieldType", "PersonNameFieldName", "PersonNameFieldType",
                          "CardNoFieldName", "CardNoFieldType", "Port"};
    // The opening part already holds two members and no closing brace, so the loop can put a comma
    // before each key without treating the first one specially. After one round the text reads
    // {"IsSyn":0,"Flag":0,"DbType":"".
    std::string out = R"({"IsSyn":0,"Flag":0)";
    for (const char* k : keys) out += std::string(",\"") + k + "\":\"\"";
    return out + "}";
}
}  // namespace

// Row "a" has no op and gets "Add", while "Del" in the second row replaces that default. In its
// sendDate, 3.7 is cut to 3 and the text "2" becomes 0, so the element stays in place. The list
// key is matched ignoring case but must otherwise be exact: "customAllParamList", one letter
// longer, is not read and leaves nothing recorded.
TEST(CustomReportRecords, DefinitionsOperationsAndOutcome) {
    // Values of the wrong kind fall back while their keys are still recorded. The text "true"
    // leaves autoSend false, and the number 1 leaves the text member suc empty.
    attest::expectCases({
        rw<protocol::CustomReportAllParamData>(
            "rows without op read Add; a row with op keeps it",
            R"({"customAllParamLis":[{"guid":"a"},{"op":"Del","autoSend":1,"sendDate":[3.7,"2"]}]})",
            R"({"customAllParamLis":[)" + obj(with(kDefinition, {{R"("guid":"")", R"("guid":"a")"}}) + R"("op":"Add")") + "," +
                obj(with(kDefinition, {{R"("autoSend":false)", R"("autoSend":true)"}, {R"("sendDate":[])", R"("sendDate":[3,0])"}}) +
                    R"("op":"Del")") +
                "]}",
            {"customAllParamLis"}),
        rw<protocol::CustomReportAllParamData>("the list key without Report only, any case",
                                               R"({"customReportAllParamLis":[{}],"customAllParamList":[{}]})",
                                               R"({"customAllParamLis":[]})"),
        rw<protocol::CustomReportAllParamData>("any case", R"({"CUSTOMALLPARAMLIS":[{}]})",
                                               R"({"customAllParamLis":[)" + obj(std::string(kDefinition) + R"("op":"Add")") + "]}",
                                               {"customAllParamLis"}),
        rw<protocol::CustomReport>("op starts empty in the request; autoSend true only for 1 or true",
                                   R"({"autoSend":"true","personnelList":[{"id":"p"}]})",
                                   obj(with(kDefinition, {{R"("personnelList":[])", R"("personnelList":[{"id":"p","name":"","jobnumber":""}])"}}) +
                                       R"("op":"")"),
                                   {"autoSend", "personnelList"}),
        rw<protocol::CustomReportParamData>("outcome", R"({"customReportParam":{"guid":"g","suc":1}})",
                                            R"({"customReportParam":{"guid":"g","suc":""}})", {"customReportParam"}),
    });
    // Both lists are filled first, so the check shows that reading an object without their keys
    // empties them. A record that is read into again does not carry over people or dates from the
    // previous text.
    protocol::CustomReport definition;
    definition.personnelList.resize(1);
    definition.sendDate = {1};
    sbtest::readJson(definition, R"({"guid":"x"})");
    EXPECT_TRUE(definition.personnelList.empty());
    EXPECT_TRUE(definition.sendDate.empty());
    // Here op has no special default to show; the body simply carries the guid and the operation
    // under the root key.
    protocol::CustomReportOp op;
    op.guid = "g";
    op.op = "Delete";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(op), R"({"customReportOp":{"guid":"g","op":"Delete"}})"));
}

// Port 3306 is a number and so leaves the text empty, and IsSyn "1" is text and so stays 0.
// "dbname" still fills DBName, since only its case differs. In the outcome the wrapper is found as
// "thirdDbParam" but recorded and written as "ThirdDbParam", so reading and writing do not give
// back the same spelling.
TEST(ThirdDbRecords, SettingAndOutcome) {
    const std::string setting = thirdDbDefault();
    attest::expectCases({
        rw<protocol::ThirdDbSynInfoData>("port is text, switches from text read 0",
                                         R"({"thirdDbSynInfo":{"Port":3306,"IsSyn":"1","dbname":"d"}})",
                                         R"({"thirdDbSynInfo":)" + with(setting, {{R"("DBName":"")", R"("DBName":"d")"}}) + "}",
                                         {"thirdDbSynInfo"}),
        rw<protocol::ThirdDbParamData>("lower-case t matched, written capitalised",
                                       R"({"thirdDbParam":{"SaveSuc":1,"ErrInfo":"e"}})",
                                       R"({"ThirdDbParam":{"SaveOrTest":0,"SaveSuc":1,"ConTest":0,"ErrInfo":"e"}})",
                                       {"ThirdDbParam"}),
    });
    // Request and reply have the same members. writeJson gives the bare body, while
    // StructToJSONString puts it under the root key, so one expected text serves both checks.
    protocol::ThirdDbSyn request;
    protocol::ThirdDbSynInfo reply;
    request.Port = reply.Port = "1433";
    const std::string port = with(setting, {{R"("Port":"")", R"("Port":"1433")"}});
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(reply), port));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(request), R"({"thirdDbSyn":)" + port + "}"));
    // SaveSuc at the root is outside the wrapper and is not read. ConTest keeps 2, which shows
    // that a missing wrapper leaves the nested outcome as it was and does not reset it.
    protocol::ThirdDbParamData outcome;
    outcome.ThirdDbParam.ConTest = 2;
    sbtest::readJson(outcome, R"({"SaveSuc":1})");
    EXPECT_EQ(outcome.ThirdDbParam.ConTest, 2);
}
