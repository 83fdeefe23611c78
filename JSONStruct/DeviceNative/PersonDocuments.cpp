#include "JSONStruct/DeviceNative/PersonDocuments.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

void foundFloorNumbers(UserInfoCfg& r) { r.hasFloorNumbers = true; }
void foundCallNumbers(UserInfoCfg& r) { r.hasCallNumbers = true; }
bool writesFloorNumbers(const UserInfoCfg& r) { return !r.callNumbers.empty() && !r.floorNumbers.empty(); }
bool writesCallNumbers(const UserInfoCfg& r) { return !r.callNumbers.empty(); }

// The search result keys shared by the person and consumption-device person searches.
template <class R>
std::vector<schema::Field> searchKeys() {
    using D = schema::Def<R>;
    return {
        D::key("searchID", &R::searchID),
        D::key("responseStatusStrg", &R::responseStatusStrg),
        D::key("numOfMatches", &R::numOfMatches),
        D::key("totalMatches", &R::totalMatches),
        D::key("UserInfo", &R::UserInfo),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(Right, "Right") {
    return {key("doorNo", &Self::doorNo), key("planTemplateNo", &Self::planTemplateNo)};
}

PROTOCOL_INBOUND_SCHEMA(ValidRange, "Valid") {
    return {
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("timeType", &Self::timeType),
    };
}

PROTOCOL_INBOUND_SCHEMA(UserInfoCfg, "UserInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("closeDelayEnabled", &Self::closeDelayEnabled),
        key("Valid", &Self::Valid),
        key("belongGroup", &Self::belongGroup),
        key("password", &Self::password),
        key("doorRight", &Self::doorRight),
        key("RightPlan", &Self::RightPlan),
        key("maxOpenDoorTime", &Self::maxOpenDoorTime),
        key("openDoorTime", &Self::openDoorTime),
        key("roomNumber", &Self::roomNumber),
        key("floorNumber", &Self::floorNumber),
        key("doubleLockRight", &Self::doubleLockRight),
        key("localUIRight", &Self::localUIRight),
        key("userVerifyMode", &Self::userVerifyMode),
        key("checkUser", &Self::checkUser),
        key("floorNumbers", &Self::floorNumbers).whenRead(&foundFloorNumbers).writtenWhen(&writesFloorNumbers),
        key("callNumbers", &Self::callNumbers).whenRead(&foundCallNumbers).writtenWhen(&writesCallNumbers),
        key("gender", &Self::gender),
    };
}

PROTOCOL_INBOUND_SCHEMA(UserInfoSearch, "UserInfoSearch") { return searchKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(CardInfoCfg, "Card") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        key("cardType", &Self::cardType),
        key("leaderCard", &Self::leaderCard),
    };
}

PROTOCOL_INBOUND_SCHEMA(ConsumeCardInfo, "CardInfo") {
    return {key("cardNo", &Self::cardNo), key("cardType", &Self::cardType)};
}

PROTOCOL_INBOUND_SCHEMA(ConsumeFaceInfo, "FaceInfo") {
    return {
        key("FDID", &Self::FDID),
        key("faceID", &Self::faceID),
        key("modelData", &Self::modelData),
        key("faceName", &Self::faceName),
        key("facePicURL", &Self::facePicURL),
        key("faceData", &Self::faceData),
        key("facePicSize", &Self::facePicSize),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardInfoList, "CardInfoList") { return {key("CardInfo", &Self::CardInfo)}; }

PROTOCOL_INBOUND_SCHEMA(FaceInfoList, "FaceInfoList") { return {key("FaceInfo", &Self::FaceInfo)}; }

PROTOCOL_INBOUND_SCHEMA(UserInfoConsumeCfg, "UserInfoConsumeCfg") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("Valid", &Self::Valid),
        key("password", &Self::password),
        key("doorRight", &Self::doorRight),
        key("RightPlan", &Self::RightPlan),
        key("localUIRight", &Self::localUIRight),
        key("userVerifyMode", &Self::userVerifyMode),
        key("CardInfoList", &Self::CardInfoList),
        key("FaceInfoList", &Self::FaceInfoList),
    };
}

PROTOCOL_INBOUND_SCHEMA(UserInfoConsumeSearch, "UserInfoConsumeSearch") { return searchKeys<Self>(); }

}  // namespace protocol
