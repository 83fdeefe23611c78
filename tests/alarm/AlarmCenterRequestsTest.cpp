// Every alarm-centre request function: what it sends and how it reads the reply.
#include "Application/Alarm/AlarmLogComm.h"
#include "Application/Alarm/AlarmProcessingComm.h"
#include "Application/Alarm/EventLinkComm.h"
#include "support/RequestTable.h"

using namespace sbtest;

namespace {

class AlarmCenterRequests : public RequestTableTest {};

TEST_F(AlarmCenterRequests, ProcessingNicknamesAndLogs) {
    protocol::ProcessingAlarmData processing;
    processing.alarmGuid = "a1";
    protocol::QIRANickNameInData nickNames;
    nickNames.QIRANickName.resize(1);
    nickNames.QIRANickName[0].modelID = "m";
    protocol::AlarmLogCondition condition;
    condition.queryGuid = "q";
    condition.mode = 1;
    condition.items = {"queryGuid"};
    protocol::AlarmLogResponseDataData logs;

    runTable(
        {
            {"processing", [&] { return svcbridge::CAddAlarmProcessing::request(processing); },
             "/vireo/v1/alarmCenter/logs/processinginfos", 1,
             R"({"processingAlarmData":{"alarmGuid":"a1","time":"","username":"","processedInfo":"","occurTime":""}})",
             command()},
            {"nicknames", [&] { return svcbridge::CSetQIRAModelNickName::request(nickNames); },
             "/vireo/v1/alarmCenter/qiraNickName", 1,
             R"({"qiraNickNameInData":{"QIRANickName":[{"deviceGUID":"","modelID":"m","modelNickName":""}]}})",
             command().check([&] { EXPECT_EQ(nickNames.QIRANickName.size(), 1u); })},
            {"logs", [&] { return svcbridge::CGetAlarmLogs::request(logs, condition); }, "/vireo/v1/alarmCenter/logs",
             2, R"({"alarmLogCondition":{"queryGuid":"q"}})",
             reads(R"({"alarmLogResponseData":{"queryGuid":"q2","alarmLogResponse":{"total":7}}})", [&] {
                 EXPECT_EQ(logs.alarmLogResponseData.queryGuid, "q2");
                 EXPECT_EQ(logs.alarmLogResponseData.alarmLogResponse.total, 7);
             }).rules([&] { return logs.alarmLogResponseData.queryGuid.empty(); }, {false, false}, {false, false},
                      {false, false})},
        },
        kFailurePaths);
}

TEST_F(AlarmCenterRequests, EventLinks) {
    protocol::ResourceEvent query;
    query.eventGuid = "e";
    query.eventTypeList = {3};
    const std::string queryBody = R"({"resourceEvent":{"eventGuid":"e","eventType":0,"eventTypeList":[3]}})";
    protocol::ResourceEventInfoData info;
    protocol::ResourceEventGuidData guids;
    protocol::ResourceEventCfg cfg;
    cfg.mode = 1;
    cfg.items = {"eventGuid"};
    cfg.eventGuid = "e";
    protocol::ResourceEventDelete deletion;
    deletion.eventGuid = "e";
    protocol::ResourceEventResultData deleted;
    protocol::CameraEvent cameraQuery;
    cameraQuery.eventType = 4;
    protocol::CameraEventInfoData cameraInfo;
    protocol::CameraEventCfg cameraCfg;
    cameraCfg.mode = 1;
    cameraCfg.items = {"channelGuid"};
    protocol::AlarmInEvent inputQuery;
    inputQuery.eventType = 5;
    protocol::AlarmInputEventInfoData inputInfo;
    protocol::AlarmInputEventCfg inputCfg;
    inputCfg.mode = 1;
    inputCfg.items = {"alarmName"};

    runTable(
        {
            {"resource linkage", [&] { return svcbridge::CGetResourceEventClientLink::request(info, "r/1", query); },
             "/vireo/v1/alarmCenter/resources/r%2F1/events", 2, queryBody,
             reads(R"({"resourceEventInfo":{"priority":3}})",
                   [&] { EXPECT_EQ(info.resourceEventInfo.priority, 3); })},
            {"event GUIDs", [&] { return svcbridge::CGetResourceEventClientLink::requestGUID(guids, "r1", query); },
             "/vireo/v1/alarmCenter/resources/r1/eventGuid", 2, queryBody,
             reads(R"({"guid":"g"})", [&] { EXPECT_EQ(guids.guid, "g"); })},
            {"broadcast GUIDs",
             [&] { return svcbridge::CGetResourceEventClientLink::requestBroadcastLinkCamerasGUID(guids, "r1", query); },
             "/vireo/v1/alarmCenter/resources/r1/broadcastGuid", 2, queryBody,
             reads(R"({"guidList":["b"]})", [&] { EXPECT_EQ(guids.guidList, std::vector<std::string>{"b"}); })},
            {"set resource linkage", [&] { return svcbridge::CModifyResourceEventClientLink::request("", cfg); },
             "/vireo/v1/alarmCenter/resources//events", 1, R"({"resourceEventCfg":{"eventGuid":"e"}})", command()},
            {"delete resource linkage",
             [&] { return svcbridge::CDeleteResourceEventClientLink::request(deleted, "r1", deletion); },
             "/vireo/v1/alarmCenter/resources/r1/events", 3, R"({"resourceEventDelete":{"eventGuid":"e"}})",
             reads(R"({"resourceEventResult":{"errorCode":"x"}})",
                   [&] { EXPECT_EQ(deleted.resourceEventResult.errorCode, "x"); })},
            {"channel linkage", [&] { return svcbridge::CGetChannelEventClientLink::request(cameraInfo, "c 1", cameraQuery); },
             "/vireo/v1/alarm/channels/c%201/events", 2, R"({"cameraEvent":{"eventType":4}})",
             reads(R"({"cameraEventInfo":{"enable":true}})", [&] { EXPECT_TRUE(cameraInfo.cameraEventInfo.enable); })},
            {"set channel linkage", [&] { return svcbridge::CModifyChannelEventClientLink::request("c1", cameraCfg); },
             "/vireo/v1/alarm/channels/c1/events", 1, R"({"cameraEventCfg":{"channelGuid":""}})", command()},
            {"alarm-input linkage",
             [&] { return svcbridge::CGetAlarmInputClientLink::request(inputInfo, "a1", inputQuery); },
             "/vireo/v1/alarm/alarmInputs/a1/events", 2, R"({"AlarmInEvent":{"eventType":5}})",
             reads(R"({"alarmInputEventInfo":{"alarmName":"n"}})",
                   [&] { EXPECT_EQ(inputInfo.alarmInputEventInfo.alarmName, "n"); })},
            {"set alarm-input linkage", [&] { return svcbridge::CModifyAlarmInputClientLink::request("a1", inputCfg); },
             "/vireo/v1/alarm/alarmInputs/a1/events", 1, R"({"alarmInputEventCfg":{"alarmName":""}})", command()},
        },
        kFailurePaths);
}

TEST_F(AlarmCenterRequests, ReplyWithoutDataGivesADefaultRecord) {
    protocol::ResourceEventDelete deletion;
    protocol::ResourceEventResultData deleted;
    deleted.resourceEventResult.errorCode = "x";
    reply(R"({"code":"1-2"})");
    EXPECT_TRUE(svcbridge::CDeleteResourceEventClientLink::request(deleted, "r1", deletion));
    EXPECT_EQ(deleted.resourceEventResult.errorCode, "");
}

TEST_F(AlarmCenterRequests, EnvelopeCodeNeverDecides) {
    protocol::AlarmLogCondition condition;
    protocol::AlarmLogResponseDataData logs;
    replyData(R"({"alarmLogResponseData":{"queryGuid":"q"}})", "1-404");
    EXPECT_TRUE(svcbridge::CGetAlarmLogs::request(logs, condition));
    EXPECT_EQ(logs.alarmLogResponseData.queryGuid, "q");
}

}  // namespace
