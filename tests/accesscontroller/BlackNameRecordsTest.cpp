/*
 * Checks the records for querying, changing, adding and removing blacklist entries, mainly that
 * list order is kept and absent fields are written with empty values. The table reads and rewrites
 * each text, and the removal request is only written.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/BlackName.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(BlackNameRecords, ReadAndWritten) {
    // In the second result, gender "1" is a text for a number field and is written as 0, while
    // "VirtualCode" still matches "virtualcode".
    const dmtest::ReadWriteCase cases[] = {
        readWrite<BlackNameQueryResultListData>("two results in order",
            R"({"blackNameQueryResultList":[{"guid":"a","VirtualCode":"v"},{"guid":"b","gender":"1"}]})",
            R"({"blackNameQueryResultList":[{"guid":"a","name":"","gender":0,"virtualcode":"v","photoPath":""},{"guid":"b","name":"","gender":0,"virtualcode":"","photoPath":""}]})",
            {"blackNameQueryResultList"}),
        readWrite<BlackNameModifyParam>("modify: five keys", R"({"guid":"g","name":"n","gender":1,"virtualcode":"v","photoPath":"p"})",
            R"({"guid":"g","name":"n","gender":1,"virtualcode":"v","photoPath":"p"})",
            {"guid", "name", "gender", "virtualcode", "photoPath"}),
        readWrite<BlackNameAddParam>("add", R"({"blackNameAddList":[{"name":"n"}]})",
            R"({"blackNameAddList":[{"name":"n","gender":0,"virtualcode":"","photoPath":""}]})", {"blackNameAddList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
    // The empty guid list is written as [] rather than left out, under a root starting with a
    // small letter.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(RemoveBlackName{}), R"({"removeBlackName":{"guidList":[]}})"));
}
