#pragma once
// What a record's header needs: the bases and the macro that declares the generic operations.
//
//   struct MediaGroupAdd : protocol::IInboundData {
//       std::string groupName;
//       PROTOCOL_INBOUND_RECORD(MediaGroupAdd)
//   };
//
// The keys are declared once, in the record's source file, with PROTOCOL_INBOUND_SCHEMA (Schema.h).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {
namespace schema {
class Schema;
}
}  // namespace protocol

// Reply records (IReturnData) and records without a root key.
#define PROTOCOL_RECORD(R)                       \
public:                                          \
    void fromJson(const cJSON* object) override; \
    cJSON* toJson() const override;              \
    void printJson(::protocol::schema::JsonText& out) const override; \
    static const ::protocol::schema::Schema& schema();

// Request records (IInboundData, and records with both bases): also the root key.
#define PROTOCOL_INBOUND_RECORD(R) \
    PROTOCOL_RECORD(R)             \
    const char* name() const override;
