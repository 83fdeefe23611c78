// Statistics records: keys with trailing blanks, odd spellings, kinds read from other kinds, lists
// from objects and scalars, nested records read in place.
#include "JSONStruct/DataStatistics/AlarmLog.h"
#include "JSONStruct/DataStatistics/FaceCapture.h"
#include "JSONStruct/DataStatistics/FaceLibrary.h"
#include "JSONStruct/DataStatistics/FaceRetrieval.h"
#include "JSONStruct/DataStatistics/PeopleCounting.h"
#include "JSONStruct/DataStatistics/PeopleDensity.h"
#include "JSONStruct/DataStatistics/PlatformHeatMap.h"
#include "JSONStruct/DataStatistics/RoadTraffic.h"
#include "JSONStruct/DataStatistics/SmartSearchCondition.h"
#include "JSONStruct/DataStatistics/Vehicle.h"
#include <cjson/cJSON.h>

#include "support/TestSupport.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;
using Keys = std::unordered_set<std::string>;

// Some of these keys end in a blank that belongs to the key, so "plateNumber" and "plateNumber "
// are two different keys for the reader, the writer and the filter. Trimming the blank in a key
// table would break all three.
TEST(StatisticsRecords, KeysWithBlanksMatchOnlyWithTheirBlank) {
    protocol::RoadTrafficresultData traffic;
    readJson(traffic, R"({"plateNumber":"no","FILESIZE":5})");
    EXPECT_EQ(traffic.plateNumber, "");
    EXPECT_EQ(traffic.FileSize, 5);
    readJson(traffic, R"({"PLATENUMBER ":"AB1"})");
    EXPECT_EQ(traffic.plateNumber, "AB1");
    // The set gathers keys over both reads: "FileSize" comes from the first and the plate from the
    // second, each in the table's spelling.
    EXPECT_EQ(traffic.presentKeys, (Keys{"FileSize", "plateNumber "}));
    // Without its blank the name matches no key, so the filter drops nothing and the plate is
    // still written.
    traffic.items = {"plateNumber"};
    EXPECT_NE(writeJson(traffic).find("\"plateNumber \":\"AB1\""), std::string::npos);
    traffic.items = {"plateNumber "};
    // Searching without quotes or blank finds either spelling, so npos proves that the key is gone
    // altogether.
    EXPECT_EQ(writeJson(traffic).find("plateNumber"), std::string::npos);

    protocol::VehicleInfo vehicle;
    readJson(vehicle, R"({"index":1,"plateNo":"x","believe":87.5,"snapTime":5,"deviceid":"d"})");
    EXPECT_EQ(vehicle.index, 0);
    EXPECT_EQ(vehicle.plateNo, "");
    // 87.5 loses its fraction in an integer field.
    EXPECT_EQ(vehicle.believe, 87);
    EXPECT_EQ(vehicle.snapTime, "");
    EXPECT_EQ(vehicle.deviceID, "d");
    readJson(vehicle, R"({"index ":3,"plateNo ":"P"})");
    EXPECT_EQ(vehicle.index, 3);
    EXPECT_EQ(vehicle.plateNo, "P");
    const std::string written = writeJson(vehicle);
    // Position 1 is directly after the opening brace, so "index " is the first key written and the
    // text has no white space before it.
    EXPECT_EQ(written.find("\"index \":3"), 1u);
    EXPECT_NE(written.find("\"plateNo \":\"P\""), std::string::npos);
    protocol::VehicleInfoCond cond;
    // Here the name without a blank does remove the key, so the condition's plate key is spelled
    // differently from the one in VehicleInfo.
    cond.items = {"plateNo"};
    EXPECT_TRUE(JsonEquals(writeJson(cond), R"({"startTime":"","stopTime":"","region":0,"channelNo":0})"));
}

TEST(StatisticsRecords, ValuesReadWhateverTheirKind) {
    protocol::PeopleCountingQueryData query;
    readJson(query, R"({"isCancel":true})");
    EXPECT_EQ(query.isCancel, 1);
    readJson(query, R"({"isCancel":"1"})");
    // The text "1" is not parsed as a number; it replaces the 1 of the earlier read with 0, and
    // the key still counts as present.
    EXPECT_EQ(query.isCancel, 0);
    EXPECT_EQ(query.presentKeys, (Keys{"isCancel"}));

    protocol::PdcResultData pdc;
    readJson(pdc, R"({"male":7,"MIDDLEAGED":2,"enterNumber":"12","leaveNumber":1e12,"peoplePassing":-1e12})");
    EXPECT_EQ(pdc.Male, 7);
    EXPECT_EQ(pdc.MiddleAged, 2);
    // The whole key must match: "MIDDLEAGED" fills MiddleAged and leaves its shorter neighbour
    // alone.
    EXPECT_EQ(pdc.Middle, 0);
    EXPECT_EQ(pdc.enterNumber, 0);
    // 1e12 does not fit an int and is held at the largest one, just as -1e12 is held at the
    // smallest.
    EXPECT_EQ(pdc.leaveNumber, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(pdc.peoplePassing, -2147483647 - 1);
    EXPECT_EQ(pdc.presentKeys.count("enterNumber"), 1u);

    protocol::SmartPicPara para;
    readJson(para, R"({"FACEPICDATAINFO":{"similarity":0.85,"vcaRecOnly":true,"vcaRect":{"fx":3}}})");
    // The field is an integer, so 0.85 is cut to 0, while the fx inside the nested rectangle is
    // read as a floating value.
    EXPECT_EQ(para.facePIcDataInfo.similarity, 0);
    EXPECT_EQ(para.facePIcDataInfo.vcaRecOnly, 1);
    EXPECT_EQ(para.facePIcDataInfo.vcaRect.fx, 3.0);

    protocol::PeopleCountingErro error;
    readJson(error, R"({"errorCode":5})");
    // This error code is a text, unlike the integer one in protocol::Error, so the number 5 leaves
    // it empty.
    EXPECT_EQ(error.errorCode, "");
    EXPECT_EQ(error.presentKeys, (Keys{"errorCode"}));
}

TEST(StatisticsRecords, ListsAreEmptiedAndReadFromArraysOrObjects) {
    protocol::DSAlarmLogResultData logs;
    readJson(logs, R"({"queryGuid":"q","DSAlarmLogList":[{"plateNumber":"A"},3,"x"]})");
    ASSERT_EQ(logs.DSAlarmLogList.size(), 3u);  // scalars give default entries
    EXPECT_EQ(logs.DSAlarmLogList[1].plateNumber, "");
    // A list key with a scalar value empties the list, while the absent "queryGuid" keeps its "q"
    // from the first read.
    readJson(logs, R"({"dsalarmloglist":"none"})");
    EXPECT_TRUE(logs.DSAlarmLogList.empty());
    EXPECT_EQ(logs.queryGuid, "q");
    // An object serves as a list too: its member values become the entries in order, and the names
    // "a" and "b" are lost.
    readJson(logs, R"({"DSAlarmLogList":{"a":{"vehicleType":1},"b":{"vehicleType":2}}})");
    ASSERT_EQ(logs.DSAlarmLogList.size(), 2u);
    EXPECT_EQ(logs.DSAlarmLogList[1].vehicleType, 2);

    protocol::FaceRetrievalData faces;
    readJson(faces, R"({"FACERETRIEVALINFOLSIT":[{"sanpTime":"t","snapTime":"u","borthDay":"b"}]})");
    ASSERT_EQ(faces.faceRetrievalInfoLsit.size(), 1u);
    EXPECT_EQ(faces.faceRetrievalInfoLsit[0].sanpTime, "t");
    // This spelling is not the record's key, yet the entry from the first read is gone: a list is
    // emptied even when its key is absent, unlike a plain field.
    readJson(faces, R"({"faceRetrievalInfoList":[{}]})");
    EXPECT_TRUE(faces.faceRetrievalInfoLsit.empty());

    protocol::FaceLibSearchData search;
    readJson(search, R"({"faceList":[{"FDID":"lib","name":"n"},{"faceInfo":{"fdid":"lib2"}}],"numOfMatches":2})");
    ASSERT_EQ(search.faceList.size(), 2u);
    EXPECT_EQ(search.faceList[0].faceInfo.FDID, "");  // keys outside "faceInfo" are not the face's
    EXPECT_EQ(search.faceList[1].faceInfo.FDID, "lib2");
    EXPECT_TRUE(JsonEquals(writeJson(search.faceList[1]), R"({"faceInfo":{"FDID":"lib2","FDName":"","image":"","name":""}})"));
}

TEST(StatisticsRecords, WrittenInTableOrderWithNestedRecordsAlwaysPresent) {
    EXPECT_TRUE(JsonEquals(writeJson(protocol::PeopleCountingQueryData()),
        R"({"queryGuid":"","isCancel":0,"groupListPeoCount":[],
            "PeoCountSearchType":{"timeType":0,"channelTimeSlotType":0,"enterLeaveType":0},
            "PeoCountTimes":{"time1":"","time2":""}})"));
    EXPECT_TRUE(JsonEquals(writeJson(protocol::FaceCaptureResultData()),
        R"({"startTime":"","endTime":"","statType":0,"peopleNum":0,
            "ageGroupParam":{"teenage":0,"youth":0,"elderly":0,"child":0,"adolescent":0,"prime":0,"midage":0},
            "sexGroupParam":{"male":0,"female":0}})"));
    EXPECT_TRUE(JsonEquals(writeJson(protocol::Rect()), R"({"height":0,"width":0,"x":0,"y":0})"));
    protocol::DsHeatMap map;
    // One default entry shows that the outer filter stops at its own record: neither "startTime"
    // nor "heatMapValue" is listed, yet both are written inside the entry.
    map.heatMapDataList.resize(1);
    map.mode = 1;
    map.items = {"heatMapDataList"};
    EXPECT_TRUE(JsonEquals(writeJson(map), R"({"heatMapDataList":[{"startTime":0,"heatMapValue":0}]})"));
    protocol::PictureUploadData upload;
    upload.items = {"pictureData"};
    EXPECT_TRUE(JsonEquals(writeJson(upload), R"({"queryGuid":"","FDID":""})"));
    protocol::PdcResultData pdc;
    // The caller owns the returned tree and has to delete it. The size counts only the keys
    // directly under the root, so a key added to or removed from the record changes the 35.
    cJSON* tree = pdc.toJson();
    EXPECT_EQ(cJSON_GetArraySize(tree), 35);
    cJSON_Delete(tree);
}
