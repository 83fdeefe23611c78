#pragma once
// Consumer groups of canteen consumption (access groups in the request paths): creation, query,
// changes, download to the consumption devices and its progress, the per-device download details
// and the group parameter check.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One consumption device put into a group. validate: "deviceGuid" not empty, "deviceName" at most 32.
struct ConsumerAdd : IInboundData {
    std::string deviceGuid;
    std::string deviceName;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ConsumerAdd)
};

// One person put into a group. validate: GUID and employee number not empty, name at most 32.
struct PersonAdd : IInboundData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string personnelName;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(PersonAdd)
};

// Body of the group creation. validate: name at most 32, both lists non-empty.
struct ConsumerGroupAddParam : IInboundData {
    std::string name_;
    std::string description;
    std::string scheduleGUID;
    std::vector<PersonAdd> personAddList;
    std::vector<ConsumerAdd> consumerAddList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ConsumerGroupAddParam)
};

// The result of creating or changing a group; "code" is the platform's code as text.
struct ConsumerGroupOperateResult : IReturnData {
    std::string name;
    std::string groupGuid;
    std::string code;
    std::string scheduleGUID;
    int groupState = 0;
    PROTOCOL_RECORD(ConsumerGroupOperateResult)
};

struct ConsumerGroupOperateResultData : IReturnData {
    ConsumerGroupOperateResult consumerGroupOperateResult;
    PROTOCOL_RECORD(ConsumerGroupOperateResultData)
};

struct ConsumerRes : IReturnData {
    std::string deviceGuid;
    std::string deviceName;
    PROTOCOL_RECORD(ConsumerRes)
};

struct PersonResponse : IReturnData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string personnelName;
    PROTOCOL_RECORD(PersonResponse)
};

struct ConsumerGroupQueryResp : IReturnData {
    std::string groupGuid;
    std::string name;
    std::string description;
    std::string scheduleGUID;
    int groupState = 0;
    std::vector<PersonResponse> personResponseList;
    std::vector<ConsumerRes> consumerResList;
    PROTOCOL_RECORD(ConsumerGroupQueryResp)
};

struct ConsumerGroupQueryResponseData : IReturnData {
    std::vector<ConsumerGroupQueryResp> consumerGroupQueryResponse;
    PROTOCOL_RECORD(ConsumerGroupQueryResponseData)
};

// validate: "deviceGuid" not empty and at most 32.
struct ConsumerRmv : IInboundData {
    std::string deviceGuid;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ConsumerRmv)
};

// validate: "personnelGuid" not empty and at most 32.
struct PersonRmv : IInboundData {
    std::string personnelGuid;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(PersonRmv)
};

// Body of every group change; the requests write only the changed keys through the key filter.
// validate: a "name" that a read found is at most 32, then every list element by its own rule.
struct ConsumerGroupModifyParam : IInboundData {
    std::string name_;
    std::string description;
    std::string scheduleGuid;
    std::vector<PersonAdd> personAddList;
    std::vector<PersonRmv> personRmvList;
    std::vector<ConsumerAdd> consumerAddList;
    std::vector<ConsumerRmv> consumerRmvList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ConsumerGroupModifyParam)
};

struct GroupDown : IInboundData {
    std::string groupGuid;
    bool deleteGroup = false;
    int downloadMode = 0;
    PROTOCOL_INBOUND_RECORD(GroupDown)
};

struct ConsumerDownload : IInboundData {
    std::vector<GroupDown> groupDownList;
    PROTOCOL_INBOUND_RECORD(ConsumerDownload)
};

// Read and written with "deviceGuid" first.
struct ConsumerDownloadProgress : IReturnData {
    int progress = 0;
    int state = 0;
    std::string deviceGuid;
    PROTOCOL_RECORD(ConsumerDownloadProgress)
};

// The group state travels as "groupState " (with the trailing blank).
struct ConsumerGroupDownloadProgress : IReturnData {
    int groupProgress = 0;
    int groupState = 0;
    std::vector<ConsumerDownloadProgress> consumerDownloadProgressList;
    PROTOCOL_RECORD(ConsumerGroupDownloadProgress)
};

// Also the reply of the dish-group download progress.
struct ConsumerGroupDownloadProgressData : IReturnData {
    ConsumerGroupDownloadProgress consumerGroupDownloadProgress;
    PROTOCOL_RECORD(ConsumerGroupDownloadProgressData)
};

// ---- download details and the parameter check ----

struct ConditionFilter : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    std::string sessionID;
    bool preciseSearch = false;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(ConditionFilter)
};

struct ConditionQuery : IInboundData {
    std::string deviceGuid;
    std::string groupGuid;
    std::string personName;
    std::string sessionID;
    PROTOCOL_INBOUND_RECORD(ConditionQuery)
};

struct ConsumerDownloadDetailsCond : IInboundData {
    bool isQuery = false;
    ConditionQuery conditionQuery;
    ConditionFilter conditionFilter;
    PROTOCOL_INBOUND_RECORD(ConsumerDownloadDetailsCond)
};

// The download state travels as "dwonloadState".
struct ConsumerDownloadDetail : IReturnData {
    std::string deviceGuid;
    std::string personName;
    int credType = 0;
    std::string credNo;
    int dwonloadState = 0;
    std::string credError;
    std::string cardReaderError;
    PROTOCOL_RECORD(ConsumerDownloadDetail)
};

struct ConsumerDownloadDetailsResponse : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<ConsumerDownloadDetail> consumerDownloadDetailList;
    PROTOCOL_RECORD(ConsumerDownloadDetailsResponse)
};

struct ConsumerDownloadDetailsResponseData : IReturnData {
    ConsumerDownloadDetailsResponse consumerDownloadDetailsResponse;
    PROTOCOL_RECORD(ConsumerDownloadDetailsResponseData)
};

struct GroupParamCheck : IInboundData {
    std::vector<std::string> personGuidList;
    std::vector<std::string> consumerGuidList;
    std::string accessGroupGuid;
    PROTOCOL_INBOUND_RECORD(GroupParamCheck)
};

}  // namespace protocol
