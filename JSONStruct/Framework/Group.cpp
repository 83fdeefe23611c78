/*
 * Describes the JSON form of groups, their elements and the requests that list, add, change and
 * delete them. Element is the shared building block: it is nested in Group, in ElementData and in
 * QueryElementsResult, so a key changed there changes all three. Delete answers are lists with one
 * code per entry. Many list keys are marked notRecorded, which leaves them out of the keys noted
 * as found, so the presence of such a list cannot be learnt from the record; the lists that stay
 * recorded are pointed out below.
 */
#include "JSONStruct/Framework/Group.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ElementCapInfo) { return {key("supportTextSearch", &Self::supportTextSearch)}; }

PROTOCOL_REPLY_SCHEMA(Element) {
    // The last key follows the field name elementCapData, not the type name ElementCapInfo. Its
    // value is an object of its own, as in "elementCapData": {"supportTextSearch": true}.
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("type", &Self::type),
        key("sequence", &Self::sequence),
        key("online", &Self::online),
        key("enable", &Self::enable),
        key("resourceID", &Self::resourceID),
        key("resourceNo", &Self::resourceNo),
        key("resourceSubtype", &Self::resourceSubtype),
        key("batteryPercentage", &Self::batteryPercentage),
        key("resourceGuid", &Self::resourceGuid),
        key("deviceGuid", &Self::deviceGuid),
        key("componentID", &Self::componentID),
        key("extInfo", &Self::extInfo),
        key("ip", &Self::ip),
        key("serialNo", &Self::serialNo),
        key("smartRuleEnable", &Self::smartRuleEnable),
        key("childDevID", &Self::childDevID),
        key("childDevIndex", &Self::childDevIndex),
        key("elementCapData", &Self::elementCapData),
    };
}

PROTOCOL_REPLY_SCHEMA(ElementData) { return {key("element", &Self::element)}; }

PROTOCOL_REPLY_SCHEMA(Group) {
    // Elements are nested whole, so a groupList answer has two array levels: the groups, and the
    // elementList inside each group. Since elementList is not recorded, an empty vector can mean a
    // missing key as well as an empty array.
    return {
        key("guid", &Self::guid),
        key("sequence", &Self::sequence),
        key("name", &Self::name),
        key("elementType", &Self::elementType),
        key("elementList", &Self::elementList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(GroupListData) { return {key("groupList", &Self::groupList).notRecorded()}; }

PROTOCOL_INBOUND_SCHEMA(QueryGroupCondition, "queryGroupCondition") {
    return {
        key("containElements", &Self::containElements),
        key("elementType", &Self::elementType),
        key("additionalFieldList", &Self::additionalFieldList).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceID, "deviceID") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("componentID", &Self::componentID),
    };
}

PROTOCOL_INBOUND_SCHEMA(GroupAdd, "groupAdd") {
    // The key text is name while the field is name_; the string decides the JSON, so the trailing
    // underscore does not appear there. deviceIDList stays recorded, unlike the guid lists of the
    // two delete requests.
    return {
        key("defaultName", &Self::defaultName),
        key("name", &Self::name_),
        key("deviceIDList", &Self::deviceIDList),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceToGroupResult) {
    // Each entry names both the device and the group, so it can be understood without its position
    // in the list or the group beside it.
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("groupGuid", &Self::groupGuid),
        key("sequence", &Self::sequence),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(GroupAddData) {
    // Carries one group together with the list of outcomes per device, so a reader has to check
    // the codes in the list as well as the group. This list is recorded.
    return {
        key("group", &Self::group),
        key("deviceToGroupResultList", &Self::deviceToGroupResultList),
    };
}

PROTOCOL_INBOUND_SCHEMA(GroupModify, "groupModify") {
    // Neither key identifies a group, so the body alone does not say which group is to change;
    // that has to be known from outside it.
    return {
        key("name", &Self::name_),
        key("insertSequence", &Self::insertSequence),
    };
}

PROTOCOL_INBOUND_SCHEMA(GroupDelete, "groupDelete") {
    // Here the body itself names its targets, and one request can name several groups.
    return {key("groupGuidList", &Self::groupGuidList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(GroupDeleteResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(GroupDeleteResultListData) {
    return {key("groupDeleteResultList", &Self::groupDeleteResultList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(QueryElementsCondition, "queryElementsCondition") {
    return {
        key("elementType", &Self::elementType),
        key("additionalFieldList", &Self::additionalFieldList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(QueryElementsResult) {
    // The elementType key stands once beside the list, while each nested element has its own key
    // called type. The two texts are not interchangeable.
    return {
        key("elementType", &Self::elementType),
        key("elementList", &Self::elementList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(QueryElementsResultData) { return {key("queryElementsResult", &Self::queryElementsResult)}; }

PROTOCOL_INBOUND_SCHEMA(QuerySingleElementCondition, "querySingleElementCondition") {
    // The same key as in the two list queries, but recorded here, so its presence can be told
    // apart from an empty list.
    return {key("additionalFieldList", &Self::additionalFieldList)};
}

PROTOCOL_INBOUND_SCHEMA(ElementModify, "elementModify") {
    // The key here is enableSmartRule, while Element uses smartRuleEnable. An object copied from
    // an Element answer would therefore not supply this key. As in GroupModify, no key identifies
    // the target.
    return {
        key("name", &Self::name_),
        key("insertSequence", &Self::insertSequence),
        key("extInfo", &Self::extInfo),
        key("enableSmartRule", &Self::enableSmartRule),
    };
}

PROTOCOL_INBOUND_SCHEMA(ElementDelete, "elementDelete") {
    return {key("elementGuidList", &Self::elementGuidList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(ElementDeleteResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(ElementDeleteResultListData) {
    return {key("elementDeleteResultList", &Self::elementDeleteResultList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(CameraExtInfo, "cameraExtInfo") {
    // Element and ElementModify hold extInfo as a plain string, so their schemas do not reach
    // these keys. The text has to be read or written through this schema as a separate step.
    return {
        key("streamType", &Self::streamType),
        key("streamTypeEx", &Self::streamTypeEx),
        key("protocolType", &Self::protocolType),
        key("playbackProtocolType", &Self::playbackProtocolType),
        key("smsGuid", &Self::smsGuid),
        key("previewMode", &Self::previewMode),
        key("rotateType", &Self::rotateType),
        key("playbackStreamType", &Self::playbackStreamType),
        key("videoLevel", &Self::videoLevel),
        key("streamProtocolType", &Self::streamProtocolType),
        key("streamTypeDisplay", &Self::streamTypeDisplay),
        key("enableAutoSwitchStreamType", &Self::enableAutoSwitchStreamType),
    };
}

PROTOCOL_INBOUND_SCHEMA(TaskExtInfo, "taskExtInfo") { return {key("algorithmType", &Self::algorithmType)}; }

}  // namespace protocol
