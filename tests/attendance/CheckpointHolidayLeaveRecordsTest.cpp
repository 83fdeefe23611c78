// Checkpoints, holidays and leave types: blank-padded keys, two types told apart by case, the
// wrappers that the replies need and the one non-empty default.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/Checkpoints.h"
#include "JSONStruct/Attendance/Holidays.h"
#include "JSONStruct/Attendance/LeaveTypes.h"
#include "RecordCases.h"

using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// A complete object with its braces, so it can stand as one row of a page list or as a whole
// expected body. Its members are the defaults, empty text and 0, and with() swaps single members
// for the values a case reads.
const char* kCheckpoint =
    R"({"CheckPointID":"","CheckPointName":"","CheckPointType":0,"DeviceName":"","ReaderName":"","CheckPointDesc":""})";
// This has neither braces nor a holiday ID, because the record read by id has no such key while
// page rows and the adding body do. obj() closes it into an object either way. It ends without a
// comma, so anything joined to it has to go in front with its own comma.
const char* kHolidayTail =
    R"("holidayName":"","holidayType":0,"year":0,"month":0,"day":0,"days":0,"weekOfMonth":0,"dayOfWeek":0,"loopMode":0,"workMode":0)";
}  // namespace

// The deletion case hangs on one blank. Row one offers "checkPointID", which is not the key
// "checkPointID ", so its ID stays empty while result 2 is kept. Row two has the blank and yields
// "b", but its result is the text "1", and text in a number member reads as 0. The adding outcome
// spells the same key without the blank, so the two row types cannot share one expected text.
TEST(CheckpointRecords, KeysAndBodies) {
    // A case holds a label, the text read, the text expected when the record is written back and
    // the keys expected to be recorded as present. Recording follows the key and not the value: in
    // the query case "CheckPointType":"2" reads as 0 and still counts as present, and
    // "checkPointID" is recorded in the record's own spelling, "CheckPointID". In the page case
    // the empty row {} is kept and written with the full set of defaults.
    attest::expectCases({
        rw<protocol::CheckpointDeleteResultData>(
            "removal keys end in a blank; the unpadded ones are not read",
            R"({"checkpointDeleteResult":[{"checkPointID":"a","checkPointName":"n","result":2},{"checkPointID ":"b","result":"1"}]})",
            R"({"checkpointDeleteResult":[{"checkPointID ":"","checkPointName ":"","result":2},{"checkPointID ":"b","checkPointName ":"","result":0}]})",
            {"checkpointDeleteResult"}),
        rw<protocol::CheckpointResultData>("adding outcomes", R"({"checkpointResult":[{"checkPointID":"a","result":1}]})",
                                           R"({"checkpointResult":[{"checkPointID":"a","checkPointName":"","result":1}]})",
                                           {"checkpointResult"}),
        rw<protocol::CheckpointQuery>("lower-camel spelling fills the PascalCase key", R"({"checkPointID":"x","CheckPointType":"2"})",
                                      with(kCheckpoint, {{R"("CheckPointID":"")", R"("CheckPointID":"x")"}}),
                                      {"CheckPointID", "CheckPointType"}),
        rw<protocol::CheckPointQueryResult>("page", R"({"total":3,"checkpointQueryList":[{}]})",
                                            std::string(R"({"isQuery":0,"total":3,"pageSize":0,"pageNo":0,"checkpointQueryList":[)") +
                                                kCheckpoint + "]}",
                                            {"total", "checkpointQueryList"}),
        rw<protocol::CheckPointQueryResultData>("wrapper", R"({"checkPointQueryResult":{"pageNo":2}})",
                                                R"({"checkPointQueryResult":{"isQuery":0,"total":0,"pageSize":0,"pageNo":2,"checkpointQueryList":[]}})",
                                                {"checkPointQueryResult"}),
    });
    // These two types differ only in the case of their first letter, and the compiler accepts
    // either name. A slip in case therefore picks the other record without an error unless a
    // member used later is lacking.
    protocol::checkpoint add;
    protocol::Checkpoint one;
    // Both types give the same lower-case name, so the name alone cannot tell which record a body
    // belongs to.
    EXPECT_STREQ(add.name(), "checkpoint");
    EXPECT_STREQ(one.name(), "checkpoint");
    // The body is placed under a root key equal to name(). A list with no elements is written as
    // [] and is not left out.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add), R"({"checkpoint":{"checkpointList":[]}})"));

    // The root key starts with a lower-case letter although the type does not. The two nested
    // conditions are written in full: only the ID list and sortRole are set here, and the paging
    // members still appear with 0 and false.
    protocol::CheckPointCondition condition;
    condition.queryCondition.checkpointGUIDList = {"g"};
    condition.filterCondition.sortRole = "name";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(condition),
        R"({"checkPointCondition":{"isQuery":0,"queryCondition":{"checkpointGUIDList":["g"]},"filterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"sortRole":"name","descending":false}}})"));
    // The request lists bare ID texts under a key without a trailing blank. The padding belongs to
    // the rows of the deletion reply only, so the two must not be brought into line with each
    // other.
    protocol::CheckPointDeleteCondition remove;
    remove.checkpointDeleteIDList = {"a"};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(remove),
                           R"({"checkPointDeleteCondition":{"checkpointDeleteIDList":["a"]}})"));
}

// Keys match by their whole name, ignoring case. From "days":3 and "Day":2 the first fills days
// and the second fills day, so neither spills into the other. The offered holidayID "x" is dropped
// because the record read by id has no member for it.
TEST(HolidayRecords, KeysAndBodies) {
    // The ID goes in front of the shared tail, with the comma supplied here. This longer form
    // serves page rows and the adding body.
    const std::string info = obj(R"("holidayID":"",)" + std::string(kHolidayTail));
    // When the wrapper is missing, holidayName at the root is ignored and no key is recorded, yet
    // writing still produces the wrapper around a default record. In the deletion case the element
    // "b" is not an object, but it is not skipped: two elements are read and two are written, the
    // second with an empty ID. Row positions therefore survive malformed elements.
    attest::expectCases({
        rw<protocol::HolidayInfoReslultData>("no id in the one read by id; days is not day",
                                             R"({"holidayInfoReslult":{"holidayID":"x","days":3,"Day":2}})",
                                             R"({"holidayInfoReslult":)" +
                                                 obj(with(kHolidayTail, {{R"("day":0)", R"("day":2)"}, {R"("days":0)", R"("days":3)"}})) +
                                                 "}",
                                             {"holidayInfoReslult"}),
        rw<protocol::HolidayInfoReslultData>("without the wrapper nothing is read", R"({"holidayName":"x"})",
                                             R"({"holidayInfoReslult":)" + obj(kHolidayTail) + "}"),
        rw<protocol::HolidayQueryResult>("page", R"({"holidayQueryList":[{"holidayID":"h"}],"isQuery":1})",
                                         R"({"isQuery":1,"total":0,"pageSize":0,"pageNo":0,"holidayQueryList":[)" +
                                             with(info, {{R"("holidayID":"")", R"("holidayID":"h")"}}) + "]}",
                                         {"isQuery", "holidayQueryList"}),
        rw<protocol::HolidayQueryResultData>("wrapper", R"({"holidayQueryResult":{}})",
                                             R"({"holidayQueryResult":{"isQuery":0,"total":0,"pageSize":0,"pageNo":0,"holidayQueryList":[]}})",
                                             {"holidayQueryResult"}),
        rw<protocol::HolidayResultData>("wrapper", R"({"holidayResult":{"holidayID":"n"}})",
                                        R"({"holidayResult":{"holidayID":"n","holidayName":""}})", {"holidayResult"}),
        rw<protocol::HolidayDeleteResultData>("removed", R"({"holidayDeleteResult":[{"holidayID":"a"},"b"]})",
                                              R"({"holidayDeleteResult":[{"holidayID":"a"},{"holidayID":""}]})",
                                              {"holidayDeleteResult"}),
    });
    // An untouched record is written with two levels, the root key and then holidayInfo. The inner
    // object includes the empty holidayID, unlike the reply read by id.
    protocol::Holiday add;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add), R"({"holiday":{"holidayInfo":)" + info + "}}"));
    // The holiday filter has year and month between pageChangeOnly and sortRole. The checkpoint
    // filter lacks them, so its expected text cannot be reused here.
    protocol::HolidayCondition condition;
    condition.holidayQueryCondition.holidayIDList = {"x"};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(condition),
        R"({"holidayCondition":{"isQuery":0,"holidayQueryCondition":{"holidayIDList":["x"]},"holidayFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"year":0,"month":0,"sortRole":"","descending":false}}})"));
    // Deleting with no IDs still writes the key with an empty array.
    protocol::HolidayDeleteCondition remove;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(remove), R"({"holidayDeleteCondition":{"holidayIDList":[]}})"));
}

// The default of result differs between records. The main-type outcome starts true, so a reply
// that lacks the key is written as true, while the sub-type outcome starts false. Once the key is
// there, the value decides: 1 gives true, and 2 gives false even over a true default.
TEST(LeaveTypeRecords, KeysDefaultsAndWrappers) {
    // The sub-type outcome pads only its main-type key. "mainTypeID":"m" is therefore lost and
    // "mainTypeID " is written empty, while subTypeID "s" is read as usual. The removal outcome
    // uses the name result for an int, so 3 survives there instead of becoming a truth value. A
    // vacateSubList at the root is ignored, because it is looked for only inside
    // vacateMainContainsVacateSubInfo.
    attest::expectCases({
        rw<protocol::VacateMainTypeResultData>("result starts true and stays without its key",
                                               R"({"vacateMainTypeResult":{"mainTypeID":"m"}})",
                                               R"({"vacateMainTypeResult":{"result":true,"mainTypeID":"m","errorCode":0}})",
                                               {"vacateMainTypeResult"}),
        rw<protocol::VacateMainTypeResult>("2 reads false", R"({"result":2})",
                                           R"({"result":false,"mainTypeID":"","errorCode":0})", {"result"}),
        rw<protocol::VacateSubTypeResultData>("the main-type key ends in a blank",
                                              R"({"vacateSubTypeResult":{"mainTypeID":"m","subTypeID":"s","result":1}})",
                                              R"({"vacateSubTypeResult":{"result":true,"mainTypeID ":"","subTypeID":"s","errorCode":0}})",
                                              {"vacateSubTypeResult"}),
        rw<protocol::VacateSubTypeResult>("blank-padded key read", R"({"mainTypeID ":"m"})",
                                          R"({"result":false,"mainTypeID ":"m","subTypeID":"","errorCode":0})",
                                          {"mainTypeID "}),
        rw<protocol::SubTypeResultListData>("removal outcome is an int", R"({"subTypeResultList":[{"subTypeID":"s","result":3}]})",
                                            R"({"subTypeResultList":[{"subTypeID":"s","name":"","result":3}]})",
                                            {"subTypeResultList"}),
        rw<protocol::VacateMainContainsVacateSubInfoData>("the list without its wrapper is not read",
                                                          R"({"vacateSubList":[{}]})",
                                                          R"({"vacateMainContainsVacateSubInfo":{"vacateSubList":[]}})"),
        rw<protocol::VacateMainContainsVacateSubInfoData>("sub types",
                                                          R"({"vacateMainContainsVacateSubInfo":{"vacateSubList":[{"name":"n"}]}})",
                                                          R"({"vacateMainContainsVacateSubInfo":{"vacateSubList":[{"subTypeID":"","name":"n"}]}})",
                                                          {"vacateMainContainsVacateSubInfo"}),
        rw<protocol::VacateMainInfoData>("main types", R"({"vacateMainInfo":{"vacateMainList":[{"mainTypeID":"a","name":"A"}]}})",
                                         R"({"vacateMainInfo":{"vacateMainList":[{"mainTypeID":"a","name":"A"}]}})",
                                         {"vacateMainInfo"}),
        rw<protocol::VacateSubTypeData>("unused wrapper", R"({"vacateSubType":{"name":"x"}})",
                                        R"({"vacateSubType":{"mainTypeID":"","name":"x"}})", {"vacateSubType"}),
    });
    // The single member sits directly under the root key, with no nested query or filter object as
    // in the checkpoint and holiday conditions.
    protocol::VacateSubCondition condition;
    condition.mainTypeID = "m";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(condition), R"({"vacateSubCondition":{"mainTypeID":"m"}})"));
    // Sub types are deleted by a list, and an empty one is still written as [].
    protocol::VacateSubDeleteCondition remove;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(remove), R"({"vacateSubDeleteCondition":{"subTypeIDList":[]}})"));
    // The member is name_ but its key is "name", without the underscore. This record carries both
    // IDs, whereas the rows listed under a main type have only subTypeID and name.
    protocol::VacateSubTypeInfo sub;
    sub.name_ = "Sick";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(sub),
                           R"({"vacateSubTypeInfo":{"mainTypeID":"","subTypeID":"","name":"Sick"}})"));
    // The first record describes one main type and writes both keys even when empty. The second
    // carries only a list of IDs, under a root key of its own.
    protocol::VacateMainType main;
    protocol::VacateMainTypeIDInfo mainIds;
    mainIds.mainTypeIDList = {"a"};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(main), R"({"vacateMainType":{"mainTypeID":"","name":""}})"));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(mainIds), R"({"vacateMainTypeIDInfo":{"mainTypeIDList":["a"]}})"));
}
