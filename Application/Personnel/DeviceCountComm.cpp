/*
 * Asks one device for its record counts by sending a numbered command through a pass-through
 * request and parsing the answer. The public and internal variants of a count use the same command
 * number and differ in the path form. What also varies is where the record sits in the answer:
 * under a root key or at the top level. Choosing the wrong reader would look for the fields in the
 * wrong place. The face library query at the end takes the answer as text and checks it itself.
 */
#include "Application/Personnel/DeviceCountComm.h"

#include <cjson/cJSON.h>

#include "Application/Core/PassThrough.h"
#include "Protocol/JSONStruct/JsonTree.h"

namespace svcbridge {

namespace {

// For answers whose record lies under its root key.
template <class T>
bool underRoot(T& out, const std::string& deviceGuid, PathForm form, int command) {
    return DagPassThrough(deviceGuid, form, dagCommand(command)).fetch(out);
}

// For answers whose fields stand directly at the top level, with no root key around them.
template <class T>
bool topLevel(T& out, const std::string& deviceGuid, PathForm form, int command) {
    return DagPassThrough(deviceGuid, form, dagCommand(command)).fetchWithoutRoot(out);
}

}  // namespace

bool GetCardNumber::requestCardNum(pc::CardInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Public, 2141);
}
bool GetCardNumber::requestCardNumByInternalUrl(pc::CardInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2141);
}

bool GetUserNumber::requestUserNum(pc::UserInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Public, 2142);
}
bool GetUserNumber::requestUserNumByInternalUrl(pc::UserInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2142);
}

// The face store's document logs nothing of its own when it is no JSON.
bool GetFaceNumber::requestFaceNum(pc::FaceStoreInfo& out, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2143)).quiet().fetchWithoutRoot(out);
}
bool GetFaceNumber::requestFaceNumByInternalUrl(pc::FaceStoreInfo& out, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(2143)).quiet().fetchWithoutRoot(out);
}

bool GetFingerPrintNumber::requestFingerPrintNum(pc::FingerPrintNumber& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Public, 2144);
}
bool GetFingerPrintNumber::requestFingerPrintNumByInternalUrl(pc::FingerPrintNumber& out,
                                                              const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2144);
}

bool GetIrisNumber::requestIrisNum(pc::IrisInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Public, 2147);
}
bool GetIrisNumber::requestIrisNumByInternalUrl(pc::IrisInfoCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2147);
}

bool GetVoiceprintNumber::requestVoiceprintNum(pc::VoiceprintInfoCount& out, const std::string& deviceGuid) {
    // The reader changes with the path form here: top level for public, root key for internal,
    // both with command 2149. Making the pair uniform would break one of them.
    return topLevel(out, deviceGuid, PathForm::Public, 2149);
}
bool GetVoiceprintNumber::requestVoiceprintNumByInternalUrl(pc::VoiceprintInfoCount& out,
                                                            const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2149);
}

bool GetPPAndPVNumber::requestPPAndPVNum(pc::PPCount& out, const std::string& deviceGuid) {
    // As with voiceprints, the public answer is read without a root key and the internal one with
    // it.
    return topLevel(out, deviceGuid, PathForm::Public, 2150);
}
bool GetPPAndPVNumber::requestPPAndPVNumByInternalUrl(pc::PPCount& out, const std::string& deviceGuid) {
    return underRoot(out, deviceGuid, PathForm::Internal, 2150);
}

bool GetFaceIdFromDev::request(protocol::FDLibReturn& out, const std::string& deviceGuid) {
    std::string answer;
    if (!DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(2218)).fetchText(answer)) return false;
    // As for the face store: an answer that is empty or no JSON is a failure, the record as it was.
    const protocol::JsonTree parsed(cJSON_Parse(answer.c_str()));
    // The parsed tree serves only as a test. cJSON_Parse gives null for an empty or malformed
    // text, and leaving here keeps such an answer away from `out`.
    if (parsed == nullptr) return false;
    // The record is filled from the text, not from the tree above, so the answer is parsed a
    // second time.
    out.fromJsonString(answer);
    return true;
}

}  // namespace svcbridge
