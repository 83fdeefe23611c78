#pragma once
// First-person unlocking assignments, intercom dial logs and notice logs on the platform, and the
// intercom device commands that go with them.
#include <string>

#include "JSONStruct/AccessController/FirstPerson.h"
#include "JSONStruct/AccessController/IntercomLog.h"

namespace svcbridge {

class FirstPersonOpenDoor {
public:
    static bool addDatas(const protocol::FirstPersonAddParam& request, protocol::FirstPersonAddReturnListData& result);
    static bool deleteDatas(const protocol::FirstPersonRemoveList& request,
                            protocol::FirstPersonRemoveResultListData& result);
    static bool queryDatas(const std::string& key, const protocol::FirstPersonCondition& request,
                           protocol::FirstPersonQueryResultRspData& result);
};

class DialLogComm {
public:
    static bool getDialLogs(const protocol::DailInfosGet& request, protocol::DailInfosResponseDataData& result);
    static bool addDialLog(const protocol::DialInfoAdd& request, protocol::DialInfoResultData& result);
    static bool deleteDialLogs(const protocol::DialInfoDelete& request, protocol::DialInfoResultData& result);
};

class NoticeLogComm {
public:
    static bool getNoticeLogs(const protocol::NoticeGet& request, protocol::NoticeInfosResponseDataData& result);
    static bool addNoticeLog(const protocol::NoticeInfoAdd& request, protocol::NoticeInfoResultData& result);
    static bool deleteNoticeLogs(const protocol::NoticeInfoDelete& request, protocol::NoticeInfoResultData& result);
};

}  // namespace svcbridge
