/*
 * Runs the door records through the shared case rows, then looks at request bodies, validation,
 * and copies and moves. Validation of a door command depends on the keys recorded by a read as
 * well as on the values, so a command filled in code can be written but does not pass validate.
 * The members mode and items act as a filter on the keys that are written.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/Door.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(DoorRecords, ReadAndWrite) {
    // The last argument lists the present keys after the read. A key counts even when its value is
    // unusable: cmd sent as 7 becomes empty text but is still recorded. For a wrapped record the
    // set holds just the root key, such as doorInfo, because the inner record keeps its own.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<DoorControl>("keys in capitals are found and recorded in their own spelling",
                               R"({"CMD":"OPEN","GUIDLIST":["g1"]})", R"({"cmd":"OPEN","guidList":["g1"]})",
                               {"cmd", "guidList"}),
        readWrite<DoorControl>("a default record writes an empty command and an empty list", "{}",
                               R"({"cmd":"","guidList":[]})", {}),
        readWrite<DoorControl>("a number as command reads as empty text", R"({"cmd":7})",
                               R"({"cmd":"","guidList":[]})", {"cmd"}),
        readWrite<DoorInfoData>(
            "door information, online from 1",
            R"({"doorInfo":{"guid":"d","name":"Gate","no":2.7,"online":1,"location":"hall"}})",
            R"({"doorInfo":{"guid":"d","name":"Gate","no":2,"online":true,"location":"hall"}})", {"doorInfo"}),
        readWrite<DoorControlRspData>(
            "a result code sent as a number stays empty",
            R"({"doorControlRsp":{"doorControlResultList":[{"guid":"a","code":"0x00"},{"guid":"b","code":5}]}})",
            R"({"doorControlRsp":{"doorControlResultList":[{"guid":"a","code":"0x00"},{"guid":"b","code":""}]}})",
            {"doorControlRsp"}),
        readWrite<DoorStatusRspData>(
            "status answers in reply order",
            R"({"doorStatusRsp":{"doorStatusList":[{"guid":"a","status":"open"},{"guid":"b","status":"closed"}]}})",
            R"({"doorStatusRsp":{"doorStatusList":[{"guid":"a","status":"open"},{"guid":"b","status":"closed"}]}})",
            {"doorStatusRsp"}),
        readWrite<AcsManualCaptureParam>("capture parameters", R"({"pictureQuality":3})",
                                         R"({"pictureSize":0,"pictureQuality":3})", {"pictureQuality"}),
    };
    // Overload resolution picks the read and write form of expectCase here, and the validate form
    // in the loop over ValidateCase rows.
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(DoorRecords, RequestBodiesUnderTheirRootKeys) {
    DoorControl control;
    control.cmd = "CLOSE";
    control.guidList = {"g1", "g2"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(control),
                                   R"({"doorControl":{"cmd":"CLOSE","guidList":["g1","g2"]}})"));
    // Building a body does not validate the record: an empty guidList, which validate refuses, is
    // written as [].
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(DoorStatusReq{}), R"({"doorStatusReq":{"guidList":[]}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(AcsManualCaptureParam{}),
                                   R"({"acsManualCaptureParam":{"pictureSize":0,"pictureQuality":0}})"));
}

TEST(DoorRecords, Validate) {
    using dmtest::validates;
    // Presence is tested before content, so a missing cmd and an empty one give different
    // messages, and with both keys missing cmd is the one reported. For the list just its length
    // counts, hence one empty GUID passes. Each row sets the error to "earlier text" before
    // validating: an expected "" shows that a pass cleared it, while the capture record leaves it
    // alone.
    const dmtest::ValidateCase cases[] = {
        validates<DoorControl>("keys in capitals", R"({"CMD":"OPEN","GUIDLIST":["g1"]})", true, ""),
        validates<DoorControl>("command values count their case", R"({"cmd":"open","guidList":["g1"]})", false,
                               "Unknown cmd value."),
        validates<DoorControl>("empty command", R"({"cmd":"","guidList":["g1"]})", false, "cmd can't be empty!"),
        validates<DoorControl>("number as command", R"({"cmd":1,"guidList":["g1"]})", false, "cmd can't be empty!"),
        validates<DoorControl>("no command", R"({"guidList":["g1"]})", false, "cmd field not exist!"),
        validates<DoorControl>("never read", "", false, "cmd field not exist!"),
        validates<DoorControl>("no list", R"({"cmd":"ALWAYSOPEN"})", false, "guidList field not exist!"),
        validates<DoorControl>("empty list", R"({"cmd":"ALWAYSCLOSE","guidList":[]})", false,
                               "guidList can't be empty!"),
        validates<DoorControl>("one empty GUID counts", R"({"cmd":"ALWAYSCLOSE","guidList":[""]})", true, ""),
        validates<DoorStatusReq>("status without list", R"({"other":1})", false, "guidList field not exist!"),
        validates<DoorStatusReq>("status with empty list", R"({"guidList":[]})", false, "guidList can't be empty!"),
        validates<DoorStatusReq>("status with one door", R"({"guidList":["d"]})", true, ""),
        validates<AcsManualCaptureParam>("capture accepts anything", "{}", true, "earlier text"),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    // Direct assignment fills the members but not presentKeys, so validate reports cmd as missing
    // although it holds an accepted value.
    DoorControl byCode;
    byCode.cmd = "OPEN";
    byCode.guidList = {"g"};
    std::string error;
    EXPECT_FALSE(byCode.validate(error));
    EXPECT_EQ(error, "cmd field not exist!");
}

TEST(DoorRecords, CopiesAndMoves) {
    DoorControl source;
    sbtest::readJson(source, R"({"cmd":"OPEN","guidList":["g"]})");
    // Mode 1 writes just the keys named in items. The copy below therefore writes cmd and leaves
    // out guidList, although that list is filled.
    source.mode = 1;
    source.items = {"cmd"};

    DoorControl copy(source);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);
    EXPECT_EQ(copy.items, source.items);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(copy), R"({"cmd":"OPEN"})"));

    DoorControl moved(std::move(source));
    // Both keys from the read must arrive with the move, since validate would otherwise refuse the
    // moved record.
    EXPECT_EQ(moved.presentKeys.size(), 2u);
    EXPECT_EQ(moved.mode, 1);
    EXPECT_EQ(moved.items, (std::vector<std::string>{"cmd"}));
    EXPECT_EQ(moved.guidList, (std::vector<std::string>{"g"}));
    // The standard leaves a moved-from set in an unspecified state, so this pins the record's own
    // rule. Code that relies on it would break if the move became a plain member-wise one.
    EXPECT_EQ(source.presentKeys.size(), 2u);  // the source keeps its present keys
    EXPECT_TRUE(source.items.empty());          // and loses its key list
}
