// Every alarm-centre request function: what it sends and how it reads the reply.
#include "Application/Alarm/AlarmLogComm.h"
#include "Application/Alarm/AlarmPictureComm.h"
#include "Application/Alarm/AlarmProcessingComm.h"
#include "Application/Alarm/AlarmSdkPassThrough.h"
#include "Application/Alarm/DeviceEventComm.h"
#include "Application/Core/PassThrough.h"
#include "Application/Framework/MessagePermissionComm.h"
#include "Application/Alarm/EventTemplateComm.h"
#include "Application/Alarm/EventLinkComm.h"
#include "support/RequestTable.h"

using namespace sbtest;

namespace {

// The fixture state, such as the last request and the queued reply, comes from the base class; the
// name serves as the suite name. The table tests check the ordinary exchange, and the single tests
// at the end settle what remains in a record after a failed, empty or refused one.
class AlarmCenterRequests : public RequestTableTest {};

// The first two rows are commands whose answer brings nothing back, and the third reads a log
// page. The processing body lists all fields, including those left at their defaults, because that
// record has no field selection.
TEST_F(AlarmCenterRequests, ProcessingNicknamesAndLogs) {
    protocol::ProcessingAlarmData processing;
    processing.alarmGuid = "a1";
    protocol::QIRANickNameInData nickNames;
    nickNames.QIRANickName.resize(1);
    nickNames.QIRANickName[0].modelID = "m";
    protocol::AlarmLogCondition condition;
    condition.queryGuid = "q";
    // With mode 1 the body contains just the fields named in items. Here that gives
    // {"queryGuid":"q"}, and the other fields of the condition are left out. Setting a field
    // without naming it in items would not send it.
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
                 // The request was sent with q and the answer says q2, so the check cannot be
                 // satisfied by a value carried over from the condition.
                 EXPECT_EQ(logs.alarmLogResponseData.queryGuid, "q2");
                 EXPECT_EQ(logs.alarmLogResponseData.alarmLogResponse.total, 7);
             }).rules([&] { return logs.alarmLogResponseData.queryGuid.empty(); }, {false, false}, {false, false},
                      {false, false})},
        },
        kFailurePaths);
}

// Identifiers in the path are percent-encoded: r/1 becomes r%2F1 and c 1 becomes c%201. Without
// that, the slash would split the identifier into two path segments.
TEST_F(AlarmCenterRequests, EventLinks) {
    protocol::ResourceEvent query;
    query.eventGuid = "e";
    query.eventTypeList = {3};
    // Shared by the three rows that send the same query. This record is written in full, so
    // eventType appears as 0 although it was not set, next to the list [3].
    const std::string queryBody = R"({"resourceEvent":{"eventGuid":"e","eventType":0,"eventTypeList":[3]}})";
    protocol::ResourceEventInfoData info;
    // Two rows read into this record but check different fields: the event row looks at guid, the
    // broadcast row at guidList.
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
    // channelGuid is listed but not set, and the body still contains it with its default. The list
    // in items decides what is written, not whether a value was assigned. The alarm-input record
    // below does the same with alarmName.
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

// This table adds kWholeReply to the failure paths, since the picture calls return the reply body
// itself and do not take it apart. The two storage rows are ordinary requests.
TEST_F(AlarmCenterRequests, PicturesAndStorage) {
    protocol::AlarmPicStorageConfigQuery query;
    query.isDefault = true;
    protocol::AlarmPicStorageConfig config;
    config.configParams.diskName = "D:";
    // Separate from the record that is sent, so that isEnabled can be seen to change: config goes
    // out with false, and the answer read in here says true.
    protocol::AlarmPicStorageConfig read;
    protocol::PicStorageSource source;
    source.picUrl = "u";
    std::string picture;
    // The escape ends at \x89 because P is no hexadecimal digit. The byte makes this text unfit as
    // JSON, which is what the row needs: the call must succeed and hand it back unchanged.
    const char* const pictureBody = "\x89PNG raw";

    runTable(
        {
            {"storage query", [&] { return svcbridge::CGetAlarmPicSavedPath::request(read, query); },
             "/vireo/v1/alarmCenter/system/filepaths", 2, R"({"alarmPicStorageConfigQuery":{"isDefault":true}})",
             reads(envelope(R"({"configParams":{"isEnabled":true},"serverDisksInfo":[{}]})"), [&] {
                 // This record has no root key: configParams and serverDisksInfo stand side by
                 // side in the answer. The answer is put through envelope by the row itself,
                 // unlike in the other reading rows.
                 EXPECT_TRUE(read.configParams.isEnabled);
                 EXPECT_EQ(read.serverDisksInfo.size(), 1u);
             })},
            {"storage set", [&] { return svcbridge::CSetAlarmPicSavedPath::request(config); },
             "/vireo/v1/alarmCenter/system/filepaths", 1,
             R"({"alarmPicStorageConfig":{"configParams":{"isEnabled":false,"diskName":"D:"},"serverDisksInfo":[]}})",
             command()},
            // The picture requests hand back the body as it came: a text that is no JSON succeeds too.
            {"stored picture", [&] { return svcbridge::CGetPicFromPicStorage::request(picture, source); },
             "/vireo/v1/alarmCenter/picStorage", 2, R"({"picStorageSource":{"picUrl":"u"}})",
             command(pictureBody).check([&] { EXPECT_EQ(picture, pictureBody); })},
            {"stored picture, internal",
             [&] { return svcbridge::CInternalCGetPicFromPicStorage::request(picture, source); },
             "/vireo/v1/internal/alarmCenter/picStorage", 2, R"({"picStorageSource":{"picUrl":"u"}})",
             command(R"({"code":"1-2","msg":"no such picture"})").check([&] {
                 // Even an envelope that reports an error is returned as the picture, with a
                 // successful result. The caller has to tell an error text from image data on its
                 // own.
                 EXPECT_EQ(picture, R"({"code":"1-2","msg":"no such picture"})");
             })},
            {"picture by GUID", [&] { return svcbridge::CGetAlarmPicByGUID::request(picture, ""); },
             "/vireo/v1/alarmCenter/images", 0, R"({"timeImage":{"guid":""}})",
             command("").check([&] { EXPECT_EQ(picture, ""); })},
        },
        kFailurePaths | kWholeReply);
}

// The list checks use at(0), which throws on an empty list. GoogleTest reports that as a failure
// of the test, where plain indexing would be undefined behaviour.
TEST_F(AlarmCenterRequests, TemplatesAndMessages) {
    protocol::QueryEventCondition condition;
    condition.type = 2;
    protocol::TemplateEventResponseListData all;
    protocol::ModifyEventTemplates templates;
    // One entry with a name set; guid, type, custom and the day list stay at their defaults and
    // are expected in the body all the same. The member name_ is written under the key name.
    templates.templateEventList.resize(1);
    templates.templateEventList[0].name_ = "t";
    protocol::TemplateEventResultListData results;
    protocol::TemplateEventInfoData one;
    protocol::Comment comment;
    comment.pulseNo = 3;
    comment.description = "ok";
    protocol::AlarmMsg message;
    message.mode = 1;
    // The name must match the record's own key, which is pluseNo here, while Comment above spells
    // its field pulseNo. With the other spelling the selection would not name this field.
    message.items = {"pluseNo"};
    message.pluseNo = 7;
    protocol::AlarmPicture pictures;
    pictures.urlList = {"a"};
    pictures.mode = 1;
    pictures.items = {"urlList"};

    runTable(
        {
            {"all templates", [&] { return svcbridge::CGetAlarmAllTemplates::request(all, condition); },
             "/vireo/v1/alarm/templates", 2, R"({"queryEventCondition":{"type":2}})",
             reads(R"({"templateEventResponseList":[{"name":"x"}]})",
                   [&] { EXPECT_EQ(all.templateEventResponseList.at(0).name, "x"); })},
            {"modify templates", [&] { return svcbridge::CModifyAlarmTemplates::request(results, templates); },
             "/vireo/v1/alarm/templates", 1,
             R"({"modifyEventTemplates":{"templateEventList":[{"guid":"","type":0,"name":"t","custom":false,
                 "templateDayEventList":[]}]}})",
             reads(R"({"templateEventResultList":[{"code":"0"}]})",
                   [&] { EXPECT_EQ(results.templateEventResultList.at(0).code, "0"); })},
            {"one template, empty id", [&] { return svcbridge::CGetAlarmSingleTemplate::request(one, ""); },
             "/vireo/v1/alarm/templates/", 2, "",
             reads(R"({"templateEventInfo":{"guid":"g"}})", [&] { EXPECT_EQ(one.templateEventInfo.guid, "g"); })},
            {"comment", [&] { return svcbridge::CAlarmComments::request("m/1", comment); },
             "/vireo/v1/alarm/messages/m%2F1/comments", 2, R"({"comment":{"pulseNo":3,"description":"ok"}})",
             command()},
            {"message", [&] { return svcbridge::CAlarmMessage::request("m1", message); },
             "/vireo/v1/internal/alarm/messages/m1", 2, R"({"alarmMsg":{"pluseNo":7}})", command()},
            {"message pictures", [&] { return svcbridge::CAlarmMessagePictures::request("m1", pictures); },
             "/vireo/v1/internal/alarm/messages/m1/pictures", 2, R"({"alarmPicture":{"urlList":["a"]}})", command()},
        },
        kFailurePaths);
}

// The rows range from plain notices to requests passed on to a device. For the latter, the answer
// from the device is handed over as text inside the record and is left for the caller to parse.
TEST_F(AlarmCenterRequests, RegistrationSynchronisationAndPassThrough) {
    protocol::AlarmRegistered registered;
    registered.needImage = true;
    // CAlarmRegister::request is overloaded, and the record type picks the request.
    // AlarmRegistered goes to alarmCenter/register with method 1, AlarmRegister to alarm/register
    // with method 2. Passing the wrong one of these similar types compiles and registers
    // elsewhere.
    protocol::AlarmRegister registration;
    registration.componentId = "c";
    protocol::DeviceEventSync events;
    events.mode = 1;
    events.items = {"deviceGuid"};
    events.deviceGuid = "d";
    protocol::DeviceEventStart state;
    state.state = true;
    protocol::KorvaPassThroughReq korva = svcbridge::korvaRequest("GET /x");
    // Used as the timeout of the exchange, which the row checks with timeout(60000). It is absent
    // from the body, because items names requestUrl alone.
    korva.recvTimeOut = 60000;
    korva.mode = 1;
    korva.items = {"requestUrl"};
    protocol::KorvaPassThroughRspData korvaReply;
    protocol::SdkPassThrough sdk;
    sdk.mode = 1;
    sdk.items = {"func"};
    sdk.func = "f";
    protocol::SdkPassThroughResponseData sdkReply;

    runTable(
        {
            {"alarm-centre registration", [&] { return svcbridge::CAlarmRegister::request(registered); },
             "/vireo/v1/internal/alarmCenter/register", 1,
             R"({"alarmRegistered":{"linkageType":0,"alarmClass":0,"needImage":true,"componentId":""}})", command()},
            {"alarm registration", [&] { return svcbridge::CAlarmRegister::request(registration); },
             "/vireo/v1/internal/alarm/register", 2,
             R"({"alarmRegister":{"linkageType":0,"alarmClass":0,"componentId":"c"}})", command()},
            {"event synchronisation", [&] { return svcbridge::CDeviceSyncEvent::request(events); },
             "/vireo/v1/internal/alarmCenter/syncDeviceInfo", 1, R"({"deviceEventSync":{"deviceGuid":"d"}})",
             command()},
            {"synchronisation state", [&] { return svcbridge::CDeviceSyncEventState::request(state); },
             "/vireo/v1/internal/alarmCenter/syncDeviceState", 1,
             R"({"deviceEventStart":{"startTime":"","endTime":"","state":true}})", command()},
            {"device HTTP request", [&] { return svcbridge::CAlarmkorvaRequest::korvaRequest("", korvaReply, korva); },
             "/vireo/v1/deviceManagement/devices//korvaPassThrough", 2, R"({"korvaPassThroughReq":{"requestUrl":"GET /x"}})",
             reads(R"({"korvaPassThroughRsp":{"outBuffer":"{\"a\":1}","statusBuffer":"s"}})", [&] {
                 // The device's answer is itself JSON, escaped inside a string. It must come out
                 // unescaped once, as {"a":1}, and must not be parsed into the surrounding record.
                 EXPECT_EQ(korvaReply.korvaPassThroughRsp.outBuffer, R"({"a":1})");  // stays text
             }).timeout(60000)},
            {"device SDK command", [&] { return svcbridge::CAlarmSdkPassThrough::request(sdkReply, "d 1", sdk); },
             "/vireo/v1/alarm/devices/d%201/sdkPassThrough", 2, R"({"sdkPassThrough":{"func":"f"}})",
             reads(R"({"sdkPassThroughResponse":{"outBufferVura64":"b64"}})",
                   [&] { EXPECT_EQ(sdkReply.sdkPassThroughResponse.outBufferVura64, "b64"); })},
        },
        kFailurePaths);
}

TEST_F(AlarmCenterRequests, DeviceHttpRequestKeepsItsTimeoutAndReadsABodyLeftByAFailedExchange) {
    protocol::KorvaPassThroughReq korva = svcbridge::korvaRequest("GET /x");
    // Zero is passed on as it is, as the check on the last request shows; the call does not put a
    // default in its place.
    korva.recvTimeOut = 0;
    protocol::KorvaPassThroughRspData result;
    reply(envelope(R"({"korvaPassThroughRsp":{"outBuffer":"o"}})"));
    EXPECT_TRUE(svcbridge::CAlarmkorvaRequest::korvaRequest("d1", result, korva));
    EXPECT_EQ(last().params.timeout, 0);

    // The call returns false because the exchange failed, but a body that came with it is still
    // read into the record. A caller can therefore find the device's answer, here late, even after
    // a failure.
    failWithBody(envelope(R"({"korvaPassThroughRsp":{"outBuffer":"late"}})"));
    EXPECT_FALSE(svcbridge::CAlarmkorvaRequest::korvaRequest("d1", result, korva));
    EXPECT_EQ(result.korvaPassThroughRsp.outBuffer, "late");

    // Here the exchange succeeds and the parsing fails. The result is false again, and the record
    // keeps late from the reply before.
    reply("no json");
    EXPECT_FALSE(svcbridge::CAlarmkorvaRequest::korvaRequest("d1", result, korva));
    EXPECT_EQ(result.korvaPassThroughRsp.outBuffer, "late");
}

// The records start with contents, so that a reset can be told from a read that did nothing. A
// reply without data counts as success and puts the record back to its defaults; callers that need
// an actual answer must check the contents.
TEST_F(AlarmCenterRequests, ReplyWithoutDataGivesADefaultRecord) {
    protocol::ResourceEventDelete deletion;
    protocol::ResourceEventResultData deleted;
    deleted.resourceEventResult.errorCode = "x";
    // The code is not a success code and the call still returns true, so neither the code nor the
    // absence of data makes this request fail.
    reply(R"({"code":"1-2"})");
    EXPECT_TRUE(svcbridge::CDeleteResourceEventClientLink::request(deleted, "r1", deletion));
    EXPECT_EQ(deleted.resourceEventResult.errorCode, "");

    protocol::TemplateEventResultListData results;
    // Two entries beforehand; an empty list afterwards shows that old results are dropped and not
    // mixed with the new reply.
    results.templateEventResultList.resize(2);
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(svcbridge::CModifyAlarmTemplates::request(results, protocol::ModifyEventTemplates()));
    EXPECT_TRUE(results.templateEventResultList.empty());

    protocol::AlarmPicStorageConfig config;
    config.serverDisksInfo.resize(1);
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(svcbridge::CGetAlarmPicSavedPath::request(config, protocol::AlarmPicStorageConfigQuery()));
    EXPECT_TRUE(config.serverDisksInfo.empty());
}

// Without a reply body there is nothing to hand back, and the text passed in is left alone. An
// earlier picture in the same variable therefore remains after a failure.
TEST_F(AlarmCenterRequests, FailedPictureExchangeLeavesThePictureText) {
    std::string picture = "before";
    fail();
    EXPECT_FALSE(svcbridge::CGetAlarmPicByGUID::request(picture, "g"));
    EXPECT_EQ(picture, "before");
}

TEST_F(AlarmCenterRequests, EnvelopeCodeNeverDecides) {
    protocol::AlarmLogCondition condition;
    protocol::AlarmLogResponseDataData logs;
    // The reply carries an error code together with usable data. The call returns true and the
    // data is read, so a caller gets no hint of the code from the result.
    replyData(R"({"alarmLogResponseData":{"queryGuid":"q"}})", "1-404");
    EXPECT_TRUE(svcbridge::CGetAlarmLogs::request(logs, condition));
    EXPECT_EQ(logs.alarmLogResponseData.queryGuid, "q");
}

}  // namespace
