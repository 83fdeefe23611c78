/*
 * Sends biometric records to the platform and reads them back, with one static request per
 * operation. On the public add and check paths the caller's list is copied, the data texts in the
 * copy are enciphered, and only then is the copy sent; public finds decipher the texts after the
 * reply is read. The internal paths skip both steps and pass records through as they are. A cipher
 * failure while preparing a list ends the call before anything is sent. No state is kept between
 * calls.
 */
#include "Application/Personnel/BiometricDataComm.h"

#include <algorithm>

#include "Application/Core/ServiceRequest.h"
#include "Application/Personnel/PersonFieldCipher.h"

namespace svcbridge {

namespace {

const std::string kPublic = "/vireo/v1/personalManagement/";
const std::string kInternal = "/vireo/v1/internal/personalManagement/";

// A copy of the list with the named data texts of every element enciphered, element by element.
template <class List, class Element>
bool encipheredCopy(List& copy, std::vector<Element> List::*elements,
                    std::vector<std::string*> (*fields)(Element&)) {
    // The fields function yields pointers into the element, so the texts are changed in place. The
    // walk stops at the first element that fails, which leaves the copy partly enciphered and fit
    // only to be dropped. An empty list counts as success.
    return std::all_of((copy.*elements).begin(), (copy.*elements).end(),
                       [&](Element& element) { return personnelcipher::encryptAll(fields(element)); });
}

// The one path for sending enciphered lists: `elements` picks the vector inside the list type and
// `fields` names the texts to encipher in one element. A new kind of data needs only these two and
// a path.
template <class Reply, class List, class Element>
bool addEnciphered(const std::string& path, Reply& out, const List& in, std::vector<Element> List::*elements,
                   std::vector<std::string*> (*fields)(Element&)) {
    // Work is done on a copy because the caller's list is const and must keep its readable texts.
    List copy = in;
    if (!encipheredCopy(copy, elements, fields)) return false;
    return ServiceRequest(path, kMethodSet).body(copy).fetch(out);
}

// These functions return addresses inside the given element, so the pointers hold only while that
// element stays where it is. A text left out here would be sent unenciphered.
std::vector<std::string*> irisFields(pc::IrisData& e) { return {&e.IrisData_}; }
std::vector<std::string*> fingerFields(pc::FingerprintData& e) { return {&e.fingerData}; }
std::vector<std::string*> faceFields(pc::FaceData& e) { return {&e.FaceData_}; }
std::vector<std::string*> voiceprintFields(pc::VoiceprintData& e) { return {&e.voiceprintData}; }
// A palm element carries four texts, data and picture for both pp and pv, and all four have to be
// listed.
std::vector<std::string*> palmFields(pc::PPAndPVData& e) { return {&e.ppData, &e.pvData, &e.ppPicData, &e.pvPicData}; }

// Each part is encoded on its own, so that the slash between them stays the separator: "12" and
// "3" give "12/3".
std::string twoSegments(const std::string& first, const std::string& second) {
    return encodePathSegment(first) + "/" + encodePathSegment(second);
}

}  // namespace

bool AddIrisDataComm::request(pc::IrisDataResponseData& out, const pc::IrisDataList& in, std::string) {
    return addEnciphered(kPublic + "irisData", out, in, &pc::IrisDataList::irisDataList, &irisFields);
}

bool AddFingerDataComm::request(pc::FingerDataResponseData& out, const pc::FingerprintDataList& in, std::string) {
    return addEnciphered(kPublic + "fingerData", out, in, &pc::FingerprintDataList::fingerprintDataList,
                         &fingerFields);
}

// Same list, enciphering and reply type as adding fingerprints; only the path differs.
bool CheckFingerDataComm::request(pc::FingerDataResponseData& out, const pc::FingerprintDataList& in, std::string) {
    return addEnciphered(kPublic + "checkFingerData", out, in, &pc::FingerprintDataList::fingerprintDataList,
                         &fingerFields);
}

bool FindFingerDataComm::request(pc::FingerDataListData& out, const pc::FingerGuidLists& in, std::string) {
    return personnelcipher::fetchDeciphered(
        ServiceRequest(kPublic + "fingerData", kMethodGet).body(in), out, [](pc::FingerDataListData& found) {
            // Deciphering stops at the first fingerprint that fails, so later entries may still
            // hold enciphered text when this is false. No fingerprints found is a success.
            return std::all_of(found.fingerDataList.begin(), found.fingerDataList.end(),
                               [](pc::FingerData& finger) { return personnelcipher::decryptInPlace(finger.fingerData); });
        });
}

bool FindFacesComm::request(pc::FaceReturn& out, const pc::Face& in) {
    return personnelcipher::fetchDeciphered(
        ServiceRequest(kPublic + "faceData", kMethodGet).body(in), out,
        [](pc::FaceReturn& face) { return personnelcipher::decryptInPlace(face.data); });
}

bool AddFaceDataComm::request(pc::FaceDataResultListData& out, const pc::FaceDataList& in) {
    pc::FaceDataList copy = in;
    // The steps of addEnciphered are written out here because this reply is read with
    // fetchWhenPresent, not fetch.
    if (!encipheredCopy(copy, &pc::FaceDataList::faceDataList, &faceFields)) return false;
    return ServiceRequest(kPublic + "faceData", kMethodSet).body(copy).fetchWhenPresent(out);
}

bool AddVoiceprintDataComm::request(pc::VoiceprintDataResponseData& out, const pc::VoiceprintDataList& in,
                                    std::string) {
    return addEnciphered(kPublic + "voiceprintData", out, in, &pc::VoiceprintDataList::voiceprintDataList,
                         &voiceprintFields);
}

bool AddPPAndPVDataComm::request(pc::PPAndPVDataResponseData& out, const pc::PPAndPVDataList& in, std::string) {
    return addEnciphered(kPublic + "ppAndPVData", out, in, &pc::PPAndPVDataList::ppDataList, &palmFields);
}

bool DelFacesComm::request(pc::PersonnelResultListData& out, const pc::DeleteFaceInfo& in, std::string) {
    // Deletion is given a long timeout of its own, 120000; the internal variant uses the same
    // value and must be changed along with it if the two are to stay alike.
    return ServiceRequest(kPublic + "faceClear", kMethodDelete).body(in).timeout(120000).fetch(out);
}

bool InternalDelFacesComm::request(pc::PersonnelResultListData& out, const pc::DeleteFaceInfo& in) {
    return ServiceRequest(kInternal + "faceClear", kMethodDelete).body(in).timeout(120000).fetch(out);
}

bool InternalSyncFacesModelComm::request(pc::SyncFaceModelResultListData& out, const pc::SyncFaceModelData& in) {
    return ServiceRequest(kInternal + "syncModel", kMethodGet).body(in).fetch(out);
}

// Returns the same record type as the public fingerprint search but without a deciphering step, so
// the texts reach the caller as the service sent them.
bool InternalFindFingersComm::request(pc::FingerDataListData& out, const pc::FingerGuidLists& in) {
    return ServiceRequest(kInternal + "fingerDatas", kMethodGet).body(in).fetch(out);
}

bool InternalFindFacesComm::request(pc::FaceReturn& out, const std::string& id) {
    return ServiceRequest(kInternal + "faceDatas/" + encodePathSegment(id), kMethodGet).fetch(out);
}

bool InternalFindIrisesComm::request(pc::IrisReturn& out, const std::string& first, const std::string& second) {
    return ServiceRequest(kInternal + "irisData/" + twoSegments(first, second), kMethodGet).fetch(out);
}

bool InternalFindVoiceprintsComm::request(pc::VoiceprintReturn& out, const std::string& first,
                                          const std::string& second) {
    return ServiceRequest(kInternal + "vpData/" + twoSegments(first, second), kMethodGet).fetch(out);
}

bool InternalFindPPAndPVsComm::request(pc::PPReturn& out, const std::string& first, const std::string& second) {
    return ServiceRequest(kInternal + "ppAndPVData/" + twoSegments(first, second), kMethodGet).fetch(out);
}

// Person "7" and fingerprint "2" lead to "personnels/7/fingerprints/2". The record is sent without
// enciphering, and the result is only success or failure.
bool CInternalModifyFingerprintComm::request(const pc::FingerprintInfo& in, const std::string& personId,
                                             const std::string& fingerprintId) {
    return ServiceRequest(kInternal + "personnels/" + encodePathSegment(personId) + "/fingerprints/" +
                              encodePathSegment(fingerprintId),
                          kMethodSet)
        .body(in)
        .send();
}

bool CInternalModifyFaceComm::request(const pc::FaceInfo& in, const std::string& personId, const std::string& faceId) {
    return ServiceRequest(kInternal + "personnels/" + encodePathSegment(personId) + "/faces/" +
                              encodePathSegment(faceId),
                          kMethodSet)
        .body(in)
        .send();
}

// By its return value alone, a caller cannot tell this false from a request that failed.
bool CInternalModifyIrisComm::request(const pc::IrisInfo&, const std::string&, const std::string&) { return false; }
bool CInternalModifyVoiceprintComm::request(const pc::VoiceprintInfo&, const std::string&, const std::string&) {
    return false;
}
bool CInternalModifyPPAndPVComm::request(const pc::PPDataInfo&, const std::string&, const std::string&) {
    return false;
}
bool CInternalGetCardReadModeComm::request(const protocol::CardReadMode&) { return false; }

}  // namespace svcbridge
