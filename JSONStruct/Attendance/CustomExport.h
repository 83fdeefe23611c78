/*
 * Declares flat records for export settings, file import and the guide number. The inbound
 * configuration struct is also embedded in a reply, so a change to its members affects both
 * reading and returning it.
 */
#pragma once
// Custom export configuration, attendance file import and the quick configuration guide.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Every value is a number, the file name too.
struct CustomExportConfig : IInboundData {
    int fileName = 0;
    int fileFormat = 0;
    int seperator = 0;
    int tabField1 = 0;
    int defaultValue1 = 0;
    int tabField2 = 0;
    int defaultValue2 = 0;
    int tabField3 = 0;
    int defaultValue3 = 0;
    int tabField4 = 0;
    int defaultValue4 = 0;
    int tabField5 = 0;
    int defaultValue5 = 0;
    int tabField6 = 0;
    int defaultValue6 = 0;
    int tabField7 = 0;
    int defaultValue7 = 0;
    int tabField8 = 0;
    int defaultValue8 = 0;
    int tabField9 = 0;
    int defaultValue9 = 0;
    PROTOCOL_INBOUND_RECORD(CustomExportConfig)
};

// The member bears the name of its type, so the type is written with its full namespace;
// unqualified, the name would change its meaning within the struct.
struct CustomExportConfigData : IReturnData {
    ::protocol::CustomExportConfig CustomExportConfig;
    PROTOCOL_RECORD(CustomExportConfigData)
};

struct ImportAttendanceFiles : IInboundData {
    std::string uploadFileGuid;
    std::string password;
    PROTOCOL_INBOUND_RECORD(ImportAttendanceFiles)
};

// Three separate event counts stand beside the result number; nothing here keeps them consistent
// with one another.
struct FileImportReturnData : IReturnData {
    int result = 0;
    int totalEvent = 0;
    int attendanceEvent = 0;
    int importedEvent = 0;
    PROTOCOL_RECORD(FileImportReturnData)
};

struct Guide : IInboundData {
    int guide = 0;
    PROTOCOL_INBOUND_RECORD(Guide)
};

struct GuideReturnData : IReturnData {
    int guide = 0;
    PROTOCOL_RECORD(GuideReturnData)
};

}  // namespace protocol
