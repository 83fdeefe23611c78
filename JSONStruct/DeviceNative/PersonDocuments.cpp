/*
 * Maps the persons and cards stored on a device, and the search results that list them, to their
 * document keys. Access-control persons and cards share a block of right and validity keys, which
 * join() places between the keys of their own. Consumption-device persons instead carry their
 * cards and faces nested inside them. Search results pass their list key and member to a shared
 * helper. The intercom numbers of a person have hooks that note their presence on reading and
 * conditions that decide whether they are written.
 */
#include "JSONStruct/DeviceNative/PersonDocuments.h"

#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Right, "Right") {
    return {key("doorNo", &Self::doorNo), key("planTemplateNo", &Self::planTemplateNo)};
}

// Shares the root "Valid" with the capability record of that name, but enable is a bool here and a
// text there.
PROTOCOL_INBOUND_SCHEMA(ValidRange, "Valid") {
    return {
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("timeType", &Self::timeType),
    };
}

namespace {
// The flag separates a key that was absent from one that held an empty list, which the vector
// alone can't show. Read into a fresh record, since a flag from an earlier read stays set.
void foundFloorNumbers(UserInfoCfg& r) { r.hasFloorNumbers = true; }
void foundCallNumbers(UserInfoCfg& r) { r.hasCallNumbers = true; }
// The intercom numbers go out only with call numbers; floors only when there are some.
bool writeFloorNumbers(const UserInfoCfg& r) { return !r.callNumbers.empty() && !r.floorNumbers.empty(); }
// With floors {3} and no call numbers neither key is written; with call numbers {"301"} and no
// floors only callNumbers is. A person read with floors alone therefore loses them when written
// back.
bool writeCallNumbers(const UserInfoCfg& r) { return !r.callNumbers.empty(); }

// A person's rights and home on the device: "Valid" to "floorNumber".
template <class R>
std::vector<schema::Field> rightKeys() {
    using D = schema::Def<R>;
    // Returns plain fields rather than a Schema so that they can be joined with others. R needs
    // all nine members; UserInfoConsumeCfg lacks belongGroup, for one, and so lists its keys
    // itself.
    return {
        D::key("Valid", &R::valid),
        D::key("belongGroup", &R::belongGroup),
        D::key("password", &R::password),
        D::key("doorRight", &R::doorRight),
        D::key("RightPlan", &R::rightPlan),
        D::key("maxOpenDoorTime", &R::maxOpenDoorTime),
        D::key("openDoorTime", &R::openDoorTime),
        D::key("roomNumber", &R::roomNumber),
        D::key("floorNumber", &R::floorNumber),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(UserInfoCfg, "UserInfo") {
    // Four leading keys, the nine shared ones and seven more make twenty.
    return Schema(schema::join({
        {
            key("employeeNo", &Self::employeeNo),
            key("name", &Self::name_),
            key("userType", &Self::userType),
            key("closeDelayEnabled", &Self::closeDelayEnabled),
        },
        rightKeys<Self>(),
        {
            key("doubleLockRight", &Self::doubleLockRight),
            key("localUIRight", &Self::localUIRight),
            key("userVerifyMode", &Self::userVerifyMode),
            key("checkUser", &Self::checkUser),
            key("floorNumbers", &Self::floorNumbers).whenRead(&foundFloorNumbers).writtenWhen(&writeFloorNumbers),
            key("callNumbers", &Self::callNumbers).whenRead(&foundCallNumbers).writtenWhen(&writeCallNumbers),
            key("gender", &Self::gender),
        },
    }));
}

// Only the list is named here; searchID, the status text and the two counts are left to withList.
PROTOCOL_INBOUND_SCHEMA(UserInfoSearch, "UserInfoSearch") { return searchresultkeys::withList("UserInfo", &Self::userInfo); }

PROTOCOL_INBOUND_SCHEMA(CardInfoCfg, "Card") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        key("cardType", &Self::cardType),
        key("leaderCard", &Self::leaderCard),
    };
}

// The list key is "CardInfo" although one element's own root is "Card"; inside a result the
// parent's key counts.
PROTOCOL_INBOUND_SCHEMA(CardInfoSearch, "CardInfoSearch") { return searchresultkeys::withList("CardInfo", &Self::cardInfo); }

// EmployeeNoList is directly an array here, not the object with maxSize that the capability
// records use under this key.
PROTOCOL_INBOUND_SCHEMA(CommonCardInfoSearchCond, "CommonCardInfoSearchCond") {
    return {key("EmployeeNoList", &Self::employeeNoList), key("CardNoList", &Self::cardNoList)};
}

// Types differ from the person and card records: employeeNo is an int here and a text there, so
// "0012" and 12 need converting before they are compared. cardType and leaderCard are likewise int
// and bool here but texts in CardInfoCfg.
PROTOCOL_INBOUND_SCHEMA(AcsCardCfg, "AcsCardCfg") {
    return Schema(schema::join({
        {
            key("cardNo", &Self::cardNo),
            key("cardValid", &Self::cardValid),
            key("cardType", &Self::cardType),
            key("leaderCard", &Self::leaderCard),
            key("userType", &Self::userType),
        },
        rightKeys<Self>(),
        {
            key("name", &Self::name_),
            key("employeeNo", &Self::employeeNo),
            key("departmentNo", &Self::departmentNo),
            key("schedulePlanNo", &Self::schedulePlanNo),
            key("schedulePlanType", &Self::schedulePlanType),
            key("checkUser", &Self::checkUser),
            key("simNum", &Self::simNum),
        },
    }));
}

PROTOCOL_INBOUND_SCHEMA(ConsumeCardInfo, "CardInfo") {
    return {key("cardNo", &Self::cardNo), key("cardType", &Self::cardType)};
}

PROTOCOL_INBOUND_SCHEMA(ConsumeFaceInfo, "FaceInfo") {
    return {
        key("FDID", &Self::fDID),
        key("faceID", &Self::faceID),
        key("modelData", &Self::modelData),
        key("faceName", &Self::faceName),
        key("facePicURL", &Self::facePicURL),
        key("faceData", &Self::faceData),
        key("facePicSize", &Self::facePicSize),
    };
}

// The wrapper adds a level: a person's first card number is at cardInfoList.cardInfo[0].cardNo.
// Faces are nested in the same way.
PROTOCOL_INBOUND_SCHEMA(CardInfoList, "CardInfoList") { return {key("CardInfo", &Self::cardInfo)}; }

PROTOCOL_INBOUND_SCHEMA(FaceInfoList, "FaceInfoList") { return {key("FaceInfo", &Self::faceInfo)}; }

PROTOCOL_INBOUND_SCHEMA(UserInfoConsumeCfg, "UserInfoConsumeCfg") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("Valid", &Self::valid),
        key("password", &Self::password),
        key("doorRight", &Self::doorRight),
        key("RightPlan", &Self::rightPlan),
        key("localUIRight", &Self::localUIRight),
        key("userVerifyMode", &Self::userVerifyMode),
        key("CardInfoList", &Self::cardInfoList),
        key("FaceInfoList", &Self::faceInfoList),
    };
}

// Uses the same list key as UserInfoSearch with another element type, so the root name is what
// tells the two results apart.
PROTOCOL_INBOUND_SCHEMA(UserInfoConsumeSearch, "UserInfoConsumeSearch") {
    return searchresultkeys::withList("UserInfo", &Self::userInfo);
}

}  // namespace protocol
