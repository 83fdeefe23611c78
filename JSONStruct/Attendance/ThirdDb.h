/*
 * Holds one external-database setting in two shapes, ThirdDbSyn for input and ThirdDbSynInfo for
 * output, plus the result of saving or testing it. The fields of the two shapes are declared
 * separately and have to be kept in step by hand, because one key template names every one of them
 * on both. The types ending in Data are outer reply objects, each adding one named level around
 * its payload.
 */
#pragma once
// Synchronisation with an external database: the database, its table and record columns, and the
// outcome of saving or testing.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ThirdDbSyn : IInboundData {
    int IsSyn = 0;
    int Flag = 0;
    std::string DbType;
    std::string ServerIP;
    std::string DBName;
    std::string UserName;
    std::string Password;
    std::string TableName;
    std::string JobNumberFieldName;
    std::string JobNumberFieldType;
    std::string DateTimeFieldName;
    std::string DateTimeFieldType;
    std::string DateFieldName;
    std::string DateFieldType;
    std::string TimeFieldName;
    std::string TimeFieldType;
    std::string DirectionFieldName;
    std::string DirectionFieldTypeIn;
    std::string DirectionFieldTypeOut;
    std::string DeviceNameFieldName;
    std::string DeviceNameFieldType;
    std::string DeviceSnFieldName;
    std::string DeviceSnFieldType;
    std::string PersonNameFieldName;
    std::string PersonNameFieldType;
    std::string CardNoFieldName;
    std::string CardNoFieldType;
    // Text, so a default setting has an empty port and not 0, and code that needs a number has to
    // convert it.
    std::string Port;
    PROTOCOL_INBOUND_RECORD(ThirdDbSyn)
};

struct ThirdDbSynInfo : IReturnData {
    int IsSyn = 0;
    int Flag = 0;
    std::string DbType;
    std::string ServerIP;
    std::string DBName;
    std::string UserName;
    std::string Password;
    std::string TableName;
    std::string JobNumberFieldName;
    std::string JobNumberFieldType;
    std::string DateTimeFieldName;
    std::string DateTimeFieldType;
    std::string DateFieldName;
    std::string DateFieldType;
    std::string TimeFieldName;
    std::string TimeFieldType;
    std::string DirectionFieldName;
    std::string DirectionFieldTypeIn;
    std::string DirectionFieldTypeOut;
    std::string DeviceNameFieldName;
    std::string DeviceNameFieldType;
    std::string DeviceSnFieldName;
    std::string DeviceSnFieldType;
    std::string PersonNameFieldName;
    std::string PersonNameFieldType;
    std::string CardNoFieldName;
    std::string CardNoFieldType;
    std::string Port;
    PROTOCOL_RECORD(ThirdDbSynInfo)
};

struct ThirdDbSynInfoData : IReturnData {
    ThirdDbSynInfo thirdDbSynInfo;
    PROTOCOL_RECORD(ThirdDbSynInfoData)
};

struct ThirdDbParam : IReturnData {
    int SaveOrTest = 0;
    int SaveSuc = 0;
    int ConTest = 0;
    std::string ErrInfo;
    PROTOCOL_RECORD(ThirdDbParam)
};

// The member's type is written with its full ::protocol:: path because the member has the same
// name; the plain name would otherwise change its meaning inside the struct, which C++ does not
// allow.
struct ThirdDbParamData : IReturnData {
    ::protocol::ThirdDbParam ThirdDbParam;
    PROTOCOL_RECORD(ThirdDbParamData)
};

}  // namespace protocol
