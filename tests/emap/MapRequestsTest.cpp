// Map, hot-spot and hot-zone requests: paths with the map first, partial settings through the key
// filter, deletions of whole lists, and the picture moved with the map.
#include <filesystem>

#include "Application/EMap/EmapElementComm.h"
#include "ServiceBridge/ServiceBridge.h"
#include "support/RequestTable.h"
#include "support/TempFolder.h"

using svcbridge::CEmapElementComm;
using sbtest::command;
using sbtest::reads;

namespace {
// Expected URLs are built from this root in a fixed order: the map GUID, then hotSpotInfos,
// hotZoneInfos or pictures, then the GUID of a single hot spot or hot zone.
const std::string kMaps = "/vireo/v1/electronicMap/maps";
}

// Gives the tests a recorded transport: they queue replies, call CEmapElementComm and then look at
// the requests it sent. A table row holds a name, the call, the expected URL, method number and
// body, and the reply with an optional check of what was read. In the rows, queries use method 2,
// additions and changes 1, and deletions 3.
class MapRequests : public sbtest::RequestTableTest {};

// The records are declared ahead of the table because its lambdas capture them by reference: the
// call fills a record and the reply's check then looks at the same one.
TEST_F(MapRequests, QueriesAdditionsDeletionsAndSetters) {
    protocol::MapQueryAllListData all;
    protocol::HotSpotGetListData spots;
    protocol::HotSpotGetSingleData spot;
    protocol::HotZoneGetListData zones;
    protocol::HotZoneGetSingleData zone;
    std::string newGuid;
    protocol::HotSpot hotSpot;
    // Just the name is set, so the other values in the expected addition body are the record's
    // defaults. mapGuid stays empty there although "m1" is passed, because the map of a new hot
    // spot goes into the URL.
    hotSpot.name_ = "s";
    protocol::HotZone hotZone;
    // Differs from the "m1" passed to putHotzone, so the body shows that the argument becomes
    // locationMapGuid and the zone's own associatedMapGuid is left alone.
    hotZone.associatedMapGuid = "a";

    // GUIDs are escaped as one path segment, so "h/1" becomes "h%2F1", while an empty map GUID
    // leaves an empty segment ("//hotZoneInfos/z"). When an addition answers with several GUIDs,
    // as with "h1" and "h2", the first is returned. Setters send just the keys they change.
    // Colours are unsigned arguments but signed in JSON: 0xFFFFFFFF is sent as -1 and 0x80000000
    // as -2147483648.
    runTable({
        {"all maps", [&] { return CEmapElementComm::getAllMaps(all); }, kMaps, 2, "",
         reads(R"({"mapQueryAllList":[{"mapName":"a"},{}]})", [&] { EXPECT_EQ(all.mapQueryAllList.size(), 2u); })},
        {"hot spots", [&] { return CEmapElementComm::getAllHotspots(spots, "m1"); }, kMaps + "/m1/hotSpotInfos", 2, "",
         reads(R"({"hotSpotGetList":[{"hotSpotGuid":"h","code":"0"}]})",
               [&] { EXPECT_EQ(spots.hotSpotGetList.at(0).code, "0"); })},
        {"one hot spot", [&] { return CEmapElementComm::getHotspot(spot, "h/1", "m1"); },
         kMaps + "/m1/hotSpotInfos/h%2F1", 2, "", reads(R"({"HOTSPOTGETSINGLE":{"color":4294967295}})", [&] {
             // The reply's 4294967295 does not fit an int and is held at the largest one, whereas
             // the setter turns the same bits into -1. The reply also spells its root key in
             // capitals, so keys match without regard to case.
             EXPECT_EQ(spot.hotSpotGetSingle.color, 2147483647);
         })},
        {"hot zones", [&] { return CEmapElementComm::getAllHotzones(zones, "m1"); }, kMaps + "/m1/hotZoneInfos", 2, "",
         reads(R"({"hotZoneGetList":[{"hotZoneGuid":"z1","associatedMapGuid":"m2"}]})", [&] {
             // Guards the index below; inside a lambda a failed ASSERT leaves just the lambda, not
             // the whole test.
             ASSERT_EQ(zones.hotZoneGetList.size(), 1u);
             // "m2" is not the map that was asked for, so the value must come from the reply.
             EXPECT_EQ(zones.hotZoneGetList[0].associatedMapGuid, "m2");
         })},
        {"one hot zone", [&] { return CEmapElementComm::getHotzone(zone, "z", ""); }, kMaps + "//hotZoneInfos/z", 2, "",
         reads(R"({"hotZoneGetSingle":{"locationMapGuid":"m3"}})",
               [&] { EXPECT_EQ(zone.hotZoneGetSingle.locationMapGuid, "m3"); })},
        {"add hot spot", [&] { return CEmapElementComm::putHotspot(hotSpot, "m1", newGuid); },
         kMaps + "/m1/hotSpotInfos", 1,
         R"({"hotSpotAdd":{"hotSpotList":[{"name":"s","mapGuid":"","entityGuid":"","xPos":0,"yPos":0,"color":0,
             "picIndex":0,"type":0,"startAngle":0,"spanAngle":0,"sectorRadius":0,"dXPos":0,"dYPos":0}]}})",
         reads(R"({"hotSpotAddedList":[{"hotSpotGuid":"h1"},{"hotSpotGuid":"h2"}]})",
               [&] { EXPECT_EQ(newGuid, "h1"); })},
        {"add hot zone", [&] { return CEmapElementComm::putHotzone(hotZone, "m1", newGuid); },
         kMaps + "/m1/hotZoneInfos", 1,
         R"({" hotZoneAdd":{"locationMapGuid":"m1","hotZoneList":[{"name":"","xPos":0,"yPos":0,"color":0,
             "picIndex":0,"associatedMapGuid":"a","dXPos":0,"dYPos":0}]}})",
         reads(R"({"hotZoneAddedList":[{"hotZoneGuid":"z1"}]})", [&] { EXPECT_EQ(newGuid, "z1"); })},
        {"delete maps", [&] { return CEmapElementComm::deleteMaps({"a", "b"}); }, kMaps, 3,
         R"({"mapDelete":{"mapGuidList":[{"mapGuid":"a"},{"mapGuid":"b"}]}})", command()},
        {"delete hot spots", [&] { return CEmapElementComm::deleteHOtspots({"a"}, "m1"); }, kMaps + "/m1/hotSpotInfos",
         3, R"({"hotSpotDelete":{"hotSpotGuidList":["a"]}})", command()},
        {"delete hot zones", [&] { return CEmapElementComm::deleteHotzones({"a", "b", "c"}, "m1"); },
         kMaps + "/m1/hotZoneInfos", 3, R"({"hotZoneDelete":{"hotZoneGuidList":["a","b","c"]}})", command()},
        {"map name", [&] { return CEmapElementComm::setMapName("n", "m1"); }, kMaps + "/m1", 1,
         R"({"mapModify":{"mapName":"n"}})", command()},
        {"map position", [&] { return CEmapElementComm::setMapPos(1.5, 2.5, "m1"); }, kMaps + "/m1", 1,
         R"({"mapModify":{"dXPos":1.5,"dYPos":2.5}})", command()},
        {"map scale", [&] { return CEmapElementComm::setMapScale(2, "m1"); }, kMaps + "/m1", 1,
         R"({"mapModify":{"dScale":2}})", command()},
        {"map proportional scale", [&] { return CEmapElementComm::setMapProportionScale(3, "m1"); }, kMaps + "/m1", 1,
         R"({"mapModify":{"dProportionalScale":3}})", command()},
        {"calibration", [&] { return CEmapElementComm::setLonlatCaliInfo(1, 2, 3, 4, 5, 6, 7, 8, "m1"); },
         kMaps + "/m1", 1,
         R"({"mapModify":{"dLatOne":1,"dLatTwo":2,"dLonOne":3,"dLonTwo":4,"dXPosOne":5,"dXPosTwo":6,"dYPosOne":7,
             "dYPosTwo":8}})", command()},
        {"hot spot colour", [&] { return CEmapElementComm::setHotspotColor(0xFFFFFFFFu, "h", "m1"); },
         kMaps + "/m1/hotSpotInfos/h", 1, R"({"hotSpotModify":{"color":-1}})", command()},
        {"hot spot position", [&] { return CEmapElementComm::setHotspotPos(1, 2, "h", "m1"); },
         kMaps + "/m1/hotSpotInfos/h", 1, R"({"hotSpotModify":{"dXPos":1,"dYPos":2}})", command()},
        {"hot spot name", [&] { return CEmapElementComm::setHotspotName("n", "h", "m1"); },
         kMaps + "/m1/hotSpotInfos/h", 1, R"({"hotSpotModify":{"name":"n"}})", command()},
        {"hot spot sector", [&] { return CEmapElementComm::setHotspotSector(10, 20, 5, "h", "m1"); },
         kMaps + "/m1/hotSpotInfos/h", 1, R"({"hotSpotModify":{"startAngle":10,"spanAngle":20,"sectorRadius":5}})",
         command()},
        {"hot spot picture", [&] { return CEmapElementComm::setHotspotPicIndex(4, "h", "m1"); },
         kMaps + "/m1/hotSpotInfos/h", 1, R"({"hotSpotModify":{"picIndex":4}})", command()},
        {"hot zone colour", [&] { return CEmapElementComm::setHotzoneColor(0x80000000u, "z", "m1"); },
         kMaps + "/m1/hotZoneInfos/z", 1, R"({"hotZoneModify":{"color":-2147483648}})", command()},
        {"hot zone position", [&] { return CEmapElementComm::setHotzonePos(1, 2, "z", "m1"); },
         kMaps + "/m1/hotZoneInfos/z", 1, R"({"hotZoneModify":{"dXPos":1,"dYPos":2}})", command()},
        {"hot zone name", [&] { return CEmapElementComm::setHotzoneName("n", "z", "m1"); },
         kMaps + "/m1/hotZoneInfos/z", 1, R"({"hotZoneModify":{"name":"n"}})", command()},
        {"hot zone picture", [&] { return CEmapElementComm::setHotzonePicIndex(4, "z", "m1"); },
         kMaps + "/m1/hotZoneInfos/z", 1, R"({"hotZoneModify":{"picIndex":4}})", command()},
    }, sbtest::kFailurePaths);
}

// Two kinds of empty input fail at different points: a deletion with no GUIDs is refused before
// anything is sent, while an addition of a default record fails on its reply.
TEST_F(MapRequests, EmptyListsAndEmptyAdditionsFail) {
    std::string guid = "before";
    EXPECT_FALSE(CEmapElementComm::deleteMaps({}));
    EXPECT_FALSE(CEmapElementComm::deleteHOtspots({}, "m"));
    EXPECT_FALSE(CEmapElementComm::deleteHotzones({}, "m"));
    // Must stand before the additions, which are given replies and would add requests of their
    // own.
    EXPECT_TRUE(requests().empty());
    // The list is present but has no first element to take a GUID from.
    replyData(R"({"hotSpotAddedList":[]})");
    EXPECT_FALSE(CEmapElementComm::putHotspot({}, "m", guid));
    // Here the added list is missing altogether, so again there is no GUID to return.
    replyData("{}", "9-9");
    EXPECT_FALSE(CEmapElementComm::putHotzone({}, "m", guid));
    // Neither failed addition cleared or overwrote the caller's GUID.
    EXPECT_EQ(guid, "before");
}

// Both putMap and setMapPath send two requests, first the map's data and then its picture, so
// replies are queued in that order and the result depends on both.
TEST_F(MapRequests, MapsMoveTheirPictures) {
    sbtest::TempFolder folder;
    // A real file is needed, because mapFilePath names the local picture to be uploaded.
    const std::string picture = folder.write("plan.jpg", "JPEG");

    // Adding uploads the picture under the new GUID; the upload decides.
    protocol::MapAdd map;
    map.mapFilePath = picture;
    map.mapName = "plan";
    map.dScale = 1.5;
    map.dLatTwo = 31.5;  // read, never written
    std::string guid;
    // Answers the addition; the empty reply after it answers the upload.
    replyData(R"({"mapAddResult":"new1"})");
    reply("");
    EXPECT_TRUE(CEmapElementComm::putMap(map, guid));
    EXPECT_EQ(guid, "new1");
    // "new1" appears in the URL though the caller never supplied it, so the upload must wait for
    // the addition's answer.
    EXPECT_EQ(last().params.url, kMaps + "/new1/pictures");
    // The addition itself: the map under "mapAdd", added with method 1 (the picture follows as a second request).
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].params.url, kMaps);
    EXPECT_EQ(requests()[0].params.method, 1);
    // dLatTwo was set to 31.5 above but has no place in this body, which ends with dLatOne. The
    // picture's path is spliced into the JSON text as it is, so it must hold no character that
    // needs escaping.
    EXPECT_TRUE(sbtest::JsonEquals(requests()[0].params.body, R"({"mapAdd":{"mapName":"plan","mapFilePath":")" + picture +
                                                                R"(","groupGuid":"","xPos":0,"yPos":0,"dScale":1.5,
        "parentEmapGuid":"","mapTimestamp":"","dProportionalScale":0,"dXPos":0,"dYPos":0,"dLatOne":0}})"));
    // The addition succeeds and the upload fails: putMap returns false, yet the GUID is already
    // "new2". A caller that sees false may therefore still have a new map to deal with.
    replyData(R"({"mapAddResult":"new2"})");
    fail();
    EXPECT_FALSE(CEmapElementComm::putMap(map, guid));
    EXPECT_EQ(guid, "new2");
    // One reply is enough, since without mapAddResult no second request follows.
    replyData("{}");
    EXPECT_FALSE(CEmapElementComm::putMap(map, guid));  // no GUID: nothing to upload under

    // Changing the path uploads the new picture; a failed upload fails the change.
    transport->requests.clear();
    reply("");
    reply("");
    EXPECT_TRUE(CEmapElementComm::setMapPath(picture, "m1"));
    // The record of requests was cleared above, so index 0 is the change and index 1 the upload.
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].params.url, kMaps + "/m1");
    EXPECT_EQ(requests()[0].params.method, 1);
    // The path is the single key sent, so the map's other settings are not overwritten with
    // defaults.
    EXPECT_TRUE(sbtest::JsonEquals(requests()[0].params.body, R"({"mapModify":{"mapFilePath":")" + picture + "\"}}"));
    EXPECT_EQ(requests()[1].params.url, kMaps + "/m1/pictures");
    // The change is accepted before the upload fails, so false does not mean that the old path is
    // still in force.
    reply("");
    fail();
    EXPECT_FALSE(CEmapElementComm::setMapPath(picture, "m1"));
}

// The picture folder is a setting outside the getMap call and outlives it, so the test sets it
// before each stage and empties it at the end.
TEST_F(MapRequests, ReadingAMapDownloadsItsPictureOnlyIntoTheHostsFolder) {
    sbtest::TempFolder folder;
    protocol::MapQueryData map;
    // In the raw string the doubled backslashes are JSON escapes; the decoded path has single ones
    // and a ".." in its middle.
    const std::string data = R"({"MapQuery":{"mapGuid":"m1","mapFilePath":"C:\\maps\\..\\evil\\plan.jpg"}})";

    // Without a folder set by the host nothing is downloaded.
    svcbridge::ServiceBridgeSetMapPictureFolder("");
    replyData(data);
    EXPECT_TRUE(CEmapElementComm::getMap(map, "m1"));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].params.url, kMaps + "/m1");
    EXPECT_EQ(requests()[0].params.method, 2);
    EXPECT_EQ(requests()[0].params.body, "");

    svcbridge::ServiceBridgeSetMapPictureFolder(folder.path());
    replyData(data);
    // Bytes 0 to 3 of 4 are the whole picture, so one reply completes the download.
    reply("JPEG", {{"Content-Range", "bytes 0-3/4"}});
    EXPECT_TRUE(CEmapElementComm::getMap(map, "m1"));
    EXPECT_EQ(last().params.url, kMaps + "/m1/pictures");
    // Of the path in the reply just the last part, "plan.jpg", is used; its drive, folders and
    // ".." have no say in where the file lands.
    EXPECT_EQ(sbtest::TempFolder::read(folder.file("plan.jpg")), "JPEG");

    // A name that is no file of its own is not downloaded; the read still succeeds.
    for (const char* path : {"/maps/..", "/maps/", "."}) {
        // Requests pile up over the test, so the count is taken afresh for each path. The one
        // request added is the read itself. The last parts of the three paths are "..", nothing
        // and ".".
        const std::size_t before = requests().size();
        replyData(std::string(R"({"MapQuery":{"mapGuid":"m1","mapFilePath":")") + path + "\"}}");
        EXPECT_TRUE(CEmapElementComm::getMap(map, "m1")) << path;
        EXPECT_EQ(requests().size(), before + 1) << path;
    }
    // A failed download does not fail the read.
    replyData(data);
    fail();
    EXPECT_TRUE(CEmapElementComm::getMap(map, "m1"));
    // Keeps later tests from downloading into a folder that belonged to this one.
    svcbridge::ServiceBridgeSetMapPictureFolder("");
}
