/*
 * Each class is a stateless holder of one static request that returns true on success. Where a
 * reply record exists it is the first parameter, followed by the input and then any ids for the
 * path. The public add, check and find calls take and give readable texts, since the enciphering
 * happens inside them; the internal calls do no such conversion. A false result does not say
 * whether the cipher, the exchange or the reply was the cause.
 */
#pragma once
// Biometric data of persons on the platform: irises, fingerprints, faces, voiceprints and palm
// print/palm vein data added (data texts enciphered), fingerprints checked and found, faces found and
// deleted, and the service-internal variants that carry the data in the clear.
#include <string>

#include "JSONStruct/AccessController/DeviceList.h"
#include "JSONStruct/Personnel/BiometricDataList.h"
#include "JSONStruct/Personnel/BiometricDataReplies.h"
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "JSONStruct/Personnel/CredentialInfo.h"
#include "JSONStruct/Personnel/FaceModelSync.h"
#include "JSONStruct/Personnel/GuidLists.h"
#include "JSONStruct/Personnel/PersonRecord.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

// The trailing string is ignored and has a default, so callers may leave it out; the same holds
// wherever a parameter here is called `unused`.
class AddIrisDataComm {
public:
    static bool request(pc::IrisDataResponseData& out, const pc::IrisDataList& in, std::string unused = std::string());
};

class AddFingerDataComm {
public:
    static bool request(pc::FingerDataResponseData& out, const pc::FingerprintDataList& in,
                        std::string unused = std::string());
};

// Takes the same input as AddFingerDataComm and fills the same reply type, but asks for a check
// through a separate path.
class CheckFingerDataComm {
public:
    static bool request(pc::FingerDataResponseData& out, const pc::FingerprintDataList& in,
                        std::string unused = std::string());
};

// The fingerprint texts in `out` are already deciphered when this returns true; after false they
// must not be relied on.
class FindFingerDataComm {
public:
    static bool request(pc::FingerDataListData& out, const pc::FingerGuidLists& in, std::string unused = std::string());
};

// Fills a single face record, whose data text is deciphered before true is returned.
class FindFacesComm {
public:
    static bool request(pc::FaceReturn& out, const pc::Face& in);
};

class AddFaceDataComm {
public:
    // The reply is read whenever it has a body; true only when the exchange succeeded and that body parsed.
    static bool request(pc::FaceDataResultListData& out, const pc::FaceDataList& in);
};

class AddVoiceprintDataComm {
public:
    static bool request(pc::VoiceprintDataResponseData& out, const pc::VoiceprintDataList& in,
                        std::string unused = std::string());
};

// Four texts of each element are enciphered in a copy, so `in` is left unchanged.
class AddPPAndPVDataComm {
public:
    static bool request(pc::PPAndPVDataResponseData& out, const pc::PPAndPVDataList& in,
                        std::string unused = std::string());
};

// Takes the same input and fills the same reply as InternalDelFacesComm, which differs in its
// path.
class DelFacesComm {
public:
    static bool request(pc::PersonnelResultListData& out, const pc::DeleteFaceInfo& in,
                        std::string unused = std::string());
};

class InternalDelFacesComm {
public:
    static bool request(pc::PersonnelResultListData& out, const pc::DeleteFaceInfo& in);
};

class InternalSyncFacesModelComm {
public:
    static bool request(pc::SyncFaceModelResultListData& out, const pc::SyncFaceModelData& in);
};

// Unlike FindFingerDataComm, this leaves the fingerprint texts exactly as received.
class InternalFindFingersComm {
public:
    static bool request(pc::FingerDataListData& out, const pc::FingerGuidLists& in);
};

class InternalFindFacesComm {
public:
    static bool request(pc::FaceReturn& out, const std::string& id);
};

// The order of `first` and `second` matters: they become the last two path segments in that order,
// as in the voiceprint and palm lookups below.
class InternalFindIrisesComm {
public:
    static bool request(pc::IrisReturn& out, const std::string& first, const std::string& second);
};

class InternalFindVoiceprintsComm {
public:
    static bool request(pc::VoiceprintReturn& out, const std::string& first, const std::string& second);
};

class InternalFindPPAndPVsComm {
public:
    static bool request(pc::PPReturn& out, const std::string& first, const std::string& second);
};

// No reply record is handed back; personId comes before fingerprintId in the path, and both are
// strings, so swapped arguments still compile.
class CInternalModifyFingerprintComm {
public:
    static bool request(const pc::FingerprintInfo& in, const std::string& personId, const std::string& fingerprintId);
};

class CInternalModifyFaceComm {
public:
    static bool request(const pc::FaceInfo& in, const std::string& personId, const std::string& faceId);
};

// The service offers no request for these: each returns false and sends nothing.
class CInternalModifyIrisComm {
public:
    static bool request(const pc::IrisInfo& in, const std::string& first, const std::string& second);
};

class CInternalModifyVoiceprintComm {
public:
    static bool request(const pc::VoiceprintInfo& in, const std::string& first, const std::string& second);
};

class CInternalModifyPPAndPVComm {
public:
    static bool request(const pc::PPDataInfo& in, const std::string& first, const std::string& second);
};

class CInternalGetCardReadModeComm {
public:
    static bool request(const protocol::CardReadMode& in);
};

}  // namespace svcbridge
