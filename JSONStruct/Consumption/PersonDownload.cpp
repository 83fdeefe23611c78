/*
 * Gives the records of a person download their JSON keys, in two families. In the answer, a
 * person's result holds a face, a card and a fingerprint group, each with its own delete flag,
 * error and list of results. In the packets, a group is a delete-all flag and a list of
 * credentials, and the person document nests the face and card groups beside validity and door
 * plans. Members are bound by pointer, so a renamed member stops the build, while a changed key
 * string goes unnoticed.
 */
#include "JSONStruct/Consumption/PersonDownload.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The keys the three per-credential result groups share around their own flag and list.
template <class R>
schema::Schema resultGroupKeys(const char* deleteAllKey, bool R::*deleteAll) {
    using D = schema::Def<R>;
    // The flag's key and member come from the caller because they differ per credential. The other
    // three are bound by name, so R must have deleteErrorCode, deleteErrorMsg and List. For cards
    // the keys are "deleteAllCard", "deleteErrorCode", "deleteErrorMsg" and "List".
    return {
        D::key(deleteAllKey, deleteAll),
        D::key("deleteErrorCode", &R::deleteErrorCode),
        D::key("deleteErrorMsg", &R::deleteErrorMsg),
        D::key("List", &R::List),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(FPContentRes, "") {
    return {
        key("fingerID", &Self::fingerID),
        key("deleteFP", &Self::deleteFP),
        key("FPErrorCode", &Self::FPErrorCode),
        key("FPErrorMsg", &Self::FPErrorMsg),
    };
}

// The root "FPInfo" is also that of FPDataPacket below. This one has the two error keys and a list
// of results, that one a list of fingerprints to send, so the root alone does not tell which
// record fits.
PROTOCOL_INBOUND_SCHEMA(DownloadFPData, "FPInfo") { return resultGroupKeys<Self>("deleteAllFP", &Self::deleteAllFP); }

PROTOCOL_INBOUND_SCHEMA(CardContentRes, "") {
    return {
        key("cardNo", &Self::cardNo),
        key("deleteCard", &Self::deleteCard),
        key("cardErrorCode", &Self::cardErrorCode),
        key("cardErrorMsg", &Self::cardErrorMsg),
    };
}

PROTOCOL_INBOUND_SCHEMA(DownloadCardData, "CardInfo") {
    return resultGroupKeys<Self>("deleteAllCard", &Self::deleteAllCard);
}

// A face is named by two keys, FDID and faceID, the same pair that FacePacket carries; a card or
// fingerprint result has a single identifier.
PROTOCOL_INBOUND_SCHEMA(FaceContentRes, "") {
    return {
        key("FDID", &Self::FDID),
        key("faceID", &Self::faceID),
        key("deleteFace", &Self::deleteFace),
        key("faceErrorCode", &Self::faceErrorCode),
        key("faceErrorMsg", &Self::faceErrorMsg),
    };
}

PROTOCOL_INBOUND_SCHEMA(DownloadFaceData, "FaceInfo") {
    return resultGroupKeys<Self>("deleteAllFace", &Self::deleteAllFace);
}

// Errors are reported at several levels: for the download, for the person, and inside each
// credential group for its deletion and its list entries. A fresh record has errorCode 0, which is
// not the success value 1, so an unread answer does not pass for a success.
PROTOCOL_INBOUND_SCHEMA(PersonDownloadResponse, "DetailInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
        key("deleteUser", &Self::deleteUser),
        key("userErrorCode", &Self::userErrorCode),
        key("userErrorMsg", &Self::userErrorMsg),
        key("FaceInfo", &Self::FaceInfo),
        key("CardInfo", &Self::CardInfo),
        key("FPInfo", &Self::FPInfo),
    };
}

// CardLeader and DoorAccessControl use the root "AccessControl" as well, each with different keys
// inside.
PROTOCOL_INBOUND_SCHEMA(FPLeader, "AccessControl") { return {key("leaderFP", &Self::leaderFP)}; }

// The last key must stay spelled like the entry in the constructor's filter, or a fresh packet
// would start writing the leader.
PROTOCOL_INBOUND_SCHEMA(FPPacket, "") {
    return {
        key("fingerID", &Self::fingerID),
        key("deleteFP", &Self::deleteFP),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
        key("AccessControl", &Self::AccessControl),
    };
}

PROTOCOL_INBOUND_SCHEMA(FPDataPacket, "FPInfo") {
    return {key("deleteAllFP", &Self::deleteAllFP), key("List", &Self::List)};
}

PROTOCOL_INBOUND_SCHEMA(CardLeader, "AccessControl") { return {key("leaderCard", &Self::leaderCard)}; }

// CardLeader is not nested here, whereas FPPacket nests FPLeader.
PROTOCOL_INBOUND_SCHEMA(CardPacket, "") {
    return {key("cardNo", &Self::cardNo), key("deleteCard", &Self::deleteCard), key("cardType", &Self::cardType)};
}

PROTOCOL_INBOUND_SCHEMA(CardDataPacket, "CardInfo") {
    return {key("deleteAllCard", &Self::deleteAllCard), key("List", &Self::List)};
}

// The constructor's filter names "modelData" by this spelling. A fresh packet therefore writes the
// other five keys, among them the picture's URL.
PROTOCOL_INBOUND_SCHEMA(FacePacket, "") {
    return {
        key("FDID", &Self::FDID),
        key("faceID", &Self::faceID),
        key("deleteFace", &Self::deleteFace),
        key("modelData", &Self::modelData),
        key("faceName", &Self::faceName),
        key("facePicURL", &Self::facePicURL),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceDataPacket, "FaceInfo") {
    return {key("deleteAllFace", &Self::deleteAllFace), key("List", &Self::List)};
}

PROTOCOL_INBOUND_SCHEMA(DoorAccessControl, "AccessControl") {
    return {
        key("doorRight", &Self::doorRight),
        key("closeDelayEnabled", &Self::closeDelayEnabled),
        key("belongGroup", &Self::belongGroup),
        key("maxOpenDoorTime", &Self::maxOpenDoorTime),
        key("openDoorTime", &Self::openDoorTime),
        key("roomNumber", &Self::roomNumber),
        key("floorNumber", &Self::floorNumber),
    };
}

// One entry covers one door with a list of plan templates, so a person with rights on two doors
// has two entries in "RightPlan".
PROTOCOL_INBOUND_SCHEMA(PersonRight, "RightPlan") {
    return {key("doorNo", &Self::doorNo), key("planTemplateNo", &Self::planTemplateNo)};
}

PROTOCOL_INBOUND_SCHEMA(PersonValid, "Valid") {
    return {key("enable", &Self::enable), key("beginTime", &Self::beginTime), key("endTime", &Self::endTime)};
}

// Faces and cards travel inside the person, but fingerprints do not: FPDataPacket is a document of
// its own. An empty operationType leaves its key out, while the other keys are listed without that
// option.
PROTOCOL_INBOUND_SCHEMA(ConsumUserInfoAndRight, "UserInfoAndRight") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("deleteUser", &Self::deleteUser),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("Valid", &Self::Valid),
        key("password", &Self::password),
        key("RightPlan", &Self::RightPlan),
        key("localUIRight", &Self::localUIRight),
        key("userVerifyMode", &Self::userVerifyMode),
        key("FaceInfo", &Self::FaceInfo),
        key("CardInfo", &Self::CardInfo),
        key("operationType", &Self::operationType).skipEmpty(),
    };
}

// The size is a field of its own and is not derived from faceContent here, so whoever fills the
// record sets both.
PROTOCOL_INBOUND_SCHEMA(UserInfoAndRightWithData, "UserInfoAndRightWithData") {
    return {
        key("UserInfoAndRight", &Self::UserInfoAndRight),
        key("faceContent", &Self::faceContent),
        key("faceSize", &Self::faceSize),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceLib, "FDLib") {
    return {
        key("FDID", &Self::FDID),
        key("faceLibType", &Self::faceLibType),
        key("name", &Self::name_),
        key("customInfo", &Self::customInfo),
    };
}

}  // namespace protocol
