#pragma once
// Intercom dial logs and notice logs: listed page by page, added and deleted. The add and delete
// requests hand their whole object to the one record they hold.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- dial logs ----

// One entry as an addition sends it: the person is read from "personID" and written as "personGUID".
struct DialData : IReturnData {
    std::string guid;
    std::string deviceGuid;
    int dialType = 0;
    std::string occurTime;
    int durationTime = 0;
    int bellTime = 0;
    int deviceType = 0;
    std::string personID;
    bool clearFlag = false;  // any non-zero value reads as true; written as 1 or 0
    PROTOCOL_RECORD(DialData)
};

struct DialInfoGuid : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(DialInfoGuid)
};

struct DialInfoAdd : IInboundData {
    DialData dialData;
    PROTOCOL_INBOUND_RECORD(DialInfoAdd)
};

struct DialInfoDelete : IInboundData {
    DialInfoGuid dialInfoGuid;
    PROTOCOL_INBOUND_RECORD(DialInfoDelete)
};

struct DialInfoUpdata : IInboundData {
    DialInfoGuid dialInfoGuid;
    PROTOCOL_INBOUND_RECORD(DialInfoUpdata)
};

struct DailFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(DailFilterCondition)
};

// The two flags travel last.
struct DailInfosGet : IInboundData {
    bool isCancel = false;
    bool isQuery = false;
    int dialType = 0;
    int deviceType = 0;
    std::string startTime;
    std::string stopTime;
    DailFilterCondition dailFilterCondition;
    PROTOCOL_INBOUND_RECORD(DailInfosGet)
};

struct DialInfoResultData : IReturnData {
    std::string dailReturnData;
    PROTOCOL_RECORD(DialInfoResultData)
};

struct DailInfos : IReturnData {
    std::string guid;
    std::string deviceGuid;
    int dialType = 0;
    std::string occurTime;
    int durationTime = 0;
    int bellTime = 0;
    int deviceType = 0;
    std::string personGuid;
    int clearFlag = 0;
    PROTOCOL_RECORD(DailInfos)
};

struct DailInfosResponseData : IReturnData {
    int total = 0;
    int totalPages = 0;
    std::vector<DailInfos> dailInfosList;
    PROTOCOL_RECORD(DailInfosResponseData)
};

struct DailInfosResponseDataData : IReturnData {
    DailInfosResponseData dailInfosResponseData;
    PROTOCOL_RECORD(DailInfosResponseDataData)
};

// ---- notice logs ----

struct NoticeData : IReturnData {
    std::string guid;
    std::string receiver;
    std::string subject;
    std::string content;
    std::string sendTime;
    int infoType = 0;
    int sendState = 0;
    int picNum = 0;
    std::string picPath;
    std::string failedRecv;
    std::string succeedRecv;
    std::string unReader;
    int videoNum = 0;
    std::string videoPath;
    bool clearFlag = false;  // any non-zero value reads as true; written as 1 or 0
    PROTOCOL_RECORD(NoticeData)
};

struct NoticeInfoGuid : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(NoticeInfoGuid)
};

struct NoticeInfoAdd : IInboundData {
    NoticeData noticeData;
    PROTOCOL_INBOUND_RECORD(NoticeInfoAdd)
};

struct NoticeInfoDelete : IInboundData {
    NoticeInfoGuid noticeInfoGuid;
    PROTOCOL_INBOUND_RECORD(NoticeInfoDelete)
};

// Its one key has the text of its root key, so a body carries it twice.
struct NoticeUpdateDeleteFlag : IInboundData {
    NoticeInfoGuid noticeUpdataDeleteFlag;
    PROTOCOL_INBOUND_RECORD(NoticeUpdateDeleteFlag)
};

// Update records without keys of their own: they read nothing and write {}.
struct NoticeUpdateUnReader : IInboundData {
    std::string guid;
    std::string unReader;
    PROTOCOL_INBOUND_RECORD(NoticeUpdateUnReader)
};

struct NoticeUpdateReader : IInboundData {
    std::string guid;
    std::string receiver;
    std::string failedRecv;
    std::string succeedRecv;
    std::string unReader;
    PROTOCOL_INBOUND_RECORD(NoticeUpdateReader)
};

struct NoticeFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(NoticeFilterCondition)
};

// The two flags travel last.
struct NoticeGet : IInboundData {
    bool isCancel = false;
    bool isQuery = false;
    std::string guid;
    int type = 0;
    std::string tmStart;
    std::string tmEnd;
    NoticeFilterCondition noticeFilterCondition;
    PROTOCOL_INBOUND_RECORD(NoticeGet)
};

// The result key is not recorded.
struct NoticeInfoResultData : IReturnData {
    std::string noticeReturnData;
    PROTOCOL_RECORD(NoticeInfoResultData)
};

struct Notice : IReturnData {
    std::string guid;
    std::string receiver;
    std::string subject;
    std::string content;
    std::string sendTime;
    int infoType = 0;
    int sendState = 0;
    int picNum = 0;
    std::string picPath;
    std::string failedRecv;
    std::string succeedRecv;
    std::string unReader;
    int clearFlag = 0;
    PROTOCOL_RECORD(Notice)
};

struct NoticeInfosResponseData : IReturnData {
    int total = 0;
    int totalPages = 0;
    std::vector<Notice> noticeList;
    PROTOCOL_RECORD(NoticeInfosResponseData)
};

struct NoticeInfosResponseDataData : IReturnData {
    NoticeInfosResponseData noticeInfosResponseData;
    PROTOCOL_RECORD(NoticeInfosResponseDataData)
};

}  // namespace protocol
