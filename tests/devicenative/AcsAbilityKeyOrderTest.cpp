// The access-control ability documents (the parameters' form and the device's common form) write
// their keys in their own order, the runs they share included.
#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "JSONStruct/AccessControlParameters/AcsAbilityDocument.h"
#include "JSONStruct/DeviceNative/AcsAbility.h"
#include "support/TestSupport.h"

namespace {

// Writes a value-initialised T to text, parses that text with cJSON and gathers the top-level
// keys. cJSON links an object's members in the order of the text, so following next from the first
// child gives the order the writer used. T can't be deduced, as there is no argument, so each call
// names it.
template <class T>
std::vector<std::string> writtenKeyOrder() {
    std::vector<std::string> keys;
    cJSON* tree = sbtest::parseOrFail(sbtest::writeJson(T()));
    // The walk stays on the top level, so nested objects add nothing. T must write an object: the
    // children of an array carry no key, and push_back would then build a string from a null
    // pointer.
    for (const cJSON* c = tree->child; c != nullptr; c = c->next) keys.push_back(c->string);
    // The keys were copied into std::string, so they outlive the tree that owned the originals.
    sbtest::deleteTree(tree);
    return keys;
}

// Vector equality checks length as well as place, so a key that is missing, added or moved fails
// the test even when its value is right.
TEST(AcsAbilityDocuments, KeysAreWrittenInTheirOwnOrder) {
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(writtenKeyOrder<protocol::AcsAbility>(),
              (std::vector<std::string>{
                  "channelControllerNo", "doorNo", "simulateDoorNo", "cardReaderNo", "listCardReaderNo",
                  "caseSensorNo", "gateOpenDirectionNum", "DoorStatusPlan", "CardReaderVerifyTypePlan",
                  "CardRightPlan", "Door", "Group", "MultiCard", "Card", "AntiSneak", "MultiDoorInterlock",
                  "AcsWorkStatus", "CaseSensor", "CardReaderCfg", "AcsUpgrade", "clearAcsParam",
                  "MultiHostAntiSneak", "AcsHostCfg", "EventLinkage", "FingerPrint", "DelFingerPrint", "SMS",
                  "RealteUserInfo", "ContinuousShootCfg", "PictureCfg", "ExternalDevCfg", "PersonnelChannelCfg",
                  "PlatformVerifyCfg", "PersonStatisticsCfg", "ScreenDisplayCfg", "GateTimeCfg", "sequenceNo",
                  "VerificationCode", "CaptureFingerPrint", "LocalControllerStatus", "searchLocalController",
                  "showDeviceType", "FaceParam", "CaptureFace", "isSupportGetRegisterInfo",
                  "isSupportGetDeviceEvent", "isSupportDeployType", "UploadRightControllerAudio",
                  "DownloadRightControllerAudio", "BlackListPictureParam", "IDBlackListParam", "CheckFacePicture",
                  "UserRightWeekPlanCfg", "isThroughDoorElevator", "isDoorSecurityModule"}));
    // The first six keys match the other form, but FloorRes and the two alarm counts follow here
    // in place of gateOpenDirectionNum. ExternalDevCfg comes after CheckFacePicture, not after
    // PictureCfg, so one list can't be derived from the other.
    EXPECT_EQ(writtenKeyOrder<protocol::CommonAcsAbility>(),
              (std::vector<std::string>{
                  "channelControllerNo", "doorNo", "simulateDoorNo", "cardReaderNo", "listCardReaderNo",
                  "caseSensorNo", "FloorRes", "alarmInNum", "alarmOutNum", "DoorStatusPlan",
                  "CardReaderVerifyTypePlan", "CardRightPlan", "Door", "Group", "MultiCard", "Card", "AntiSneak",
                  "MultiDoorInterlock", "AcsWorkStatus", "CaseSensor", "CardReaderCfg", "AcsUpgrade",
                  "clearAcsParam", "MultiHostAntiSneak", "AcsHostCfg", "EventLinkage", "FingerPrint",
                  "DelFingerPrint", "SMS", "RealteUserInfo", "ContinuousShootCfg", "sequenceNo",
                  "CaptureFingerPrint", "showDeviceType", "FaceParam", "CaptureFace", "isSupportGetRegisterInfo",
                  "isSupportGetDeviceEvent", "BlackListPictureParam", "SupportedFunc", "CheckFacePicture",
                  "ExternalDevCfg", "isSupportUserInfo", "isSupportChannelControllerCfg",
                  "isSupportCustomPersonnelType", "isSupportDoorSecurityModule", "UserRightWeekPlanCfg"}));
}

}  // namespace
