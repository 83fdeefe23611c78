#pragma once
// How many records of a kind one device holds (cards, users, faces, fingerprints, irises, voiceprints,
// palm print/palm vein records), asked through a device command over the public or internal path.
#include <string>

#include "JSONStruct/DeviceBiometric/FaceRecords.h"
#include "JSONStruct/Personnel/DeviceCount.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

class GetCardNumber {
public:
    static bool requestCardNum(pc::CardInfoCount& out, const std::string& deviceGuid);
    static bool requestCardNumByInternalUrl(pc::CardInfoCount& out, const std::string& deviceGuid);
};

class GetUserNumber {
public:
    static bool requestUserNum(pc::UserInfoCount& out, const std::string& deviceGuid);
    static bool requestUserNumByInternalUrl(pc::UserInfoCount& out, const std::string& deviceGuid);
};

class GetFaceNumber {
public:
    // The device document's top level; false when it is empty or no JSON.
    static bool requestFaceNum(pc::FaceStoreInfo& out, const std::string& deviceGuid);
    static bool requestFaceNumByInternalUrl(pc::FaceStoreInfo& out, const std::string& deviceGuid);
};

class GetFingerPrintNumber {
public:
    static bool requestFingerPrintNum(pc::FingerPrintNumber& out, const std::string& deviceGuid);
    static bool requestFingerPrintNumByInternalUrl(pc::FingerPrintNumber& out, const std::string& deviceGuid);
};

class GetIrisNumber {
public:
    static bool requestIrisNum(pc::IrisInfoCount& out, const std::string& deviceGuid);
    static bool requestIrisNumByInternalUrl(pc::IrisInfoCount& out, const std::string& deviceGuid);
};

class GetVoiceprintNumber {
public:
    // The public path reads the document's top level, the internal one the record's root key.
    static bool requestVoiceprintNum(pc::VoiceprintInfoCount& out, const std::string& deviceGuid);
    static bool requestVoiceprintNumByInternalUrl(pc::VoiceprintInfoCount& out, const std::string& deviceGuid);
};

class GetPPAndPVNumber {
public:
    // The public path reads the document's top level, the internal one the record's root key.
    static bool requestPPAndPVNum(pc::PPCount& out, const std::string& deviceGuid);
    static bool requestPPAndPVNumByInternalUrl(pc::PPCount& out, const std::string& deviceGuid);
};

// The device's face libraries, over the internal path; false when the answer is empty or no JSON.
class GetFaceIdFromDev {
public:
    static bool request(protocol::FDLibReturn& out, const std::string& deviceGuid);
};

}  // namespace svcbridge
