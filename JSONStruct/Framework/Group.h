/*
 * Element is the central type: groups and query results hold vectors of it by value, and
 * ElementData holds a single one. The types are ordered so that each nested record is complete
 * before its user, which is why ElementCapInfo comes first and Element precedes Group. Requests
 * derive from IInboundData and answers from IReturnData, with no record here being both. Scalars
 * have defaults, while strings and vectors start empty.
 */
#pragma once
// Resource groups of the framework service and their elements, with the bodies and replies of the
// group and element requests.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ElementCapInfo : IReturnData {
    bool supportTextSearch = false;
    PROTOCOL_RECORD(ElementCapInfo)
};

// One member of a group: a resource of a managed device.
struct Element : IReturnData {
    std::string guid;
    std::string name;
    int type = 0;
    int sequence = 0;
    bool online = false;
    bool enable = false;
    std::string resourceID;
    int resourceNo = 0;
    int resourceSubtype = 0;
    // The default lies just past the 0 to 100 range, so code that shows or compares percentages
    // must test for it first. Otherwise an element without a reading, at 101, would rank above a
    // full battery at 100.
    int batteryPercentage = 101;  // 101: no battery reading
    std::string resourceGuid;
    std::string deviceGuid;
    std::string componentID;
    std::string extInfo;
    std::string ip;
    std::string serialNo;
    // Being an int, it can hold -1, which is neither 0 nor 1. A plain truth test would take this
    // default as true, so compare it with an explicit value.
    int smartRuleEnable = -1;
    std::string childDevID;
    int childDevIndex = 0;
    // Nested by value, so it can be read without a null test; until it is filled,
    // supportTextSearch is false.
    ElementCapInfo elementCapData;
    PROTOCOL_RECORD(Element)
};

struct ElementData : IReturnData {
    Element element;
    PROTOCOL_RECORD(ElementData)
};

struct Group : IReturnData {
    std::string guid;
    int sequence = 0;
    std::string name;
    int elementType = 0;
    // Copying a Group copies all its elements with their strings, so large lists are better passed
    // by reference.
    std::vector<Element> elementList;
    PROTOCOL_RECORD(Group)
};

struct GroupListData : IReturnData {
    std::vector<Group> groupList;
    PROTOCOL_RECORD(GroupListData)
};

struct QueryGroupCondition : IInboundData {
    bool containElements = false;
    int elementType = 0;
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QueryGroupCondition)
};

struct DeviceID : IInboundData {
    std::string deviceGuid;
    std::string componentID;
    PROTOCOL_INBOUND_RECORD(DeviceID)
};

struct GroupAdd : IInboundData {
    bool defaultName = false;
    std::string name_;
    // Each entry is a deviceGuid and componentID pair rather than a single guid.
    std::vector<DeviceID> deviceIDList;
    PROTOCOL_INBOUND_RECORD(GroupAdd)
};

struct DeviceToGroupResult : IReturnData {
    std::string deviceGuid;
    std::string groupGuid;
    int sequence = 0;
    // The code is text, so compare it as a string. It is empty in a fresh record, which is a
    // different value from "0".
    std::string code;
    PROTOCOL_RECORD(DeviceToGroupResult)
};

struct GroupAddData : IReturnData {
    Group group;
    std::vector<DeviceToGroupResult> deviceToGroupResultList;
    PROTOCOL_RECORD(GroupAddData)
};

struct GroupModify : IInboundData {
    std::string name_;
    // A fresh record holds 0, so the value alone does not show whether a position was given. The
    // key is recorded, and that is what can separate a missing position from a given zero.
    int insertSequence = 0;
    PROTOCOL_INBOUND_RECORD(GroupModify)
};

struct GroupDelete : IInboundData {
    std::vector<std::string> groupGuidList;
    PROTOCOL_INBOUND_RECORD(GroupDelete)
};

struct GroupDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(GroupDeleteResult)
};

struct GroupDeleteResultListData : IReturnData {
    std::vector<GroupDeleteResult> groupDeleteResultList;
    PROTOCOL_RECORD(GroupDeleteResultListData)
};

struct QueryElementsCondition : IInboundData {
    int elementType = 0;
    // Holds names as text, so a misspelt entry is not caught when compiling.
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QueryElementsCondition)
};

struct QueryElementsResult : IReturnData {
    int elementType = 0;
    std::vector<Element> elementList;
    PROTOCOL_RECORD(QueryElementsResult)
};

struct QueryElementsResultData : IReturnData {
    QueryElementsResult queryElementsResult;
    PROTOCOL_RECORD(QueryElementsResultData)
};

struct QuerySingleElementCondition : IInboundData {
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QuerySingleElementCondition)
};

struct ElementModify : IInboundData {
    std::string name_;
    int insertSequence = 0;
    std::string extInfo;
    // Starts at 0, whereas smartRuleEnable in Element starts at -1. Copying that field across
    // without a check would put -1 into the request.
    int enableSmartRule = 0;
    PROTOCOL_INBOUND_RECORD(ElementModify)
};

struct ElementDelete : IInboundData {
    std::vector<std::string> elementGuidList;
    PROTOCOL_INBOUND_RECORD(ElementDelete)
};

struct ElementDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(ElementDeleteResult)
};

struct ElementDeleteResultListData : IReturnData {
    std::vector<ElementDeleteResult> elementDeleteResultList;
    PROTOCOL_RECORD(ElementDeleteResultListData)
};

// Extension texts of camera and task elements.
struct CameraExtInfo : IInboundData {
    // Preview and playback have separate fields, such as streamType beside playbackStreamType and
    // protocolType beside playbackProtocolType, so setting one of a pair leaves the other at its
    // own value.
    int streamType = 0;
    int streamTypeEx = 0;
    int protocolType = 0;
    int playbackProtocolType = 0;
    std::string smsGuid;
    int previewMode = 0;
    int rotateType = 0;
    int playbackStreamType = 0;
    int videoLevel = 0;
    int streamProtocolType = 0;
    int streamTypeDisplay = 0;
    bool enableAutoSwitchStreamType = false;
    PROTOCOL_INBOUND_RECORD(CameraExtInfo)
};

struct TaskExtInfo : IInboundData {
    // Text here, while the type and mode fields of CameraExtInfo are integers.
    std::string algorithmType;
    PROTOCOL_INBOUND_RECORD(TaskExtInfo)
};

}  // namespace protocol
