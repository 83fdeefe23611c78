/*
 * Keeps the list of record types in a function-local static, so that it exists before the first
 * registrar adds to it.
 */
#include "Protocol/JSONStruct/Registry.h"

namespace protocol {
namespace schema {

namespace {
std::vector<RecordType>& registry() {
    static std::vector<RecordType> types;
    return types;
}
}  // namespace

const std::vector<RecordType>& registeredRecords() { return registry(); }

Registrar::Registrar(const RecordType& type) { registry().push_back(type); }

}  // namespace schema
}  // namespace protocol
