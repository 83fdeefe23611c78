/*
 * Maps device face documents to JSON in two ways. Most records use a schema table that pairs keys
 * with members. FDLibReturn has no table: its fromJsonString parses the text with cJSON, reads the
 * status fields through two small helpers and hands the library elements to FDLib::fromJson. The
 * status keys therefore appear both in the FDLibCapabilityData table and in that reader, and a
 * change to one does not reach the other.
 */
#include "JSONStruct/DeviceBiometric/FaceRecords.h"

#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FaceConfigForCard, "FaceConfig") {
    // Capitals differ within this table: "infraredfaceDataLength" starts small, "InfraredfaceData"
    // with a capital. Keep both as they are.
    return {
        key("cardNo", &Self::cardNo),
        key("faceDataLength", &Self::faceDataLength),
        key("infraredfaceDataLength", &Self::infraredfaceDataLength),
        key("enableCardReader", &Self::enableCardReader),
        key("faceID", &Self::faceID),
        key("faceType", &Self::faceType),
        key("faceData", &Self::faceData),
        key("InfraredfaceData", &Self::InfraredfaceData),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceConfigForPer, "FaceConfigForPer") {
    // The keys carry the prefixes "i" and "str", so this record does not share its JSON with
    // FaceConfigForCard. Entries bind by member pointer, which is why they may differ from the
    // order in the struct.
    return {
        key("iFaceDataLength", &Self::iFaceDataLength),
        key("strFaceData", &Self::strFaceData),
        key("iFaceType", &Self::iFaceType),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderMode, "CardReaderMode") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("clearAllCard", &Self::clearAllCard),
        key("cardNo", &Self::cardNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardNoMode, "cardNoMode") {
    // faceID is a list here, but a single number in FaceConfigForCard and FaceSearchCond under the
    // same key.
    return {
        key("cardNo", &Self::cardNo),
        key("enableCardReader", &Self::enableCardReader),
        key("faceID", &Self::faceID),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceDelete, "faceDelete") {
    // The member is mode_ but the JSON key is "mode". Nothing in this table ties the mode to one
    // of the two detail records; both have an entry.
    return {
        key("mode", &Self::mode_),
        key("cardNoMode", &Self::cardNoMode),
        key("CardReaderMode", &Self::CardReaderMode),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceSearchCond, "FaceSearchCond") {
    return {
        key("cardNo", &Self::cardNo),
        key("enableCardReader", &Self::enableCardReader),
        key("faceNum", &Self::faceNum),
        key("faceID", &Self::faceID),
    };
}

// The schema name is "MatchList", yet the record describes one match.
PROTOCOL_INBOUND_SCHEMA(MatchInfo, "MatchList") {
    return {
        key("FPID", &Self::FPID),
        key("faceURL", &Self::faceURL),
        key("modelData", &Self::modelData),
    };
}

PROTOCOL_INBOUND_SCHEMA(DelFaceForPer, "DelFaceForPer") {
    return {
        key("FPID", &Self::FPID),
        key("FaceLibType", &Self::FaceLibType),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureFaceData, "CaptureFaceData") {
    return {
        key("faceDataUrl", &Self::faceDataUrl),
        key("captureProgress", &Self::captureProgress),
        key("isCurRequestOver", &Self::isCurRequestOver),
        key("infraredFaceDataUrl", &Self::infraredFaceDataUrl),
    };
}

PROTOCOL_REPLY_SCHEMA(FDLibCapabilityData) {
    // The mix of "isSuport" and "isSupport" is part of the keys, and the members are spelled to
    // match.
    return {
        key("requestURL", &Self::requestURL),
        key("statusCode", &Self::statusCode),
        key("statusString", &Self::statusString),
        key("subStatusCode", &Self::subStatusCode),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
        key("FDNameMaxLen", &Self::FDNameMaxLen),
        key("customInfoMaxLen", &Self::customInfoMaxLen),
        key("FDMaxNum", &Self::FDMaxNum),
        key("FDRecordDataMaxNum", &Self::FDRecordDataMaxNum),
        key("supportFDFunction", &Self::supportFDFunction),
        key("isSuportFDSearch", &Self::isSuportFDSearch),
        key("isSupportFDSearchDataPackage", &Self::isSupportFDSearchDataPackage),
        key("isSuportFSsearchByPic", &Self::isSuportFSsearchByPic),
        key("isSuportFSsearchByPicGenerate", &Self::isSuportFSsearchByPicGenerate),
        key("isSuportFDSearchDuplicate", &Self::isSuportFDSearchDuplicate),
        key("isSuportFDSearchDuplicateGenerate", &Self::isSuportFDSearchDuplicateGenerate),
        key("isSuportFCSearch", &Self::isSuportFCSearch),
        key("isSupportFCSearchDataPackage", &Self::isSupportFCSearchDataPackage),
        key("isSupportFDExecuteControl", &Self::isSupportFDExecuteControl),
        key("generateMaxNum", &Self::generateMaxNum),
        key("faceLibType", &Self::faceLibType),
        key("modelMaxNum", &Self::modelMaxNum),
        key("isSupportModelData", &Self::isSupportModelData),
    };
}

PROTOCOL_REPLY_SCHEMA(VersionInfo) {
    return {
        key("major", &Self::major),
        key("minor", &Self::minor),
        key("revision", &Self::revision),
    };
}

// The capital L in the type, and in the "ALgorithmsInfo" key below, is part of the name.
PROTOCOL_REPLY_SCHEMA(ALgorithms) {
    return {
        key("type", &Self::type),
        key("name", &Self::name),
        key("versionInfo", &Self::versionInfo),
        key("platform", &Self::platform),
        key("os", &Self::os),
        key("accuracy", &Self::accuracy),
        key("encryption", &Self::encryption),
        key("buildTime", &Self::buildTime),
        key("versionProperties", &Self::versionProperties),
    };
}

PROTOCOL_REPLY_SCHEMA(ALgorithmsInfoData) { return {key("ALgorithmsInfo", &Self::ALgorithmsInfo)}; }

namespace {

// Three outcomes: a missing key leaves the field as it was, a string is copied into it, and
// another JSON type, null included, empties it. The copy lets the field outlive the parsed tree.
// cJSON_GetObjectItem ignores case, so "RequestURL" also matches "requestURL".
void readText(std::string& field, const cJSON* top, const char* k) {
    if (const cJSON* item = cJSON_GetObjectItem(top, k)) field = cJSON_IsString(item) ? item->valuestring : "";
}

// A missing key keeps the old value, but a key of the wrong type sets 0. For example true gives 1,
// 200 gives 200, and the string "200" gives 0.
void readInt(int& field, const cJSON* top, const char* k) {
    const cJSON* item = cJSON_GetObjectItem(top, k);
    if (item == nullptr) return;
    // Booleans need their own branch: cJSON does not count them as numbers, so true would
    // otherwise end up as 0.
    if (cJSON_IsBool(item)) {
        field = cJSON_IsTrue(item) ? 1 : 0;
    } else {
        field = cJSON_IsNumber(item) ? item->valueint : 0;  // cJSON saturates valueint
    }
}

}  // namespace

void FDLibReturn::fromJsonString(const std::string& text) {
    // This return and the one after parsing come before the first assignment, so a failed call
    // leaves the record as it was.
    if (text.empty()) return;
    const JsonTree tree(cJSON_Parse(text.c_str()));
    // Borrowed from tree, which must stay in scope while top and the items below it are in use.
    const cJSON* top = tree.get();
    if (top == nullptr) return;
    readText(requestURL, top, "requestURL");
    readInt(statusCode, top, "statusCode");
    readText(statusString, top, "statusString");
    readText(subStatusCode, top, "subStatusCode");
    readInt(errorCode, top, "errorCode");
    readText(errorMsg, top, "errorMsg");
    // Cleared before the key is looked up, so an answer without "FDLib" leaves an empty list. The
    // status fields behave differently: a second call on the same record keeps old values for keys
    // its text lacks.
    FDLib.clear();
    const cJSON* libraries = cJSON_GetObjectItem(top, "FDLib");
    if (libraries == nullptr) return;
    // One library per element; an object's members are its elements, as in every list read.
    for (const cJSON* element = libraries->child; element != nullptr; element = element->next) {
        // The qualifier is needed because inside this method plain FDLib means the member list,
        // not the type. A fresh object per turn keeps values of one library from carrying over to
        // the next.
        protocol::FDLib library;
        library.fromJson(element);
        FDLib.push_back(std::move(library));
    }
}

}  // namespace protocol
