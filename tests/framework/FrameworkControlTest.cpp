/*
 * Checks the requests that control the framework's window, language, skin, restart and shutdown,
 * and the records they carry. A table runs each call against a scripted transport and compares
 * path, method and body; the two queries also have their filled result checked. The record tests
 * then parse and write JSON directly to pin down how flags, texts and key spelling are treated.
 * These readers record each key they find in presentKeys, even when its value could not be used.
 */
#include "Application/Framework/FrameworkControlComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::writeJson;

namespace {

class FrameworkControlRequests : public sbtest::RequestTableTest {};

TEST_F(FrameworkControlRequests, SendAndRead) {
    // Some fields are left unset on purpose, so the expected bodies also show the defaults that
    // are sent, such as "lockMode":"" or "resize":false. The table's lambdas refer to these
    // locals, which must outlive runTable.
    protocol::AlarmUI alarmUI;
    alarmUI.maximize = true;
    alarmUI.expandMode = "full";
    protocol::JumpUiTo jump;
    jump.mainPage = "main";
    jump.param = "p";
    protocol::Reboot reboot;
    reboot.delaySecond = 30;
    protocol::Setserverlang lang;
    lang.langType = 2;
    protocol::SkinInfo skin;
    skin.skinType = "dark";
    protocol::FrameworkResize resize;
    resize.pluginID = "plug";
    protocol::AppIsMaximize appQuery;
    appQuery.frameID = "f";
    protocol::AppMaximizeResultData appResult;
    protocol::AlarmCenertSize sizeQuery;
    sizeQuery.pluginID = "p";
    protocol::AlarmCenertSizeResultData sizeResult;

    // The commands use method 1 and the two queries at the end use method 2. Closing takes no
    // record and sends an empty body.
    const std::vector<RequestCase> cases = {
        {"alarm UI", [&] { return svcbridge::CAlarmCenterAlarmUI::request(alarmUI); },
         "/vireo/v1/internal/framework/alarmUI", 1,
         R"({"alarmUI":{"maximize":true,"expandMode":"full","lockMode":""}})", command()},
        {"jump", [&] { return svcbridge::CJumpUiToComm::request(jump); }, "/vireo/v1/internal/framework/jumpUiTo", 1,
         R"({"jumpUiTo":{"mainPage":"main","subPage":"","plugin":"","param":"p"}})", command()},
        {"reboot", [&] { return svcbridge::CFrameworkServerReboot::request(reboot); }, "/vireo/v1/framework/reboot", 1,
         R"({"reboot":{"delaySecond":30}})", command()},
        {"close", [&] { return svcbridge::CFrameworkServerClose::request(); }, "/vireo/v1/framework/close", 1, "",
         command()},
        {"language", [&] { return svcbridge::CSetServerLang::request(lang); }, "/vireo/v1/framework/serverlang", 1,
         R"({"setserverlang":{"langType":2}})", command()},
        {"skin", [&] { return svcbridge::CFrameworkServerSkinInfo::request(skin); },
         "/vireo/v1/framework/serverSkinInfo", 1, R"({"skinInfo":{"skinType":"dark"}})", command()},
        {"resize", [&] { return svcbridge::CFrameworkResize::request(resize); }, "/vireo/v1/internal/framework/resize",
         1, R"({"frameworkResize":{"resize":false,"frameID":"","pluginID":"plug"}})", command()},
        {"maximised", [&] { return svcbridge::CAppMaximize::request(appResult, appQuery); },
         "/vireo/v1/internal/framework/appMaximize", 2, R"({"appIsMaximize":{"frameID":"f","pluginID":""}})",
         reads(R"({"appMaximizeResult":{"frameID":"f","pluginID":7,"maximize":1}})").check([&] {
             // The number 7 is no text and gives an empty pluginID, while the number 1 is a valid
             // true for maximize.
             EXPECT_EQ(appResult.appMaximizeResult.frameID, "f");
             EXPECT_EQ(appResult.appMaximizeResult.pluginID, "");
             EXPECT_TRUE(appResult.appMaximizeResult.maximize);
         })},
        {"alarm centre size", [&] { return svcbridge::CAlarmCenertSize::request(sizeResult, sizeQuery); },
         "/vireo/v1/internal/framework/AlarmCenterSize", 2, R"({"alarmCenertSize":{"frameID":"","pluginID":"p"}})",
         reads(R"({"alarmCenertSizeResult":{"x":10.7,"y":-3,"height":480}})").check([&] {
             // Sizes are read as integers: 10.7 loses its fraction and becomes 10, and -3 keeps
             // its sign. The reply has no width, so it is 0, and only presentKeys shows that it
             // was not sent.
             const protocol::AlarmCenertSizeResult& r = sizeResult.alarmCenertSizeResult;
             EXPECT_EQ(r.x, 10);
             EXPECT_EQ(r.y, -3);
             EXPECT_EQ(r.width, 0);
             EXPECT_EQ(r.height, 480);
             EXPECT_EQ(r.presentKeys, (std::unordered_set<std::string>{"x", "y", "height"}));
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

TEST_F(FrameworkControlRequests, QueryReplyWithoutResultGivesDefaults) {
    protocol::AppMaximizeResultData result;
    // Values from an earlier query, set so that the test can tell an untouched record from one
    // that was reset.
    result.appMaximizeResult.maximize = true;
    result.appMaximizeResult.frameID = "old";
    fail();
    EXPECT_FALSE(svcbridge::CAppMaximize::request(result, protocol::AppIsMaximize()));
    EXPECT_EQ(result.appMaximizeResult.frameID, "old");
    // The reply parses but lacks appMaximizeResult, and its code is an error code. The call still
    // succeeds and resets the nested record, so true alone does not mean that an answer was given.
    replyData("{}", "5-1");
    EXPECT_TRUE(svcbridge::CAppMaximize::request(result, protocol::AppIsMaximize()));
    EXPECT_FALSE(result.appMaximizeResult.maximize);
    EXPECT_EQ(result.appMaximizeResult.frameID, "");
}

TEST(FrameworkControlRecords, BoolsAreTrueOnlyForOne) {
    // Only an integer value of 1 counts, which a JSON true also has. 2 is false, and so is "1" in
    // quotes, because a text has no integer value. Three records are read for each value to show
    // that they share the rule.
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"true", true}, {"1", true}, {"2", false}, {"false", false}, {"\"1\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is pasted in as raw JSON, so the quotes of the last case become part of the
        // document and make it a text.
        const std::string v = c.value;
        protocol::FrameworkResize resize;
        readJson(resize, R"({"resize":)" + v + "}");
        EXPECT_EQ(resize.resize, c.expected);
        protocol::PcPrintScreenInput print;
        readJson(print, R"({"ctrlPrintScreen":)" + v + "}");
        EXPECT_EQ(print.ctrlPrintScreen, c.expected);
        protocol::AlarmUI alarmUI;
        readJson(alarmUI, R"({"maximize":)" + v + "}");
        EXPECT_EQ(alarmUI.maximize, c.expected);
    }
}

TEST(FrameworkControlRecords, TextKeysHoldingNoTextReadEmpty) {
    protocol::JumpUiTo jump;
    // An absent key leaves a text field as it was, so subPage stays "kept". A key that is present
    // but holds a number, null or an object empties the field instead. Reusing a record can
    // therefore carry over old texts.
    jump.subPage = "kept";
    readJson(jump, R"({"mainPage":5,"PLUGIN":null,"param":{"a":1}})");
    EXPECT_EQ(jump.mainPage, "");
    EXPECT_EQ(jump.plugin, "");
    EXPECT_EQ(jump.param, "");
    EXPECT_EQ(jump.subPage, "kept");
    // All three keys are recorded although none held a text, and "PLUGIN" is stored as "plugin". A
    // recorded key means that it was there, not that its value was usable.
    EXPECT_EQ(jump.presentKeys, (std::unordered_set<std::string>{"mainPage", "plugin", "param"}));
}

TEST(FrameworkControlRecords, HostInputRecords) {
    protocol::JoystickKeyboardCtrlOutputData joystick;
    // The wrapper key is all lower case in the input and still matches; writing restores the mixed
    // case. bStop arrives as 1 and is written back as true, so the output need not equal the
    // input.
    readJson(joystick, R"({"joystickkeyboardctrloutput":{"OuterDeviceControlWndType":1,"iWindowIndex":2,
                           "OuterDeviceControlType":3,"bStop":1,"iIndex":4,"iSpeed":5,"bNeedJudge3DPTZAbility":true}})");
    EXPECT_EQ(joystick.JoystickKeyboardCtrlOutput.iSpeed, 5);
    EXPECT_TRUE(joystick.JoystickKeyboardCtrlOutput.bStop);
    EXPECT_TRUE(JsonEquals(writeJson(joystick), R"({"JoystickKeyboardCtrlOutput":{"OuterDeviceControlWndType":1,
        "iWindowIndex":2,"OuterDeviceControlType":3,"bStop":true,"iIndex":4,"iSpeed":5,"bNeedJudge3DPTZAbility":true}})"));

    protocol::PckeyboardInput keyboard;
    // QEvent is a plain number on the wire, and pKeyEvent, which is not set here, goes out as 0
    // and is not left out.
    keyboard.QEvent = 6;
    keyboard.AutoRepeat = true;
    EXPECT_STREQ(keyboard.name(), "pckeyboardInput");
    EXPECT_TRUE(JsonEquals(writeJson(keyboard), R"({"QEvent":6,"AutoRepeat":true,"pKeyEvent":0})"));

    protocol::ControlWindowIndex window;
    // The name is the class name with its first letter in lower case and the rest unchanged.
    // Request bodies above use the same form as their wrapper key, as in "alarmUI" or "jumpUiTo",
    // so a changed name would change what is sent.
    EXPECT_STREQ(window.name(), "controlWindowIndex");
    EXPECT_TRUE(JsonEquals(writeJson(window), R"({"enumWndType":0,"windowIndex":0})"));
    EXPECT_STREQ(protocol::PcPrintScreenInput().name(), "pcPrintScreenInput");
}

}  // namespace
