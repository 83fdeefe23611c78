#pragma once
// Every record type of the library, registered by its schema macro: its name, its key table and a way
// to make one, read it and write it without knowing its type. Tests and fuzzers walk this list, so that a
// record added later is checked the day it is written.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"

struct cJSON;

namespace protocol {
class SerializationIgnoreItemFeatures;
namespace schema {

class Schema;
class JsonText;

struct RecordType {
    const char* name = nullptr;  // the type's name as declared
    const Schema& (*schema)() = nullptr;
    void* (*create)() = nullptr;             // a new record in its initial state
    void (*destroy)(void*) = nullptr;
    void (*read)(void*, const cJSON*) = nullptr;   // fromJson
    cJSON* (*write)(const void*) = nullptr;        // toJson: a new tree owned by the caller
    const char* (*root)(const void*) = nullptr;    // the root key, or null for records without one
    void (*print)(const void*, JsonText&) = nullptr;  // printJson: toJson's value printed as text
    SerializationIgnoreItemFeatures* (*filter)(void*) = nullptr;          // the record's key filter
    std::unordered_set<std::string>* (*keys)(void*) = nullptr;            // the presentKeys its table uses
    // The request check (IInboundData::validate); null for records without one.
    bool (*validate)(const void*, std::string& error) = nullptr;
    const std::type_info* type = nullptr;  // tells apart records of one name in two namespaces
};

// All registered record types, in the order their libraries were loaded.
const std::vector<RecordType>& registeredRecords();

// One record of a registered type, owned.
class RecordInstance {
public:
    explicit RecordInstance(const RecordType& type) : m_type(&type), m_record(type.create()) {}
    ~RecordInstance() { m_type->destroy(m_record); }
    RecordInstance(const RecordInstance&) = delete;
    RecordInstance& operator=(const RecordInstance&) = delete;

    void read(const cJSON* object) { m_type->read(m_record, object); }
    cJSON* write() const { return m_type->write(m_record); }
    const char* root() const { return m_type->root(m_record); }
    // True for records without a request check.
    bool validate(std::string& error) const { return m_type->validate == nullptr || m_type->validate(m_record, error); }
    void* get() { return m_record; }

private:
    const RecordType* m_type;
    void* m_record;
};

// Added by the schema macros; not for direct use.
struct Registrar {
    explicit Registrar(const RecordType& type);
};

template <class R>
struct RecordOps {
    static void* create() { return new R(); }
    static void destroy(void* r) { delete static_cast<R*>(r); }
    static void read(void* r, const cJSON* object) { static_cast<R*>(r)->fromJson(object); }
    static cJSON* write(const void* r) { return static_cast<const R*>(r)->toJson(); }
    static const char* noRoot(const void*) { return nullptr; }
    static const char* root(const void* r) { return static_cast<const R*>(r)->name(); }
    static SerializationIgnoreItemFeatures* filter(void* r) { return static_cast<R*>(r); }
    static constexpr bool (*validate())(const void*, std::string&) {
        if constexpr (std::is_base_of<IInboundData, R>::value) {
            return [](const void* r, std::string& error) { return static_cast<const R*>(r)->validate(error); };
        } else {
            return nullptr;
        }
    }
};

}  // namespace schema
}  // namespace protocol
