// The ability document and the capability records it holds: work status, picture checks, door and
// plan capabilities, picture, event-linkage, face, fingerprint and SMS capabilities.
#include <string>
#include <unordered_set>
#include <vector>

#include "JSONStruct/DeviceNative/AcsAbility.h"
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// The readers convert by JSON type. In doorStatus, true becomes 1, the text "12" becomes 0 because
// digits in text are not parsed, and 2.9 is cut to 2.
TEST(AbilityDocuments, WorkStatusListsAndFlags) {
    protocol::AcsWorkStatus status;
    // These two values are set beforehand to show what a missing key does: the list is emptied,
    // while the plain number keeps its 9.
    status.alarmOutStatus = {1, 1};
    status.cardNum = 9;
    sbtest::readJson(status, R"({"doorStatus":[true,"12",2.9],"doorLockStatus":{"a":4,"b":5},"alarmInStatus":7,)"
                             R"("batteryVoltage":12,"batteryLowVoltage":1})");
    EXPECT_EQ(status.doorStatus, (std::vector<int>{1, 0, 2}));
    // A list field also accepts an object and takes its member values, here 4 and 5. A bare number
    // such as the 7 of alarmInStatus gives an empty list.
    EXPECT_EQ(status.doorLockStatus, (std::vector<int>{4, 5}));
    EXPECT_TRUE(status.alarmInStatus.empty());
    EXPECT_TRUE(status.alarmOutStatus.empty());
    EXPECT_EQ(status.cardNum, 9);
    // For these flags a number is not simply tested against zero: 12 leaves the flag false and 1
    // makes it true.
    EXPECT_FALSE(status.batteryVoltage);
    EXPECT_TRUE(status.batteryLowVoltage);
    // A key counts as present once it is found, even if its value was unusable, as with
    // alarmInStatus. The two fields set beforehand are not listed because the document never named
    // them.
    EXPECT_EQ(status.presentKeys, (Keys{"doorStatus", "doorLockStatus", "alarmInStatus", "batteryVoltage", "batteryLowVoltage"}));
    EXPECT_NE(sbtest::writeJson(status).find(R"("doorStatus":[1,0,2])"), std::string::npos);
}

// The root name cannot be derived from the class name: CheckPictureCfg starts with a small letter
// in JSON, and the two capture conditions drop their Remote prefix.
TEST(AbilityDocuments, PictureChecksAndCaptureConditionsUseTheirOwnRootKeys) {
    EXPECT_STREQ(protocol::CheckPictureCfg().name(), "checkPictureCfg");
    EXPECT_STREQ(protocol::RemoteCaptureFaceDataCond().name(), "CaptureFaceDataCond");
    EXPECT_STREQ(protocol::RemoteCaptureFingerDataCond().name(), "CaptureFingerDataCond");
    protocol::CheckFaceCfg check;
    // The list starts with one element, so the empty array written afterwards shows that reading a
    // document without the key cleared it.
    check.checkPictureCfgList.resize(1);
    sbtest::readJson(check, R"({})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(check), R"({"checkPictureCfgList":[]})"));
    protocol::RemoteCaptureFaceDataCond face;
    // The number 1 is accepted for a flag, but the text "2" is not accepted for a number and
    // yields 0.
    sbtest::readJson(face, R"({"captureInfrared":1,"readerID":"2"})");
    EXPECT_TRUE(face.captureInfrared);
    EXPECT_EQ(face.readerID, 0);
}

TEST(AbilityDocuments, DoorAndPlanCapabilities) {
    protocol::DoorCap door;
    // Keys match regardless of case, so "DoorName" fills doorName and is recorded under the
    // field's own spelling. Values of the wrong type fall back to 0 or empty text, and "@opt" is
    // not taken for opt in this record.
    sbtest::readJson(door, R"({"DoorName":{"min":1.9,"max":"x"},"doorLock":{"opt":"a"},"magneticMode":{"@opt":"b"}})");
    EXPECT_EQ(door.doorName.min, 1);
    EXPECT_EQ(door.doorName.max, 0);
    EXPECT_EQ(door.doorLock, "");
    EXPECT_EQ(door.magneticMode.opt, "");
    EXPECT_EQ(door.presentKeys, (Keys{"doorName", "doorLock", "magneticMode"}));
    // Searching the written text, instead of comparing parsed JSON, also pins the order: leaderCap
    // must directly follow openButton, with its three members in this sequence.
    const std::string written = sbtest::writeJson(door);
    EXPECT_NE(written.find(R"("openButton":"","leaderCap":{"continuousVerificationTimes":{"min":0,"max":0},)"
                           R"("continuousVerificationDuration":{"min":0,"max":0},"effectiveTimeEnabled":{"opt":""}})"),
              std::string::npos);

    protocol::CardRightPlan right;
    protocol::DoorStatusPlan status;
    // The number 8 does not fit the text field maxDaySegment, which is then written as "". The
    // member "day" has no place in TimeAccuracy and is dropped, while hour "1" survives.
    sbtest::readJson(right, R"({"weekplan":{"maxDaySegment":8,"TimeAccuracy":{"hour":"1","day":"2"}}})");
    EXPECT_EQ(right.weekPlan.timeAccuracy.hour, "1");
    EXPECT_EQ(right.presentKeys, Keys{"WeekPlan"});
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(right.weekPlan),
        R"({"weekPlanNo":{"min":0,"max":0},"maxDaySegment":"","status":{"opt":""},"verifyType":{"opt":""},)"
        R"("purePwdVerifyEnable":"","TimeAccuracy":{"hour":"1","minute":"","second":""}})"));
    // Both plan records hold the same week plan type, so the value can be assigned across. After
    // that they must write identical documents, although status itself was never read from JSON.
    // Only the week plan carries hour "1"; the holiday plan has its own, empty TimeAccuracy.
    status.weekPlan = right.weekPlan;
    const char* plans =
        R"({"WeekPlan":{"weekPlanNo":{"min":0,"max":0},"maxDaySegment":"","status":{"opt":""},"verifyType":{"opt":""},)"
        R"("purePwdVerifyEnable":"","TimeAccuracy":{"hour":"1","minute":"","second":""}},)"
        R"("HolidayPlan":{"holidayPlanNo":{"min":0,"max":0},"maxDaySegment":"","status":{"opt":""},)"
        R"("TimeAccuracy":{"hour":"","minute":"","second":""}},)"
        R"("HolidayGroup":{"holidayGroupNo":{"min":0,"max":0},"holidayGroupName":{"min":0,"max":0}},)"
        R"("PlanTemplate":{"templateNo":{"min":0,"max":0},"templateName":{"min":0,"max":0}}})";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(right), plans));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(status), plans));
    EXPECT_STREQ(status.name(), "DoorStatusPlan");
}

TEST(AbilityDocuments, PictureCapabilities) {
    protocol::JpegCaptureAbility jpeg;
    // The same document is read twice, and the list must end with three elements, not six. The
    // bare 7 is no object but still takes up an element.
    const char* json = R"({"isSupportSnapshot":1,"ManualCapture":{"ResolutionEntry":[{"resolutionName":"a","index":3},{"index":5},7],)"
                       R"("picQuality":{"@opt":"x"}}})";
    sbtest::readJson(jpeg, json);
    sbtest::readJson(jpeg, json);
    EXPECT_TRUE(jpeg.isSupportSnapshot);
    ASSERT_EQ(jpeg.manualCapture.resolutionEntry.size(), 3u);
    EXPECT_EQ(jpeg.manualCapture.resolutionEntry[1].index, 5);
    EXPECT_EQ(jpeg.manualCapture.picQuality.opt, "");
    EXPECT_EQ(jpeg.manualCapture.presentKeys, (Keys{"ResolutionEntry", "picQuality"}));

    // This flag follows its own rule: JSON true leaves it false, the text "true" sets it, and a
    // later text "false" does not clear it. Its key is never recorded. TimeSegment stays recorded
    // from the first read, so later reads add to presentKeys without resetting it.
    protocol::UserRightWeekPlanAbility plan;
    sbtest::readJson(plan, R"({"authenticationTimesEnabled":true,"TimeSegment":{}})");
    EXPECT_FALSE(plan.authenticationTimesEnabled);
    sbtest::readJson(plan, R"({"authenticationTimesEnabled":"true"})");
    sbtest::readJson(plan, R"({"authenticationTimesEnabled":"false"})");
    EXPECT_TRUE(plan.authenticationTimesEnabled);
    EXPECT_EQ(plan.presentKeys, Keys{"TimeSegment"});
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(plan),
        R"({"authenticationTimesEnabled":true,"TimeSegment":{"beginTime":"","endTime":"","validUnit":""}})"));
    EXPECT_STREQ(plan.name(), "UserRightWeekPlanCfg");
    EXPECT_STREQ(protocol::CheckFacePictureAbility().name(), "CheckFacePicture");
}

TEST(AbilityDocuments, EventLinkageListsTakeOneElementPerItem) {
    protocol::EventLinkage linkage;
    // Four elements beforehand against three in the document show that the list takes the
    // document's length, whether an item is an object, a number or empty.
    linkage.eventList.resize(4);
    // Index is a text field, so the number 1 gives "". In the name list, 7 becomes "" and is not
    // skipped, which keeps "b" in third position. ReaderAlarmoutList and ReaderAlarmout are
    // separate keys despite their similar names.
    sbtest::readJson(linkage, R"({"EventList":[{"Index":1,"SubEventNameList":["a",7,"b"]},5,{}],)"
                              R"("ReaderAlarmoutList":[{"readerID":"r1","alarmOut":{"min":1,"max":2}}],"ReaderAlarmout":{"min":3}})");
    ASSERT_EQ(linkage.eventList.size(), 3u);
    EXPECT_EQ(linkage.eventList[0].index, "");
    EXPECT_EQ(linkage.eventList[0].subEventNameList, (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(linkage.readerAlarmoutList.size(), 1u);
    EXPECT_EQ(linkage.readerAlarmoutList[0].alarmOut.max, 2);
    EXPECT_EQ(linkage.readerAlarmout.min, 3);
    sbtest::readJson(linkage, R"({})");
    EXPECT_TRUE(linkage.eventList.empty());
}

// The small "enableCardReader" is read into FingerPrint but recorded and written with a capital E.
// FaceParam writes the same name with a small e, so the two spellings must not be unified.
TEST(AbilityDocuments, FaceFingerprintAndSms) {
    protocol::FingerPrint finger;
    sbtest::readJson(finger, R"({"enableCardReader":{"min":1,"max":2},"isSupportFingerCover":{},"employeeNo":{"min":4}})");
    EXPECT_EQ(finger.enableCardReader.max, 2);
    EXPECT_EQ(finger.employeeNo.min, 4);
    EXPECT_EQ(finger.presentKeys, (Keys{"EnableCardReader", "isSupportFingerCover", "employeeNo"}));
    EXPECT_NE(sbtest::writeJson(finger).find(R"("EnableCardReader":{"min":1,"max":2})"), std::string::npos);
    EXPECT_NE(sbtest::writeJson(protocol::FaceParam()).find(R"("enableCardReader":{"min":0,"max":0})"), std::string::npos);

    // A number where a nested record is expected leaves that record without present keys. The
    // nested normalOpenRight is read in one spelling and written with a capital N.
    protocol::SMS sms;
    sbtest::readJson(sms, R"({"PhoneLinkageDoor":{"normalOpenRight":{"opt":"1"}},"whiteListNum":5})");
    EXPECT_EQ(sms.phoneLinkageDoor.normalOpenRight.opt, "1");
    EXPECT_EQ(sms.whiteListNum.presentKeys.size(), 0u);
    EXPECT_NE(sbtest::writeJson(sms).find(R"("NormalOpenRight":{"opt":"1"})"), std::string::npos);
}

// The user info flag has two spellings: presentKeys records "IsSupportUserInfo", while the writer
// emits "isSupportUserInfo". The text "true" does not set a flag here, unlike in the user right
// week plan. The cardNum inside this record's work status is text, whereas in AcsWorkStatus it is
// a number.
TEST(AbilityDocuments, AbilityReadsTheUserInfoFlagUnderItsCapitalForm) {
    protocol::CommonAcsAbility ability;
    sbtest::readJson(ability, R"({"ISSUPPORTUSERINFO":true,"alarmInNum":3.9,"Card":5,"isSupportDoorSecurityModule":"true",)"
                              R"("FloorRes":{"isThroughDoorElevator":true,"relayNum":8},"acsworkstatus":{"cardNum":"7"}})");
    EXPECT_TRUE(ability.isSupportUserInfo);
    EXPECT_EQ(ability.alarmInNum, 3);
    EXPECT_FALSE(ability.isSupportDoorSecurityModule);
    EXPECT_TRUE(ability.floorRes.isThroughDoorElevator);
    EXPECT_EQ(ability.acsWorkStatus.cardNum, "7");
    EXPECT_EQ(ability.presentKeys,
              (Keys{"IsSupportUserInfo", "alarmInNum", "Card", "isSupportDoorSecurityModule", "FloorRes", "AcsWorkStatus"}));

    // With the default mode, items lists keys to leave out, and the comparison is exact: the
    // capital form removes nothing, and only the written spelling does.
    ability.items = {"IsSupportUserInfo"};
    EXPECT_NE(sbtest::writeJson(ability).find(R"("isSupportUserInfo":true)"), std::string::npos);
    ability.items = {"isSupportUserInfo"};
    EXPECT_EQ(sbtest::writeJson(ability).find("isSupportUserInfo"), std::string::npos);
    // Mode 1 reverses the filter, so only the listed keys are written. FloorRes shows the relayNum
    // 8 read earlier, and its members absent from that document appear as 0.
    ability.mode = 1;
    ability.items = {"doorNo", "FloorRes"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(ability),
        R"({"doorNo":{"min":0,"max":0},"FloorRes":{"floorNum":0,"distractControllerNum":0,"relayNum":8,"isThroughDoorElevator":true}})"));
}

}  // namespace
