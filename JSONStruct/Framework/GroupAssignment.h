/*
 * Builds on two other record families: Element comes from Group.h and is reused for imports, while
 * ResourceOverview is declared outside this header and arrives through the includes. Each batch
 * request holds a vector of inputs, and its answer holds a vector of small result records. Those
 * results carry identifiers, so they can be matched by guid instead of by position.
 */
#pragma once
// Putting resources into groups, synchronising element names, importing a device as a group and
// finding the groups of a resource.
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "JSONStruct/Framework/Group.h"

namespace protocol {

struct Resource : IInboundData {
    std::string guid;
    // Stored per resource, so one ResourceToGroup list can mix types, unlike SyncElementNameReq
    // with its single elementType.
    int type = 0;
    std::string deviceGuid;
    std::string componentID;
    PROTOCOL_INBOUND_RECORD(Resource)
};

struct ResourceToGroup : IInboundData {
    std::vector<Resource> resourceList;
    PROTOCOL_INBOUND_RECORD(ResourceToGroup)
};

struct ResourceToGroupResult : IReturnData {
    std::string guid;
    // A second identifier beside guid; keep the two apart when matching results to requests.
    std::string elementGuid;
    std::string code;
    PROTOCOL_RECORD(ResourceToGroupResult)
};

struct ResourceToGroupResultListData : IReturnData {
    std::vector<ResourceToGroupResult> resourceToGroupResultList;
    PROTOCOL_RECORD(ResourceToGroupResultListData)
};

struct SyncElementNameReq : IInboundData {
    int elementType = 0;
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(SyncElementNameReq)
};

struct SyncElementNameRsp : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(SyncElementNameRsp)
};

struct SyncElementNameRspListData : IReturnData {
    std::vector<SyncElementNameRsp> syncElementNameRspList;
    PROTOCOL_RECORD(SyncElementNameRspListData)
};

struct GroupImport : IInboundData {
    std::string guid;
    std::string name_;
    std::string deviceGuid;
    // Element is a reply record, yet it is sent here inside a request. Elements read from an
    // answer can therefore be placed in the list without conversion, and any field added to the
    // Element schema also reaches the import body.
    std::vector<Element> elementList;
    PROTOCOL_INBOUND_RECORD(GroupImport)
};

struct ElementResult : IReturnData {
    std::string guid;
    std::string resourceGuid;
    std::string code;
    PROTOCOL_RECORD(ElementResult)
};

struct GroupImportResult : IReturnData {
    std::vector<ElementResult> elementResultList;
    PROTOCOL_RECORD(GroupImportResult)
};

struct GroupImportResultData : IReturnData {
    GroupImportResult groupImportResult;
    PROTOCOL_RECORD(GroupImportResultData)
};

struct QueryGroupByResourceCondition : IInboundData {
    std::string resourceGuid;
    std::string deviceGuid;
    std::string componentID;
    // False unless set, so a caller who wants the wider query has to ask for it.
    bool queryAll = false;
    PROTOCOL_INBOUND_RECORD(QueryGroupByResourceCondition)
};

struct ResourceOverviewListData : IReturnData {
    std::vector<ResourceOverview> resourceOverviewList;
    PROTOCOL_RECORD(ResourceOverviewListData)
};

}  // namespace protocol
