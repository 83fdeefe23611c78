/*
 * Three groups of static calls, none of which needs an object or keeps state between calls.
 * Success is the returned bool; what the platform or device answers is read through the non-const
 * record passed by reference. The log and assignment calls take a const request record, while the
 * device commands also name their target by guid.
 */
#pragma once
// First-person unlocking assignments, intercom dial logs and notice logs on the platform, and the
// intercom device commands that go with them.
#include <string>

#include "JSONStruct/AccessController/FirstPerson.h"
#include "JSONStruct/AccessController/IntercomLog.h"
#include "JSONStruct/DeviceNative/DeviceInformation.h"
#include "JSONStruct/DeviceNative/IntercomLadder.h"
#include "JSONStruct/DeviceNative/RemoteDoorCapture.h"

namespace svcbridge {

class FirstPersonOpenDoor {
public:
    // The record types of adding and deleting differ on both sides, so a reply to one cannot be
    // passed to the other by mistake.
    static bool addDatas(const protocol::FirstPersonAddParam& request, protocol::FirstPersonAddReturnListData& result);
    static bool deleteDatas(const protocol::FirstPersonRemoveList& request,
                            protocol::FirstPersonRemoveResultListData& result);
    // The key travels apart from the condition record, so filling in the condition alone does not
    // set it.
    static bool queryDatas(const std::string& key, const protocol::FirstPersonCondition& request,
                           protocol::FirstPersonQueryResultRspData& result);
};

class DialLogComm {
public:
    static bool getDialLogs(const protocol::DailInfosGet& request, protocol::DailInfosResponseDataData& result);
    // Adding and deleting share one result type, unlike the first-person calls above.
    static bool addDialLog(const protocol::DialInfoAdd& request, protocol::DialInfoResultData& result);
    static bool deleteDialLogs(const protocol::DialInfoDelete& request, protocol::DialInfoResultData& result);
    // Device commands on the public path.
    static bool resourceControlGateway(const protocol::ResourceControl& control, std::string& deviceGuid);
    // The guid binds to a non-const reference here and in the neighbouring commands, so a literal
    // or a temporary does not compile; keep it in a named string.
    static bool remoteControlGateway(const protocol::RemoteControlGateway& control, std::string& deviceGuid);
    // In the two reading calls the output record comes first and the guid second.
    static bool getOutDoorUnitInfo(protocol::OutDoorUnitInfo& out, std::string& deviceGuid);
    static bool getKorvaControlGatewayCap(protocol::RemoteControlDoor& out, std::string& deviceGuid);
    // The record's "resourceNo" is also the condition.
    static bool farlinkKorvaControlGateway(const protocol::ResourceControl& control, std::string& deviceGuid);
};

class NoticeLogComm {
public:
    static bool getNoticeLogs(const protocol::NoticeGet& request, protocol::NoticeInfosResponseDataData& result);
    static bool addNoticeLog(const protocol::NoticeInfoAdd& request, protocol::NoticeInfoResultData& result);
    static bool deleteNoticeLogs(const protocol::NoticeInfoDelete& request, protocol::NoticeInfoResultData& result);
    // There is no result record: the bool is the whole answer to the caller.
    static bool sendNotice(const protocol::NoticeInfo& notice, std::string& deviceGuid);
};

}  // namespace svcbridge
