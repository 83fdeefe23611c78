#pragma once
// Fills any registered record through its key table with values of every kind: texts with escapes and
// non-ASCII bytes, limit values, 64-bit values past 2^53, NaN and infinities, nested records and lists.
// The values follow one counter through the table's keys in order, so a filling is the same on every
// run and two neighbouring members of one kind never hold the same value.
#include "Protocol/JSONStruct/Registry.h"

namespace sbtest {

struct FillOptions {
    // 0: every key filled and recorded as present; 1: filled, and the key filter leaves out every second
    // key of the table (mode 0); 2: filled, and the filter writes only every third key (mode 1).
    int filter = 0;
    // Nested records are filled down to this depth (0: none of them).
    int maxDepth = 4;
};

void fillRecord(const protocol::schema::RecordType& type, void* record, const FillOptions& options = {});

}  // namespace sbtest
