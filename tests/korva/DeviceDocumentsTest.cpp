// Device documents of the HTTP interface: the departures from the common rules, one test per kind.
#include <cjson/cJSON.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Korva/AcsWorkStatus.h"
#include "JSONStruct/Korva/CardDeletion.h"
#include "JSONStruct/Korva/CardReaderConfig.h"
#include "JSONStruct/Korva/ClearFlags.h"
#include "JSONStruct/Korva/CustomTypes.h"
#include "JSONStruct/Korva/DeviceConfig.h"
#include "JSONStruct/Korva/EventCardLinkage.h"
#include "JSONStruct/Korva/EventDocuments.h"
#include "JSONStruct/Korva/GroupMultiCard.h"
#include "JSONStruct/Korva/Plans.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;
using Keys = std::unordered_set<std::string>;

// Covers how a status document treats values of the wrong type, keys in other capitals and lists
// that are left out.
TEST(DeviceDocuments, WorkStatusListsAndBatteryFlag) {
    protocol::Korva_AcsWorkStatus status;
    // The document below has no alarmOutStatus, so this 9 must vanish: a list whose key is absent
    // is emptied, not kept.
    status.alarmOutStatus = {9};
    readJson(status, R"({"doorStatus":[1,"2",true],"BATTERYLOWVOLTAGE":"false",
        "POEPortList":[{"port":1,"readerID":[1,2]},{}]})");
    // List entries are converted one by one and keep their places: 1 stays, the text "2" becomes 0
    // and true becomes 1.
    EXPECT_EQ(status.doorStatus, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(status.alarmOutStatus.empty());
    EXPECT_FALSE(status.batteryLowVoltage);
    // The key arrived in capitals but is recorded in its own spelling. The absent alarmOutStatus
    // is not recorded, although its list was changed.
    EXPECT_EQ(status.presentKeys, (Keys{"doorStatus", "batteryLowVoltage", "POEPortList"}));
    ASSERT_EQ(status.POEPortList.size(), 2u);
    EXPECT_EQ(status.POEPortList[0].readerID, (std::vector<int>{1, 2}));
    // An empty object still makes an entry, one with no recorded keys.
    EXPECT_TRUE(status.POEPortList[1].presentKeys.empty());
    const std::string written = writeJson(status);
    EXPECT_NE(written.find(R"("doorStatus":[1,0,1])"), std::string::npos);
    EXPECT_NE(written.find(R"("alarmOutStatus":[])"), std::string::npos);
    // Starting from true separates "left alone" from "read as false": the text "false" leaves the
    // flag true, while the number 0 clears it.
    status.batteryLowVoltage = true;
    readJson(status, R"({"batteryLowVoltage":"false"})");
    EXPECT_TRUE(status.batteryLowVoltage);
    readJson(status, R"({"batteryLowVoltage":0})");
    EXPECT_FALSE(status.batteryLowVoltage);
}

TEST(DeviceDocuments, DeviceConfigWritesBackOnlyTheWritableKeysItRead) {
    protocol::ACS_DeviceConfig config;
    // Nothing has been read yet, so nothing may be written, not even defaults.
    EXPECT_EQ(writeJson(config), "{}");
    readJson(config, R"({"RS485Backup":true,"thermalEnabled":true,"QRCodeEnabled":true,"protocol":"p",
        "highestThermalThreshold":37.5,"highestThermalThresholdF":99.9})");
    EXPECT_TRUE(config.QRCodeEnabled);
    // The one key QRCodeEnabled fills two members.
    EXPECT_TRUE(config.QRCodeEnabledCopy);
    EXPECT_EQ(config.highestThermalThreshold, 37.5);
    // The Fahrenheit limit is a whole number and 99.9 is cut to 99, not rounded. The other limit
    // keeps its fraction.
    EXPECT_EQ(config.highestThermalThresholdF, 99);
    config.protocol = "changed";
    config.voicePrompt = true;  // never read: not written
    config.QRCodeEnabledCopy = false;
    // A key is written only if it was read and is writable. thermalEnabled and both thresholds
    // were read but are missing here. QRCodeEnabled is still true although its copy was cleared,
    // so the writer takes the first member.
    EXPECT_TRUE(JsonEquals(writeJson(config), R"({"RS485Backup":true,"QRCodeEnabled":true,"protocol":"changed"})"));
    protocol::ACS_DeviceConfig copy = config;
    // Copying the record carries the recorded keys along. With the mode left at its default, a
    // listed key is dropped, so RS485Backup goes and the other two remain.
    copy.items = {"RS485Backup"};
    EXPECT_TRUE(JsonEquals(writeJson(copy), R"({"QRCodeEnabled":true,"protocol":"changed"})"));
}

TEST(DeviceDocuments, FlagsWrittenOnlyWhenTrueAndTriggersByMode) {
    protocol::Korva_ClearGroupCfg group;
    // In this record a flag that is false is left out altogether, leaving an empty object. The
    // plan-clearing record checked below writes its false flags.
    EXPECT_TRUE(JsonEquals(writeJson(group), R"({"ClearFlags":{}})"));
    group.ClearFlags.groupCfg = true;
    group.ClearFlags.eventCardLinkage = true;
    EXPECT_TRUE(JsonEquals(writeJson(group), R"({"ClearFlags":{"groupCfg":true,"eventCardLinkage":true}})"));
    EXPECT_NE(writeJson(protocol::Korva_ClearPlansCfg()).find(R"("userRightTemplate":false)"), std::string::npos);

    protocol::Korva_EventCardLinkageCfg linkage;
    linkage.EventLinkageInfo.mainEventType = 1;
    linkage.CardNoLinkageInfo.cardNo = "c";
    linkage.MacAddrLinkageInfo.MACAddr = "m";
    linkage.EmployeeInfo.employeeNo = "e";
    // Each mode writes its own trigger record and no other; a mode spelled otherwise writes none.
    const std::vector<std::pair<std::string, std::string>> triggers = {
        {"event", "EventLinkageInfo"}, {"card", "CardNoLinkageInfo"}, {"mac", "MacAddrLinkageInfo"},
        {"employee", "EmployeeInfo"},  {"Card", ""},                  {"", ""},
    };
    for (const auto& trigger : triggers) {
        linkage.proMode = trigger.first;
        const std::string written = writeJson(linkage);
        for (const char* key : {"EventLinkageInfo", "CardNoLinkageInfo", "MacAddrLinkageInfo", "EmployeeInfo"}) {
            // The searched text includes the opening brace, so only a key that holds an object
            // counts. The two sides agree when the key is present exactly for its own mode; the
            // rows with an empty second value expect all four keys to be absent.
            EXPECT_EQ(written.find("\"" + std::string(key) + "\":{") != std::string::npos, trigger.second == key)
                << "mode \"" << trigger.first << "\", key " << key << ": " << written;
        }
    }
    linkage.proMode = "card";
    protocol::Korva_EventCardLinkageCfg other;
    // The document written in card mode holds no EventLinkageInfo, so this 4 has to survive the
    // reading.
    other.EventLinkageInfo.subEventType = 4;
    readJson(other, writeJson(linkage));
    EXPECT_EQ(other.CardNoLinkageInfo.cardNo, "c");
    EXPECT_EQ(other.EventLinkageInfo.subEventType, 4);
    // The key is spelled alarmOut while the member is alarmout. The text entry becomes 0 and keeps
    // its place.
    readJson(other, R"({"alarmOut":[1,"x"]})");
    EXPECT_EQ(other.alarmout, (std::vector<int>{1, 0}));
}

TEST(DeviceDocuments, ListKeysLeftOutOfThePresentKeys) {
    protocol::Korva_CardInfoDelCond cond;
    // Shows the conversions inside lists: a number under a text key reads as empty text, and the
    // fraction of 2.7 is cut off.
    readJson(cond, R"({"EmployeeNoList":[{"employeeNo":"1"},{"employeeNo":2}],"operateType":"byEmployee",
        "terminalNoList":[1,"x",2.7]})");
    ASSERT_EQ(cond.EmployeeNoList.size(), 2u);
    EXPECT_EQ(cond.EmployeeNoList[1].employeeNo, "");
    EXPECT_EQ(cond.terminalNoList, (std::vector<int>{1, 0, 2}));
    // Both lists were filled, yet only operateType is recorded. Code that asks presentKeys whether
    // a list came with the document gets no answer here.
    EXPECT_EQ(cond.presentKeys, (Keys{"operateType"}));

    protocol::Korva_MultiCardCfg multi;
    readJson(multi, R"({"enable":true,"GroupCfg":[{"GroupCombination":[{"memberNum":2},{},{}]},{}]})");
    ASSERT_EQ(multi.GroupCfg.size(), 2u);
    EXPECT_EQ(multi.GroupCfg[0].GroupCombination.size(), 3u);
    EXPECT_EQ(multi.presentKeys, (Keys{"enable"}));
    // The same holds one level down: GroupCombination was read with three entries and its group
    // still records nothing.
    EXPECT_TRUE(multi.GroupCfg[0].presentKeys.empty());
    EXPECT_STREQ(multi.GroupCfg[0].name(), "Grou");
    // The list is written even though its key was never recorded, so in this record presentKeys
    // does not limit the output.
    EXPECT_NE(writeJson(multi).find("\"GroupCfg\":["), std::string::npos);
}

TEST(DeviceDocuments, CallPartiesStandInTheirWrappersObject) {
    // The wrappers src and target add no level of their own to the JSON: the party's keys stand
    // directly in the wrapper's object.
    protocol::Korva_CallSignal signal;
    readJson(signal, R"({"src":{"callNumber":"101"},"target":{"devIndex":3}})");
    EXPECT_EQ(signal.src.party.callNumber, "101");
    EXPECT_EQ(signal.target.party.devIndex, 3);
    EXPECT_EQ(signal.presentKeys, (Keys{"src", "target"}));
    // The key is recorded by the party that holds the member. The wrapper around it stays empty,
    // so callers must look at the party.
    EXPECT_EQ(signal.src.party.presentKeys, (Keys{"callNumber"}));
    EXPECT_TRUE(signal.src.presentKeys.empty());
    const std::string written = writeJson(signal);
    EXPECT_NE(written.find(R"("src":{"periodNumber":0,)"), std::string::npos);
    EXPECT_STREQ(signal.src.name(), "target");
    // Since the party writes the keys, its own filter is the one that removes callNumber from the
    // wrapper's output.
    signal.src.party.items = {"callNumber"};
    EXPECT_EQ(writeJson(signal.src).find("callNumber"), std::string::npos);
}

TEST(DeviceDocuments, EventRecords) {
    protocol::KORVA_IDCardInfo card;
    // The number 1 counts as true and is written back as true. Keys that were not read are written
    // with their defaults.
    readJson(card, R"({"isLongTermEffective":1,"passNo":"p","nation":3})");
    EXPECT_TRUE(JsonEquals(writeJson(card),
        R"({"name":"","sex":"","birth":"","addr":"","IDCardNo":"","issuingAuthority":"","startDate":"","endDate":"",)"
        R"("nation":3,"isLongTermEffective":true,"passNo":"p","issueNumber":0,"permanentResidenceCardNo":"",)"
        R"("nationalityOrAreaCode":"","passportNum":"","englishName":"","pastVersion":""})"));
    EXPECT_TRUE(card.isLongTermEffective);

    protocol::Korva_ConcentrationInfo concentration;
    readJson(concentration, R"({"concentrationValue":0.1})");
    // The member is a float, so it is compared with 0.1f. Widened to double for writing, it prints
    // as 0.10000000149011612 and not as 0.1.
    EXPECT_EQ(concentration.concentrationValue, 0.1f);
    EXPECT_NE(writeJson(concentration).find("0.10000000149011612"), std::string::npos);

    protocol::KORVA_IDCardInfoEventData data;
    // The number 3 is no object but still takes an entry, so the door record is found at index 1.
    readJson(data, R"({"IDCardInfoEvent":{"searchID":"s","deviceName":"d","InfoList":[3,{"doorNo":2}]}})");
    EXPECT_EQ(data.IDCardInfoEvent.searchID, "s");
    ASSERT_EQ(data.IDCardInfoEvent.InfoList.size(), 2u);
    EXPECT_EQ(data.IDCardInfoEvent.InfoList[1].doorNo, 2);

    protocol::Korva_AcsEvent search;
    EXPECT_TRUE(JsonEquals(writeJson(search),
        R"({"searchID":"","responseStatusStrg":"","numOfMatches":0,"totalMatches":0,"InfoList":[]})"));
    // The keys differ from the members only in capitals and are still found. The separate key mac
    // must not be taken for macaddr.
    readJson(search, R"({"infolist":[{"mac":1,"macaddr":"m","rs485no":4,"RegionCoordinates":{"positionX":5}}]})");
    ASSERT_EQ(search.InfoList.size(), 1u);
    EXPECT_EQ(search.InfoList[0].MACAddr, "m");
    EXPECT_EQ(search.InfoList[0].RS485No, 4);
    EXPECT_EQ(search.InfoList[0].RegionCoordinates.positionX, 5);

    protocol::Korva_AccessControlEventResponse event;
    // The caller owns the returned tree and must delete it, which happens after the last check
    // that reads from it.
    cJSON* tree = event.toJson();
    // cJSON stores the members of an object as a list, so the array size is the number of keys.
    // The index 13 used below counts from zero and means the fourteenth key.
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItemCaseSensitive(tree, "AccessControllerEvent")), 65);
    EXPECT_STREQ(tree->child->string, "ipAddress");
    EXPECT_STREQ(cJSON_GetArrayItem(tree, 13)->string, "URLCertificationType");
    cJSON_Delete(tree);
}

TEST(DeviceDocuments, PlansAndListsUnderTheirOwnKeys) {
    protocol::Korva_DoorStatusWeekPlanCfg week;
    readJson(week, R"({"WEEKPLANCFG":[{"week":"Monday","doorStatus":"open","TimeSegment":{"beginTime":"08:00"}},
        {"TimeSegment":[1]}]})");
    ASSERT_EQ(week.WeekPlanCfg.size(), 2u);
    EXPECT_EQ(week.WeekPlanCfg[0].doorStatus, "open");
    EXPECT_EQ(week.WeekPlanCfg[0].TimeSegment.beginTime, "08:00");
    // TimeSegment came as an array and not as an object, and its key is recorded all the same.
    EXPECT_EQ(week.WeekPlanCfg[1].presentKeys, (Keys{"TimeSegment"}));
    // A document without the list empties it, while WeekPlanCfg is still among the recorded keys.
    // The two must not be taken as equivalent.
    readJson(week, R"({})");
    EXPECT_TRUE(week.WeekPlanCfg.empty());
    EXPECT_EQ(week.presentKeys.count("WeekPlanCfg"), 1u);

    protocol::Korva_VerifyWeekPlan entry;
    // Mode 1 turns the filter round: only the listed keys are written.
    entry.mode = 1;
    entry.items = {"week", "id"};
    EXPECT_TRUE(JsonEquals(writeJson(entry), R"({"week":"","id":0})"));
    EXPECT_TRUE(JsonEquals(writeJson(protocol::Korva_UserRightPlanTemplate()),
        R"({"enable":false,"templateName":"","weekPlanNo":0,"holidayGroupNo":""})"));

    protocol::Korva_CustomTypeCfg types;
    // One default entry is enough to show the nesting: the outer customTypeList is an object, and
    // the list sits inside it under the same name.
    types.customTypeList.resize(1);
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(types),
        R"({"customTypeList":{"customTypeList":[{"customType":"","alias":""}]}})"));

    protocol::Korva_CardReaderCfgReq reader;
    readJson(reader, R"({"cardReaderFunction":["a",3,null],"faceRecogizeEnable":true,"enable":2})");
    // Entries that are not text become empty strings instead of being dropped, so the positions of
    // the others stay as sent.
    EXPECT_EQ(reader.cardReaderFunction, (std::vector<std::string>{"a", "", ""}));
    // This switch is held as a number, so true is read as 1. The boolean enable takes 2 as false.
    EXPECT_EQ(reader.faceRecogizeEnable, 1);
    EXPECT_FALSE(reader.enable);
}

TEST(DeviceDocuments, PlanTemplatesTakeTheWeekPlanAsANumberAndTheHolidayGroupsAsText) {
    // Each case gives a title, the document to read, the document expected after writing, and the
    // keys that must be recorded. Keys with a value of the wrong type are recorded too: the text
    // "2" gives week plan 0, and weekPlanNo is still in the set.
    sbtest::runRecordCases({
        sbtest::readWrite<protocol::Korva_VerifyPlanTemplate>(
            "verify template: a text week plan is 0, a numeric group list is empty",
            R"({"ENABLE":1,"templateName":"t","weekPlanNo":"2","holidayGroupNo":2})",
            R"({"enable":true,"templateName":"t","weekPlanNo":0,"holidayGroupNo":""})",
            {"enable", "templateName", "weekPlanNo", "holidayGroupNo"}),
        sbtest::readWrite<protocol::Korva_DoorStatusPlanTemplate>(
            "door-status template: 2 is no flag, the week plan cut to its integer",
            R"({"enable":2,"weekplanno":3.7,"holidayGroupNo":"1,2"})",
            R"({"enable":false,"templateName":"","weekPlanNo":3,"holidayGroupNo":"1,2"})",
            {"enable", "weekPlanNo", "holidayGroupNo"}),
    });
}
