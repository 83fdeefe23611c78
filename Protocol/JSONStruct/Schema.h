#pragma once
// Declarative key tables of the message records and the one generic reader and writer that walk them.
//
// A record is a plain struct deriving from one of the bases of IJSONStruct.h. Its header adds one of
// the PROTOCOL_*_RECORD macros; its source file declares the keys once, in writer order:
//
//   PROTOCOL_INBOUND_SCHEMA(MediaGroupModify, "mediaGroupModify") {
//       return {
//           key("name", &Self::name_),
//           key("insertSequence", &Self::insertSequence),
//       };
//   }
//
// The kind of a key follows from its member's type: std::string, int, unsigned int, std::int64_t,
// std::uint64_t, float, double, bool, Keel::Error::ErrorCode (as its "first-second" text), a nested
// record, std::vector of any of these, or std::map of scalars (written as an array of entry objects). Options on a key change the common rules.
#include <cjson/cJSON.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "Keel/Error.h"
#include "Protocol/JSONStruct/JsonText.h"
#include "Protocol/JSONStruct/JsonTree.h"
#include "Protocol/JSONStruct/Record.h"
#include "Protocol/JSONStruct/Registry.h"

namespace protocol {
namespace schema {

// How a bool member reads its key.
enum class BoolRead : std::uint8_t {
    IntOne,    // the integer value equals 1 (JSON true, the number 1): the common rule
    NonZero,   // any non-zero integer value
    JsonTrue,  // only JSON true
    TextTrue,  // the text "true" sets it; any other value leaves it unchanged
    Present,   // the key merely present sets it; its value is not looked at
    TextTrueElseIntOne,  // a text value: "true" sets it, any other text leaves it unchanged;
                         // a value without text (bool, number, null): the common rule
};

// How a bool member is written.
enum class BoolWrite : std::uint8_t {
    Json,
    Number,
    Text,
    TextTrueOrFalse,  // true as the text "true", false as the JSON literal false
};

// How an integer member reads its key.
enum class IntRead : std::uint8_t {
    Value,    // the integer value (numbers truncated toward zero and saturated; true is 1)
    Text,     // the string value read as a decimal number the way a text stream does
    ZeroOne,  // the integer value normalised: 1 when non-zero, else 0
    TextElseValue,  // a non-empty text as a decimal number (leading blanks, sign, digits; saturating),
                    // any other value (or an empty text) by its integer value
    ExactOne, // 1 only when the integer value is exactly 1 (true included), else 0
};

// How a number member is written.
enum class NumWrite : std::uint8_t {
    Number,
    Text,
    JsonBool,  // integer kinds: JSON true when non-zero, false when zero (read as the number it is)
};

enum FieldFlag : std::uint32_t {
    kReadOnly = 1u << 0,     // read, never written
    kWriteOnly = 1u << 1,    // written, never read
    kAppend = 1u << 2,       // a list or map that a read appends to instead of emptying first
    kConvert = 1u << 3,      // texts pass the per-thread field converters
    kSkipEmpty = 1u << 4,    // written only when not empty / not zero / true
    kOnlyIfRead = 1u << 5,   // written only when the key is in presentKeys
    kNotRecorded = 1u << 6,  // the key is not added to presentKeys
    kFromDouble = 1u << 7,   // unsigned: read from the double value (saturating) instead of the int value
    kFromInt = 1u << 8,      // 64-bit and double: read from the int value instead of the double value
    kWhole = 1u << 9,        // read from the record's own JSON value (no key lookup, never recorded)
    kInline = 1u << 10,      // nested record read from and written into the record's own object
    kWriteWhole = 1u << 11,  // the record's JSON form is this member's value itself (an array)
    kKeyed = 1u << 12,       // map entries are the keys of the record's own object (with kInline)
    kArrayOnly = 1u << 13,   // a list that takes elements from an array only (not from an object's members)
    kOwnTextWithoutKeys = 1u << 14,  // a text that takes the record's own text when no key of the table is found
};

struct Field;
class Schema;

// Option groups of a key, for the table's self-check (Schema::problems).
enum FieldOption : std::uint16_t {
    kOptReadKey = 1u << 0,
    kOptRecordKey = 1u << 1,
    kOptBoolRead = 1u << 2,
    kOptBoolWrite = 1u << 3,
    kOptIntRead = 1u << 4,
    kOptNumWrite = 1u << 5,
    kOptWriteCond = 1u << 6,
    kOptElementName = 1u << 7,
    kOptWhenRead = 1u << 8,
    kOptWrapper = 1u << 9,
    kOptAltKey = 1u << 10,
};

// The `empty` operation of kinds that have no empty state (nested records, custom kinds): always false,
// so that a write condition on them never leaves the key out. The self-check reports such conditions.
bool noEmptyState(const void* member);

// Operations of one member type.
struct Handler {
    void (*read)(void* member, const cJSON* item, const Field& field);
    cJSON* (*write)(const void* member, const Field& field);
    bool (*empty)(const void* member);
    void (*clear)(void* member);  // lists and maps only
    // Prints the value `write` builds, straight as text; null: the printer prints `write`'s tree.
    void (*print)(const void* member, const Field& field, JsonText& out) = nullptr;
    // Nested records and lists of them: the nested record's key table (null for records without one);
    // lists: appends a default element and returns it. Null for every other kind. For code that walks
    // records through their tables (the tests fill every record this way).
    const Schema& (*nestedSchema)() = nullptr;
    void* (*appendNested)(void* list) = nullptr;
};

struct Field {
    const char* key = nullptr;        // as written
    const char* readKey = nullptr;    // as read
    const char* recordKey = nullptr;  // as recorded in presentKeys
    std::uint32_t flags = 0;
    BoolRead boolRead = BoolRead::IntOne;
    BoolWrite boolWrite = BoolWrite::Json;
    IntRead intRead = IntRead::Value;
    NumWrite numWrite = NumWrite::Number;
    const char* entryKey = nullptr;    // maps: key of an entry's key
    const char* entryValue = nullptr;  // maps: key of an entry's value
    const char* wrapper = nullptr;     // keys under a wrapper object: the wrapper's key
    std::uint8_t wrapperRules = 0;     // WrapperRule bits
    const char* elementName = nullptr;  // lists: name the key filter is asked about for the elements
    const Handler* handler = nullptr;
    void* (*access)(void* record, const Field& field) = nullptr;
    void (*customRead)() = nullptr;  // custom kinds: typed functions stored type-erased
    void (*customWrite)() = nullptr;
    void (*keyRead)() = nullptr;  // hook run on the record after this key was found and read
    void (*keyReadCall)(void (*)(), void* record) = nullptr;
    void (*writeCond)() = nullptr;  // condition on the record under which the key is written
    bool (*writeCondCall)(void (*)(), const void* record) = nullptr;
    const char* altKey = nullptr;  // looked up when the key itself is absent; recorded as the key
    bool ownTextFallback = false;  // a text still empty after the lookup takes the object's own text
    alignas(8) unsigned char memberPointer[16] = {};
    bool keyShared = false;               // the key stands in the table twice on purpose
    std::uint16_t optionsGiven = 0;       // FieldOption groups given
    std::uint16_t optionConflicts = 0;    // FieldOption groups given twice with different values

    // Options. Each returns the field, so that they chain; their order does not matter. Giving one
    // option twice with different values is a mistake that the table's self-check reports.
    Field& readAs(const char* k) {
        given(kOptReadKey, !sameText(readKey, k));
        readKey = k;
        if (!(optionsGiven & kOptRecordKey)) recordKey = k;  // recorded as read unless recordAs says otherwise
        return *this;
    }
    Field& recordAs(const char* k) {
        given(kOptRecordKey, !sameText(recordKey, k));
        recordKey = k;
        return *this;
    }
    // This key stands in the table more than once on purpose (one item read into two members, or one
    // key written by either of two members); the self-check reports every other repeated key.
    Field& sharedKey() {
        keyShared = true;
        return *this;
    }
    Field& notRecorded() { return set(kNotRecorded); }
    Field& readOnly() { return set(kReadOnly); }
    Field& writeOnly() { return set(kWriteOnly); }
    Field& append() { return set(kAppend); }
    Field& converted() { return set(kConvert); }
    Field& skipEmpty() { return set(kSkipEmpty); }
    Field& onlyTrue() { return set(kSkipEmpty); }
    Field& nonZero() { return set(kSkipEmpty); }
    Field& onlyIfRead() { return set(kOnlyIfRead); }
    Field& fromDouble() { return set(kFromDouble); }
    // Read from the item's integer value (numbers truncated toward zero and saturated, 1 for true, 0 for
    // anything else) instead of its own number: for 64-bit members, and for doubles that the peer
    // fills with a flag or a count.
    Field& fromInt() { return set(kFromInt); }
    Field& arrayOnly() { return set(kArrayOnly); }
    Field& bools(BoolRead r) {
        given(kOptBoolRead, boolRead != r);
        boolRead = r;
        return *this;
    }
    Field& bools(BoolWrite w) {
        given(kOptBoolWrite, boolWrite != w);
        boolWrite = w;
        return *this;
    }
    Field& bools(BoolRead r, BoolWrite w) { return bools(r).bools(w); }
    Field& ints(IntRead r) {
        given(kOptIntRead, intRead != r);
        intRead = r;
        return *this;
    }
    Field& numbers(NumWrite w) {
        given(kOptNumWrite, numWrite != w);
        numWrite = w;
        return *this;
    }
    Field& asText() { return ints(IntRead::Text).numbers(NumWrite::Text); }  // integer read from and written as decimal text
    Field& writeWhole() { return set(kWriteWhole); }
    // The key stands inside the object under `w` (matched like any key): read from there, and
    // written into one object under `w` that gathers every key of that wrapper, placed where its
    // first key stands. The filter is asked about `w` and about the key. Without `w` in the object
    // a read leaves the member alone (a list is not emptied either) unless emptiedWithoutWrapper().
    Field& under(const char* w) {
        given(kOptWrapper, !sameText(wrapper, w));
        wrapper = w;
        return *this;
    }
    // Read from the record's own object as usual, written under `w` only.
    Field& writtenUnder(const char* w) {
        given(kOptWrapper, !sameText(wrapper, w));
        wrapper = w;
        wrapperRules |= kWrapperWrittenOnly;
        return *this;
    }
    // Finding the wrapper also records its key in presentKeys.
    Field& recordsWrapper() {
        wrapperRules |= kWrapperRecorded;
        return *this;
    }
    // A list (or customEmptied member) under a wrapper that every read empties, the wrapper found or not.
    Field& emptiedWithoutWrapper() {
        wrapperRules |= kWrapperEmptiedAlways;
        return *this;
    }
    enum WrapperRule : std::uint8_t {
        kWrapperWrittenOnly = 1u << 0,
        kWrapperRecorded = 1u << 1,
        kWrapperEmptiedAlways = 1u << 2,
    };
    // A list whose elements the record's key filter decides under the name `name`: when the filter
    // leaves that name out, the list is written as an empty array.
    Field& elementsFilteredAs(const char* name) {
        given(kOptElementName, !sameText(elementName, name));
        elementName = name;
        return *this;
    }
    // Runs `hook` on the record each time a read finds this key, right after the member was read
    // (a member that follows from this one, or a conversion that depends on members read before).
    template <class R>
    Field& whenRead(void (*hook)(R&)) {
        given(kOptWhenRead, keyRead != reinterpret_cast<void (*)()>(hook));
        keyRead = reinterpret_cast<void (*)()>(hook);
        keyReadCall = [](void (*h)(), void* record) { reinterpret_cast<void (*)(R&)>(h)(*static_cast<R*>(record)); };
        return *this;
    }

    // When no member matches the key, the first member matching `k` is read instead; the key found is
    // recorded under the field's own key (a value leaf sent as {"@min": 1} reads like {"min": 1}).
    Field& orKey(const char* k) {
        given(kOptAltKey, !sameText(altKey, k));
        altKey = k;
        return *this;
    }
    // A text member that is still empty after its key (and altKey) were looked up takes the record's
    // own value when that is a bare text (empty otherwise), and its key is recorded: a value leaf sent
    // as "true" reads as {"opt": "true"}.
    Field& orOwnText() {
        ownTextFallback = true;
        return *this;
    }
    // A text member of a read that finds none of the table's keys in the record's object takes the
    // record's own value when that is a bare text (empty otherwise), and its key is recorded: an
    // element sent as "123" reads as {"cardNo": "123"}, and one sent as {} as {"cardNo": ""}.
    Field& ownTextWithoutKeys() { return set(kOwnTextWithoutKeys); }

    // The key is written only when `condition(record)` holds (a value that depends on another member).
    template <class R>
    Field& writtenWhen(bool (*condition)(const R&)) {
        given(kOptWriteCond, writeCond != reinterpret_cast<void (*)()>(condition));
        writeCond = reinterpret_cast<void (*)()>(condition);
        writeCondCall = [](void (*c)(), const void* record) {
            return reinterpret_cast<bool (*)(const R&)>(c)(*static_cast<const R*>(record));
        };
        return *this;
    }

private:
    Field& set(std::uint32_t f) {
        flags |= f;
        return *this;
    }
    void given(std::uint16_t option, bool differs) {
        if ((optionsGiven & option) && differs) optionConflicts |= option;
        optionsGiven |= option;
    }
    static bool sameText(const char* a, const char* b) {
        return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
    }
};

class Schema {
public:
    Schema(std::initializer_list<Field> fields);
    Schema(std::vector<Field> fields);

    // Keys (as written) in the order the reader looks them up, when it differs from the writer order.
    // Keys not named are not read.
    Schema& readOrder(std::initializer_list<const char*> keys);
    // No key of this record is added to presentKeys.
    Schema& recordNone();
    // A read without JSON still empties the lists (and emptied customs) that a read with an object would.
    Schema& emptyListsWithoutJson();
    // A read handed a value that is no JSON object (a number, a text, an array, ...) changes nothing:
    // no list is emptied, no key recorded, no hook run (as for a read without JSON).
    Schema& unchangedByNonObject();
    // Runs after every read with a non-null object.
    template <class R>
    Schema& afterRead(void (*hook)(R&)) {
        m_afterRead = reinterpret_cast<void (*)()>(hook);
        m_afterReadCall = [](void (*h)(), void* record) { reinterpret_cast<void (*)(R&)>(h)(*static_cast<R*>(record)); };
        return *this;
    }

    const std::vector<Field>& fields() const { return m_fields; }

    // The table's mistakes, one text each: readOrder names that match no read key, a key read or written
    // twice without shared(), a write condition that cannot apply to its key's kind or to a key never
    // written or recorded, an option given twice with different values. Empty for a sound table. The
    // library never stops on them; the registry's test checks every table.
    std::vector<std::string> problems() const;

    void read(void* record, const cJSON* object, std::unordered_set<std::string>& presentKeys) const;
    // The record's JSON value as a new tree, and the same value printed straight as text (what
    // cJSON_Print gives for the tree, byte for byte). Both run one walk (emit): the same members, in
    // the same order, under the same conditions, each value in the form formOf gives it.
    cJSON* write(const void* record, const SerializationIgnoreItemFeatures& filter,
                 const std::unordered_set<std::string>& presentKeys) const;
    void print(const void* record, const SerializationIgnoreItemFeatures& filter,
               const std::unordered_set<std::string>& presentKeys, JsonText& out) const;

private:
    void buildIndex();
    int find(const char* name) const;
    template <class Sink>
    void emit(const void* record, const SerializationIgnoreItemFeatures& filter,
              const std::unordered_set<std::string>& presentKeys, Sink& sink) const;

    std::vector<Field> m_fields;
    std::vector<std::string> m_recordKeys;  // each field's recordKey, inserted into presentKeys as it is
    std::vector<std::uint16_t> m_readOrder;
    std::vector<std::uint16_t> m_sameKeyNext;  // next field reading the same key, or 0xFFFF
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        std::uint32_t field = 0;  // field index + 1; 0 = empty
    };
    std::vector<Slot> m_slots;  // open addressing over the lower-cased read keys
    std::uint32_t m_mask = 0;
    std::size_t m_distinctKeys = 0;
    int m_writeWhole = -1;  // the field whose value is the record's JSON form, or -1
    bool m_hasWrapper = false;  // some key is written under a wrapper object
    bool m_emptyWithoutJson = false;
    bool m_objectsOnly = false;
    void (*m_afterRead)() = nullptr;
    void (*m_afterReadCall)(void (*)(), void*) = nullptr;
    std::vector<std::string> m_readOrderProblems;
};

// ---- helpers shared by the handlers ----
int intValueOf(const cJSON* item);                 // integer value derived from the item's type
int saturateToInt(double value);                   // NaN gives 0
std::int64_t saturateToInt64(double value);        // NaN gives 0
std::uint64_t saturateToUInt64(double value);      // NaN and negatives give 0
unsigned int saturateToUInt32(double value);       // NaN and negatives give 0
int streamToInt(const std::string& text);          // text-stream extraction, saturating, 0 without digits
// The value a double member takes from an item: the number as cJSON read it (a literal beyond the
// double range is infinite), 0 for NaN (no JSON text holds one) and for every item that is no number.
double doubleMemberValue(const cJSON* item);
// `value` in single precision as IEEE rounding gives it (to nearest, ties to even): a magnitude below
// the largest float plus half a unit in its last place gives at most the largest float, from there on
// an infinity; NaN stays NaN. Defined for every double, unlike the plain conversion out of range.
float toSinglePrecision(double value);

// Handlers of the scalar kinds and of their lists, defined once in the library.
template <class M, class Enable = void>
struct HandlerFor;

#define PROTOCOL_SCALAR_HANDLER(TYPE, NAME)                                    \
    extern const Handler NAME;                                                 \
    extern const Handler NAME##List;                                           \
    template <>                                                                \
    struct HandlerFor<TYPE> {                                                  \
        static const Handler* get() { return &NAME; }                          \
    };                                                                         \
    template <>                                                                \
    struct HandlerFor<std::vector<TYPE>> {                                     \
        static const Handler* get() { return &NAME##List; }                    \
    };
PROTOCOL_SCALAR_HANDLER(std::string, kTextHandler)
PROTOCOL_SCALAR_HANDLER(int, kIntHandler)
PROTOCOL_SCALAR_HANDLER(unsigned int, kUIntHandler)
PROTOCOL_SCALAR_HANDLER(std::int64_t, kInt64Handler)
PROTOCOL_SCALAR_HANDLER(std::uint64_t, kUInt64Handler)
PROTOCOL_SCALAR_HANDLER(float, kFloatHandler)
PROTOCOL_SCALAR_HANDLER(double, kDoubleHandler)
PROTOCOL_SCALAR_HANDLER(bool, kBoolHandler)
#undef PROTOCOL_SCALAR_HANDLER

// Error codes travel as the two numbers joined by "-" (Str2ErrorCode / ErrorCode2Str).
extern const Handler kErrorCodeHandler;
template <>
struct HandlerFor<Keel::Error::ErrorCode> {
    static const Handler* get() { return &kErrorCodeHandler; }
};

// Scalar element reading and writing, used by lists and maps. formOf decides the written form of a
// value (every write option of a scalar lives there); writeScalar builds it as a cJSON item and
// printScalar prints it.
void readScalar(std::string& out, const cJSON* item, const Field& f);
void readScalar(int& out, const cJSON* item, const Field& f);
void readScalar(unsigned int& out, const cJSON* item, const Field& f);
void readScalar(std::int64_t& out, const cJSON* item, const Field& f);
void readScalar(std::uint64_t& out, const cJSON* item, const Field& f);
void readScalar(float& out, const cJSON* item, const Field& f);
void readScalar(double& out, const cJSON* item, const Field& f);
void readScalar(bool& out, const cJSON* item, const Field& f);
cJSON* writeScalar(const std::string& v, const Field& f);
cJSON* writeScalar(int v, const Field& f);
cJSON* writeScalar(unsigned int v, const Field& f);
cJSON* writeScalar(std::int64_t v, const Field& f);
cJSON* writeScalar(std::uint64_t v, const Field& f);
cJSON* writeScalar(float v, const Field& f);
cJSON* writeScalar(double v, const Field& f);
cJSON* writeScalar(bool v, const Field& f);
void formOf(const std::string& v, const Field& f, ScalarForm& out);
void formOf(int v, const Field& f, ScalarForm& out);
void formOf(unsigned int v, const Field& f, ScalarForm& out);
void formOf(std::int64_t v, const Field& f, ScalarForm& out);
void formOf(std::uint64_t v, const Field& f, ScalarForm& out);
void formOf(float v, const Field& f, ScalarForm& out);
void formOf(double v, const Field& f, ScalarForm& out);
void formOf(bool v, const Field& f, ScalarForm& out);
// The cJSON item of a written form; null for ScalarForm::kNothing.
cJSON* makeItem(const ScalarForm& form);
template <class T>
void printScalar(const T& v, const Field& f, JsonText& out) {
    ScalarForm form;
    formOf(v, f, form);
    out.value(form);
}
// First child of `object` whose key matches `key` ignoring ASCII case.
const cJSON* findMember(const cJSON* object, const char* key);

// The key table of a nested record type, when it has one.
template <class M, class = void>
struct NestedSchemaOf {
    static constexpr const Schema& (*get)() = nullptr;
};
template <class M>
struct NestedSchemaOf<M, std::void_t<decltype(&M::schema)>> {
    static constexpr const Schema& (*get)() = &M::schema;
};

// Nested records.
template <class M>
struct HandlerFor<M, std::enable_if_t<std::is_base_of<IJSONStruct, M>::value>> {
    static void read(void* m, const cJSON* item, const Field&) { static_cast<M*>(m)->fromJson(item); }
    static cJSON* write(const void* m, const Field&) { return static_cast<const M*>(m)->toJson(); }
    static void print(const void* m, const Field&, JsonText& out) { static_cast<const M*>(m)->printJson(out); }
    static const Handler* get() {
        static const Handler h{&read, &write, &noEmptyState, nullptr, &print, NestedSchemaOf<M>::get, nullptr};
        return &h;
    }
};

// Lists of nested records.
template <class E>
struct HandlerFor<std::vector<E>, std::enable_if_t<std::is_base_of<IJSONStruct, E>::value>> {
    static void read(void* m, const cJSON* item, const Field&) {
        auto& list = *static_cast<std::vector<E>*>(m);
        std::size_t count = 0;
        for (const cJSON* c = item->child; c != nullptr; c = c->next) ++count;
        list.reserve(list.size() + count);
        for (const cJSON* c = item->child; c != nullptr; c = c->next) {
            list.resize(list.size() + 1);  // (emplace_back would export its instance: it returns our type)
            list.back().fromJson(c);
        }
    }
    static cJSON* write(const void* m, const Field&) {
        const auto& list = *static_cast<const std::vector<E>*>(m);
        JsonTree array(cJSON_CreateArray());
        if (array == nullptr) return nullptr;
        for (const E& e : list) {
            cJSON* item = e.toJson();
            if (item != nullptr) cJSON_AddItemToArray(array.get(), item);
        }
        return array.release();
    }
    static void print(const void* m, const Field&, JsonText& out) {
        out.beginArray();
        for (const E& e : *static_cast<const std::vector<E>*>(m)) e.printJson(out);
        out.endArray();
    }
    static void* append(void* m) {
        auto& list = *static_cast<std::vector<E>*>(m);
        list.resize(list.size() + 1);
        return &list.back();
    }
    static bool empty(const void* m) { return static_cast<const std::vector<E>*>(m)->empty(); }
    static void clear(void* m) { static_cast<std::vector<E>*>(m)->clear(); }
    static const Handler* get() {
        static const Handler h{&read, &write, &empty, &clear, &print, NestedSchemaOf<E>::get, &append};
        return &h;
    }
};

// Ordered maps of scalars, travelling as an array of entry objects {entryKey: key, entryValue: value}.
template <class K, class V>
struct HandlerFor<std::map<K, V>> {
    static void read(void* m, const cJSON* item, const Field& f) {
        auto& map = *static_cast<std::map<K, V>*>(m);
        for (const cJSON* c = item->child; c != nullptr; c = c->next) {
            K k{};
            V v{};
            if (const cJSON* ki = findMember(c, f.entryKey)) readScalar(k, ki, f);
            if (const cJSON* vi = findMember(c, f.entryValue)) readScalar(v, vi, f);
            map[k] = v;
        }
    }
    static cJSON* write(const void* m, const Field& f) {
        const auto& map = *static_cast<const std::map<K, V>*>(m);
        JsonTree array(cJSON_CreateArray());
        if (array == nullptr) return nullptr;
        for (const auto& entry : map) {
            cJSON* object = cJSON_CreateObject();
            if (object == nullptr) continue;
            cJSON_AddItemToArray(array.get(), object);  // owned by the array before a converter runs
            if (cJSON* ki = writeScalar(entry.first, f)) cJSON_AddItemToObjectCS(object, f.entryKey, ki);
            if (cJSON* vi = writeScalar(entry.second, f)) cJSON_AddItemToObjectCS(object, f.entryValue, vi);
        }
        return array.release();
    }
    static void print(const void* m, const Field& f, JsonText& out) {
        out.beginArray();
        for (const auto& entry : *static_cast<const std::map<K, V>*>(m)) {
            out.beginObject();
            out.key(f.entryKey);
            printScalar(entry.first, f, out);
            out.key(f.entryValue);
            printScalar(entry.second, f, out);
            out.endObject();
        }
        out.endArray();
    }
    static bool empty(const void* m) { return static_cast<const std::map<K, V>*>(m)->empty(); }
    static void clear(void* m) { static_cast<std::map<K, V>*>(m)->clear(); }
    static const Handler* get() {
        static const Handler h{&read, &write, &empty, &clear, &print, nullptr, nullptr};
        return &h;
    }
};

// Maps from names to scalars whose entries are the members of the record's own object. Entries with an
// empty name are never written; with skipEmpty() neither are entries with an empty value. The record's
// key filter is asked about each name (Schema::write). A read empties the map (unless append()) and
// takes every named member, the first of equal names winning.
template <class V>
struct KeyedMapHandler {
    static bool emptyValue(const V& v) {
        if constexpr (std::is_same<V, std::string>::value) {
            return v.empty();
        } else {
            return v == V{};
        }
    }
    static void read(void* m, const cJSON* object, const Field& f) {
        auto& map = *static_cast<std::map<std::string, V>*>(m);
        if (!(f.flags & kAppend)) map.clear();
        for (const cJSON* c = object->child; c != nullptr; c = c->next) {
            if (c->string == nullptr || *c->string == '\0') continue;
            V v{};
            readScalar(v, c, f);
            map.emplace(c->string, v);
        }
    }
    static cJSON* write(const void* m, const Field& f) {
        const auto& map = *static_cast<const std::map<std::string, V>*>(m);
        JsonTree object(cJSON_CreateObject());
        if (object == nullptr) return nullptr;
        for (const auto& entry : map) {
            if (entry.first.empty() || ((f.flags & kSkipEmpty) && emptyValue(entry.second))) continue;
            if (cJSON* item = writeScalar(entry.second, f)) {
                cJSON_AddItemToObject(object.get(), entry.first.c_str(), item);
            }
        }
        return object.release();
    }
    static bool empty(const void* m) { return static_cast<const std::map<std::string, V>*>(m)->empty(); }
    static void clear(void* m) { static_cast<std::map<std::string, V>*>(m)->clear(); }
    static const Handler* get() {  // printed from its tree: the record's key filter decides per name
        static const Handler h{&read, &write, &empty, &clear, nullptr, nullptr, nullptr};
        return &h;
    }
};

// Members of a kind of their own: the record supplies how the member reads its item and writes its value.
template <class M>
struct CustomHandler {
    using ReadFn = void (*)(M&, const cJSON*);
    using WriteFn = cJSON* (*)(const M&);
    static void read(void* m, const cJSON* item, const Field& f) {
        reinterpret_cast<ReadFn>(f.customRead)(*static_cast<M*>(m), item);
    }
    static cJSON* write(const void* m, const Field& f) {
        return reinterpret_cast<WriteFn>(f.customWrite)(*static_cast<const M*>(m));
    }
    static void reset(void* m) { *static_cast<M*>(m) = M{}; }
    // Printed from the tree that the record's write function returns.
    static const Handler* get() {
        static const Handler h{&read, &write, &noEmptyState, nullptr, nullptr, nullptr, nullptr};
        return &h;
    }
    // The same kind, reset to its default by every read with an object before its key is looked up.
    static const Handler* getEmptied() {
        static const Handler h{&read, &write, &noEmptyState, &reset, nullptr, nullptr, nullptr};
        return &h;
    }
};

template <class R, class M>
void* accessMember(void* record, const Field& field) {
    M R::*pointer;
    std::memcpy(&pointer, field.memberPointer, sizeof(pointer));
    return &(static_cast<R*>(record)->*pointer);
}

template <class R, class M>
Field makeField(const char* key, M R::*pointer, const Handler* handler) {
    static_assert(sizeof(pointer) <= sizeof(Field::memberPointer), "member pointer too large");
    Field f;
    f.key = key;
    f.readKey = key;
    f.recordKey = key;
    f.handler = handler;
    f.access = &accessMember<R, M>;
    std::memcpy(f.memberPointer, &pointer, sizeof(pointer));
    return f;
}

// Base of the schema definitions made by the PROTOCOL_*_SCHEMA macros: gives `Self` and the key makers.
template <class R>
struct Def {
    using Self = R;
    using Schema = ::protocol::schema::Schema;
    using Field = ::protocol::schema::Field;
    using BoolRead = ::protocol::schema::BoolRead;
    using BoolWrite = ::protocol::schema::BoolWrite;
    using IntRead = ::protocol::schema::IntRead;
    using NumWrite = ::protocol::schema::NumWrite;

    // A key whose kind follows from the member's type.
    template <class M, class B>
    static Field key(const char* k, M B::*pointer) {
        return makeField<R, M>(k, static_cast<M R::*>(pointer), HandlerFor<M>::get());
    }
    // An ordered map written as an array of {entryKey, entryValue} objects.
    template <class K, class V, class B>
    static Field entries(const char* k, std::map<K, V> B::*pointer, const char* entryKey, const char* entryValue) {
        Field f = makeField<R, std::map<K, V>>(k, static_cast<std::map<K, V> R::*>(pointer),
                                               HandlerFor<std::map<K, V>>::get());
        f.entryKey = entryKey;
        f.entryValue = entryValue;
        return f;
    }
    // A member of a kind of its own.
    template <class M, class B>
    static Field custom(const char* k, M B::*pointer, void (*read)(M&, const cJSON*), cJSON* (*write)(const M&)) {
        Field f = makeField<R, M>(k, static_cast<M R::*>(pointer), CustomHandler<M>::get());
        f.customRead = reinterpret_cast<void (*)()>(read);
        f.customWrite = reinterpret_cast<void (*)()>(write);
        return f;
    }
    // A member of a kind of its own that every read with an object first resets to its default, the
    // way lists are emptied, whether or not its key turns out to be present.
    template <class M, class B>
    static Field customEmptied(const char* k, M B::*pointer, void (*read)(M&, const cJSON*),
                               cJSON* (*write)(const M&)) {
        Field f = custom(k, pointer, read, write);
        f.handler = CustomHandler<M>::getEmptied();
        return f;
    }
    // A member read from the record's own JSON value (for a list: the value taken as the array itself).
    template <class M, class B>
    static Field whole(const char* writeKey, M B::*pointer) {
        Field f = key(writeKey, pointer);
        f.flags |= kWhole | kNotRecorded;
        return f;
    }
    // A map whose entries are the keys of this record's own object, in ascending order of their names.
    template <class V, class B>
    static Field keyedEntries(std::map<std::string, V> B::*pointer) {
        Field f = makeField<R, std::map<std::string, V>>("", static_cast<std::map<std::string, V> R::*>(pointer),
                                                         KeyedMapHandler<V>::get());
        f.flags |= kInline | kKeyed | kNotRecorded;
        return f;
    }
    // A nested record whose keys stand in this record's own object.
    template <class M, class B>
    static Field inlined(M B::*pointer) {
        Field f = key("", pointer);
        f.flags |= kInline | kNotRecorded;
        return f;
    }
};

// Whether R's names mode, items and presentKeys still reach the bases' members: a member of a record
// with one of these names would hide them, so that a host setting record.mode would set the record's
// own member and leave the key filter as it was. The schema macros assert all three for every record.
template <class R>
constexpr bool reachesFilterMode =
    std::is_same<decltype(&R::mode), int SerializationIgnoreItemFeatures::*>::value;
template <class R>
constexpr bool reachesFilterItems =
    std::is_same<decltype(&R::items), std::vector<std::string> SerializationIgnoreItemFeatures::*>::value;
// A record with both a request and a reply base holds two IJSONStruct parts, so that the name alone
// is ambiguous there: no member of its own hides them (one would make the name unambiguous).
template <class R, class = void>
struct ReachesPresentKeys : std::true_type {};
template <class R>
struct ReachesPresentKeys<R, std::void_t<decltype(&R::presentKeys)>>
    : std::is_same<decltype(&R::presentKeys), std::unordered_set<std::string> IJSONStruct::*> {};
template <class R>
constexpr bool reachesPresentKeys = ReachesPresentKeys<R>::value;

}  // namespace schema
}  // namespace protocol

// ---- source-side record macros (the header side is in Record.h) ----
#define PROTOCOL_SCHEMA_COMMON_(R, KEYS, ROOTFN)                                                           \
    static_assert(::protocol::schema::reachesFilterMode<R>,                                                \
                  #R "::mode hides the key filter's SerializationIgnoreItemFeatures::mode: name it mode_"); \
    static_assert(::protocol::schema::reachesFilterItems<R>,                                               \
                  #R "::items hides the key filter's SerializationIgnoreItemFeatures::items: name it items_"); \
    static_assert(::protocol::schema::reachesPresentKeys<R>,                                               \
                  #R "::presentKeys hides IJSONStruct::presentKeys: name it presentKeys_");                 \
    namespace {                                                                                            \
    struct R##_SchemaDef : ::protocol::schema::Def<R> {                                                    \
        static ::protocol::schema::Schema make();                                                          \
    };                                                                                                     \
    }                                                                                                      \
    static const ::protocol::schema::Registrar R##_registrar_{::protocol::schema::RecordType{              \
        #R, &R::schema, &::protocol::schema::RecordOps<R>::create, &::protocol::schema::RecordOps<R>::destroy, \
        &::protocol::schema::RecordOps<R>::read, &::protocol::schema::RecordOps<R>::write,                 \
        &::protocol::schema::RecordOps<R>::ROOTFN, &::protocol::schema::printJsonOf<R>,                    \
        &::protocol::schema::RecordOps<R>::filter,                                                         \
        [](void* r) -> std::unordered_set<std::string>* { return &static_cast<R*>(r)->KEYS; },            \
        ::protocol::schema::RecordOps<R>::validate(), &typeid(R)}};                                        \
    const ::protocol::schema::Schema& R::schema() {                                                        \
        static const ::protocol::schema::Schema s = R##_SchemaDef::make();                                 \
        return s;                                                                                          \
    }                                                                                                      \
    void R::fromJson(const cJSON* object) { schema().read(this, object, KEYS); }                          \
    cJSON* R::toJson() const {                                                                             \
        return schema().write(this, static_cast<const ::protocol::SerializationIgnoreItemFeatures&>(*this), \
                              KEYS);                                                                       \
    }                                                                                                      \
    void R::printJson(::protocol::schema::JsonText& out) const {                                           \
        schema().print(this, static_cast<const ::protocol::SerializationIgnoreItemFeatures&>(*this), KEYS, \
                       out);                                                                               \
    }

// In the record's source file, followed by the body that returns the keys.
#define PROTOCOL_REPLY_SCHEMA(R)          \
    PROTOCOL_SCHEMA_COMMON_(R, presentKeys, noRoot) \
    ::protocol::schema::Schema R##_SchemaDef::make()

#define PROTOCOL_INBOUND_SCHEMA(R, ROOT)    \
    PROTOCOL_SCHEMA_COMMON_(R, presentKeys, root) \
    const char* R::name() const { return ROOT; } \
    ::protocol::schema::Schema R##_SchemaDef::make()

// Records deriving from both IInboundData and IReturnData: reads fill the request part's presentKeys.
#define PROTOCOL_DUAL_SCHEMA(R, ROOT)                              \
    PROTOCOL_SCHEMA_COMMON_(R, ::protocol::IInboundData::presentKeys, root) \
    const char* R::name() const { return ROOT; }                   \
    ::protocol::schema::Schema R##_SchemaDef::make()
