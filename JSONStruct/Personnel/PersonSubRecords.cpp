/*
 * Lays out the parts that person records and their query replies nest. The body follows the order
 * of the keys listed here, which can differ from the order of the members. Texts marked
 * converted() do not travel as they are held, and skipEmpty() leaves a key out while its text is
 * empty.
 */
#include "JSONStruct/Personnel/PersonSubRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

// Has no root key of its own; a record that nests it, such as Card, supplies the key "ext".
PROTOCOL_REPLY_SCHEMA(Ext) {
    return {key("deviceSN", &Self::deviceSN)};
}

// The two money texts start as "0", which is not empty, so an untouched record still writes
// "amount" and "recharge"; they drop out only once cleared. By contrast, "remark" starts empty and
// stays out until it is set.
PROTOCOL_INBOUND_SCHEMA(Basic, "basic") {
    return {
        key("guid", &Self::guid),
        key("orgGUID", &Self::orgGUID),
        key("name", &Self::name_),
        key("gender", &Self::gender),
        key("sn", &Self::sn),
        key("email", &Self::email).converted().skipEmpty(),
        key("phone", &Self::phone).converted().skipEmpty(),
        key("effectiveTime", &Self::effectiveTime),
        key("expireTime", &Self::expireTime),
        key("amount", &Self::amount).skipEmpty(),
        key("recharge", &Self::recharge).skipEmpty(),
        key("remainingTimes", &Self::remainingTimes),
        key("times", &Self::times),
        key("remark", &Self::remark).skipEmpty(),
    };
}

// The password is converted but not marked skipEmpty(), so an empty one is still written, unlike
// an empty email or phone in Basic.
PROTOCOL_INBOUND_SCHEMA(Accesscontrol, "accesscontrol") {
    return {
        key("password", &Self::password).converted(),
        key("visitor", &Self::visitor),
        key("visitTimes", &Self::visitTimes),
        key("superUser", &Self::superUser),
        key("closeDoorDelay", &Self::closeDoorDelay),
        key("devOperatePremession", &Self::devOperatePremession),
        key("blackList", &Self::blackList),
        key("customType", &Self::customType),
        key("customTypeID", &Self::customTypeID),
        key("onlyVerify", &Self::onlyVerify),
        key("onlyVerifyDeviceGuid", &Self::onlyVerifyDeviceGuid),
    };
}

// Sorting these entries to match the struct would change the body.
PROTOCOL_INBOUND_SCHEMA(Resident, "resident") {
    return {
        key("roomNo", &Self::roomNo),
        key("floorNo", &Self::floorNo),
        key("bindDevType", &Self::bindDevType),
        key("bindDevGUID", &Self::bindDevGUID),
    };
}

// Both converted texts are written even when empty, and "credentials" beside them is a plain
// number.
PROTOCOL_INBOUND_SCHEMA(Addition, "addition") {
    return {
        key("birthDate", &Self::birthDate),
        key("address", &Self::address).converted(),
        key("credentials", &Self::credentials),
        key("credentialsNo", &Self::credentialsNo).converted(),
        key("post", &Self::post),
        key("hireDate", &Self::hireDate),
        key("hireDuration", &Self::hireDuration),
    };
}

// This root key has a capital C, unlike the other inbound root keys in these schemas.
PROTOCOL_INBOUND_SCHEMA(Card, "Card") {
    return {
        key("no", &Self::no),
        key("type", &Self::type),
        key("lostStatus", &Self::lostStatus),
        key("virtualCard", &Self::virtualCard),
        key("bindCard", &Self::bindCard),
        key("smartCard", &Self::smartCard),
        key("ext", &Self::ext),
    };
}

PROTOCOL_INBOUND_SCHEMA(PrivateData, "privateData") {
    return {
        key("privateGUID", &Self::privateGUID),
        key("content", &Self::content),
    };
}

PROTOCOL_INBOUND_SCHEMA(Certificate, "certificate") {
    return {
        key("personnelGUID", &Self::personnelGUID),
        key("cardNo", &Self::cardNo),
        key("index", &Self::index),
    };
}

PROTOCOL_INBOUND_SCHEMA(PersonnelList, "personnelList") {
    return {key("guidList", &Self::guidList)};
}

}  // namespace personnelcommon
}  // namespace protocol
