/*
 * Maps the JSON keys of the offline capture documents to record members. DataCollect is the
 * largest: it nests validity, cards, fingerprints, face features and identity data, and each of
 * those brings its own table from this file. Two key groups are shared instead of being written
 * out: the point coordinates through pointKeys, and the identity-card keys through
 * identitycardkeys::card.
 */
#include "JSONStruct/DeviceBiometric/OfflineCaptureRecords.h"

#include "JSONStruct/DeviceNative/IdentityCardKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Builds the two coordinate keys for a record type that has members x and y. The landmark types
// have no common base holding these members, so the template takes the member addresses from R
// itself.
template <class R>
std::vector<schema::Field> pointKeys() {
    using D = schema::Def<R>;
    // Outside the schema macros there is no plain key function, so it is reached through the
    // definition type of R.
    return {D::key("x", &R::x), D::key("y", &R::y)};
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(ValidRangeInfo, "Valid") {
    return {
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("timeType", &Self::timeType),
    };
}

// A card read from a value that holds neither key (a bare string, or an object without them) takes
// that value's own text as its number.
PROTOCOL_INBOUND_SCHEMA(CardList, "CardNoList") {
    // The bare string "1023" gives cardNo "1023"; cardType has no such fallback. An object holding
    // just cardType does have one of the keys, so its text is not taken as the number.
    return {key("cardNo", &Self::cardNo).ownTextWithoutKeys(), key("cardType", &Self::cardType)};
}

PROTOCOL_INBOUND_SCHEMA(FingerprintMsgData, "Fingerprint") {
    return {key("fingerprintID", &Self::fingerprintID), key("fingerprint", &Self::fingerprint)};
}

PROTOCOL_INBOUND_SCHEMA(Region, "Region") {
    return {key("height", &Self::height), key("width", &Self::width), key("x", &Self::x), key("y", &Self::y)};
}

PROTOCOL_INBOUND_SCHEMA(LeftEyePoint, "LeftEyePoint") { return pointKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(RightEyePoint, "RightEyePoint") { return pointKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(LeftMouthPoint, "LeftMouthPoint") { return pointKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(RightMouthPoint, "RightMouthPoint") { return pointKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(NoseTipPoint, "NoseTipPoint") { return pointKeys<Self>(); }

// The six parts are separate objects side by side; the landmark points are not nested inside
// Region.
PROTOCOL_INBOUND_SCHEMA(FaceFeatureData, "FaceFeature") {
    return {
        key("Region", &Self::Region),
        key("LeftEyePoint", &Self::LeftEyePoint),
        key("RightEyePoint", &Self::RightEyePoint),
        key("LeftMouthPoint", &Self::LeftMouthPoint),
        key("RightMouthPoint", &Self::RightMouthPoint),
        key("NoseTipPoint", &Self::NoseTipPoint),
    };
}

// Has the same root name as FingerprintMsgData but no fingerprintID key.
PROTOCOL_INBOUND_SCHEMA(FingerprintMsg, "Fingerprint") { return {key("fingerprint", &Self::fingerprint)}; }

// Joins three key lists into one table, with the shared card keys between the names and passNo.
// The members from sex to nation appear in neither of the written-out lists, so they depend on
// card<Self>() for their keys. The joined list is turned into a Schema explicitly.
PROTOCOL_INBOUND_SCHEMA(IdentityInfo, "IdentityInfo") {
    return Schema(schema::join({
        {
            key("chnName", &Self::chnName),
            key("enName", &Self::enName),
        },
        identitycardkeys::card<Self>(),
        {
            key("passNo", &Self::passNo),
            key("issueNumber", &Self::issueNumber),
            key("certificateType", &Self::certificateType),
            key("permanentResidenceCardNo", &Self::permanentResidenceCardNo),
            key("nationalityOrAreaCode", &Self::nationalityOrAreaCode),
            key("version", &Self::version),
            key("receivingAuthorityCode", &Self::receivingAuthorityCode),
            key("FingerprintList", &Self::FingerprintList),
            key("pic", &Self::pic),
        },
    }));
}

// IDCardNo here and the one inside IdentityInfo are separate members, and the table does nothing
// to keep them equal. Both faceData and infraredFaceData are plain texts, not nested FaceData
// records.
PROTOCOL_INBOUND_SCHEMA(DataCollect, "DataCollect") {
    return {
        key("lastCaptureNo", &Self::lastCaptureNo),
        key("captureNo", &Self::captureNo),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("employeeNo", &Self::employeeNo),
        key("IDCardNo", &Self::IDCardNo),
        key("Valid", &Self::Valid),
        key("CardNoList", &Self::CardNoList),
        key("FingerprintList", &Self::FingerprintList),
        key("FaceFeature", &Self::FaceFeature),
        key("faceURL", &Self::faceURL),
        key("riskDataMark", &Self::riskDataMark),
        key("dataType", &Self::dataType),
        key("IdentityInfo", &Self::IdentityInfo),
        key("faceData", &Self::faceData),
        key("infraredFaceData", &Self::infraredFaceData),
    };
}

// The key faceFeature begins with a small letter here and with a capital in DataCollect, though
// both hold a FaceFeatureData. JSON keys are case-sensitive, so the two spellings are not
// interchangeable.
PROTOCOL_INBOUND_SCHEMA(FaceData, "FaceData") {
    return {
        key("faceTemplate1", &Self::faceTemplate1),
        key("faceTemplate1Quality", &Self::faceTemplate1Quality),
        key("faceTemplate2", &Self::faceTemplate2),
        key("faceTemplate2Quality", &Self::faceTemplate2Quality),
        key("faceData", &Self::faceData),
        key("faceDataQuality", &Self::faceDataQuality),
        key("infraredFaceData", &Self::infraredFaceData),
        key("infraredFaceDataQuality", &Self::infraredFaceDataQuality),
        key("faceFeature", &Self::faceFeature),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintData, "FingerPrintData") {
    return {
        key("fingerPrintData", &Self::fingerPrintData),
        key("fingerPrintPic", &Self::fingerPrintPic),
        key("fingerPrintQuality", &Self::fingerPrintQuality),
    };
}

// Has the same two keys as CardList but without the own-text fallback, so a bare string is not
// taken as the card number here.
PROTOCOL_INBOUND_SCHEMA(CardInfo, "CardInfo") { return {key("cardNo", &Self::cardNo), key("cardType", &Self::cardType)}; }

PROTOCOL_INBOUND_SCHEMA(IdentityInfoCond, "IdentityInfoCond") { return {}; }

}  // namespace protocol
