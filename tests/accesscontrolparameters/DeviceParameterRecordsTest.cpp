// The parameter records in the capability style, the capability document, the search conditions and
// the access-event counts: key spellings, order, case-insensitive reads, present keys and filters.
#include <cjson/cJSON.h>

#include "JSONStruct/AccessControlParameters/AcsAbilityDocument.h"
#include "JSONStruct/AccessControlParameters/SearchConditions.h"
#include "support/RecordCases.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

// Reading merges into the record: members the JSON leaves out keep their earlier values, which is
// why values are preset before several reads. A key matches in any case, but presentKeys stores
// the record's own spelling, so {"IDNUM":...} is recorded as IDNum.
TEST(ParameterRecords, CompositesReadTheirMembersInAnyCaseAndWriteTheirOwnKeys) {
    protocol::IDBlackListStatus status;
    // These two presets are absent from the JSON below. A read that reset the record or its nested
    // members would lose the 9 or the "s"; only min may change, from 0 to 3.
    status.IDNum.max = 9;
    status.status.opt = "s";
    readJson(status, R"({"IDNUM":{"MIN":3}})");
    EXPECT_EQ(status.IDNum.min, 3);
    EXPECT_EQ(status.IDNum.max, 9);
    EXPECT_EQ(status.status.opt, "s");
    EXPECT_EQ(status.presentKeys, Keys{"IDNum"});
    // Every nested record here keeps its own presentKeys: the outer one lists IDNum, while the
    // inner one lists min alone, because max was not in the JSON.
    EXPECT_EQ(status.IDNum.presentKeys, Keys{"min"});

    // The number 5 carries no members to read, yet the key is still recorded. Presence is noted
    // from the key, not from a usable value.
    protocol::IDBlackListParam param;
    readJson(param, R"({"blackListValid":5})");
    EXPECT_EQ(param.presentKeys, Keys{"blackListValid"});
    // With mode 1, items names the keys to write and the others are dropped. The filter acts on
    // this record's own keys only: blackListNum is written inside IDBlackListCond although items
    // does not name it.
    param.mode = 1;
    param.items = {"IDBlackListCond"};
    EXPECT_TRUE(JsonEquals(writeJson(param), R"({"IDBlackListCond":{"blackListNum":{"min":0,"max":0}}})"));

    protocol::DownloadRightControllerAudio audio;
    audio.audioID.min = 1;
    audio.audioID.max = 8;
    EXPECT_TRUE(JsonEquals(writeJson(audio), R"({"audioID":{"min":1,"max":8}})"));

    // The member and its written key are spelled holdOnALarmTime. The JSON uses holdOnAlarmTime,
    // which differs only in case, so it still matches and is recorded in the record's spelling.
    protocol::GateTimeCfg gate;
    readJson(gate, R"({"holdOnAlarmTime":{"min":2}})");
    EXPECT_EQ(gate.holdOnALarmTime.min, 2);
    EXPECT_EQ(gate.presentKeys, Keys{"holdOnALarmTime"});
    // A default record writes all six ranges in full, zeros included. An unset range is therefore
    // not left out of the output; only the filter removes keys.
    const char* range = R"({"min":0,"max":0})";
    EXPECT_TRUE(JsonEquals(writeJson(protocol::GateTimeCfg{}), std::string("{\"holdOnALarmTime\":") + range + ",\"holdOnGateOpenTime\":" +
                                                range + ",\"postponeIntrusionAlarmTime\":" + range +
                                                ",\"noLaneAccessTimeLimitTime\":" + range + ",\"safetyZoneStayTime\":" +
                                                range + ",\"IRTriggerTimeoutTime\":" + range + "}"));

    // The nested option merges as well: text arrives as "t" while opt keeps the preset "o", and
    // both are written back.
    protocol::VerificationCode code;
    code.verificationCodeType.opt = "o";
    readJson(code, R"({"verificationCodeType":{"text":"t"},"verificationCodeModify":"m"})");
    EXPECT_EQ(code.verificationCodeType.opt, "o");
    // Mode is left at its default here, where items works the other way round and names the keys
    // to leave out. Only verificationCodeType remains.
    code.items = {"verificationCodeModify"};
    EXPECT_TRUE(JsonEquals(writeJson(code), R"({"verificationCodeType":{"opt":"o","text":"t"}})"));

    protocol::ScreenDisplayCfg screen;
    readJson(screen, R"({"fontsize":{"max":4}})");
    EXPECT_EQ(screen.FontSize.max, 4);
    EXPECT_EQ(screen.presentKeys, Keys{"FontSize"});
    EXPECT_TRUE(JsonEquals(writeJson(screen),
                           R"({"FontSize":{"min":0,"max":4},"rowSpacing":{"min":0,"max":0},"columnSpacing":{"min":0,"max":0},)"
                           R"("firstRowPosition":{"opt":""},"degree":{"opt":""},"screenType":{"opt":""}})"));

    protocol::PlatformVerifyCfg verify;
    verify.mode = 1;
    verify.items = {"doorNo", "screenDisplay"};
    EXPECT_TRUE(JsonEquals(writeJson(verify), R"({"doorNo":{"min":0,"max":0},"screenDisplay":{"min":0,"max":0}})"));
}

// A list takes its content from the latest read, so unlike plain members it does not keep old
// entries when its key is missing. A null node is the exception and changes nothing.
TEST(ParameterRecords, ChannelModeListsAreRebuiltAtEveryRead) {
    protocol::PersonnelChannelCfg channel;
    EXPECT_TRUE(JsonEquals(writeJson(channel), R"({"ModeCfgList":{"ModeCfg":[]}})"));
    // The second array element is the number 4, not an object, and it still produces a default
    // entry, hence the size of 2. In the first element outMode.opt is the number 3, which a text
    // member reads as empty.
    readJson(channel, R"({"ModeCfgList":{"ModeCfg":[{"workMode":"a","InOuntModeList":{"InOuntMode":[{"inMode":"b","outMode":{"opt":3}}]}},4]}})");
    ASSERT_EQ(channel.ModeCfgList.ModeCfg.size(), 2u);
    const protocol::Mod& mode = channel.ModeCfgList.ModeCfg[0];
    ASSERT_EQ(mode.InOuntModeList.InOuntMode.size(), 1u);
    EXPECT_EQ(mode.InOuntModeList.InOuntMode[0].inMode, "b");
    EXPECT_EQ(mode.InOuntModeList.InOuntMode[0].outMode.opt, "");

    // mode refers into channel's vector, so a copy is taken first. Moving from mode itself would
    // empty the entry that the list copied from channel further down is meant to hold.
    protocol::Mod source = mode;
    protocol::Mod moved = std::move(source);
    EXPECT_EQ(moved.workMode, "a");
    EXPECT_TRUE(source.workMode.empty());
    EXPECT_TRUE(source.InOuntModeList.InOuntMode.empty());
    // A move empties the text and the list of the source but leaves its presentKeys filled. After
    // a move, presentKeys no longer tells what the source holds.
    EXPECT_EQ(source.presentKeys, (Keys{"workMode", "InOuntModeList"}));

    protocol::ModeCfgList list = channel.ModeCfgList;
    // A null node returns without touching the two entries, whereas the empty object read next
    // clears them.
    list.fromJson(nullptr);
    EXPECT_EQ(list.ModeCfg.size(), 2u);
    readJson(list, "{}");
    EXPECT_TRUE(list.ModeCfg.empty());

    protocol::PictureCfg picture;
    EXPECT_TRUE(JsonEquals(writeJson(picture),
                           R"({"enableUp":{"opt":""},"enableDel":{"opt":""},"useType":{"min":0,"max":0},"sequence":{"min":0,"max":0},)"
                           R"("BasemapCfg":{"sourWidth":{"min":0,"max":0},"sourHeight":{"min":0,"max":0}}})"));
}

// These flags do not survive a round trip: they are written as JSON booleans but read as set only
// from the string "true". Code that feeds written output back in gets false.
TEST(AcsAbilityDocument, FlagsNeedTheTextTrueAndAreWrittenAsBooleans) {
    protocol::AcsAbility ability;
    EXPECT_STREQ(ability.name(), "AcsAbility");
    // Card and LocalControllerStatus are given numbers and the key acsworkstatus is in lower case,
    // yet all are recorded. The two flags show the rule side by side: "true" sets one, a bare true
    // leaves the other false.
    readJson(ability, R"({"acsworkstatus":{},"DOOR":{},"Card":5,"isThroughDoorElevator":"true","isDoorSecurityModule":true,)"
                      R"("LocalControllerStatus":7,"gateOpenDirectionNum":{"opt":"in"}})");
    EXPECT_TRUE(ability.isThroughDoorElevator);
    EXPECT_FALSE(ability.isDoorSecurityModule);
    EXPECT_EQ(ability.gateOpenDirectionNum.opt, "in");
    EXPECT_EQ(ability.presentKeys, (Keys{"AcsWorkStatus", "Door", "Card", "isThroughDoorElevator", "isDoorSecurityModule",
                                         "LocalControllerStatus", "gateOpenDirectionNum"}));
    // The value is compared with case, unlike the keys, so "TRUE" is refused just as "1" and the
    // boolean are.
    for (const char* value : {"\"TRUE\"", "\"1\"", "true"}) {
        protocol::AcsAbility other;
        readJson(other, std::string(R"({"isDoorSecurityModule":)") + value + "}");
        EXPECT_FALSE(other.isDoorSecurityModule) << value;
    }

    ability.isDoorSecurityModule = true;
    const std::string written = writeJson(ability);
    cJSON* tree = sbtest::parseOrFail(written);
    // The top-level keys are counted by walking the sibling chain. With no filter set each member
    // is written, so adding or removing one changes the 55, and a new first member changes the
    // name checked below.
    int keys = 0;
    for (const cJSON* child = tree->child; child != nullptr; child = child->next) ++keys;
    EXPECT_EQ(keys, 55);
    // The name belongs to the tree, so it has to be read before deleteTree releases it.
    EXPECT_EQ(std::string(tree->child->string), "channelControllerNo");
    sbtest::deleteTree(tree);
    EXPECT_NE(written.find(R"("isDoorSecurityModule":true)"), std::string::npos);
    protocol::AcsAbility back;
    readJson(back, written);
    EXPECT_FALSE(back.isDoorSecurityModule);

    protocol::AcsAbility onlyCard;
    onlyCard.mode = 1;
    onlyCard.items = {"Card"};
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // Card must be the first key written.
    EXPECT_EQ(writeJson(onlyCard).rfind(R"({"Card":)", 0), 0u);

    protocol::Action action;
    // doorNo and cardReaderNo are text members. The number 2 is not converted to "2" but gives an
    // empty string.
    readJson(action, R"({"doorNo":"1","cardReaderNo":2})");
    EXPECT_TRUE(JsonEquals(writeJson(action), R"({"doorNo":"1","cardReaderNo":""})"));
}

TEST(SearchConditions, ListsAreRebuiltAndGdprIsNotRecorded) {
    protocol::UserInfoSearchCond user;
    readJson(user, R"({"searchID":"abc","searchResultPosition":0,"maxResults":30,"EmployeeNoList":[{"employeeNo":"1"},{"employeeNo":"2"}]})");
    ASSERT_EQ(user.EmployeeNoList.size(), 2u);
    EXPECT_EQ(user.EmployeeNoList[1].employeeNo, "2");
    EXPECT_EQ(user.presentKeys, (Keys{"searchID", "searchResultPosition", "maxResults", "EmployeeNoList"}));
    protocol::UserInfoSearchCond again;
    // The list is given one entry beforehand so that the next read, which has no EmployeeNoList,
    // must visibly clear it. The same read shows that 12.9 is cut to 12, not rounded to 13.
    again.EmployeeNoList.resize(1);
    readJson(again, R"({"maxResults":12.9})");
    EXPECT_TRUE(again.EmployeeNoList.empty());
    EXPECT_EQ(again.maxResults, 12);
    // Neither {} nor 5 holds an employee number, but each still yields an entry, so the list
    // length follows the array length.
    readJson(again, R"({"EmployeeNoList":[{},5]})");
    EXPECT_EQ(again.EmployeeNoList.size(), 2u);

    protocol::CardInfoSearchCond card;
    EXPECT_TRUE(JsonEquals(writeJson(card),
                           R"({"searchID":"","searchResultPosition":0,"maxResults":0,"EmployeeNoList":[],"CardNoList":[]})"));
    card.items = {"CardNoList"};
    EXPECT_TRUE(JsonEquals(writeJson(card), R"({"searchID":"","searchResultPosition":0,"maxResults":0,"EmployeeNoList":[]})"));
    protocol::CardNoInfo no;
    EXPECT_STREQ(no.name(), "CardNo");

    struct Case {
        const char* json;
        bool set;
    };
    for (const Case& c : std::vector<Case>{{R"({"EnabledGDPR":true})", true}, {R"({"EnabledGDPR":1})", true},
                                           {R"({"EnabledGDPR":"true"})", false}}) {
        protocol::SearchFaceByPer face;
        // The flag starts at the opposite of the expected value, so a read that did nothing would
        // fail. Here true and 1 set it and the string "true" clears it, the reverse of the ability
        // flags.
        face.EnabledGDPR = !c.set;
        readJson(face, c.json);
        EXPECT_EQ(face.EnabledGDPR, c.set) << c.json;
        EXPECT_TRUE(face.presentKeys.empty()) << c.json;
    }
}

TEST(AccessEventCounts, NothingIsRecordedAndEveryKeyIsWritten) {
    protocol::AcsEventTotalNumCond cond;
    // endTime is missing from the JSON and must keep "e", even though this record has no
    // presentKeys to show which members were read.
    cond.endTime = "e";
    readJson(cond, R"({"major":5,"minor":75,"startTime":"a","picEnable":true})");
    EXPECT_EQ(cond.major, 5);
    EXPECT_EQ(cond.minor, 75);
    EXPECT_EQ(cond.startTime, "a");
    EXPECT_TRUE(cond.picEnable);
    EXPECT_EQ(cond.endTime, "e");
    EXPECT_TRUE(cond.presentKeys.empty());
    // A key that is present with the wrong type resets its member instead of keeping it: startTime
    // goes from "a" to empty and picEnable from true to false.
    readJson(cond, R"({"startTime":7,"picEnable":"true"})");
    EXPECT_EQ(cond.startTime, "");
    EXPECT_FALSE(cond.picEnable);
    EXPECT_TRUE(JsonEquals(writeJson(protocol::AcsEventTotalNumCond{}),
                           R"({"major":0,"minor":0,"startTime":"","endTime":"","cardNo":"","name":"","picEnable":false,)"
                           R"("beginSerialNo":0,"endSerialNo":0,"employeeNoString":""})"));

    protocol::AcsEventTotalNumData data;
    readJson(data, R"({"ACSEVENTTOTALNUM":{"TOTALNUM":12}})");
    EXPECT_EQ(data.AcsEventTotalNum.totalNum, 12);
    EXPECT_TRUE(data.presentKeys.empty());
    EXPECT_TRUE(JsonEquals(writeJson(data), R"({"AcsEventTotalNum":{"totalNum":12}})"));
    // In the default mode items leaves out the only key, so an empty object is written rather than
    // nothing.
    data.items = {"AcsEventTotalNum"};
    EXPECT_TRUE(JsonEquals(writeJson(data), "{}"));

    sbtest::runRecordCases({
        sbtest::readWrite<protocol::AcsEventTotalNum>("the count itself records nothing", R"({"TotalNum":12.9})",
                                                      R"({"totalNum":12})", {}),
    });
}

}  // namespace
