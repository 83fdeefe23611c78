/*
 * Pins how the access group records are read from JSON, written back and validated, mostly as
 * tables with one labelled row per rule. A reading row gives an input, the document expected back
 * and the keys expected to be recorded as read. A validating row gives an input, the expected
 * verdict and the expected message. A further test covers the root key that StructToJSONString
 * puts around a record and the way mode and items select the members written.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/AccessGroup.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using dmtest::validates;
using namespace protocol;

namespace {
// One character more than the 128 named in the length messages, so the check is hit right at its
// limit.
const std::string kLongName(129, 'n');
// Text members of an object without the braces, so that rows can append objectNo and objectType.
// They must be filled for the number checks to show: an empty objectGroupGuid, for one, is
// reported ahead of a missing objectNo.
const std::string kObject =
    R"("deviceGuid":"d","objectGuid":"o","objectGroupGuid":"g","objectName":"door")";
}  // namespace

// Pins the key spellings. Reading ignores letter case, but a key is recorded and written in the
// record's own spelling: NAME is recorded as name, and accessGroupGuid comes back as
// accessgroupGuid. A blank does count: "code " fills the member, while "code" leaves it empty.
// Spellings such as secheduleGuid belong to the format, so correcting one changes which documents
// can be read.
TEST(AccessGroupRecords, ReadAndWritten) {
    // The rows also pin how unexpected value types are read. The number 1 gives true for a flag
    // but the text "true" gives false, 2.7 is cut to 2, and a list element of the wrong type keeps
    // its place as an empty one: ["g1",3] comes back as ["g1",""]. Members missing from the input
    // are still written with their defaults, which is 1 for downloadMode.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<AccessGroupAddParam>("add: description before secheduleGuid",
            R"({"secheduleGuid":"s","NAME":"g","personnelAddList":[{"personnelGuid":"p"}]})",
            R"({"name":"g","description":"","secheduleGuid":"s","personnelAddList":[{"personnelGuid":"p","personnelNo":"","personnelName":""}],"objectAddList":[]})",
            {"name", "secheduleGuid", "personnelAddList"}),
        readWrite<AccessGroupModifyParam>("modify: writer order", R"({"objectRemoveList":[{"deviceGuid":"d"}]})",
            R"({"name":"","description":"","secheduleGuid":"","personnelAddList":[],"personnelRemoveList":[],"objectAddList":[],"objectRemoveList":[{"deviceGuid":"d","objectGuid":""}]})",
            {"objectRemoveList"}),
        readWrite<AccessGroupModifyResult>("modify result: \"code \" keeps its blank",
            R"({"code ":"c1","name":"n"})",
            R"({"name":"n","accessGroupGuid":"","accessGroupState":0,"code ":"c1"})", {"code ", "name"}),
        readWrite<AccessGroupModifyResult>("modify result: \"code\" without the blank is another key",
            R"({"code":"c1"})", R"({"name":"","accessGroupGuid":"","accessGroupState":0,"code ":""})", {}),
        readWrite<AccessGroupQueryResponseListData>("query list with objects",
            R"({"accessGroupQueryResponseList":[{"accessGroupGuid":"a","objectResList":[{"objectNo":3,"objectType":1}]}]})",
            R"({"accessGroupQueryResponseList":[{"accessGroupGuid":"a","name":"","secheduleGuid":"","description":"","accessGroupState":0,"personnelResList":[],"objectResList":[{"deviceGuid":"","objectGuid":"","objectGroupGuid":"","objectName":"","objectNo":3,"objectType":1}]}]})",
            {"accessGroupQueryResponseList"}),
        readWrite<AccessGroupDown>("download: default mode 1, lower-case g written",
            R"({"accessGroupGuid":"x","deleteGroup":1})",
            R"({"accessgroupGuid":"x","deleteGroup":true,"downloadMode":1})", {"accessgroupGuid", "deleteGroup"}),
        readWrite<AccessGroupDown>("download: deleteGroup from a text is false", R"({"deleteGroup":"true"})",
            R"({"accessgroupGuid":"","deleteGroup":false,"downloadMode":1})", {"deleteGroup"}),
        readWrite<AccessParamCheck>("parameter check", "{}",
            R"({"personGuidList":[],"doorGuidList":[],"scheduleGuid":"","accessGroupGuid":""})", {}),
        readWrite<AccessParamCheckForCertainGroups>("certain groups: single guid key is not the list",
            R"({"accessGroupGuid":"g"})",
            R"({"personGuidList":[],"doorGuidList":[],"scheduleGuid":"","accessGroupGuidList":[]})", {}),
        readWrite<AccessGroupStatusChange>("status change", R"({"show":1,"operationType":2.7,"accessGroupList":["g1",3]})",
            R"({"accessGroupList":["g1",""],"operationType":2,"show":true})",
            {"show", "operationType", "accessGroupList"}),
        readWrite<AccessGroupRemove>("remove list", R"({"guidRemoveList":[{"guid":"a"},1]})",
            R"({"guidRemoveList":[{"guid":"a"},{"guid":""}]})", {"guidRemoveList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(AccessGroupRecords, RootKeysAndFilter) {
    AccessGroupModifyParam modify;
    modify.name_ = "new";
    modify.description = "d";
    // With mode 1, items lists the members to write: description is set but does not appear,
    // because only name is listed.
    modify.mode = 1;
    modify.items = {"name"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(modify), R"({"accessGroupModifyParam":{"name":"new"}})"));

    AccessGroupStatusDownload download;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(download), R"({"accessGroupStatusDownload":{"download":false}})"));
    // mode keeps its default here, and the list works the other way round: the listed member is
    // left out, which leaves an empty object.
    download.items = {"download"};
    EXPECT_EQ(sbtest::writeJson(download), "{}");

    AccessDownload all;
    // One default element is enough to show that list elements are written without a root key of
    // their own.
    all.accessGroupDownList.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(all),
        R"({"accessDownload":{"accessGroupDownList":[{"accessgroupGuid":"","deleteGroup":false,"downloadMode":1}]}})"));
}

// Pins which checks run and which message wins. The add record reports name, then secheduleGuid,
// then an empty person list, then an empty object list, but does not look into the elements, so
// [{}] passes. The modify record checks name and secheduleGuid only when the input held them, so a
// record filled in code passes with an empty name. It checks the elements of its add lists, but
// not those of its remove lists.
TEST(AccessGroupRecords, Validation) {
    // A complete person, so that in the row with two persons only the second can cause the
    // refusal.
    const std::string person = R"({"personnelGuid":"p","personnelNo":"1","personnelName":"n"})";
    const std::string object = "{" + kObject + R"(,"objectNo":5,"objectType":1})";
    // Holds no name: the modify row built from it passes because an absent name is not checked.
    const std::string valid = R"("secheduleGuid":"s","personnelAddList":[)" + person + R"(],"objectAddList":[)" + object + "]";
    // Rows expecting "earlier text" pin that a passing check may leave the previous message in
    // place, so callers must go by the verdict and not by the text. AccessGroupDown behaves that
    // way, while AccessDownload ends with an empty text because its list check clears it. One
    // element with a bad downloadMode refuses the whole list.
    const dmtest::ValidateCase cases[] = {
        validates<AccessGroupAddParam>("name too long", R"({"name":")" + kLongName + R"("})", false,
                                       "name length is greater than 128."),
        validates<AccessGroupAddParam>("schedule empty", R"({"name":"g"})", false, "secheduleGuid can't be empty!"),
        validates<AccessGroupAddParam>("persons empty, objects not looked at", R"({"name":"g","secheduleGuid":"s"})",
                                       false, "personnelAddList can't be empty!"),
        validates<AccessGroupAddParam>("objects empty",
                                       R"({"name":"g","secheduleGuid":"s","personnelAddList":[{}]})", false,
                                       "objectAddList can't be empty!"),
        validates<AccessGroupAddParam>("elements not checked",
                                       R"({"name":"g","secheduleGuid":"s","personnelAddList":[{}],"objectAddList":[{}]})",
                                       true, ""),
        validates<PersonnelAdd>("person number empty", R"({"personnelGuid":"p"})", false, "personnelNo can't be empty!"),
        validates<PersonnelAdd>("person name too long",
                                R"({"personnelGuid":"p","personnelNo":"1","personnelName":")" + kLongName + R"("})",
                                false, "personnelName length is greater than 128."),
        validates<ObjectAdd>("object group empty", R"({"deviceGuid":"d","objectGuid":"o"})", false,
                             "objectGroupGuid can't be empty!"),
        validates<ObjectAdd>("objectNo 0", "{" + kObject + R"(,"objectType":1})", false, "objectNo is not correct."),
        validates<ObjectAdd>("objectNo negative", "{" + kObject + R"(,"objectNo":-4,"objectType":1})", false,
                             "objectNo is not correct."),
        validates<ObjectAdd>("objectType 2", "{" + kObject + R"(,"objectNo":5,"objectType":2})", false,
                             "objectType is not correct."),
        validates<ObjectAdd>("object valid", object, true, ""),
        validates<AccessGroupModifyParam>("present empty name", R"({"name":""})", false, "name can't be empty!"),
        validates<AccessGroupModifyParam>("present empty schedule", R"({"name":"g","secheduleGuid":""})", false,
                                          "secheduleGuid can't be empty!"),
        validates<AccessGroupModifyParam>("filled in code: name not checked", "", true, ""),
        validates<AccessGroupModifyParam>("person element checked",
                                          R"({"personnelAddList":[)" + person + R"(,{"personnelGuid":"p"}]})", false,
                                          "personnelNo can't be empty!"),
        validates<AccessGroupModifyParam>("object element checked", R"({"objectAddList":[{"deviceGuid":"d"}]})",
                                          false, "objectGuid can't be empty!"),
        validates<AccessGroupModifyParam>("remove elements pass", R"({"objectRemoveList":[{}],"personnelRemoveList":[{}]})",
                                          true, ""),
        validates<AccessGroupModifyParam>("all valid", "{" + valid + "}", true, ""),
        validates<AccessGroupsModifyParam>("several groups: no checks, text kept",
                                           R"({"accessGroupModifyParam":[{"name":""}]})", true, "earlier text"),
        validates<AccessGroupDown>("mode 0 keeps the text", R"({"downloadMode":0})", true, "earlier text"),
        validates<AccessGroupDown>("mode 2", R"({"downloadMode":2})", false, "downloadMode value is not correct."),
        validates<AccessGroupDown>("mode -1", R"({"downloadMode":-1})", false, "downloadMode value is not correct."),
        validates<AccessDownload>("empty list", "{}", false, "accessGroupDownList can't be empty!"),
        validates<AccessDownload>("second of three bad",
                                  R"({"accessGroupDownList":[{},{"downloadMode":5},{"downloadMode":9}]})", false,
                                  "downloadMode value is not correct."),
        validates<AccessDownload>("all valid: text cleared by the list check",
                                  R"({"accessGroupDownList":[{},{"downloadMode":0}]})", true, ""),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}
