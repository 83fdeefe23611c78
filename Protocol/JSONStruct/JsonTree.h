#pragma once
// Ownership of a cJSON tree: every tree the library makes is held by one of these until it is handed
// on (release()), so that an exception from host code (a field converter, a transport) leaks nothing.
#include <memory>

struct cJSON;

namespace protocol {

struct JsonTreeDelete {
    void operator()(cJSON* tree) const noexcept;
};

using JsonTree = std::unique_ptr<cJSON, JsonTreeDelete>;

}  // namespace protocol
