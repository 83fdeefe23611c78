/*
 * Covers the progress and detail pages for downloading permissions to devices, by group, by device
 * and by person. Table cases read a page or entry, write it again and compare the result with its
 * recorded keys. The request test builds a query by hand to check its full written form, then
 * reads one with mixed-case keys. The download state needs care, because its key and type change
 * from record to record.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/DownloadProgress.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(DownloadProgressRecords, ReadAndWritten) {
    // DownloadDetail answers only to "dwonloadState", so that spelling must be kept in the record
    // and in these texts; with "downloadState" the value stays 0 and nothing is recorded.
    // DetailsQueryCondition holds the state as a text and turns 3 into "", while
    // DeviceDownloadProgress holds a number and turns "3" into 0. In both, the key is recorded
    // although the value was not taken.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<DownloadDetail>("detail: \"downloadState\" is not its key", R"({"downloadState":2})",
            R"({"groupName":"","deviceGuid":"","personName":"","doorGuid":"","doorGroupGuid":"","credType":0,"credNo":"","dwonloadState":0,"credError":"","cardReaderError":""})",
            {}),
        readWrite<DownloadDetail>("detail: \"dwonloadState\"", R"({"dwonloadState":2})",
            R"({"groupName":"","deviceGuid":"","personName":"","doorGuid":"","doorGroupGuid":"","credType":0,"credNo":"","dwonloadState":2,"credError":"","cardReaderError":""})",
            {"dwonloadState"}),
        readWrite<DetailsQueryCondition>("condition: state is a text", R"({"downloadState":3})",
            R"({"deviceGuid":"","groupGuid":"","personName":"","personGuid":"","sessionID":"","downloadState":""})",
            {"downloadState"}),
        readWrite<DeviceDownloadProgress>("device progress: state is a number", R"({"downloadState":"3"})",
            R"({"deviceGuid":"","deviceProgress":0,"downloadState":0})", {"downloadState"}),
        readWrite<GroupDownloadProgressData>("group progress with two devices",
            R"({"groupDownloadProgress":{"groupProgress":50,"deviceDownloadProgressList":[{"deviceGuid":"d1","deviceProgress":100,"downloadState":1},{"deviceGuid":"d2"}]}})",
            R"({"groupDownloadProgress":{"groupProgress":50,"accessGroupState":0,"deviceDownloadProgressList":[{"deviceGuid":"d1","deviceProgress":100,"downloadState":1},{"deviceGuid":"d2","deviceProgress":0,"downloadState":0}]}})",
            {"groupDownloadProgress"}),
        readWrite<PersonStateDetailResponseData>("person states absent", R"({"other":{}})",
            R"({"personStateDetailResponse":{"total":0,"pageNo":0,"pageSize":0,"personStateDetailList":[]}})", {}),
        readWrite<DeviceDownloadDetailsResponseData>("details page",
            R"({"deviceDownloadDetailsResponse":{"total":1,"downloadDetailList":[{"credNo":"c"}]}})",
            R"({"deviceDownloadDetailsResponse":{"total":1,"pageNo":0,"pageSize":0,"downloadDetailList":[{"groupName":"","deviceGuid":"","personName":"","doorGuid":"","doorGroupGuid":"","credType":0,"credNo":"c","dwonloadState":0,"credError":"","cardReaderError":""}]}})",
            {"deviceDownloadDetailsResponse"}),
    };
    // The page cases also show that a missing response object or list is written in full with
    // zeros and [], and that the second device, sent with a guid only, gets 0 for progress and
    // state.
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(DownloadProgressRecords, DetailsRequest) {
    DeviceDownloadDetailsCont cont;
    // Only three values are set, so the expected text also fixes the defaults of the remaining
    // fields. sessionID occurs in both nested objects, and each is written separately.
    cont.isQuery = true;
    cont.DetailsFilterCondition.pageSize = 20;
    cont.DetailsFilterCondition.pageNo = 1;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(cont),
        R"({"deviceDownloadDetailsCont":{"isQuery":true,"DetailsQueryCondition":{"deviceGuid":"","groupGuid":"","personName":"","personGuid":"","sessionID":"","downloadState":""},"DetailsFilterCondition":{"pageSize":20,"pageNo":1,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"","sessionID":"","preciseSearch":false,"descending":false}}})"));

    DeviceDownloadDetailsCont read;
    // Case is ignored at both levels: "detailsQUERYCondition" reaches the nested record and
    // "GROUPGUID" its field.
    sbtest::readJson(read, R"({"detailsQUERYCondition":{"GROUPGUID":"g"}})");
    EXPECT_EQ(read.DetailsQueryCondition.groupGuid, "g");
    // Keys are recorded per level and in declared spelling, so the outer record knows nothing of
    // "groupGuid".
    EXPECT_EQ(read.presentKeys, std::unordered_set<std::string>{"DetailsQueryCondition"});
    EXPECT_EQ(read.DetailsQueryCondition.presentKeys, std::unordered_set<std::string>{"groupGuid"});
}
