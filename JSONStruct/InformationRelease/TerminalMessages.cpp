/*
 * Maps terminal, material and publication messages to JSON, mostly through plain tables of keys
 * and members. Three records also keep their whole JSON object as text, for which a pair of
 * converters and a field builder are defined first. Reading prints the object into a string;
 * writing parses that string again and falls back to an empty object. The publication parts have
 * tables of their own, so other records can nest them.
 */
#include "JSONStruct/InformationRelease/TerminalMessages.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace {

using schema::Field;

// The record's own object kept as JSON text.
void readDocument(std::string& text, const cJSON* object) {
    // The printed text is compact and sits in a buffer that this function owns until it is freed
    // below.
    char* printed = cJSON_PrintUnformatted(object);
    // Printing returns null on failure, and a std::string must not be assigned from a null
    // pointer.
    text = printed != nullptr ? printed : "";
    // The text has been copied by now; the buffer came from cJSON's allocator and so goes back
    // through cJSON_free.
    cJSON_free(printed);
}

cJSON* writeDocument(const std::string& text) {
    // Empty text skips the parser and takes the fallback below.
    cJSON* object = text.empty() ? nullptr : cJSON_Parse(text.c_str());
    // The caller receives ownership of the parsed tree.
    if (object != nullptr && cJSON_IsObject(object)) return object;
    // Reached with null or with valid JSON of another kind: "[1]" parses, but the array is freed
    // here and {} is returned. cJSON_Delete accepts null.
    cJSON_Delete(object);
    return cJSON_CreateObject();
}

// Builds the field that ties a string member to the record's entire object instead of to one key.
template <class R>
Field wholeDocument(std::string R::*member) {
    Field f = schema::Def<R>::custom("", member, &readDocument, &writeDocument);
    // The key is empty, so the field is flagged as whole, and as not recorded because it has no
    // name to enter in presentKeys. The flags are added with |= to keep those that custom() has
    // set.
    f.flags |= schema::kWhole | schema::kNotRecorded;
    return f;
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(TerminalScreenShot, "TerminalScreenShot") {
    return {
        key("requestUrl", &Self::requestUrl),
        key("filePath", &Self::filePath),
        key("supportProtocolStandar", &Self::supportProtocolStandar),
    };
}

PROTOCOL_REPLY_SCHEMA(TerminalScreenShotRsp) {
    return {key("code", &Self::code), key("statusBuffer", &Self::statusBuffer)};
}

PROTOCOL_INBOUND_SCHEMA(TerminalUpgrade, "terminalUpgrade") {
    return {key("serverIP", &Self::serverIP), key("upgradeFilePath", &Self::upgradeFilePath)};
}

PROTOCOL_INBOUND_SCHEMA(TerminalUpgradeResult, "terminalUpgradeResult ") { return {key("code", &Self::code)}; }

PROTOCOL_REPLY_SCHEMA(TerminalUpgradeProgress) {
    return {key("state", &Self::state), key("progress", &Self::progress), key("code", &Self::code)};
}

PROTOCOL_INBOUND_SCHEMA(publicReleaseResult, " publicReleaseResult ") { return {key("code", &Self::code)}; }

PROTOCOL_REPLY_SCHEMA(PublicReleaseProgress) {
    return {key("state", &Self::state), key("progress", &Self::progress), key("code", &Self::code)};
}

PROTOCOL_INBOUND_SCHEMA(BatchCancelPublish, "batchCancelPublish") {
    return {key("deviceGuidList", &Self::deviceGuidList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(AddMatrialResourceResult) { return {key("guid", &Self::guid)}; }

PROTOCOL_INBOUND_SCHEMA(MatrialResourceQueryCondition, "matrialResourceQueryCondition") {
    return {
        key("materialId", &Self::materialId),
        key("materialName", &Self::materialName),
        key("materialType", &Self::materialType),
        key("materialSuffixType", &Self::materialSuffixType),
        key("fuzzySearch", &Self::fuzzySearch),
    };
}

PROTOCOL_INBOUND_SCHEMA(MatrialResource, "matrialResource") {
    return {
        key("guid", &Self::guid),
        key("materialId", &Self::materialId),
        key("materialName", &Self::materialName),
        key("materialType", &Self::materialType),
        key("materialSuffixType", &Self::materialSuffixType),
        key("materialModTime", &Self::materialModTime),
        key("materialThumbnailPath", &Self::materialThumbnailPath),
        key("materialXmlPath", &Self::materialXmlPath),
        key("materialFilePath", &Self::materialFilePath),
        key("materialFileSize", &Self::materialFileSize),
    };
}

// The list is not recorded, so presentKeys does not tell an absent list from an empty one.
PROTOCOL_REPLY_SCHEMA(MatrialResourceRespone) {
    return {key("matrialResourceList", &Self::matrialResourceList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(ReleaseContent, "releaseContent") {
    return {
        key("fileType", &Self::fileType),
        key("id", &Self::id),
        key("pageId", &Self::pageId),
        key("iIndex", &Self::iIndex),
        key("xmLDataPath", &Self::xmLDataPath),
        key("filePath", &Self::filePath),
        key("materialFileLenth", &Self::materialFileLenth).fromInt(),
    };
}

// "PlayDuration" starts with a capital P, unlike the keys around it.
PROTOCOL_INBOUND_SCHEMA(ProgramInsert, "programInsert") {
    return {
        key("textNo", &Self::textNo),
        key("playMode", &Self::playMode),
        key("PlayDuration", &Self::PlayDuration),
        key("playEndTime", &Self::playEndTime),
        key("textSeq", &Self::textSeq),
    };
}

PROTOCOL_INBOUND_SCHEMA(Shcedule, "shcedule") {
    return {
        key("serverIP", &Self::serverIP),
        key("scheduleID", &Self::scheduleID),
        key("scheduleSeq", &Self::scheduleSeq),
        key("isDefaultSchedual", &Self::isDefaultSchedual),
        key("timingSchedualID", &Self::timingSchedualID),
        key("effectiveTime", &Self::effectiveTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(Material, "material") {
    return {
        key("serverIP", &Self::serverIP),
        key("materialId", &Self::materialId),
        key("materialSeq", &Self::materialSeq),
    };
}

// writeWhole makes the stored document the record's object itself, not a member inside it.
PROTOCOL_INBOUND_SCHEMA(PortConfig, "portConfig") { return {wholeDocument(&Self::document).writeWhole()}; }

PROTOCOL_INBOUND_SCHEMA(GeneralFarlinkKey, "generalFarlinkKey") {
    return {wholeDocument(&Self::document).writeWhole()};
}

// Both fields read the same object: {"result":"success","id":7} sets result to "success" and
// document to that entire text. The document is read-only, so "result" is the one key this table
// writes.
PROTOCOL_INBOUND_SCHEMA(ModifyGeneralFarlinkKeyResult, "modifyGeneralFarlinkKeyResult") {
    return {key("result", &Self::result), wholeDocument(&Self::document).readOnly()};
}

}  // namespace protocol
