// Shifts and arrangements: texts where other records hold numbers, singular keys holding arrays, the
// misspelt statistics key and the nested organisation records.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/Arrangements.h"
#include "JSONStruct/Attendance/Shifts.h"
#include "RecordCases.h"

using attest::rw;
using sbtest::JsonEquals;

namespace {
// Bare members again, closed by obj where they are used. smartPeriodGuid is a list despite its
// singular name, so its default is [] and not an empty text.
const char* kArrangeDefault =
    R"("shiftGuid":"","startPeriodIndex":0,"smartPeriodGuid":[],"beginDateTime":"","endDateTime":"",)"
    R"("overwrite":false,"exemptCheckIn":false,"exemptCheckOut":false,"holidayValid":false,"overTimeValid":false,)"
    R"("flexibleWeekend":false)";
// The key is spelled statictisMode, and the first temporary arrangement case depends on that: the
// same input also holds statisticsMode with another value.
const char* kTempDefault =
    R"("type":"","statictisMode":0,"timePeriodGuid":[],"beginDateTime":"","endDateTime":"",)"
    R"("exemptCheckIn":false,"exemptCheckOut":false)";
using attest::obj;
}  // namespace

// The table covers how single inputs convert. The part after it checks what a second read does to
// a filled record and how a request body is wrapped.
TEST(ShiftRecords, KeysKindsAndLists) {
    // In the first case periodType is a text field, so the number 3 leaves it empty, while
    // periodCount is a number, so the text "2" gives 0. The slot index 1.9 is cut to 1, type given
    // as true becomes 1, and the null slot still takes a place in the list with default values.
    // ShiftInfo has no guid member, so the guid sent to it is neither written nor listed. A
    // numeric outcome code of 5 leaves that text empty.
    attest::expectCases({
        rw<protocol::ShiftResponse>(
            "period type is text, count and type numbers; a non-object slot gives defaults",
            R"({"guid":"g","periodType":3,"periodCount":"2","PeriodsList":[{"index":1.9,"timePeriodGuid":"t"},null],"type":true})",
            R"({"guid":"g","shiftName":"","periodType":"","periodCount":0,"periodsList":[{"index":1,"timePeriodGuid":"t"},{"index":0,"timePeriodGuid":""}],"type":1})",
            {"guid", "periodType", "periodCount", "periodsList", "type"}),
        rw<protocol::ShiftInfo>("no guid key; empty slot list written",
                                R"({"guid":"g","shiftName":"s"})",
                                R"({"shiftName":"s","periodType":"","periodCount":0,"periodsList":[],"type":0})",
                                {"shiftName"}),
        rw<protocol::ShiftResultListData>("outcome code is text",
                                          R"({"shiftResultList":[{"guid":"a","code":5},{"code":"0-0"}]})",
                                          R"({"shiftResultList":[{"guid":"a","shiftName":"","code":""},{"guid":"","shiftName":"","code":"0-0"}]})",
                                          {"shiftResultList"}),
        rw<protocol::ShiftQueryCondition>("query type from text reads 0", R"({"queryType":"4"})", R"({"queryType":0})",
                                          {"queryType"}),
        rw<protocol::ShiftList>("ids", R"({"guidList":["a","b"]})", R"({"guidList":["a","b"]})", {"guidList"}),
        rw<protocol::ShiftResponseData>("wrapped shift", R"({"shiftResponse":{"guid":"x"}})",
                                        R"({"shiftResponse":{"guid":"x","shiftName":"","periodType":"","periodCount":0,"periodsList":[],"type":0}})",
                                        {"shiftResponse"}),
    });
    // One record is read twice on purpose, because fresh records cannot show what survives from an
    // earlier read.
    protocol::ShiftResponse shift;
    sbtest::readJson(shift, R"({"guid":"a","periodsList":[{},{}],"type":4})");
    // This text names only shiftName. The list of two slots is emptied because its key is absent,
    // but guid and type keep the values of the first read. A caller reusing a record thus gets a
    // mix of old single values and new lists.
    sbtest::readJson(shift, R"({"shiftName":"n"})");
    EXPECT_TRUE(shift.periodsList.empty());
    EXPECT_EQ(shift.guid, "a");
    EXPECT_EQ(shift.type, 4);

    // Here the record is filled through its fields and not by reading. The body must contain the
    // values all the same, under a "shiftInfo" key, with the untouched members at their defaults.
    protocol::ShiftInfo info;
    info.shiftName = "Early";
    info.periodsList.resize(1);
    info.periodsList[0].index = 2;
    info.periodsList[0].timePeriodGuid = "t";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(info),
        R"({"shiftInfo":{"shiftName":"Early","periodType":"","periodCount":0,"periodsList":[{"index":2,"timePeriodGuid":"t"}],"type":0}})"));
}

// These records nest up to three levels: a wrapper, an organisation or person with its guid, and a
// list of arrangements. The expected texts are assembled from the two default objects so that a
// changed default is edited in one place.
TEST(ArrangeRecords, KeysKindsAndNesting) {
    using attest::with;
    // Closed into an object once, because the cases use it both as a whole expected result and as
    // a value inside larger texts.
    const std::string arrange = obj(kArrangeDefault);
    const std::string temp = obj(kTempDefault);
    // A flag is true for 1 or true; the text "true" and the number 2 both leave it false, yet
    // their keys are still listed. An object given for smartPeriodGuid, {"a":"x","b":"y"}, yields
    // ["x","y"]: the values are kept and the member names dropped. For PersonArrange the
    // replacement targets the opening brace, which occurs once in the default text, and so puts
    // personList in front. The number 5 for arrange gives a default arrangement, and a number as a
    // list element, as in "arrangeList":[1], gives one default entry.
    attest::expectCases({
        rw<protocol::TempArrange>("statictis spelling only; type is text; a number from text reads 0",
                                  R"({"statisticsMode":3,"type":2,"statictisMode":"5"})", temp,
                                  {"type", "statictisMode"}),
        rw<protocol::Arrange>(
            "flags true only for 1; case-insensitive overTimeValid; an object list gives one element per member",
            R"({"overwrite":"true","exemptCheckIn":1,"exemptCheckOut":2,"OverTimeValid":true,"smartPeriodGuid":{"a":"x","b":"y"}})",
            with(arrange, {{R"("smartPeriodGuid":[])", R"("smartPeriodGuid":["x","y"])"},
                           {R"("exemptCheckIn":false)", R"("exemptCheckIn":true)"},
                           {R"("overTimeValid":false)", R"("overTimeValid":true)"}}),
            {"overwrite", "exemptCheckIn", "exemptCheckOut", "overTimeValid", "smartPeriodGuid"}),
        rw<protocol::PersonArrange>("persons first", R"({"personList":["p"]})",
                                    with(arrange, {{"{", R"({"personList":["p"],)"}}), {"personList"}),
        rw<protocol::DepartArrange>("a non-object arrangement empties its list and is recorded",
                                    R"({"arrange":5,"staffValid":1})",
                                    R"({"arrange":)" + arrange + R"(,"branchValid":false,"staffValid":true})",
                                    {"arrange", "staffValid"}),
        rw<protocol::DepartTempArrangeResponseData>(
            "organisation temporary arrangements under their wrapper",
            R"({"departTempArrangeResponse":{"guid":"o","departTempArrangeList":[{"tempArrange":{"type":"t"}}]}})",
            R"({"departTempArrangeResponse":{"guid":"o","departTempArrangeList":[{"tempArrange":)" +
                with(temp, {{R"("type":"")", R"("type":"t")"}}) + R"(,"branchValid":false,"staffValid":false}]}})",
            {"departTempArrangeResponse"}),
        rw<protocol::ArrangeStatusResponseData>(
            "status lists", R"({"arrangeStatusResponse":{"guid":"g","personnelArrangeStatusList":[{"guid":"p","hasArranged":1}]}})",
            R"({"arrangeStatusResponse":{"guid":"g","departArrangeStatusList":[],"personnelArrangeStatusList":[{"guid":"p","hasArranged":true}]}})",
            {"arrangeStatusResponse"}),
        rw<protocol::QueryArrangeCondition>("empty lists written", "",
                                            R"({"beginDateTime":"","endDateTime":"","organizationGuid":[],"personnelGuid":[]})"),
        rw<protocol::PersonnelArrangeResponse>("person arrangements", R"({"guid":"p","arrangeList":[1]})",
                                               R"({"guid":"p","arrangeList":[)" + arrange + "]}",
                                               {"guid", "arrangeList"}),
        rw<protocol::PersonnelTempArrangeResponseData>("wrapper", R"({"personnelTempArrangeResponse":{}})",
                                                       R"({"personnelTempArrangeResponse":{"guid":"","tempArrangeList":[]}})",
                                                       {"personnelTempArrangeResponse"}),
        rw<protocol::DepartArrangeResponseData>("wrapper", R"({"departArrangeResponse":{"guid":"d"}})",
                                                R"({"departArrangeResponse":{"guid":"d","departArrangeList":[]}})",
                                                {"departArrangeResponse"}),
    });

    // Both lists are filled by hand with different sizes, and then a text holding just guid is
    // read. Each list must be emptied on its own account, which a reader that resets only one of
    // them would fail.
    protocol::ArrangeStatusResponse status;
    status.departArrangeStatusList.resize(1);
    status.personnelArrangeStatusList.resize(2);
    sbtest::readJson(status, R"({"guid":"x"})");
    EXPECT_TRUE(status.departArrangeStatusList.empty());
    EXPECT_TRUE(status.personnelArrangeStatusList.empty());

    // The single flag set here is the one that must come out true. The nested tempArrange was
    // never touched and is still written in full, not left out.
    protocol::DepartTempArrange depart;
    depart.staffValid = true;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(depart),
                           R"({"departTempArrange":{"tempArrange":)" + temp + R"(,"branchValid":false,"staffValid":true}})"));
}
