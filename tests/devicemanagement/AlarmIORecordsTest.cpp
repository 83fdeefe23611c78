/*
 * Covers the command that switches an alarm output and the records that describe outputs and
 * inputs. The command's validate() relies on what an earlier read found, so it is tried both after
 * readJson and on a record built in code. The describing records sit in wrappers, and one wrapper
 * is read three times to show when its inner list survives.
 */
#include <string>

#include "JSONStruct/DeviceManagement/AlarmIO.h"
#include "support/TestSupport.h"

// validate() asks whether a read found the enable key, not what the flag holds. A false that was
// sent passes, while a true set in code fails because no read marked the key as present.
TEST(AlarmIORecords, ControlNeedsAReadThatFoundEnable) {
    struct Case {
        const char* json;  // null: built in code, never read
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {R"({"enable":false})", true, ""},
        {R"({"ENABLE":true,"alarmOutPort":2})", true, ""},
        {R"({"alarmOutPort":2})", false, "enable field not exist!"},
        {nullptr, false, "enable field not exist!"},
    };
    for (const Case& c : cases) {
        protocol::AlarmOutputControl control;
        control.enable = true;
        if (c.json != nullptr) sbtest::readJson(control, c.json);
        // Filled beforehand to show that validate() overwrites the message in both outcomes:
        // success empties it, failure puts its own text there.
        std::string error = "earlier text";
        EXPECT_EQ(control.validate(error), c.ok) << (c.json ? c.json : "built");
        EXPECT_EQ(error, c.message) << (c.json ? c.json : "built");
    }
    protocol::AlarmOutputControl control;
    EXPECT_STREQ(control.name(), "alarmOutputControl");
    control.alarmOutPort = 3;
    // Writing does not depend on validate(): this record was not read and would be refused, yet
    // both keys are written.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(control), R"({"enable":false,"alarmOutPort":3})"));
}

TEST(AlarmIORecords, OutputsAndInputs) {
    protocol::AlarmOutputParam single;  // read straight from "data"
    sbtest::readJson(single, R"({"state":true,"id":3})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(single),
        R"({"id":3,"guid":"","name":"","state":true,"deviceGuid":"","deviceIp":""})"));

    protocol::AlarmOutputInfoData all;
    sbtest::readJson(all, R"({"alarmOutputInfo":{"alarmOutputParamList":[{"id":1},{"id":2}]}})");
    ASSERT_EQ(all.alarmOutputInfo.alarmOutputParamList.size(), 2u);
    sbtest::readJson(all, R"({"other":1})");
    EXPECT_EQ(all.alarmOutputInfo.alarmOutputParamList.size(), 2u);  // the inner record was not read
    sbtest::readJson(all, R"({"alarmOutputInfo":{}})");
    EXPECT_TRUE(all.alarmOutputInfo.alarmOutputParamList.empty());

    // Both type and online arrive as 1, but online is a flag and is written as true, while type
    // stays a number.
    protocol::AlarmInputInfoData input;
    sbtest::readJson(input, R"({"alarmInputInfo":{"type":1,"name":"in","no":4,"online":1}})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(input),
        R"({"alarmInputInfo":{"type":1,"name":"in","no":4,"online":true}})"));
}
