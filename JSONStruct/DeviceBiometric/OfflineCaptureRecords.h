/*
 * Declares the value records that the offline capture key tables fill and write. Small records
 * come first because DataCollect, IdentityInfo and FaceData hold them by value or in lists. A
 * nested record is therefore present even when nothing filled it, with its defaults, and an absent
 * part cannot be told from one full of defaults.
 */
#pragma once
// Offline capture records of an enrolment station: one captured person with validity, cards,
// fingerprints, face features and identity-card data, and the face, fingerprint, card and identity
// condition records of the same family.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Both times are kept as text, and the record does not check that the begin comes before the end.
struct ValidRangeInfo : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    std::string timeType;
    PROTOCOL_INBOUND_RECORD(ValidRangeInfo)
};

// One card; a bare string (or an object with neither key) read as a card is its card number.
struct CardList : IInboundData {
    std::string cardNo;
    std::string cardType;
    PROTOCOL_INBOUND_RECORD(CardList)
};

struct FingerprintMsgData : IInboundData {
    int fingerprintID = 0;
    std::string fingerprint;
    PROTOCOL_INBOUND_RECORD(FingerprintMsgData)
};

// Position and size are doubles, so fractional values are kept.
struct Region : IInboundData {
    double height = 0;
    double width = 0;
    double x = 0;
    double y = 0;
    PROTOCOL_INBOUND_RECORD(Region)
};

// Generates one distinct type per landmark, all with the same members, because each needs its own
// root name in the key tables. The backslashes join the body into one line, so a // comment inside
// it would swallow everything that follows.
#define PROTOCOL_LANDMARK_POINT_(NAME) \
    struct NAME : IInboundData {       \
        double x = 0;                  \
        double y = 0;                  \
        PROTOCOL_INBOUND_RECORD(NAME)  \
    };
// The macro body already ends in a semicolon, so these lines have none.
PROTOCOL_LANDMARK_POINT_(LeftEyePoint)
PROTOCOL_LANDMARK_POINT_(RightEyePoint)
PROTOCOL_LANDMARK_POINT_(LeftMouthPoint)
PROTOCOL_LANDMARK_POINT_(RightMouthPoint)
PROTOCOL_LANDMARK_POINT_(NoseTipPoint)
#undef PROTOCOL_LANDMARK_POINT_

struct FaceFeatureData : IInboundData {
    // The protocol:: prefix is needed on these members because each is named exactly like its
    // type.
    protocol::Region Region;
    protocol::LeftEyePoint LeftEyePoint;
    protocol::RightEyePoint RightEyePoint;
    protocol::LeftMouthPoint LeftMouthPoint;
    protocol::RightMouthPoint RightMouthPoint;
    protocol::NoseTipPoint NoseTipPoint;
    PROTOCOL_INBOUND_RECORD(FaceFeatureData)
};

struct FingerprintMsg : IInboundData {
    std::string fingerprint;
    PROTOCOL_INBOUND_RECORD(FingerprintMsg)
};

struct IdentityInfo : IInboundData {
    std::string chnName;
    std::string enName;
    std::string sex;
    std::string birth;
    std::string addr;
    std::string IDCardNo;
    std::string issuingAuthority;
    std::string startDate;
    std::string endDate;
    // The one number among texts; 0 is also the default, so it does not prove that a value was
    // received.
    int nation = 0;
    std::string passNo;
    std::string issueNumber;
    std::string certificateType;
    std::string permanentResidenceCardNo;
    std::string nationalityOrAreaCode;
    std::string version;
    std::string receivingAuthorityCode;
    // Elements are FingerprintMsg, without an ID, unlike the list of the same name in DataCollect.
    std::vector<FingerprintMsg> FingerprintList;
    std::string pic;
    PROTOCOL_INBOUND_RECORD(IdentityInfo)
};

struct DataCollect : IInboundData {
    int lastCaptureNo = 0;
    int captureNo = 0;
    std::string name_;  // key "name"
    std::string userType;
    std::string employeeNo;
    std::string IDCardNo;
    // With nothing read into it, the validity is disabled and both its times are empty.
    ValidRangeInfo Valid;
    std::vector<CardList> CardNoList;
    std::vector<FingerprintMsgData> FingerprintList;
    FaceFeatureData FaceFeature;
    std::string faceURL;
    bool riskDataMark = false;
    std::string dataType;
    protocol::IdentityInfo IdentityInfo;
    std::string faceData;
    std::string infraredFaceData;
    PROTOCOL_INBOUND_RECORD(DataCollect)
};

// Each of the four face data texts has its own quality number next to it; the record does not link
// them, so they have to be set in pairs.
struct FaceData : IInboundData {
    std::string faceTemplate1;
    int faceTemplate1Quality = 0;
    std::string faceTemplate2;
    int faceTemplate2Quality = 0;
    std::string faceData;
    int faceDataQuality = 0;
    std::string infraredFaceData;
    int infraredFaceDataQuality = 0;
    FaceFeatureData faceFeature;
    PROTOCOL_INBOUND_RECORD(FaceData)
};

struct FingerPrintData : IInboundData {
    std::string fingerPrintData;
    std::string fingerPrintPic;
    // A number here, while CaptureFingerPrintData keeps its quality as text.
    int fingerPrintQuality = 0;
    PROTOCOL_INBOUND_RECORD(FingerPrintData)
};

struct CardInfo : IInboundData {
    std::string cardNo;
    std::string cardType;
    PROTOCOL_INBOUND_RECORD(CardInfo)
};

// A condition without keys: written as an empty object.
struct IdentityInfoCond : IInboundData {
    PROTOCOL_INBOUND_RECORD(IdentityInfoCond)
};

}  // namespace protocol
