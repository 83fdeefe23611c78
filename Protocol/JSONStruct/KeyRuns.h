#pragma once
// A key table made of runs: shared fragments and a record's own keys, joined in writer order.
// Source-side only, like the codec it includes.
#include <initializer_list>
#include <vector>

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace schema {

inline std::vector<Field> join(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace schema
}  // namespace protocol
