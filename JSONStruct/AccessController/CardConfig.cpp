/*
 * Maps card records to their JSON keys: the full card configuration with its validity period and
 * door rights, the shorter card of a person, the conditions for deleting and searching, and card
 * passwords. EffectiveTime is a nested object of the configuration. The spelling of keys varies
 * between records, including the case of the first letter, so copy a key exactly and do not infer
 * it from a neighbour.
 */
#include "JSONStruct/AccessController/CardConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The begin and end times each have a flag of their own beside the general enable, so the three
// switches are carried separately.
PROTOCOL_INBOUND_SCHEMA(EffectiveTime, "EffectiveTime") {
    return {
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("enableBeginTimeFlag", &Self::enableBeginTimeFlag),
        key("enableEndTimeFlag", &Self::enableEndTimeFlag),
        key("timeDurationNO", &Self::timeDurationNO),
    };
}

// Joins a door number to a plan template number; neither key says which card it belongs to, which
// comes from the enclosing record.
PROTOCOL_INBOUND_SCHEMA(CardRight, "cardRight") {
    return {
        key("doorNo", &Self::doorNo),
        key("planTemplateNo", &Self::planTemplateNo),
    };
}

// "EffectiveTime" and "SwipedTime" begin with a capital while the other keys do not. The record's
// own text, "cardInfo", differs from the "CardInfo" of CardForPerson in case alone.
PROTOCOL_INBOUND_SCHEMA(CardConfigParam, "cardInfo") {
    return {
        key("cardNo", &Self::cardNo),
        key("cardValid", &Self::cardValid),
        key("cardType", &Self::cardType),
        key("modifyParamType", &Self::modifyParamType),
        key("firstCard", &Self::firstCard),
        key("userType", &Self::userType),
        key("EffectiveTime", &Self::EffectiveTime),
        key("belongGroup", &Self::belongGroup),
        key("password", &Self::password),
        key("doorRight", &Self::doorRight),
        key("cardRight", &Self::cardRight),
        key("maxSwipeTime", &Self::maxSwipeTime),
        key("SwipedTime", &Self::SwipedTime),
        key("roomNumber", &Self::roomNumber),
        key("floorNumber", &Self::floorNumber),
        key("employeeNo", &Self::employeeNo),
        key("userName", &Self::userName),
        key("departmentNo", &Self::departmentNo),
        key("shiftPlanNo", &Self::shiftPlanNo),
        key("shiftPlanType", &Self::shiftPlanType),
        key("phoneNo", &Self::phoneNo),
    };
}

// leaderCard is the one entry marked skipEmpty(), so an empty value is handled apart from the
// other keys. Keep the mark when editing the list.
PROTOCOL_INBOUND_SCHEMA(CardForPerson, "CardInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        key("cardType", &Self::cardType),
        key("leaderCard", &Self::leaderCard).skipEmpty(),
        key("checkCardNo", &Self::checkCardNo),
        key("checkEmployeeNo", &Self::checkEmployeeNo),
    };
}

// "CardNo" is the record's text and "cardNo" its key; they differ in case and are not
// interchangeable.
PROTOCOL_INBOUND_SCHEMA(DelCardNo, "CardNo") { return {key("cardNo", &Self::cardNo)}; }

PROTOCOL_INBOUND_SCHEMA(CardDelCondForPerson, "CardInfoDelCond") { return {key("CardNoList", &Self::CardNoList)}; }

PROTOCOL_INBOUND_SCHEMA(CardSearchCond, "CardSearchCond") {
    return {
        key("cardNum", &Self::cardNum),
        key("checkCardNo", &Self::checkCardNo),
        key("localControllerID", &Self::localControllerID),
        key("lockID", &Self::lockID),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardPasswdInfo, "cardPasswdInfo") {
    return {
        key("cardValid", &Self::cardValid),
        key("cardNo", &Self::cardNo),
        key("password", &Self::password),
    };
}

// The member CardPasswdInfoList_ has an underscore to differ from the record's name, while the key
// has none. deviceGuid stands once beside the list and not in each cardPasswdInfo.
PROTOCOL_REPLY_SCHEMA(CardPasswdInfoList) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("CardPasswdInfoList", &Self::CardPasswdInfoList_),
    };
}

}  // namespace protocol
