// Every alarm-centre request function: what it sends and how it reads the reply.
#include "Application/Alarm/AlarmLogComm.h"
#include "Application/Alarm/AlarmProcessingComm.h"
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

TEST_F(AlarmCenterRequests, EnvelopeCodeNeverDecides) {
    protocol::AlarmLogCondition condition;
    protocol::AlarmLogResponseDataData logs;
    replyData(R"({"alarmLogResponseData":{"queryGuid":"q"}})", "1-404");
    EXPECT_TRUE(svcbridge::CGetAlarmLogs::request(logs, condition));
    EXPECT_EQ(logs.alarmLogResponseData.queryGuid, "q");
}

}  // namespace
