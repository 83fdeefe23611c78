// The card, user and person-right capability documents: which key form each leaf reads, the presence
// flag, the verify-only truth list and the document shapes as written.
#include <string>
#include <unordered_set>
#include <vector>

#include "JSONStruct/DeviceNative/AccessControlCap.h"
#include "JSONStruct/DeviceNative/PersonCapabilities.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

TEST(PersonCapabilities, CardInformationLeavesReadTheirOwnForm) {
    protocol::CardInfoCapPer cap;
    // Each range here accepts one key form only. leaderCard is sent plain and cardNo with
    // at-signs, each the form it does not read, so both stay 0, while employeeNo matches and gets
    // 8.
    sbtest::readJson(cap, R"({"leaderCard":{"min":1,"max":32},"cardNo":{"@min":1,"@max":9},"employeeNo":{"@min":1,"@max":8},)"
                          R"("CardInfoSearchCond":{"EmployeeNoList":[{"maxSize":3}],"CardNoList":{"maxSize":"10","cardNo":{"min":1,"max":20}}},)"
                          R"("checkCardNo":true,"supportFunction":{"@opt":"get,put"}})");
    EXPECT_EQ(cap.leaderCard.max, 0);
    EXPECT_EQ(cap.cardNo.max, 0);
    EXPECT_EQ(cap.employeeNo.max, 8);  // the at-sign employee-number range
    // EmployeeNoList comes as an array where an object is expected, so nothing inside it is read,
    // yet the key is still recorded as present.
    EXPECT_EQ(cap.cardInfoSearchCond.employeeNoList.maxSize, 0);
    EXPECT_EQ(cap.cardInfoSearchCond.presentKeys, (Keys{"EmployeeNoList", "CardNoList"}));
    // maxSize takes a number only, so the text "10" gives 0, while the cardNo range beside it is
    // read normally.
    EXPECT_EQ(cap.cardInfoSearchCond.cardNoList.maxSize, 0);
    EXPECT_EQ(cap.cardInfoSearchCond.cardNoList.cardNo.max, 20);
    EXPECT_EQ(cap.checkCardNo, "");
    EXPECT_EQ(cap.supportFunction.opt, "get,put");
    EXPECT_EQ(cap.presentKeys.count("leaderCard"), 1u);

    protocol::CardInfoCapPer fresh;
    // With mode left at its default, items leaves out the named key, so only the search condition
    // has to be spelled out in the expected text.
    fresh.items = {"CardInfoDelCond"};
    const std::string lists = R"("EmployeeNoList":{"maxSize":0,"employeeNo":{"@min":0,"@max":0}},)"
                              R"("CardNoList":{"maxSize":0,"cardNo":{"min":0,"max":0}})";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(fresh),
        R"({"supportFunction":{"@opt":""},"CardInfoSearchCond":{"maxResults":{"@min":0,"@max":0},)" + lists +
        R"(},"cardNo":{"min":0,"max":0},"employeeNo":{"@min":0,"@max":0},"cardType":{"@opt":""},)"
        R"("leaderCard":{"@min":0,"@max":0},"checkCardNo":"","checkEmployeeNo":"","addCard":""})"));
}

TEST(PersonCapabilities, UserInformationPresenceFlagVerifyListAndTwoValidities) {
    protocol::UserInfoCapPer cap;
    // Five stale items against an input of four show that the list is replaced, neither appended
    // to nor overwritten in place.
    cap.onlyVerify.opt = {true, true, true, true, true};
    sbtest::readJson(cap, R"({"callNumbers":false,"onlyVerify":{"@opt":[true,false,1,"true"]},"maxBelongGroup":4.7,)"
                          R"("closeDelayEnabled":true,"Valid":{"beginTime":{"@min":1,"@max":9}},"employeeNo":{"min":1,"max":32},)"
                          R"("UserInfoSearchCond":{"EmployeeNoList":{"maxSize":10,"employeeNo":{"@min":1,"@max":32}}}})");
    // The input says false, but this flag records only that the key was there, so it becomes true.
    EXPECT_TRUE(cap.callNumbers);
    // Every item follows the common flag rule: the number 1 counts as true, the text "true" as
    // false.
    EXPECT_EQ(cap.onlyVerify.opt, (std::vector<bool>{true, false, true, false}));
    // The nested object does not record its own "@opt", although the list was filled from it. Only
    // the outer onlyVerify key shows up as present.
    EXPECT_TRUE(cap.onlyVerify.presentKeys.empty());
    EXPECT_EQ(cap.maxBelongGroup, 4);
    EXPECT_EQ(cap.closeDelayEnabled, "");
    EXPECT_EQ(cap.valid.beginTime.max, 9);
    // beginTime exists both inside Valid and at the top level. Filling the nested one must leave
    // the other untouched, just as the search condition must not fill the delete condition below.
    EXPECT_EQ(cap.beginTime.max, 0);
    EXPECT_EQ(cap.employeeNo.max, 0);
    EXPECT_EQ(cap.userInfoSearchCond.employeeNoList.maxSize, 10);
    EXPECT_EQ(cap.userInfoSearchCond.employeeNoList.employeeNo.max, 32);
    EXPECT_EQ(cap.userInfoDelCond.employeeNoList.maxSize, 0);
    for (const char* k : {"callNumbers", "onlyVerify", "employeeNo"}) EXPECT_EQ(cap.presentKeys.count(k), 1u) << k;

    const std::string written = sbtest::writeJson(cap);
    // callNumbers goes out as true although the device sent false, because only its presence was
    // kept. The closing brace in the searched text also fixes these two keys as the last ones.
    EXPECT_NE(written.find(R"("onlyVerify":{"@opt":[true,false,true,false]},"callNumbers":true})"), std::string::npos);
    // A value that is not an array empties the list, and the empty list is still written as an
    // array.
    sbtest::readJson(cap, R"({"onlyVerify":{"@opt":"x"}})");
    EXPECT_TRUE(cap.onlyVerify.opt.empty());
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(cap.onlyVerify), R"({"@opt":[]})"));

    protocol::UserInfoCapPer absent;
    sbtest::readJson(absent, R"({})");
    EXPECT_FALSE(absent.callNumbers);
}

TEST(PersonCapabilities, RightPlansDifferOnlyInTheirDoorLeaf) {
    // Both plans read one text, so any difference comes from the types. The plain doorNo range
    // fills only RightPlan; the other type records the key but keeps max at 0. planTemplateNo uses
    // at-signs in both, and 255.9 is cut to 255.
    const char* json = R"({"maxSize":4,"doorNo":{"min":1,"max":4},"maxPlanTemplate":255.9,"planTemplateNo":{"@min":1,"@max":2}})";
    protocol::RightPlan plan;
    protocol::RightPlanCapPer capPer;
    sbtest::readJson(plan, json);
    sbtest::readJson(capPer, json);
    EXPECT_EQ(plan.doorNo.max, 4);
    EXPECT_EQ(capPer.doorNo.max, 0);
    EXPECT_EQ(plan.planTemplateNo.max, 2);
    EXPECT_EQ(capPer.planTemplateNo.max, 2);
    EXPECT_EQ(plan.maxPlanTemplate, 255);
    EXPECT_EQ(capPer.presentKeys.count("doorNo"), 1u);
    // This list writes its card range with at-signs, unlike the CardNoList inside the card
    // capability, which uses plain keys.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::CardNoListCapPer()),
                                   R"({"maxSize":0,"cardNo":{"@min":0,"@max":0}})"));
}

TEST(AccessControlCapability, FlagsAreTextsAndTheRelayListIsEmptiedByEveryRead) {
    protocol::AccessControl cap;
    cap.isSupportLadderControlRelay = {"old"};
    // The support flags are texts here, so a bare true gives an empty text and "x" is kept
    // unchecked. The lower-case USB key still matches and is recorded in the struct's spelling.
    sbtest::readJson(cap, R"({"isSupportUserInfo":"true","isSupportCardInfo":true,"issupportusbmanage":"x",)"
                          R"("isSupportLadderControlRelay":["a",1,"b"],"EmployeeNoInfo":{"isSupportCompress":true,)"
                          R"("employeeNo":{"@min":1,"@max":2}}})");
    EXPECT_EQ(cap.isSupportUserInfo, "true");
    EXPECT_EQ(cap.isSupportCardInfo, "");
    EXPECT_EQ(cap.isSupportUSBManage, "x");
    EXPECT_EQ(cap.presentKeys.count("isSupportUSBManage"), 1u);
    // The number 1 keeps its place in the list as an empty text, so the positions of the other
    // items do not shift.
    EXPECT_EQ(cap.isSupportLadderControlRelay, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(cap.employeeNoInfo.isSupportCompress, "");
    EXPECT_EQ(cap.employeeNoInfo.employeeNo.max, 0);  // the plain employee-number range

    // A text in place of the array empties the list and is not taken as a single item.
    sbtest::readJson(cap, R"({"isSupportLadderControlRelay":"true"})");
    EXPECT_TRUE(cap.isSupportLadderControlRelay.empty());
    cap.isSupportLadderControlRelay = {"x"};
    // The list is filled again before copying, so the empty result can only come from reading a
    // document that lacks the key.
    protocol::AccessControl other = cap;
    sbtest::readJson(other, R"({})");
    EXPECT_TRUE(other.isSupportLadderControlRelay.empty());

    const std::string written = sbtest::writeJson(protocol::AccessControl());
    // rfind with position 0 can match only at the very start, so a result of 0 means the document
    // begins with this text. It fixes the order of the first keys.
    EXPECT_EQ(written.rfind(R"({"isSupportWiegandCfg":"","isSupportModuleStatus":"","isSupportSNAPConfig":"",)"
                            R"("LocalController":{"isSupportLocalControllerManage":"","isSupportLocalControllerControl":""},)"
                            R"("isSupportUSBManage":"","isSupportLadderControlRelay":[],)", 0), 0u);
    EXPECT_NE(written.find(R"("isSupportUserInfo":"","EmployeeNoInfo":{"employeeNo":{"min":0,"max":0},)"
                           R"("characterType":{"opt":""},"isSupportCompress":""},"isSupportCardInfo":"")"),
              std::string::npos);
    // The closing brace makes this the last key of the document, so a key added after it would
    // fail the check.
    EXPECT_NE(written.find(R"("isSupportPPAndPVRecognitionParams":""})"), std::string::npos);
}

}  // namespace
