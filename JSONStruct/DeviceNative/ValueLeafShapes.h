#pragma once
// Capability value leaves: the small records in which a device states the permitted range of a numeric
// item ({"min": a, "max": b}) or the choices of an item ({"opt": "a,b"}). Every leaf type has one of
// two field sets and one of a few key forms; a leaf type is declared in one line:
//
//   PROTOCOL_RANGE_LEAF(SwipeNum)        // header
//   PROTOCOL_LEAF_SCHEMA(SwipeNum, "swipeNum", plainRange)   // source (ValueLeafShapeSchemas.h)
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// A permitted range.
struct RangeLeaf : IInboundData {
    int min = 0;
    int max = 0;
};

// An option text, kept as the device sent it.
struct OptionLeaf : IInboundData {
    std::string opt;
};

}  // namespace protocol

#define PROTOCOL_RANGE_LEAF(T)                 \
    struct T : ::protocol::RangeLeaf {         \
        PROTOCOL_INBOUND_RECORD(T)             \
    };
#define PROTOCOL_OPTION_LEAF(T)                \
    struct T : ::protocol::OptionLeaf {        \
        PROTOCOL_INBOUND_RECORD(T)             \
    };
