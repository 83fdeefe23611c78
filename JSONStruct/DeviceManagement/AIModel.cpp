/*
 * Binds the records for AI models to JSON and converts their label maps, which are keyed maps in
 * memory but arrays of objects in JSON. Flat maps use the built-in entries() form with "strKey"
 * and "strValue". Nested maps go through the two helper functions, which turn each outer entry
 * into a QIRADescriptionChildLabel and let that record's schema handle the inner map.
 * QIRADescription and SingleQIRADescription share these helpers, so both give their nested labels
 * the same shape.
 */
#include "JSONStruct/DeviceManagement/AIModel.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Each element is read by its own entry record; a later entry with the same key replaces the
// earlier one's whole inner map.
void readChildLabels(QIRAChildLabelMap& map, const cJSON* item) {
    // item must not be null, since its child is read at once. An empty array has no child, so the
    // loop does not run and the map stays as it was passed in.
    for (const cJSON* element = item->child; element != nullptr; element = element->next) {
        // A fresh entry per element keeps the labels of one element from leaking into the next
        // when a key is absent.
        QIRADescriptionChildLabel entry;
        entry.fromJson(element);
        // Only the inner map is moved; strKey is a separate member, so using it as the index in
        // the same statement is fine.
        map[entry.strKey] = std::move(entry.mapValueChild);
    }
}

// Returns an array that the caller then owns, or null if it cannot be created. An empty map gives
// an empty array. For example, {"a":{"x":"1"}} becomes
// [{"strKey":"a","mapValueChild":[{"strKey":"x","strValue":"1"}]}].
cJSON* writeChildLabels(const QIRAChildLabelMap& map) {
    protocol::JsonTree array(cJSON_CreateArray());
    if (array == nullptr) return nullptr;
    for (const auto& e : map) {
        QIRADescriptionChildLabel entry;
        entry.strKey = e.first;
        entry.mapValueChild = e.second;
        // Adding the object hands its ownership to the array. An entry whose toJson gives null is
        // skipped, so the array can be shorter than the map.
        if (cJSON* object = entry.toJson()) cJSON_AddItemToArray(array.get(), object);
    }
    // Gives up ownership, so the tree is not freed when the local holder goes out of scope.
    return array.release();
}

}  // namespace

PROTOCOL_REPLY_SCHEMA(QIRADescriptionLabel) {
    return {
        key("strKey", &Self::strKey),
        key("strValue", &Self::strValue),
    };
}

// The inner map uses the same pair of key names as a flat label map; "strKey" therefore appears at
// both levels with separate meanings.
PROTOCOL_REPLY_SCHEMA(QIRADescriptionChildLabel) {
    return {
        key("strKey", &Self::strKey),
        entries("mapValueChild", &Self::mapValueChild, "strKey", "strValue"),
    };
}

PROTOCOL_REPLY_SCHEMA(QIRADescription) {
    return {
        key("model", &Self::model),
        key("type", &Self::type),
        key("mutiProOld", &Self::mutiProOld),
        entries("mapLabel", &Self::mapLabel, "strKey", "strValue"),
        customEmptied("mapLabelChild", &Self::mapLabelChild, &readChildLabels, &writeChildLabels),
    };
}

PROTOCOL_REPLY_SCHEMA(QIRAModelParam) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("MPID", &Self::MPID),
        key("MPName", &Self::MPName),
        key("status", &Self::status),
        key("engineList", &Self::engineList),
        key("descriptionList", &Self::descriptionList),
        key("algorithmID", &Self::algorithmID),
        key("name", &Self::name),
        key("targetType", &Self::targetType),
        key("descriptionUrl", &Self::descriptionUrl),
        key("modelType", &Self::modelType),
        key("analysisSourceType", &Self::analysisSourceType),
        key("packageType", &Self::packageType),
        key("version", &Self::version),
        key("enumType", &Self::enumType),
        key("algSorting", &Self::algSorting),
    };
}

// One member has two names: incoming data is taken from "SuperPrecisionMPID" and outgoing data
// goes under "strSuperPrecisionMPID". Renaming either string affects one direction only.
PROTOCOL_REPLY_SCHEMA(QIRACoordinationModelParam) {
    return {
        key("MPID", &Self::MPID),
        key("MPName", &Self::MPName),
        key("MPVersion", &Self::MPVersion),
        key("PerformanceMPID", &Self::PerformanceMPID),
        key("strSuperPrecisionMPID", &Self::SuperPrecisionMPID).readAs("SuperPrecisionMPID"),
        key("ApplicationMode", &Self::ApplicationMode),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceQIRAModelData) {
    return {
        key("QIRAModelParamList", &Self::QIRAModelParamList),
        key("QIRACoordinationModelParamList", &Self::QIRACoordinationModelParamList),
    };
}

// Repeats the five keys of QIRADescription next to the device and model ids instead of nesting
// that record, so a change to the description keys has to be made in both. The device key is
// "deviceGUID" here but "deviceGuid" in QIRAModelParam.
PROTOCOL_REPLY_SCHEMA(SingleQIRADescription) {
    return {
        key("deviceGUID", &Self::deviceGUID),
        key("MPID", &Self::MPID),
        key("algorithmID", &Self::algorithmID),
        key("MPName", &Self::MPName),
        key("model", &Self::model),
        key("type", &Self::type),
        key("mutiProOld", &Self::mutiProOld),
        entries("mapLabel", &Self::mapLabel, "strKey", "strValue"),
        customEmptied("mapLabelChild", &Self::mapLabelChild, &readChildLabels, &writeChildLabels),
    };
}

PROTOCOL_INBOUND_SCHEMA(ModelIDReq, "modelIDReq") { return {key("modelID", &Self::modelID)}; }

PROTOCOL_INBOUND_SCHEMA(ModelIDDescReq, "modelIDDescReq") {
    return {
        key("MPID", &Self::MPID),
        key("modelID", &Self::modelID),
    };
}

}  // namespace protocol
