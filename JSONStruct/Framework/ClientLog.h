#pragma once
// The client's operation log: a new entry, the conditions of a search, the search and backup reply,
// and the log setting. None of these readers records the keys it finds.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One entry to write.
struct Log : IInboundData {
    int mainType = 0;
    int logType = 0;
    std::string time;
    std::string userName;
    std::string userGUID;
    std::string deviceName;
    int deviceCategory = 0;
    std::string groupName;
    std::string elementName;
    int elementType = 0;
    std::string elementGUID;
    std::string detailInfo;
    std::string videoFileGUID;
    std::string pictureFileGUID;
    PROTOCOL_INBOUND_RECORD(Log)
};

struct LogQueryCondition : IInboundData {
    std::vector<std::string> userGUIDList;
    std::string beginTime;
    std::string endTime;
    int logType = 0;
    PROTOCOL_INBOUND_RECORD(LogQueryCondition)
};

// Paging, sorting and filter values of a search. The user and element names travel enciphered.
struct LogFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    bool descending = false;
    std::vector<std::string> mainTypeList;
    std::vector<std::string> logTypeList;
    std::string operateBeginTime;
    std::string operateEndTime;
    std::vector<std::string> userNameList;
    std::vector<std::string> deviceNameList;
    std::vector<std::string> deviceCategoryList;
    std::vector<std::string> groupNameList;
    std::vector<std::string> elementNameList;
    std::vector<std::string> elementTypeList;
    std::vector<std::string> detailList;
    PROTOCOL_INBOUND_RECORD(LogFilterCondition)
};

// The body of a log search (the key is spelled so on the wire).
struct LogCodition : IInboundData {
    bool isQuery = false;
    LogQueryCondition logQueryCondition;
    LogFilterCondition logFilterCondition;
    PROTOCOL_INBOUND_RECORD(LogCodition)
};

// One entry of a search or backup reply; every value is a text.
struct LogData : IReturnData {
    std::string time;
    std::string userName;
    std::string mainType;
    std::string logType;
    std::string deviceName;
    std::string deviceCategory;
    std::string groupName;
    std::string elementName;
    std::string elementType;
    std::string elementGUID;  // kept by the host; no key reads or writes it
    std::string detailInfo;
    std::string videoFileGUID;
    std::string pictureFileGUID;
    PROTOCOL_RECORD(LogData)
};

// The filter values that the service offers.
struct LogFilterConditionSupported : IReturnData {
    std::vector<std::string> mainTypeList;
    std::vector<std::string> logTypeList;
    std::vector<std::string> userNameList;
    std::vector<std::string> deviceNameList;
    std::vector<std::string> deviceCategoryList;
    std::vector<std::string> groupNameList;
    std::vector<std::string> elementNameList;
    std::vector<std::string> elementTypeList;
    std::vector<std::string> detailList;
    PROTOCOL_RECORD(LogFilterConditionSupported)
};

struct LogFilterConditionSupportedData : IReturnData {
    LogFilterConditionSupported logFilterConditionSupported;
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<LogData> logDataList;
    PROTOCOL_RECORD(LogFilterConditionSupportedData)
};

struct LogConfig : IInboundData {
    int expiredTime = 0;
    PROTOCOL_INBOUND_RECORD(LogConfig)
};

struct LogConfigResponse : IReturnData {
    int expiredTime = 0;
    PROTOCOL_RECORD(LogConfigResponse)
};

struct LogConfigResponseData : IReturnData {
    protocol::LogConfigResponse logConfigResponse;
    PROTOCOL_RECORD(LogConfigResponseData)
};

}  // namespace protocol
