/*
 * Declares the requests and replies for managing access groups. A group ties persons and objects
 * to a schedule: it is created from an add parameter, changed through add and remove lists, and
 * read back as a query response with the same person and object fields. Requests derive from
 * IInboundData and some override validate; replies derive from IReturnData and carry no checks.
 * The types ending in Data each wrap one result or list under a key of its own. Download and
 * status requests refer to existing groups by guid.
 */
#pragma once
// Access groups: creation, modification, removal and the replies that describe them; their download to
// the devices; the access-parameter checks and the status changes of groups.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Guid and number must not be empty, and the name is limited through a check against 128. The
// fields must match PersonnelRes, as both use one key list.
struct PersonnelAdd : IInboundData {
    std::string personnelGuid;
    std::string personnelNo;
    std::string personnelName;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(PersonnelAdd)
};

// A default-made object does not validate: its guids are empty, and number and type are both 0.
struct ObjectAdd : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objectGroupGuid;
    std::string objectName;
    int objectNo = 0;    // positive
    int objectType = 0;  // 1
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ObjectAdd)
};

struct PersonnelRemove : IInboundData {
    std::string personnelGuid;
    PROTOCOL_INBOUND_RECORD(PersonnelRemove)
};

// An object is identified by the device guid together with its own guid, whereas a person needs
// just one guid.
struct ObjectRemove : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    PROTOCOL_INBOUND_RECORD(ObjectRemove)
};

struct AccessGroupAddParam : IInboundData {
    // The JSON key is "name" without the underscore; the reply records below call the same field
    // name.
    std::string name_;
    std::string secheduleGuid;
    std::string description;
    std::vector<PersonnelAdd> personnelAddList;
    std::vector<ObjectAdd> objectAddList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(AccessGroupAddParam)
};

// The checks run only for the keys a read found; list elements are always checked.
struct AccessGroupModifyParam : IInboundData {
    std::string name_;
    std::string secheduleGuid;
    std::string description;
    std::vector<PersonnelAdd> personnelAddList;
    std::vector<PersonnelRemove> personnelRemoveList;
    std::vector<ObjectAdd> objectAddList;
    std::vector<ObjectRemove> objectRemoveList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(AccessGroupModifyParam)
};

// Combines three independent lists in one request: groups to add and to remove as plain strings,
// and full modifications as records.
struct AccessGroupsModifyParam : IInboundData {
    std::vector<std::string> groupsAdd;
    std::vector<std::string> groupsRemove;
    std::vector<AccessGroupModifyParam> accessGroupModifyParam;
    PROTOCOL_INBOUND_RECORD(AccessGroupsModifyParam)
};

struct AccessGroupAddedResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    std::string code;
    PROTOCOL_RECORD(AccessGroupAddedResult)
};

struct PersonnelRes : IReturnData {
    std::string personnelGuid;
    std::string personnelNo;
    std::string personnelName;
    PROTOCOL_RECORD(PersonnelRes)
};

// Keep the members in step with ObjectAdd: the shared key template reads both types by member
// name.
struct ObjectRes : IReturnData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objectGroupGuid;
    std::string objectName;
    int objectNo = 0;
    int objectType = 0;
    PROTOCOL_RECORD(ObjectRes)
};

// Persons and objects are returned in full, not just as guids, so one response describes the whole
// group.
struct AccessGroupQueryResponse : IReturnData {
    std::string accessGroupGuid;
    std::string name;
    std::string secheduleGuid;
    std::string description;
    int accessGroupState = 0;
    std::vector<PersonnelRes> personnelResList;
    std::vector<ObjectRes> objectResList;
    PROTOCOL_RECORD(AccessGroupQueryResponse)
};

struct AccessGroupModifyResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    int accessGroupState = 0;
    std::string code;  // travels under "code " (with the blank)
    PROTOCOL_RECORD(AccessGroupModifyResult)
};

struct GuidRemove : IInboundData {
    std::string guid;
    PROTOCOL_INBOUND_RECORD(GuidRemove)
};

struct RemoveResult : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(RemoveResult)
};

struct AccessGroupAddedResultData : IReturnData {
    AccessGroupAddedResult accessGroupAddedResult;
    PROTOCOL_RECORD(AccessGroupAddedResultData)
};

struct AccessGroupQueryResponseData : IReturnData {
    AccessGroupQueryResponse accessGroupQueryResponse;
    PROTOCOL_RECORD(AccessGroupQueryResponseData)
};

// The list form of the response above, with its own key, "accessGroupQueryResponseList".
struct AccessGroupQueryResponseListData : IReturnData {
    std::vector<AccessGroupQueryResponse> accessGroupQueryResponseList;
    PROTOCOL_RECORD(AccessGroupQueryResponseListData)
};

struct AccessGroupModifyResultData : IReturnData {
    AccessGroupModifyResult accessGroupModifyResult;
    PROTOCOL_RECORD(AccessGroupModifyResultData)
};

struct RemoveResultListData : IReturnData {
    std::vector<RemoveResult> removeResultList;
    PROTOCOL_RECORD(RemoveResultListData)
};

// Each entry is a small record holding a guid, not a bare string, so the JSON list contains
// objects. RemoveResult pairs such a guid with a code.
struct AccessGroupRemove : IInboundData {
    std::vector<GuidRemove> guidRemoveList;
    PROTOCOL_INBOUND_RECORD(AccessGroupRemove)
};

// ---- download ----

struct AccessGroupDown : IInboundData {
    std::string accessgroupGuid;
    bool deleteGroup = false;
    // Starting at 1 makes a default-made record valid.
    int downloadMode = 1;  // 0 or 1
    // Leaves `error` as it was when the mode is valid.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(AccessGroupDown)
};

// Needs at least one group, and a single wrong mode refuses the whole request.
struct AccessDownload : IInboundData {
    std::vector<AccessGroupDown> accessGroupDownList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(AccessDownload)
};

// ---- parameter checks and status ----

struct AccessParamCheck : IInboundData {
    std::vector<std::string> personGuidList;
    std::vector<std::string> doorGuidList;
    // Spelled scheduleGuid here but secheduleGuid in the group records. The two are different JSON
    // keys and must not be unified on one side only.
    std::string scheduleGuid;
    std::string accessGroupGuid;
    PROTOCOL_INBOUND_RECORD(AccessParamCheck)
};

struct AccessParamCheckForCertainGroups : IInboundData {
    std::vector<std::string> personGuidList;
    std::vector<std::string> doorGuidList;
    std::string scheduleGuid;
    std::vector<std::string> accessGroupGuidList;
    PROTOCOL_INBOUND_RECORD(AccessParamCheckForCertainGroups)
};

struct AccessGroupStatusChange : IInboundData {
    std::vector<std::string> accessGroupList;
    int operationType = 0;
    bool show = false;
    PROTOCOL_INBOUND_RECORD(AccessGroupStatusChange)
};

struct AccessGroupStatusDownload : IInboundData {
    bool download = false;
    PROTOCOL_INBOUND_RECORD(AccessGroupStatusDownload)
};

}  // namespace protocol
