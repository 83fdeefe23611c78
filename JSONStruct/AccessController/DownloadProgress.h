/*
 * Holds the data of the download progress replies and of the query for their details. A group's
 * progress nests one entry per device, and the details come as pages of credential entries or of
 * person entries. The schemas set the key names and their order, not these declarations, so a new
 * member stays out of the JSON until it gets a key there.
 */
#pragma once
// How far the download of an access group has got, per device, and what became of each person and
// credential.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DeviceDownloadProgress : IReturnData {
    std::string deviceGuid;
    int deviceProgress = 0;
    int downloadState = 0;
    PROTOCOL_RECORD(DeviceDownloadProgress)
};

// Nothing here derives groupProgress from the deviceProgress values in the list, so whoever fills
// the reply sets both.
struct GroupDownloadProgress : IReturnData {
    int groupProgress = 0;
    int accessGroupState = 0;
    std::vector<DeviceDownloadProgress> deviceDownloadProgressList;
    PROTOCOL_RECORD(GroupDownloadProgress)
};

struct DetailsQueryCondition : IInboundData {
    std::string deviceGuid;
    std::string groupGuid;
    std::string personName;
    std::string personGuid;
    std::string sessionID;
    std::string downloadState;  // a text here
    PROTOCOL_INBOUND_RECORD(DetailsQueryCondition)
};

// Paging, sorting and keyword filtering of the detail lists.
struct DetailsFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    // Separate from the sessionID of DetailsQueryCondition; filling one does not fill the other.
    std::string sessionID;
    bool preciseSearch = false;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(DetailsFilterCondition)
};

struct DeviceDownloadDetailsCont : IInboundData {
    bool isQuery = false;
    // The type is qualified because the member bears the same name: C++ does not let a plain name
    // stand first for the type and then for the member within one class.
    protocol::DetailsQueryCondition DetailsQueryCondition;
    protocol::DetailsFilterCondition DetailsFilterCondition;
    PROTOCOL_INBOUND_RECORD(DeviceDownloadDetailsCont)
};

struct DownloadDetail : IReturnData {
    std::string groupName;
    std::string deviceGuid;
    std::string personName;
    std::string doorGuid;
    std::string doorGroupGuid;
    int credType = 0;
    std::string credNo;
    int dwonloadState = 0;
    std::string credError;
    std::string cardReaderError;
    PROTOCOL_RECORD(DownloadDetail)
};

struct DeviceDownloadDetailsResponse : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<DownloadDetail> downloadDetailList;
    PROTOCOL_RECORD(DeviceDownloadDetailsResponse)
};

struct PersonStateDetail : IReturnData {
    std::string groupGuid;
    std::string personGuid;
    // Being a text, a number such as 0012 keeps its leading zeros.
    std::string employeeNo;
    std::string personName;
    int personState = 0;
    PROTOCOL_RECORD(PersonStateDetail)
};

struct PersonStateDetailResponse : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<PersonStateDetail> personStateDetailList;
    PROTOCOL_RECORD(PersonStateDetailResponse)
};

// Holds the reply by value, so GroupDownloadProgress has to be defined above it.
struct GroupDownloadProgressData : IReturnData {
    GroupDownloadProgress groupDownloadProgress;
    PROTOCOL_RECORD(GroupDownloadProgressData)
};

struct DeviceDownloadDetailsResponseData : IReturnData {
    DeviceDownloadDetailsResponse deviceDownloadDetailsResponse;
    PROTOCOL_RECORD(DeviceDownloadDetailsResponseData)
};

struct PersonStateDetailResponseData : IReturnData {
    PersonStateDetailResponse personStateDetailResponse;
    PROTOCOL_RECORD(PersonStateDetailResponseData)
};

}  // namespace protocol
