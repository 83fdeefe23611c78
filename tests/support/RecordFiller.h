#pragma once
// Fills any registered record through its key table with values of every kind: texts with escapes and
// non-ASCII bytes, limit values, 64-bit values past 2^53, NaN and infinities, nested records and lists.
// The values follow one counter through the table's keys in order, so a filling is the same on every
// run and two neighbouring members of one kind never hold the same value. A full filling takes plain
// values instead, none of them empty, false or zero.
#include "Protocol/JSONStruct/Registry.h"

namespace sbtest {

struct FillOptions {
    // 0: every key filled and recorded as present; 1: filled, and the key filter leaves out every second
    // key of the table (mode 0); 2: filled, and the filter writes only every third key (mode 1).
    int filter = 0;
    // Nested records are filled down to this depth (0: none of them).
    int maxDepth = 4;
    // The values that every write condition of a plain kind lets through: texts never empty, flags
    // true, numbers never zero, lists of two (instead of the limit values above), and a key filter
    // that leaves nothing out (even where the record's constructor sets one); `filter` is not used.
    bool full = false;
};

void fillRecord(const protocol::schema::RecordType& type, void* record, const FillOptions& options = {});

}  // namespace sbtest
