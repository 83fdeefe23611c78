/*
 * Lists the keys for the export configuration, the attendance file import and the guide setting.
 * The configuration is read under the root key CustomExportConfig and returned under the same key
 * through CustomExportConfigData, so one record serves both directions. The import and the guide
 * have separate request and reply records.
 */
#include "JSONStruct/Attendance/CustomExport.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Three general keys are followed by nine pairs of tabField and defaultValue, 3 + 9 * 2 = 21 keys;
// a further column needs both halves of its pair.
PROTOCOL_INBOUND_SCHEMA(CustomExportConfig, "CustomExportConfig") {
    return {
        key("fileName", &Self::fileName),
        key("fileFormat", &Self::fileFormat),
        key("seperator", &Self::seperator),
        key("tabField1", &Self::tabField1),
        key("defaultValue1", &Self::defaultValue1),
        key("tabField2", &Self::tabField2),
        key("defaultValue2", &Self::defaultValue2),
        key("tabField3", &Self::tabField3),
        key("defaultValue3", &Self::defaultValue3),
        key("tabField4", &Self::tabField4),
        key("defaultValue4", &Self::defaultValue4),
        key("tabField5", &Self::tabField5),
        key("defaultValue5", &Self::defaultValue5),
        key("tabField6", &Self::tabField6),
        key("defaultValue6", &Self::defaultValue6),
        key("tabField7", &Self::tabField7),
        key("defaultValue7", &Self::defaultValue7),
        key("tabField8", &Self::tabField8),
        key("defaultValue8", &Self::defaultValue8),
        key("tabField9", &Self::tabField9),
        key("defaultValue9", &Self::defaultValue9),
    };
}

PROTOCOL_REPLY_SCHEMA(CustomExportConfigData) {
    return {key("CustomExportConfig", &Self::CustomExportConfig)};
}

// The request names the uploaded file by its identifier and carries no file content.
PROTOCOL_INBOUND_SCHEMA(ImportAttendanceFiles, "importAttendanceFiles") {
    return {key("uploadFileGuid", &Self::uploadFileGuid), key("password", &Self::password)};
}

PROTOCOL_REPLY_SCHEMA(FileImportReturnData) {
    return {
        key("result", &Self::result),
        key("totalEvent", &Self::totalEvent),
        key("attendanceEvent", &Self::attendanceEvent),
        key("importedEvent", &Self::importedEvent),
    };
}

// The root key has a capital and the inner key does not, as in {"Guide": {"guide": 1}}; the reply
// has the small key without a wrapper of its own.
PROTOCOL_INBOUND_SCHEMA(Guide, "Guide") {
    return {key("guide", &Self::guide)};
}

PROTOCOL_REPLY_SCHEMA(GuideReturnData) {
    return {key("guide", &Self::guide)};
}

}  // namespace protocol
