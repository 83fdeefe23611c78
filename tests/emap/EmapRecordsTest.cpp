// Map and radar records: keys read and written under other names or orders, members read but not
// written, lists that accept objects or arrays only, and the start-angle presence flag.
#include <cjson/cJSON.h>

#include "JSONStruct/EMap/HotSpotRecords.h"
#include "JSONStruct/EMap/HotZoneRecords.h"
#include "JSONStruct/EMap/MapRecords.h"
#include "JSONStruct/EMap/RadarAreaRecords.h"
#include "JSONStruct/EMap/RadarDetectionRecords.h"
#include "JSONStruct/EMap/RadarLinkageRecords.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;
using Keys = std::unordered_set<std::string>;

namespace {
// The keys of a written object, in order.
template <class T>
std::vector<std::string> writtenKeys(const T& record) {
    std::vector<std::string> keys;
    // toJson hands over a tree that the caller has to free. It is used without a null check, so a
    // record must always yield an object here.
    cJSON* tree = record.toJson();
    // Following the sibling links keeps the written order and would show a key written twice; keys
    // inside nested records are not visited. Each name is copied because the tree's own strings go
    // away with cJSON_Delete.
    for (const cJSON* c = tree->child; c != nullptr; c = c->next) keys.emplace_back(c->string);
    cJSON_Delete(tree);
    return keys;
}
}  // namespace

TEST(EmapRecords, MapRecordsReadAndWriteTheirOwnKeySets) {
    protocol::MapAdd add;
    // The scale is read from "dDProportionalScale" but written as "dProportionalScale". With both
    // keys in the document, the 2 ends up in the field and not the 5.
    readJson(add, R"({"dProportionalScale":5,"dDProportionalScale":2,"groupGuid":"g","dLatTwo":3})");
    EXPECT_EQ(add.dProportionalScale, 2.0);
    EXPECT_EQ(add.groupGuid, "g");
    EXPECT_EQ(add.dLatTwo, 3.0);
    const auto addKeys = writtenKeys(add);
    ASSERT_EQ(addKeys.size(), 12u);
    EXPECT_EQ(addKeys[8], "dProportionalScale");
    EXPECT_EQ(addKeys.back(), "dLatOne");

    protocol::MapQueryAll one;
    EXPECT_EQ(one.dScale, 1.0);
    // Neither "groupGuid" nor "dLatTwo" is a key this record reads, so both fields stay at their
    // defaults and are missing from presentKeys. A text given for "yPos" still counts as present.
    readJson(one, R"({"groupGuid":"no","dLatTwo":3,"xPos":12.9,"yPos":"12"})");
    EXPECT_EQ(one.groupGuid, "");
    EXPECT_EQ(one.dLatTwo, 0.0);
    EXPECT_EQ(one.xPos, 12);
    EXPECT_EQ(one.presentKeys, (Keys{"xPos", "yPos"}));
    // The key of this record ends in a space, and the space is part of the match while case is
    // not. The writer emits the same trailing space, as allKeys[3] shows.
    readJson(one, R"({"GROUPGUID ":"g"})");
    EXPECT_EQ(one.groupGuid, "g");
    // Naming an item does not narrow the output by itself: all 20 keys are still written.
    one.items = {"code"};
    const auto allKeys = writtenKeys(one);
    ASSERT_EQ(allKeys.size(), 20u);
    EXPECT_EQ(allKeys[3], "groupGuid ");
    EXPECT_EQ(allKeys[8], "dProportionalScale");
    EXPECT_EQ(allKeys[9], "mapTimestamp");

    protocol::MapModify modify;
    const auto modifyKeys = writtenKeys(modify);
    ASSERT_EQ(modifyKeys.size(), 20u);
    // The key has a small "g" where the member has a capital one, so the written spelling must not
    // be derived from the member's name.
    EXPECT_EQ(modifyKeys[7], "parentEmapguid");
    readJson(modify, R"({"parentEmapguid":"p","dLatOne":4})");
    EXPECT_EQ(modify.parentEmapGuid, "p");
    // "dLatOne" is not read by this record, and the 4 in the document leaves the field at 0.
    EXPECT_EQ(modify.dLatOne, 0.0);

    protocol::MapQueryData data;
    // The lower-case "mapQuery" is accepted and recorded as "MapQuery". Inside the nested record
    // "dLatOne" is ignored, as in the modify record.
    readJson(data, R"({"mapQuery":{"mapName":"n","dLatOne":1}})");
    EXPECT_EQ(data.mapQuery.mapName, "n");
    EXPECT_EQ(data.mapQuery.dLatOne, 0.0);
    EXPECT_EQ(data.presentKeys, (Keys{"MapQuery"}));
    EXPECT_EQ(writtenKeys(data.mapQuery).size(), 12u);

    protocol::MapQueryAllListData list;
    // A text in place of the list gives an empty list, but the key is recorded. A present key
    // therefore does not prove that the list was well formed.
    readJson(list, R"({"mapQueryAllList":"x"})");
    EXPECT_TRUE(list.mapQueryAllList.empty());
    EXPECT_EQ(list.presentKeys, (Keys{"mapQueryAllList"}));
}

TEST(EmapRecords, HotSpotsAndZonesInTheirWriterOrder) {
    protocol::HotSpotModify spot;
    spot.mode = 1;
    // With mode 1 only the named items are written. They come out in the writer's order, angles
    // before radius, and not in the order given here.
    spot.items = {"sectorRadius", "startAngle", "spanAngle"};
    EXPECT_EQ(writtenKeys(spot), (std::vector<std::string>{"startAngle", "spanAngle", "sectorRadius"}));
    spot.items.clear();
    spot.mode = 0;
    const auto spotKeys = writtenKeys(spot);
    ASSERT_EQ(spotKeys.size(), 13u);
    EXPECT_EQ(spotKeys.front(), "name");
    EXPECT_EQ(spotKeys.back(), "dYPos");
    const auto getKeys = writtenKeys(protocol::HotSpotGet());
    ASSERT_EQ(getKeys.size(), 15u);
    EXPECT_EQ(getKeys[12], "code");

    protocol::HotSpotDelete del;
    // An entry that is no text is kept as an empty one instead of being skipped, so positions
    // still match those in the document.
    readJson(del, R"({"hotSpotGuidList":[3,"b"]})");
    EXPECT_EQ(del.hotSpotGuidList, (std::vector<std::string>{"", "b"}));

    const auto zoneKeys = writtenKeys(protocol::HotZoneGet());
    EXPECT_EQ(zoneKeys, (std::vector<std::string>{"hotZoneGuid", "name", "xPos", "yPos", "color", "picIndex",
                                                  "locationMapGuid", "associatedMapGuid", "code", "dXPos", "dYPos"}));
    // The hot zone records share keys but not their order: this one starts with "locationMapGuid",
    // which the get record writes only in seventh place.
    EXPECT_EQ(writtenKeys(protocol::HotZoneModify()).front(), "locationMapGuid");
    EXPECT_EQ(writtenKeys(protocol::HotZone())[5], "associatedMapGuid");
    protocol::hotZoneAdd add;
    readJson(add, R"({"locationMapGuid":"m"})");
    EXPECT_EQ(add.locationMapGuid, "m");
    // The leading space belongs to the name; the comparison is exact and fails without it.
    EXPECT_STREQ(add.name(), " hotZoneAdd");
}

TEST(EmapRecords, RadarDetectionSettings) {
    protocol::DetectInfoRe info;
    info.distance = 9;
    // A start angle of 0 looks like an unset field, which is why the record has a flag for it.
    // "pitchangle" loses its fraction although the field is compared as a floating value, and the
    // 7 among the coordinates becomes an element with default values.
    readJson(info, R"({"startAngle":0,"pitchangle":7.9,"CoordinateList":[{"positionX":1.5,"positionY":-2},7]})");
    EXPECT_TRUE(info.hasStartAngle);
    EXPECT_EQ(info.pitchangle, 7.0);
    ASSERT_EQ(info.CoordinateList.size(), 2u);
    EXPECT_EQ(info.CoordinateList[1].positionX, 0.0);
    // The three kinds of field react differently to a missing key: the start angle's flag is
    // cleared, the coordinate list is emptied, and the plain distance keeps the 9 set before the
    // first read.
    readJson(info, R"({"angle":3})");
    EXPECT_FALSE(info.hasStartAngle);
    EXPECT_EQ(info.startAngle, 0.0);
    EXPECT_EQ(info.distance, 9.0);
    EXPECT_TRUE(info.CoordinateList.empty());
    // The flag is no document key, so it never enters presentKeys. It does not hold back the
    // writer either: "startAngle" is written below while the flag is false.
    EXPECT_EQ(info.presentKeys.count("hasStartAngle"), 0u);
    EXPECT_EQ(writtenKeys(info), (std::vector<std::string>{"angle", "distance", "towards", "direction", "startAngle",
                                                           "stopAngle", "pitchangle", "CoordinateList"}));
    protocol::Direction direction;
    readJson(direction, R"({"@opt":["left",3,"right"]})");
    EXPECT_EQ(direction.opt, (std::vector<std::string>{"left", "", "right"}));
    // Only an array supplies options. A single text empties the list, including the three options
    // from the read before.
    readJson(direction, R"({"@opt":"left"})");
    EXPECT_TRUE(direction.opt.empty());
}

TEST(EmapRecords, ZoneListsFromObjectsOrFromArraysOnly) {
    // The same document goes to both zone types. "CoordinateList" is an object whose member "a"
    // holds the coordinate: the reported zone takes its members as elements, while the sent zone
    // accepts an array only and stays empty.
    const char* json = R"({"CoordinateList":{"a":{"angle":1}},"coordinateDistance":[1.7,"x",3]})";
    protocol::RadarZone reported;
    readJson(reported, json);
    EXPECT_EQ(reported.CoordinateList.size(), 1u);
    // Each distance is converted separately: 1.7 is cut to 1, the text "x" gives 0, and 3 stays.
    EXPECT_EQ(reported.coordinateDistance, (std::vector<int>{1, 0, 3}));
    protocol::ZoneIn sent;
    readJson(sent, json);
    EXPECT_TRUE(sent.CoordinateList.empty());
    EXPECT_EQ(sent.coordinateDistance, (std::vector<int>{1, 0, 3}));
    sent.items = {"RelatedChanList"};
    const auto keys = writtenKeys(sent);
    EXPECT_EQ(keys.size(), 17u);
    EXPECT_EQ(writtenKeys(reported).size(), 18u);
    EXPECT_STREQ(sent.name(), "Zone");
}

TEST(EmapRecords, FalseAlarmAndLearningDocuments) {
    protocol::VirtualSceneryMarkCfgDataCap cap;
    // The capability is read from "VirtualSceneryMarkCfg", the key the plain settings use too, but
    // is written as "VirtualSceneryMarkCfgCap". Its own output therefore does not have the key
    // that this input uses.
    readJson(cap, R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":{"@size":8,"x":{"@min":0,"@max":100}}}})");
    EXPECT_EQ(cap.VirtualSceneryMarkCfgCap.virtualSceneryAreaList.size, 8);
    EXPECT_EQ(cap.VirtualSceneryMarkCfgCap.virtualSceneryAreaList.x.max, 100.0);
    EXPECT_EQ(writtenKeys(cap), (std::vector<std::string>{"VirtualSceneryMarkCfgCap"}));

    protocol::VirtualSceneryMarkCfgData areas;
    // An object is not accepted as the area list here, so its member "a" adds no element; the
    // array in the next read does.
    readJson(areas, R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":{"a":{"x":1}}}})");
    EXPECT_TRUE(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.empty());
    readJson(areas, R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":[{"x":1},{"radius":2}]}})");
    EXPECT_EQ(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.size(), 2u);

    protocol::ClearHistoricLandformInfoEnabled clear;
    // The number 1 counts as true and is written back as true, so the original kind is not
    // preserved.
    readJson(clear, R"({"@opt":[true,false,1]})");
    EXPECT_EQ(clear.opt, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(JsonEquals(writeJson(clear), R"({"@opt":[true,false,true]})"));

    protocol::DisplayMode display;
    // The member mode selects how the record is written and is not the value of the "mode" key:
    // set to 1, it yields an empty text under that key. At 0 the record writes nothing, even
    // though the item is still named.
    display.mode = 1;
    display.items = {"mode"};
    EXPECT_TRUE(JsonEquals(writeJson(display), R"({"mode":""})"));
    display.mode = 0;
    EXPECT_EQ(writeJson(display), "{}");
}

TEST(EmapRecords, FalseAlarmAndLandformDocumentsKeepNestedRecordsAgainstValuesThatAreNoObject) {
    // An array counts as no object too, even one that holds a usable area. The records are created
    // anew for every value, so nothing kept in one pass can hide a change in the next.
    for (const char* value : {"5", R"("auto")", "true", R"([{"x":1}])"}) {
        SCOPED_TRACE(value);
        protocol::VirtualSceneryMarkCfgData areas;
        areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.resize(2);
        readJson(areas, std::string(R"({"VirtualSceneryMarkCfg":)") + value + "}");
        EXPECT_EQ(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.size(), 2u);
        EXPECT_EQ(areas.presentKeys, (Keys{"VirtualSceneryMarkCfg"}));
        // Empty nested keys show that the nested read did not run at all, whereas the outer record
        // still notes that its key was present.
        EXPECT_TRUE(areas.VirtualSceneryMarkCfg.presentKeys.empty());

        protocol::LandformsLearningDataCap cap;
        cap.landformsLearning.opt = {"auto"};
        cap.clearHistoricLandformInfoEnabled.opt = {true};
        readJson(cap, std::string(R"({"landformsLearning":)") + value + R"(,"clearHistoricLandformInfoEnabled":)" +
                          value + "}");
        EXPECT_EQ(cap.landformsLearning.opt, std::vector<std::string>{"auto"});
        EXPECT_EQ(cap.clearHistoricLandformInfoEnabled.opt, std::vector<bool>{true});
        EXPECT_EQ(cap.presentKeys, (Keys{"landformsLearning", "clearHistoricLandformInfoEnabled"}));
    }
    // An object without the list key still empties the list.
    protocol::VirtualSceneryMarkCfgData areas;
    areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.resize(2);
    readJson(areas, R"({"VirtualSceneryMarkCfg":{}})");
    EXPECT_TRUE(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.empty());
}

TEST(EmapRecords, LandformOptionsOnlyFromAnArrayAndTheSingleHotZone) {
    // The second case starts with an earlier option, to tell a list that was emptied from one
    // never filled. In the hot zone case "code" is in the input but in neither the output nor the
    // expected present keys, so the single record ignores it.
    sbtest::runRecordCases({
        sbtest::readWrite<protocol::LandformsLearning>("options from an array; a number reads as an empty text",
                                                       R"({"@OPT":["auto",3,"manual"]})",
                                                       R"({"@opt":["auto","","manual"]})", {"@opt"}),
        sbtest::readWrite<protocol::LandformsLearning>(
            "options given as an object: none, the earlier ones gone", R"({"@opt":{"a":"auto"}})", R"({"@opt":[]})",
            {"@opt"}, [](protocol::LandformsLearning& r) { r.opt = {"earlier"}; }),
        sbtest::readWrite<protocol::HotZoneGetSingle>(
            "one hot zone: the list element's keys without code",
            R"({"code":"0","associatedMapGuid":"a","locationMapGuid":"m","name":"z","dXPos":1.5})",
            R"({"hotZoneGuid":"","name":"z","xPos":0,"yPos":0,"color":0,"picIndex":0,"locationMapGuid":"m",
                "associatedMapGuid":"a","dXPos":1.5,"dYPos":0})",
            {"associatedMapGuid", "locationMapGuid", "name", "dXPos"}),
    });
}

TEST(EmapRecords, PresetPointLinkage) {
    protocol::VideoLinkageDataRe linkage;
    linkage.VideoLinkage.linkage = "keep";
    linkage.VideoLinkage.alarmLine = {9};
    // Nested keys match regardless of case as well. The new "alarmLine" replaces the earlier 9:
    // 5.9 becomes 5, -2.5 becomes -2 because fractions are cut towards zero, the text "7" gives 0,
    // and true gives 1. "linkage" is absent and keeps its value.
    readJson(linkage, R"({"videolinkage":{"PRESETENABLED":true,"alarmLine":[3,5.9,-2.5,"7",true],
        "ZonePreset":[{"zoneNo":4,"AbsoluteHigh":{"elevation":10,"azimuth":20,"absoluteZoom":3}},7]}})");
    EXPECT_TRUE(linkage.VideoLinkage.presetEnabled);
    EXPECT_EQ(linkage.VideoLinkage.linkage, "keep");
    EXPECT_EQ(linkage.VideoLinkage.alarmLine, (std::vector<int>{3, 5, -2, 0, 1}));
    ASSERT_EQ(linkage.VideoLinkage.ZonePreset.size(), 2u);
    EXPECT_EQ(linkage.VideoLinkage.ZonePreset[0].AbsoluteHigh.azimuth, 20);
    // The bare 7 in "ZonePreset" still produces an element, with zone number 0.
    EXPECT_EQ(linkage.VideoLinkage.ZonePreset[1].zoneNo, 0);
    EXPECT_EQ(linkage.presentKeys, (Keys{"VideoLinkage"}));
    // A linkage that is no object leaves the nested record as it was; its key is recorded all the same.
    for (const char* text : {R"({"VideoLinkage":5})", R"({"VideoLinkage":"x"})", R"({"VideoLinkage":[1]})"}) {
        protocol::VideoLinkageDataRe kept;
        // These values are set beforehand because a fresh record is empty, and an emptied list
        // would look the same as an untouched one.
        kept.VideoLinkage.alarmLine = {9};
        kept.VideoLinkage.ZonePreset.resize(1);
        readJson(kept, text);
        EXPECT_EQ(kept.VideoLinkage.alarmLine, (std::vector<int>{9})) << text;
        EXPECT_EQ(kept.VideoLinkage.ZonePreset.size(), 1u) << text;
        EXPECT_EQ(kept.presentKeys, (Keys{"VideoLinkage"})) << text;
    }

    EXPECT_EQ(writtenKeys(protocol::VideoLinkage()).size(), 7u);
    EXPECT_EQ(writtenKeys(protocol::VideoLinkageEnable()),
              (std::vector<std::string>{"linkage", "alarmLine", "presetEnabled"}));
    EXPECT_EQ(writtenKeys(protocol::ZoneAssistLinRe()), (std::vector<std::string>{"zoneNo", "AbsoluteHigh"}));
    protocol::AlarmRuleCapData rule;
    // Limits that were never set are written as 0, so the output alone does not tell an unset
    // range from one of zero.
    EXPECT_TRUE(JsonEquals(writeJson(rule), R"({"AlarmRuleCap":{"alarmLineRuleNo":{"@min":0,"@max":0},"isSptDistance":false}})"));
}
