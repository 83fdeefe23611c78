/*
 * Checks the intercom command with its nested room, and the changes to doors and card readers.
 * Shared case rows cover reading, writing and validating, while a separate test covers the key
 * filter and the request bodies. The two change records validate what was read, whereas the
 * intercom command and the room accept anything.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/IntercomControl.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(IntercomControlRecords, ReadAndWrite) {
    // The key roomNo occurs twice: outside it holds the room record, inside it a number, 501 in
    // the second row. The expected keys are the four of the command itself; those of the nested
    // room do not appear among them.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<IntercomControl>(
            "a default command writes the nested room", "{}",
            R"({"controlMode":0,"cmdType":0,"sessionID":"","roomNo":{"period":0,"buildingNo":0,"unitNo":0,"floorNo":0,"roomNo":0}})",
            {}),
        readWrite<IntercomControl>(
            "the room read into its own record",
            R"({"controlMode":1,"cmdType":2,"sessionID":"s","roomNo":{"period":1,"buildingNo":2,"unitNo":3,"floorNo":4,"roomNo":501}})",
            R"({"controlMode":1,"cmdType":2,"sessionID":"s","roomNo":{"period":1,"buildingNo":2,"unitNo":3,"floorNo":4,"roomNo":501}})",
            {"controlMode", "cmdType", "sessionID", "roomNo"}),
        readWrite<DoorModification>("door change", R"({"NAME":"Gate","location":"hall"})",
                                    R"({"name":"Gate","location":"hall"})", {"name", "location"}),
        readWrite<CardReaderModification>("card reader change", R"({"name":"R"})", R"({"name":"R"})", {"name"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(IntercomControlRecords, BodiesAndFilter) {
    IntercomControl control;
    // Mode 0 turns the filter round: the keys in items are left out and the others are written, so
    // the nested room disappears from the output.
    control.mode = 0;
    control.items = {"roomNo"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(control), R"({"controlMode":0,"cmdType":0,"sessionID":""})"));
    // A default change still gives a full body with empty text, although validate refuses the same
    // record.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(DoorModification{}),
                                   R"({"doorModification":{"name":"","location":""}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(CardReaderModification{}),
                                   R"({"cardReaderModification":{"name":""}})"));
    EXPECT_STREQ(RoomNo{}.name(), "roomNo");
}

TEST(IntercomControlRecords, Validate) {
    using dmtest::validates;
    // Parentheses matter here: they give 32 copies of the letter, while braces would make a string
    // of two characters.
    const std::string chars32(32, 'n');
    // A door change needs at least one of its keys, so a location alone passes, but a name that is
    // sent must not be empty. A card reader change requires the name. The length limit lies
    // between the two long rows: 32 characters pass and 33 fail with the format message. A pass of
    // either change record clears the earlier text.
    const dmtest::ValidateCase cases[] = {
        validates<DoorModification>("only the location", R"({"location":"x"})", true, ""),
        validates<DoorModification>("nothing read", "{}", false, "no field exist!"),
        validates<DoorModification>("empty name", R"({"name":""})", false, "name can't be empty!"),
        validates<DoorModification>("32 characters", R"({"name":")" + chars32 + R"("})", true, ""),
        validates<DoorModification>("33 characters", R"({"name":")" + chars32 + R"(n"})", false,
                                    "name not match format!"),
        validates<CardReaderModification>("a key in capitals", R"({"NAME":"R"})", true, ""),
        validates<CardReaderModification>("no name", R"({"other":"R"})", false, "name field not exist!"),
        validates<CardReaderModification>("empty name", R"({"name":""})", false, "name can't be empty!"),
        validates<IntercomControl>("intercom accepts anything", "{}", true, "earlier text"),
        validates<RoomNo>("room accepts anything", "{}", true, "earlier text"),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    CardReaderModification byCode;
    // Setting name_ records no present key, so validate still reports the name as missing; the key
    // has to come from a read.
    byCode.name_ = "R";
    std::string error;
    EXPECT_FALSE(byCode.validate(error));
    EXPECT_EQ(error, "name field not exist!");
}
