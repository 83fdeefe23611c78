/*
 * Maps the access group records to their JSON keys and checks the incoming ones. Requests to add,
 * modify, download or remove groups are inbound records; results and query answers are reply
 * records. Key lists shared by a request and its reply come from templates, so both directions
 * stay alike. The validate methods run after a record is filled, return false at the first failed
 * check and report the reason through the error text; the modify check also depends on which keys
 * the read recorded as present.
 */
#include "JSONStruct/AccessController/AccessGroup.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

namespace {
// A person of a group, as added and as read back.
template <class R>
schema::Schema personnelKeys() {
    using D = schema::Def<R>;
    // Shared by PersonnelAdd and PersonnelRes, so a key changed here changes both the request and
    // the reply. R must have all three members under these names.
    return {
        D::key("personnelGuid", &R::personnelGuid),
        D::key("personnelNo", &R::personnelNo),
        D::key("personnelName", &R::personnelName),
    };
}

// An object of a group, as added and as read back.
template <class R>
schema::Schema objectKeys() {
    using D = schema::Def<R>;
    // Shared by ObjectAdd and ObjectRes in the same way; a key added here needs a matching member
    // in both records.
    return {
        D::key("deviceGuid", &R::deviceGuid),
        D::key("objectGuid", &R::objectGuid),
        D::key("objectGroupGuid", &R::objectGroupGuid),
        D::key("objectName", &R::objectName),
        D::key("objectNo", &R::objectNo),
        D::key("objectType", &R::objectType),
    };
}

// Writes error only on failure, so a caller that passes in old text still has it after a valid
// mode.
bool validDownloadMode(std::string& error, int mode) {
    if (mode == 0 || mode == 1) return true;
    error = "downloadMode value is not correct.";
    return false;
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(PersonnelAdd, "personnelAdd") { return personnelKeys<Self>(); }

// The && chain stops at the first failure, so the later checks do not run. The name only has a
// length limit checked here, while guid and number must be filled.
bool PersonnelAdd::validate(std::string& error) const {
    return checkNotEmpty(error, "personnelGuid", personnelGuid) && checkNotEmpty(error, "personnelNo", personnelNo) &&
           checkMaxLength(error, "personnelName", personnelName, 128);
}

PROTOCOL_INBOUND_SCHEMA(ObjectAdd, "objectAdd") { return objectKeys<Self>(); }

// Texts are checked before numbers, so an object with both an empty deviceGuid and objectNo 0 is
// refused for the guid.
bool ObjectAdd::validate(std::string& error) const {
    if (!checkNotEmpty(error, "deviceGuid", deviceGuid) || !checkNotEmpty(error, "objectGuid", objectGuid) ||
        !checkNotEmpty(error, "objectGroupGuid", objectGroupGuid) ||
        !checkMaxLength(error, "objectName", objectName, 64)) {
        return false;
    }
    // Zero is refused too, so an object whose number was never set, and still has its default 0,
    // does not pass.
    if (objectNo <= 0) {
        error = "objectNo is not correct.";
        return false;
    }
    // Only type 1 is accepted. The default is 0, so the sender has to state the type.
    if (objectType != 1) {
        error = "objectType is not correct.";
        return false;
    }
    return true;
}

PROTOCOL_INBOUND_SCHEMA(PersonnelRemove, "personnelRemove") { return {key("personnelGuid", &Self::personnelGuid)}; }

PROTOCOL_INBOUND_SCHEMA(ObjectRemove, "objectRemove") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("objectGuid", &Self::objectGuid),
    };
}

PROTOCOL_INBOUND_SCHEMA(AccessGroupAddParam, "accessGroupAddParam") {
    return {
        key("name", &Self::name_),
        key("description", &Self::description),
        key("secheduleGuid", &Self::secheduleGuid),
        key("personnelAddList", &Self::personnelAddList),
        key("objectAddList", &Self::objectAddList),
    };
}

// A new group needs a schedule and at least one person and one object; the description is left
// unchecked.
bool AccessGroupAddParam::validate(std::string& error) const {
    return checkMaxLength(error, "name", name_, 128) && checkNotEmpty(error, "secheduleGuid", secheduleGuid) &&
           checkListNotEmpty(error, "personnelAddList", personnelAddList) &&
           checkListNotEmpty(error, "objectAddList", objectAddList);
}

PROTOCOL_INBOUND_SCHEMA(AccessGroupModifyParam, "accessGroupModifyParam") {
    return {
        key("name", &Self::name_),
        key("description", &Self::description),
        key("secheduleGuid", &Self::secheduleGuid),
        key("personnelAddList", &Self::personnelAddList),
        key("personnelRemoveList", &Self::personnelRemoveList),
        key("objectAddList", &Self::objectAddList),
        key("objectRemoveList", &Self::objectRemoveList),
    };
}

bool AccessGroupModifyParam::validate(std::string& error) const {
    // Starts from an empty text, since a modification may pass without any check running and would
    // otherwise hand back the caller's old message.
    error.clear();
    // An absent name means "not being changed" and is skipped; presentKeys tells that apart from a
    // name that was sent empty.
    if (presentKeys.count("name") != 0 && !checkMaxLength(error, "name", name_, 128)) return false;
    // The literal must match the schema key letter for letter, including its spelling, or count
    // gives 0 and the check is silently skipped. With "secheduleGuid" sent as an empty string the
    // count is 1 and the record is refused; with the key left out it passes.
    if (presentKeys.count("secheduleGuid") != 0 && !checkNotEmpty(error, "secheduleGuid", secheduleGuid)) return false;
    // Empty lists are fine here, unlike when a group is added: the loops run zero times, so a
    // change of the description alone passes.
    for (const PersonnelAdd& person : personnelAddList) {
        if (!person.validate(error)) return false;
    }
    for (const ObjectAdd& object : objectAddList) {
        if (!object.validate(error)) return false;
    }
    return true;
}

PROTOCOL_INBOUND_SCHEMA(AccessGroupsModifyParam, "accessGroupsModifyParam") {
    return {
        key("groupsAdd", &Self::groupsAdd),
        key("groupsRemove", &Self::groupsRemove),
        key("accessGroupModifyParam", &Self::accessGroupModifyParam),
    };
}

PROTOCOL_REPLY_SCHEMA(AccessGroupAddedResult) {
    return {
        key("name", &Self::name),
        key("accessGroupGuid", &Self::accessGroupGuid),
        key("code", &Self::code),
    };
}

// Uses the same keys as PersonnelAdd, so a person read back has the shape in which it was added.
PROTOCOL_REPLY_SCHEMA(PersonnelRes) { return personnelKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ObjectRes) { return objectKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(AccessGroupQueryResponse) {
    return {
        key("accessGroupGuid", &Self::accessGroupGuid),
        key("name", &Self::name),
        key("secheduleGuid", &Self::secheduleGuid),
        key("description", &Self::description),
        key("accessGroupState", &Self::accessGroupState),
        key("personnelResList", &Self::personnelResList),
        key("objectResList", &Self::objectResList),
    };
}

PROTOCOL_REPLY_SCHEMA(AccessGroupModifyResult) {
    return {
        key("name", &Self::name),
        key("accessGroupGuid", &Self::accessGroupGuid),
        key("accessGroupState", &Self::accessGroupState),
        key("code ", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(GuidRemove, "guidRemove") { return {key("guid", &Self::guid)}; }

PROTOCOL_REPLY_SCHEMA(RemoveResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(AccessGroupAddedResultData) {
    return {key("accessGroupAddedResult", &Self::accessGroupAddedResult)};
}
PROTOCOL_REPLY_SCHEMA(AccessGroupQueryResponseData) {
    return {key("accessGroupQueryResponse", &Self::accessGroupQueryResponse)};
}
PROTOCOL_REPLY_SCHEMA(AccessGroupQueryResponseListData) {
    return {key("accessGroupQueryResponseList", &Self::accessGroupQueryResponseList)};
}
PROTOCOL_REPLY_SCHEMA(AccessGroupModifyResultData) {
    return {key("accessGroupModifyResult", &Self::accessGroupModifyResult)};
}
PROTOCOL_REPLY_SCHEMA(RemoveResultListData) { return {key("removeResultList", &Self::removeResultList)}; }
PROTOCOL_INBOUND_SCHEMA(AccessGroupRemove, "accessGroupRemove") {
    return {key("guidRemoveList", &Self::guidRemoveList)};
}

// ---- download ----

PROTOCOL_INBOUND_SCHEMA(AccessGroupDown, "accessGroupDown") {
    return {
        key("accessgroupGuid", &Self::accessgroupGuid),
        key("deleteGroup", &Self::deleteGroup),
        key("downloadMode", &Self::downloadMode),
    };
}

bool AccessGroupDown::validate(std::string& error) const { return validDownloadMode(error, downloadMode); }

PROTOCOL_INBOUND_SCHEMA(AccessDownload, "accessDownload") {
    return {key("accessGroupDownList", &Self::accessGroupDownList)};
}

// The empty list is refused first, because the loop below would let it through.
bool AccessDownload::validate(std::string& error) const {
    if (!checkListNotEmpty(error, "accessGroupDownList", accessGroupDownList)) return false;
    for (const AccessGroupDown& group : accessGroupDownList) {
        // Calls the mode helper directly and not AccessGroupDown::validate, so a check added to
        // that method has to be added here as well. Modes 0, 1, 2 fail at the third entry.
        if (!validDownloadMode(error, group.downloadMode)) return false;
    }
    return true;
}

// ---- parameter checks and status ----

PROTOCOL_INBOUND_SCHEMA(AccessParamCheck, "accessParamCheck") {
    return {
        key("personGuidList", &Self::personGuidList),
        key("doorGuidList", &Self::doorGuidList),
        key("scheduleGuid", &Self::scheduleGuid),
        key("accessGroupGuid", &Self::accessGroupGuid),
    };
}

// Differs from AccessParamCheck only in taking a list of groups under "accessGroupGuidList" in
// place of one guid.
PROTOCOL_INBOUND_SCHEMA(AccessParamCheckForCertainGroups, "accessParamCheckForCertainGroups") {
    return {
        key("personGuidList", &Self::personGuidList),
        key("doorGuidList", &Self::doorGuidList),
        key("scheduleGuid", &Self::scheduleGuid),
        key("accessGroupGuidList", &Self::accessGroupGuidList),
    };
}

PROTOCOL_INBOUND_SCHEMA(AccessGroupStatusChange, "accessGroupStatusChange") {
    return {
        key("accessGroupList", &Self::accessGroupList),
        key("operationType", &Self::operationType),
        key("show", &Self::show),
    };
}

PROTOCOL_INBOUND_SCHEMA(AccessGroupStatusDownload, "accessGroupStatusDownload") {
    return {key("download", &Self::download)};
}

}  // namespace protocol
