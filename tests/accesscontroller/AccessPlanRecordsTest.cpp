/*
 * Pins how the access plan records are read, written and validated. The first test compares input
 * documents with the output and the recorded keys expected for them, then checks the root keys and
 * defaults of the add and modify parameters. The second compares the verdict and message of each
 * validation with the expected ones.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/AccessPlan.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using dmtest::validates;
using namespace protocol;

// Pins which records note the key they have read. The four records that hold a list expect no
// recorded key, although the list is read and written back; the three that hold a single object
// expect theirs. Code that asks whether a key was present therefore gets no sign of these lists.
TEST(AccessPlanRecords, ReadAndWritten) {
    // An empty object is enough for singlePlanQueryResult to count as read, with its members at
    // their defaults. A code has to be a text: "0" is kept in the remove result, while the number
    // 0 in planInfoAddedReturn reads as empty.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<ACPlanInfoRemoveResultListData>("list key not recorded, element keys are",
            R"({"planInfoRemoveResultList":[{"planInfoGuid":"g","code":"0"}]})",
            R"({"planInfoRemoveResultList":[{"planInfoGuid":"g","code":"0"}]})", {}),
        readWrite<ACBasicPlanInfoResponseListData>("basic list not recorded",
            R"({"basicPlanInfoResponseList":[{"planInfoName":"n","applyResType":3}]})",
            R"({"basicPlanInfoResponseList":[{"planInfoGuid":"","planInfoName":"n","applyResType":3}]})", {}),
        readWrite<AccessGroupGuidsListData>("group list not recorded", R"({"accessGroupGuidsList":[{"guid":"a"}]})",
            R"({"accessGroupGuidsList":[{"guid":"a"}]})", {}),
        readWrite<ACPlanInfoRemoveParam>("remove list not recorded",
            R"({"planInfoRemoveList":[{"planInfoGuid":"a","planInfoType":2}]})",
            R"({"planInfoRemoveList":[{"planInfoGuid":"a","planInfoType":2}]})", {}),
        readWrite<ACSinglePlanQueryResultData>("single result recorded", R"({"singlePlanQueryResult":{}})",
            R"({"singlePlanQueryResult":{"planInfoGuid":"","planInfoName":"","planInfoIndex":0,"applyResType":0,"detailInfo":""}})",
            {"singlePlanQueryResult"}),
        readWrite<ACPlanInfoAddedReturnData>("added: numeric code reads as empty text",
            R"({"planInfoAddedReturn":{"planInfoGuid":"p","code":0,"planIndex":4}})",
            R"({"planInfoAddedReturn":{"planInfoGuid":"p","weekInfoGuid":"","planIndex":4,"planInfoType":0,"applyResType":0,"code":""}})",
            {"planInfoAddedReturn"}),
        readWrite<ACPlanInfoModifyResultData>("modified", R"({"planInfoModifyResult":{"planInfoGuid":"p"}})",
            R"({"planInfoModifyResult":{"planInfoGuid":"p","code":""}})", {"planInfoModifyResult"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(ACPlanInfoAddParam{}),
        R"({"planInfoAddParam":{"planInfoName":"","planInfoType":0,"applyResType":0,"detailInfo":""}})"));
    // Unlike the add parameter, the modify parameter writes no applyResType.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(ACPlanInfoModifyParam{}),
        R"({"planInfoModifyParam":{"planInfoName":"","planInfoType":0,"detailInfo":""}})"));
}

// Pins the limits and the order of the checks. Types -1, 3 and 5 are refused, 0 and 2 pass. The
// name comes before the type: an empty name with type 9 gives the name message. In the modify
// record the type comes before detailInfo, as type -1 without any detail gives the type message.
TEST(AccessPlanRecords, Validation) {
    // The two names lie on either side of the limit: 64 letters pass, 65 are refused.
    const std::string name64(64, 'a');
    const std::string name65(65, 'a');
    // The two query records leave the earlier message in place when they pass; the add, modify and
    // remove records end with an empty one. The remove list is checked element by element, guid
    // and type together: with type 5 in the first element and no guid in the second, the type
    // message is the one reported.
    const dmtest::ValidateCase cases[] = {
        validates<ACPlanInfoAddParam>("type 3", R"({"planInfoName":"Day","planInfoType":3,"detailInfo":"x"})", false,
                                      "planInfoType is not correct."),
        validates<ACPlanInfoAddParam>("empty detail", R"({"planInfoName":"Day","planInfoType":2})", false,
                                      "detailInfo can not be empty."),
        validates<ACPlanInfoAddParam>("empty name first", R"({"planInfoType":9})", false, "planInfoName can't be empty!"),
        validates<ACPlanInfoAddParam>("64 letters pass",
                                      R"({"planInfoName":")" + name64 + R"(","planInfoType":0,"detailInfo":"x"})", true, ""),
        validates<ACPlanInfoAddParam>("65 letters", R"({"planInfoName":")" + name65 + R"(","detailInfo":"x"})", false,
                                      "planInfoName length is greater than 64."),
        validates<ACPlanInfoModifyParam>("modify: same checks", R"({"planInfoName":"Day","planInfoType":-1})", false,
                                         "planInfoType is not correct."),
        validates<ACPlanInfoModifyParam>("modify: valid", R"({"planInfoName":"Day","detailInfo":"x"})", true, ""),
        validates<ACBasicPlanQueryCondition>("basic: -1", R"({"planInfoType":-1})", false, "planInfoType is not correct."),
        validates<ACBasicPlanQueryCondition>("basic: pass keeps the text", R"({"planInfoType":0})", true, "earlier text"),
        validates<ACSinglePlanQuery>("single: 3", R"({"planInfoType":3})", false, "planInfoType is not correct."),
        validates<ACSinglePlanQuery>("single: pass keeps the text", R"({"planInfoType":2})", true, "earlier text"),
        validates<ACPlanInfoRemoveParam>("remove: empty list", "{}", false, "planInfoRemoveList can't be empty!"),
        validates<ACPlanInfoRemoveParam>("remove: second guid empty",
                                         R"({"planInfoRemoveList":[{"planInfoGuid":"a"},{"planInfoType":1}]})", false,
                                         "planInfoGuid can't be empty!"),
        validates<ACPlanInfoRemoveParam>("remove: first type bad",
                                         R"({"planInfoRemoveList":[{"planInfoGuid":"a","planInfoType":5},{}]})", false,
                                         "planInfoType is not correct."),
        validates<ACPlanInfoRemoveParam>("remove: valid", R"({"planInfoRemoveList":[{"planInfoGuid":"a"}]})", true, ""),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}
