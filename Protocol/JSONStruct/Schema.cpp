/*
 * Reads records from cJSON trees and writes them as trees or text, driven by a table of fields
 * that gives each member's key, accessor, handler and options. A hash index over the read keys
 * lets read() match an object's members in one walk before it fills the fields in read order. Both
 * writers share emit(), which decides what is written and passes it to a tree sink or a text sink,
 * and formOf, which fixes the form of a scalar. Fields are known by their table position, so a new
 * read order rebuilds the index.
 */
#include "Protocol/JSONStruct/Schema.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Protocol/JSONStruct/FieldConverter.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

// Numbers, booleans and containers give an empty text, not their printed form. The integer reads
// build on that: a JSON number 5 read as IntRead::Text gives 0, and IntRead::TextElseValue uses
// the empty text to tell that it must take the number.
std::string valueStringOrEmpty(const cJSON* item) {
    if (item != nullptr && (cJSON_IsString(item) || cJSON_IsRaw(item)) && item->valuestring != nullptr) {
        return item->valuestring;
    }
    return std::string();
}

namespace schema {

// ---- numbers ----

int saturateToInt(double value) {
    // Converting a double outside the target's range is undefined, so the bounds are tested before
    // the cast. NaN compares false with both bounds and needs its own test. Values in range lose
    // their fraction: 2.9 gives 2, -2.9 gives -2, and 3e9 gives 2147483647.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::int64_t saturateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::uint64_t saturateToUInt64(double value) {
    // Negative values end at 0 here instead of wrapping round. The upper bound below is 2^64
    // itself, because the largest 64-bit integer has no exact double.
    if (std::isnan(value) || value <= 0.0) return 0;
    if (value >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

unsigned int saturateToUInt32(double value) {
    if (std::isnan(value) || value <= 0.0) return 0;
    if (value >= 4294967295.0) return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(value);
}

// A JSON true counts as 1 here but as 0 in doubleValueOf, so whether a numeric member accepts true
// depends on which of the two its options select.
int intValueOf(const cJSON* item) {
    if (item == nullptr) return 0;
    if (cJSON_IsNumber(item)) return saturateToInt(item->valuedouble);
    if (cJSON_IsTrue(item)) return 1;
    return 0;
}

// The double value is a number's own; every other JSON type holds 0 (true included).
static double doubleValueOf(const cJSON* item) {
    if (item != nullptr && cJSON_IsNumber(item)) return item->valuedouble;
    return 0.0;
}

// Keeps NaN out of float and double members, which a tree built by hand could otherwise bring in.
double doubleMemberValue(const cJSON* item) {
    const double value = doubleValueOf(item);
    return std::isnan(value) ? 0.0 : value;
}

float toSinglePrecision(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();  // 2^128 - 2^104
    constexpr double kHalfwayToInfinity = kLargest + 0x1p103;       // half its last place above it
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    const double magnitude = std::fabs(value);
    if (magnitude <= kLargest) return static_cast<float>(value);
    // Halfway rounds to the even neighbour, which is the next power of two: out of range, infinite.
    const float rounded = magnitude < kHalfwayToInfinity ? std::numeric_limits<float>::max()
                                                         : std::numeric_limits<float>::infinity();
    return std::signbit(value) ? -rounded : rounded;
}

// Accepts a number at the start of a text and ignores what follows: " -12abc" gives -12, "abc"
// gives 0 and "99999999999" gives 2147483647.
int streamToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool overflow = false;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (!overflow) {
            value = value * 10 + (text[i] - '0');
            // Once the magnitude passes 2^31 no more digits are added, so value cannot overflow
            // however long the text is. 2147483648 itself is still kept, because with a minus sign
            // it is the smallest int; without one the test after the loop caps it.
            if (value > 2147483648LL) overflow = true;
        }
    }
    if (digits == 0) return 0;
    if (negative) value = -value;
    if (overflow || value > std::numeric_limits<int>::max()) {
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// ---- member lookup ----

namespace {
inline unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Case-insensitive hash: every byte is folded with 0x20, so keys that differ only in ASCII letter case
// hash alike (other bytes may collide too; the comparison decides). Eight bytes at a time.
inline std::uint32_t hashFold(const char* s, std::size_t n) {
    // The length goes into the start value, so that keys whose folded bytes agree but whose
    // lengths differ start apart.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        // memcpy reads the eight bytes at any alignment. The result depends on the machine's byte
        // order, which does no harm as the hashes are compared only within the process.
        std::memcpy(&w, s + i, 8);
        h = (h ^ (w | 0x2020202020202020ull)) * 0x100000001B3ull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    // Packs the last one to seven bytes into one word, each at its own shift, so that their order
    // counts. With five bytes left the shifts are 0, 8, 16, 24 and 32.
    for (std::size_t k = 0; i < n; ++i, k += 8) {
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i]) | 0x20u) << k;
    }
    h = (h ^ tail) * 0x100000001B3ull;
    h ^= h >> 29;
    // Final avalanche: every input bit reaches the low bits that pick the home slot, so keys that
    // differ only in their last characters spread over the table.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// Same length known: exact bytes first (the common case), then ASCII case folding.
inline bool sameIgnoreCase(const char* a, const char* b, std::size_t n) {
    if (std::memcmp(a, b, n) == 0) return true;
    for (std::size_t i = 0; i < n; ++i) {
        if (lowerAscii(static_cast<unsigned char>(a[i])) != lowerAscii(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// For texts of unknown length: two equal texts reach their NUL together, and a shorter one differs
// from the longer at its NUL, so neither is read past its end.
inline bool equalsIgnoreCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char ca = lowerAscii(static_cast<unsigned char>(*a));
        unsigned char cb = lowerAscii(static_cast<unsigned char>(*b));
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}
}  // namespace

// A linear search in which the first match wins, as in the index. It serves keys that the index
// does not hold: wrappers, keys inside a wrapper and alternative keys. Members without a name,
// such as array elements, are passed over.
const cJSON* findMember(const cJSON* object, const char* key) {
    if (object == nullptr || key == nullptr) return nullptr;
    for (const cJSON* c = object->child; c != nullptr; c = c->next) {
        if (c->string != nullptr && equalsIgnoreCase(c->string, key)) return c;
    }
    return nullptr;
}

// ---- scalars ----

void readScalar(std::string& out, const cJSON* item, const Field& f) {
    // An item without text still goes through the converter, as an empty text.
    out = (f.flags & kConvert) ? convertFieldForRead(valueStringOrEmpty(item)) : valueStringOrEmpty(item);
}

void readScalar(int& out, const cJSON* item, const Field& f) {
    // A JSON text "7" gives 0 by Value, 7 by Text, 0 by ZeroOne, 7 by TextElseValue and 0 by
    // ExactOne. A JSON number 5 gives 5, 0, 1, 5 and 0 in the same order.
    switch (f.intRead) {
        case IntRead::Value: out = intValueOf(item); break;
        case IntRead::Text: out = streamToInt(valueStringOrEmpty(item)); break;
        case IntRead::ZeroOne: out = intValueOf(item) != 0 ? 1 : 0; break;
        case IntRead::TextElseValue: {
            const std::string text = valueStringOrEmpty(item);
            out = text.empty() ? intValueOf(item) : streamToInt(text);
            break;
        }
        case IntRead::ExactOne: out = intValueOf(item) == 1 ? 1 : 0; break;
    }
}

void readScalar(unsigned int& out, const cJSON* item, const Field& f) {
    // With kFromDouble the full unsigned range is read, so 3e9 stays 3000000000 and -1 gives 0.
    // Without it the value goes through int: 3e9 is capped at 2147483647 and -1 wraps to
    // 4294967295.
    out = (f.flags & kFromDouble) ? saturateToUInt32(doubleValueOf(item)) : static_cast<unsigned int>(intValueOf(item));
}

void readScalar(std::int64_t& out, const cJSON* item, const Field& f) {
    // kFromInt limits the value to the int range and lets a JSON true count as 1. Without it
    // larger values are kept, though a double holds integers exactly only up to 2^53.
    out = (f.flags & kFromInt) ? intValueOf(item) : saturateToInt64(doubleValueOf(item));
}

void readScalar(std::uint64_t& out, const cJSON* item, const Field& f) {
    // The step through unsigned int keeps the result within 32 bits: -1 becomes 4294967295, not
    // the largest 64-bit value.
    out = (f.flags & kFromInt) ? static_cast<std::uint64_t>(static_cast<unsigned int>(intValueOf(item)))
                               : saturateToUInt64(doubleValueOf(item));
}

void readScalar(float& out, const cJSON* item, const Field&) { out = toSinglePrecision(doubleMemberValue(item)); }

void readScalar(double& out, const cJSON* item, const Field& f) {
    out = (f.flags & kFromInt) ? static_cast<double>(intValueOf(item)) : doubleMemberValue(item);
}

void readScalar(bool& out, const cJSON* item, const Field& f) {
    // The text kinds do not assign in every case: TextTrue sets the member on "true" and otherwise
    // leaves it, and TextTrueElseIntOne leaves it on any other non-empty text. A text "false"
    // therefore keeps what the member held before the read. An item without text falls back to the
    // integer test in the latter kind, which assigns both ways.
    switch (f.boolRead) {
        case BoolRead::IntOne: out = intValueOf(item) == 1; break;
        case BoolRead::NonZero: out = intValueOf(item) != 0; break;
        case BoolRead::JsonTrue: out = cJSON_IsTrue(item) != 0; break;
        case BoolRead::TextTrue:
            if (cJSON_IsString(item) && item->valuestring != nullptr && std::strcmp(item->valuestring, "true") == 0) out = true;
            break;
        case BoolRead::Present: out = true; break;
        case BoolRead::TextTrueElseIntOne: {
            const char* text = cJSON_IsString(item) && item->valuestring != nullptr ? item->valuestring : "";
            if (*text == '\0') {
                out = intValueOf(item) == 1;
            } else if (std::strcmp(text, "true") == 0) {
                out = true;
            }
            break;
        }
    }
}

// ---- written forms: the one place where a scalar's write options are applied ----

void formOf(const std::string& v, const Field& f, ScalarForm& out) {
    // Without a converter the form only points into the record's string, so the string must stay
    // unchanged while the form is in use. A converted text is a temporary and is therefore stored
    // in the form itself.
    if (f.flags & kConvert) {
        out.setOwnedText(convertFieldForWrite(v));
    } else {
        out.setText(v.c_str());
    }
}

template <class N>
static void numberForm(N v, const Field& f, ScalarForm& out) {
    switch (f.numWrite) {
        // Text keeps all digits of a 64-bit value. 9007199254740993 stays exact here, while as a
        // JSON number it passes through a double and becomes 9007199254740992.
        case NumWrite::Text: out.setOwnedText(std::to_string(v)); return;
        case NumWrite::JsonBool: out.setBool(v != 0); return;
        case NumWrite::Number: break;
    }
    out.setNumber(static_cast<double>(v));
}

void formOf(int v, const Field& f, ScalarForm& out) { numberForm(v, f, out); }
void formOf(unsigned int v, const Field& f, ScalarForm& out) { numberForm(v, f, out); }
void formOf(std::int64_t v, const Field& f, ScalarForm& out) { numberForm(v, f, out); }
void formOf(std::uint64_t v, const Field& f, ScalarForm& out) { numberForm(v, f, out); }
void formOf(float v, const Field&, ScalarForm& out) { out.setNumber(static_cast<double>(v)); }
void formOf(double v, const Field&, ScalarForm& out) { out.setNumber(v); }

void formOf(bool v, const Field& f, ScalarForm& out) {
    switch (f.boolWrite) {
        case BoolWrite::Number: out.setNumber(v ? 1 : 0); return;
        case BoolWrite::Text: out.setText(v ? "true" : "false"); return;
        // The two values differ in JSON type: true is written as the text "true", false as the
        // JSON literal.
        case BoolWrite::TextTrueOrFalse:
            if (v) {
                out.setText("true");
            } else {
                out.setBool(false);
            }
            return;
        case BoolWrite::Json: break;
    }
    out.setBool(v);
}

// Returns null for a form without a value, and also when memory runs out. cJSON_CreateString
// copies the text, so the item stays valid after the form and its source are gone.
cJSON* makeItem(const ScalarForm& form) {
    switch (form.kind) {
        case ScalarForm::kNothing: return nullptr;
        case ScalarForm::kNull: return cJSON_CreateNull();
        case ScalarForm::kFalse: return cJSON_CreateFalse();
        case ScalarForm::kTrue: return cJSON_CreateTrue();
        case ScalarForm::kNumber: return cJSON_CreateNumber(form.number);
        case ScalarForm::kText: return cJSON_CreateString(form.text);
    }
    return nullptr;
}

template <class T>
static cJSON* itemOf(const T& v, const Field& f) {
    ScalarForm form;
    formOf(v, f, form);
    return makeItem(form);
}

cJSON* writeScalar(const std::string& v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(int v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(unsigned int v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(std::int64_t v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(std::uint64_t v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(float v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(double v, const Field& f) { return itemOf(v, f); }
cJSON* writeScalar(bool v, const Field& f) { return itemOf(v, f); }

namespace {
// The functions behind a Handler for members of type T. They take untyped pointers so that one
// table can serve members of different types; the pointer from the field's accessor must therefore
// lead to a T, or to a std::vector<T> for the list functions.
template <class T>
struct Scalar {
    static void read(void* m, const cJSON* item, const Field& f) { readScalar(*static_cast<T*>(m), item, f); }
    static cJSON* write(const void* m, const Field& f) { return writeScalar(*static_cast<const T*>(m), f); }
    static void print(const void* m, const Field& f, JsonText& out) { printScalar(*static_cast<const T*>(m), f, out); }
    static void printList(const void* m, const Field& f, JsonText& out) {
        out.beginArray();
        for (const T& v : *static_cast<const std::vector<T>*>(m)) printScalar(v, f, out);
        out.endArray();
    }
    // Decides what kSkipEmpty leaves out: an empty text, zero and false all count as empty.
    static bool empty(const void* m) {
        if constexpr (std::is_same<T, std::string>::value) {
            return static_cast<const T*>(m)->empty();
        } else {
            return *static_cast<const T*>(m) == T{};
        }
    }
    // Appends to the list and does not empty it; read() does that beforehand, unless the field has
    // kAppend. The children of an object are taken as elements just like those of an array, and an
    // item without children adds nothing.
    static void readList(void* m, const cJSON* item, const Field& f) {
        auto& list = *static_cast<std::vector<T>*>(m);
        for (const cJSON* c = item->child; c != nullptr; c = c->next) {
            // Read into a separate variable because an element of std::vector<bool> cannot be
            // bound to a bool reference.
            T value{};
            readScalar(value, c, f);
            list.push_back(value);
        }
    }
    static cJSON* writeList(const void* m, const Field& f) {
        const auto& list = *static_cast<const std::vector<T>*>(m);
        // Held by a guard because a text element may pass through a host converter, which can
        // throw.
        JsonTree array(cJSON_CreateArray());
        if (array == nullptr) return nullptr;
        for (const T& v : list) {
            if (cJSON* item = writeScalar(v, f)) cJSON_AddItemToArray(array.get(), item);
        }
        return array.release();
    }
    static bool emptyList(const void* m) { return static_cast<const std::vector<T>*>(m)->empty(); }
    static void clearList(void* m) { static_cast<std::vector<T>*>(m)->clear(); }
};
}  // namespace

// Makes two handlers for a type. The one for a single member has no clear function, so a member
// whose key is absent keeps its value. The one for a vector has one, so read() can empty the list
// before it looks at the item.
#define PROTOCOL_DEFINE_SCALAR_HANDLER(TYPE, NAME)                                                         \
    const Handler NAME{&Scalar<TYPE>::read,  &Scalar<TYPE>::write, &Scalar<TYPE>::empty, nullptr,          \
                       &Scalar<TYPE>::print, nullptr,              nullptr};                               \
    const Handler NAME##List{&Scalar<TYPE>::readList, &Scalar<TYPE>::writeList, &Scalar<TYPE>::emptyList, \
                             &Scalar<TYPE>::clearList, &Scalar<TYPE>::printList, nullptr, nullptr};
PROTOCOL_DEFINE_SCALAR_HANDLER(std::string, kTextHandler)
PROTOCOL_DEFINE_SCALAR_HANDLER(int, kIntHandler)
PROTOCOL_DEFINE_SCALAR_HANDLER(unsigned int, kUIntHandler)
PROTOCOL_DEFINE_SCALAR_HANDLER(std::int64_t, kInt64Handler)
PROTOCOL_DEFINE_SCALAR_HANDLER(std::uint64_t, kUInt64Handler)
PROTOCOL_DEFINE_SCALAR_HANDLER(float, kFloatHandler)
PROTOCOL_DEFINE_SCALAR_HANDLER(double, kDoubleHandler)
PROTOCOL_DEFINE_SCALAR_HANDLER(bool, kBoolHandler)
#undef PROTOCOL_DEFINE_SCALAR_HANDLER

namespace {
void readErrorCode(void* m, const cJSON* item, const Field&) {
    *static_cast<Keel::Error::ErrorCode*>(m) = Str2ErrorCode(valueStringOrEmpty(item));
}
// Shared by the tree writer and the printer below, so that both give the same text.
void errorCodeForm(const void* m, ScalarForm& out) {
    out.setOwnedText(ErrorCode2Str(*static_cast<const Keel::Error::ErrorCode*>(m)));
}
cJSON* writeErrorCode(const void* m, const Field&) {
    ScalarForm form;
    errorCodeForm(m, form);
    return makeItem(form);
}
void printErrorCode(const void* m, const Field&, JsonText& out) {
    ScalarForm form;
    errorCodeForm(m, form);
    out.value(form);
}
// 0-0 counts as empty. A missing or malformed text also reads as 0-0, so with kSkipEmpty such a
// code is not written back.
bool errorCodeEmpty(const void* m) { return *static_cast<const Keel::Error::ErrorCode*>(m) == kDefaultErrorCode; }
}  // namespace

const Handler kErrorCodeHandler{&readErrorCode, &writeErrorCode, &errorCodeEmpty, nullptr,
                                &printErrorCode, nullptr,         nullptr};

// ---- the schema ----

Schema::Schema(std::initializer_list<Field> fields) : Schema(std::vector<Field>(fields)) {}

Schema::Schema(std::vector<Field> fields) : m_fields(std::move(fields)) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // By default fields are read in table order, without the write-only ones. Positions are
        // kept in 16 bits and 0xFFFF ends a chain of equal keys, so a table can hold at most 65535
        // fields.
        if (!(m_fields[i].flags & kWriteOnly)) m_readOrder.push_back(static_cast<std::uint16_t>(i));
    }
    buildIndex();
}

// Derives all lookup data from the fields and the read order, and starts from scratch, so it can
// run again after either has changed.
void Schema::buildIndex() {
    std::size_t keyed = 0;
    for (const Field& f : m_fields) keyed += (f.readKey != nullptr) ? 1 : 0;
    // The table is a power of two, so that a mask can replace the remainder, and has at least two
    // slots for each read key. Ten keys give 32 slots and the mask 31. As it is never full, a
    // search for an unknown key meets an empty slot and ends.
    std::size_t size = 8;
    while (size < keyed * 2) size <<= 1;
    m_slots.assign(size, Slot{});
    m_mask = static_cast<std::uint32_t>(size - 1);
    m_recordKeys.clear();
    m_recordKeys.reserve(m_fields.size());
    m_writeWhole = -1;
    m_hasWrapper = false;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        // Kept as strings at the same positions as the fields, so that a read or a presence check
        // does not build a string from the key each time.
        m_recordKeys.emplace_back(f.recordKey != nullptr ? f.recordKey : "");
        if ((f.flags & kWriteWhole) && m_writeWhole < 0) m_writeWhole = static_cast<int>(i);
        if (f.wrapper != nullptr) m_hasWrapper = true;
    }
    m_sameKeyNext.assign(m_fields.size(), 0xFFFF);
    m_distinctKeys = 0;
    std::vector<bool> isRead(m_fields.size(), false);
    // Fields that the read order leaves out get no slot, so find() does not report their keys.
    for (std::uint16_t i : m_readOrder) isRead[i] = true;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        // Inlined fields and those that read the whole object get the object itself and need no
        // lookup.
        if (!isRead[i] || f.readKey == nullptr || (f.flags & (kWhole | kInline))) continue;
        if (f.wrapper != nullptr && !(f.wrapperRules & Field::kWrapperWrittenOnly)) continue;  // looked up inside its wrapper
        const std::size_t n = std::strlen(f.readKey);
        const std::uint32_t h = hashFold(f.readKey, n);
        for (std::uint32_t slot = h & m_mask;; slot = (slot + 1) & m_mask) {
            Slot& entry = m_slots[slot];
            if (entry.field == 0) {
                // The position is stored plus one, because 0 marks a free slot.
                entry = Slot{h, static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(i + 1)};
                ++m_distinctKeys;
                break;
            }
            std::uint32_t j = entry.field - 1;
            // A key that an earlier field already reads gets no second slot; the field joins the
            // end of that field's chain. If fields 2 and 5 both read "id", the slot holds 3, the
            // chain leads from 2 to 5 and then to 0xFFFF, and the key counts once in
            // m_distinctKeys.
            if (entry.hash == h && entry.length == n && sameIgnoreCase(m_fields[j].readKey, f.readKey, n)) {
                while (m_sameKeyNext[j] != 0xFFFF) j = m_sameKeyNext[j];
                m_sameKeyNext[j] = static_cast<std::uint16_t>(i);
                break;
            }
        }
    }
}

// Gives the first field that reads this key, or -1; further fields follow through m_sameKeyNext.
// It must probe exactly as buildIndex does. Hash and length are compared first, so the texts are
// compared only for a likely match.
int Schema::find(const char* name) const {
    const std::size_t n = std::strlen(name);
    const std::uint32_t h = hashFold(name, n);
    for (std::uint32_t slot = h & m_mask;; slot = (slot + 1) & m_mask) {
        const Slot& entry = m_slots[slot];
        if (entry.field == 0) return -1;
        if (entry.hash == h && entry.length == n && sameIgnoreCase(m_fields[entry.field - 1].readKey, name, n)) {
            return static_cast<int>(entry.field - 1);
        }
    }
}

// Replaces the read order by the named keys. A field that is not named is no longer read but is
// still written. Names are compared by exact case with the field's key, not its read key. Mistakes
// are collected for problems() instead of stopping the setup.
Schema& Schema::readOrder(std::initializer_list<const char*> keys) {
    m_readOrder.clear();
    m_readOrderProblems.clear();
    std::vector<bool> named(m_fields.size(), false);
    for (const char* k : keys) {
        bool found = false;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (std::strcmp(m_fields[i].key, k) == 0 && !(m_fields[i].flags & kWriteOnly)) {
                if (named[i]) {
                    m_readOrderProblems.push_back(std::string("readOrder names \"") + k + "\" twice");
                } else {
                    named[i] = true;
                    m_readOrder.push_back(static_cast<std::uint16_t>(i));
                }
                found = true;
                break;
            }
        }
        if (!found) m_readOrderProblems.push_back(std::string("readOrder names \"") + k + "\", which no read key has");
    }
    buildIndex();
    return *this;
}

// Its address also serves as a mark: problems() compares a handler's empty function with it to
// find fields on which a skip condition could have no effect.
bool noEmptyState(const void*) { return false; }

// Checks the table for contradictions and returns one text for each, an empty list when there are
// none. It changes nothing and does not keep the schema from being used; the result starts with
// what readOrder collected.
std::vector<std::string> Schema::problems() const {
    std::vector<std::string> out = m_readOrderProblems;
    const auto label = [](const Field& f) {
        return (f.key != nullptr && *f.key != '\0') ? "key \"" + std::string(f.key) + "\"" : std::string("inline member");
    };
    std::vector<bool> isRead(m_fields.size(), false);
    for (std::uint16_t i : m_readOrder) isRead[i] = true;
    // The names that a read can put into presentKeys. A field with kOnlyIfRead whose name is not
    // among them could not be written after a read, which is reported below.
    std::unordered_set<std::string> recorded;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        if (isRead[i] && !(f.flags & (kNotRecorded | kInline | kWhole)) && f.recordKey != nullptr) {
            recorded.insert(f.recordKey);
        }
        if (isRead[i] && f.wrapper != nullptr && (f.wrapperRules & Field::kWrapperRecorded)) recorded.insert(f.wrapper);
    }
    // A name's place in this list is its bit number in optionConflicts, so the order must match
    // those bits: the value 4 stands for bools(BoolRead).
    static const char* const kOptionNames[] = {"readAs",  "recordAs", "bools(BoolRead)",    "bools(BoolWrite)", "ints",
                                               "numbers", "writtenWhen", "elementsFilteredAs", "whenRead",
                                               "under/writtenUnder", "orKey"};
    // The object a key is read from and the one it is written into: the record's own (null) or a wrapper.
    const auto readWrapper = [](const Field& f) {
        return (f.wrapper != nullptr && !(f.wrapperRules & Field::kWrapperWrittenOnly)) ? f.wrapper : nullptr;
    };
    const auto sameWrapper = [](const char* a, const char* b, bool ignoreCase) {
        if (a == nullptr || b == nullptr) return a == b;
        return ignoreCase ? equalsIgnoreCase(a, b) : std::strcmp(a, b) == 0;
    };
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        const bool written = !(f.flags & kReadOnly);
        const bool keyed = !(f.flags & kInline) && f.key != nullptr && *f.key != '\0';
        for (std::size_t bit = 0; bit < sizeof kOptionNames / sizeof *kOptionNames; ++bit) {
            if (f.optionConflicts & (1u << bit)) {
                out.push_back(label(f) + ": " + kOptionNames[bit] + " given twice with different values");
            }
        }
        if ((f.flags & kReadOnly) && (f.flags & kWriteOnly)) out.push_back(label(f) + ": neither read nor written");
        if (((f.flags & (kSkipEmpty | kOnlyIfRead)) || f.writeCondCall != nullptr) && !written) {
            out.push_back(label(f) + ": a write condition on a key that is never written");
        }
        if ((f.flags & kSkipEmpty) && f.handler->empty == &noEmptyState) {
            out.push_back(label(f) + ": skipEmpty/onlyTrue/nonZero cannot apply to a nested record or a custom kind");
        }
        if ((f.flags & kOnlyIfRead) && written && (!keyed || recorded.count(f.recordKey) == 0)) {
            out.push_back(label(f) + ": onlyIfRead, but no read records \"" + (f.recordKey ? f.recordKey : "") + "\"");
        }
        // Each field is compared only with the ones before it, so a pair is reported once. Marking
        // either of the two as shared is enough to accept it. Written keys are compared by exact
        // case but read keys without regard to case, as lookups do: "ID" and "id" may both be
        // written, yet reading both is reported.
        for (std::size_t j = 0; j < i && keyed && !f.keyShared; ++j) {
            const Field& g = m_fields[j];
            if (g.keyShared || (g.flags & kInline)) continue;
            if (written && !(g.flags & kReadOnly) && g.key != nullptr && std::strcmp(f.key, g.key) == 0 &&
                sameWrapper(f.wrapper, g.wrapper, false)) {
                out.push_back(label(f) + ": written twice (sharedKey() if that is meant)");
            }
            if (isRead[i] && isRead[j] && !((f.flags | g.flags) & kWhole) && f.readKey != nullptr &&
                g.readKey != nullptr && equalsIgnoreCase(f.readKey, g.readKey) &&
                sameWrapper(readWrapper(f), readWrapper(g), true)) {
                out.push_back(label(f) + ": \"" + f.readKey + "\" read twice (sharedKey() if that is meant)");
            }
        }
    }
    return out;
}

// Applies to the whole table. Reads then add no field keys to presentKeys; wrapper names marked as
// recorded are still added.
Schema& Schema::recordNone() {
    for (Field& f : m_fields) f.flags |= kNotRecorded;
    return *this;
}

namespace {
// The matches of a record with more keys than the stack array holds: a buffer kept by the thread, so
// that wide reads make no large allocation each (a nested wide read while it is taken uses the heap).
class WideMatches {
public:
    WideMatches() = default;
    WideMatches(const WideMatches&) = delete;
    WideMatches& operator=(const WideMatches&) = delete;
    // Frees the buffer only if this object took it. A nested read that fell back to the heap must
    // not release the buffer that the outer read still uses.
    ~WideMatches() {
        if (m_taken) buffer().busy = false;
    }
    // Returns n null entries, valid while this object and the fallback vector live. Reading a
    // nested record can start another wide read on the same thread before the outer one has
    // finished with its matches, hence the busy flag.
    const cJSON** take(std::size_t n, std::vector<const cJSON*>& fallback) {
        Buffer& b = buffer();
        std::vector<const cJSON*>& slots = b.busy ? fallback : b.slots;
        // Set after the choice of vector above, which depends on the flag, and before assign, so
        // that the destructor frees the buffer even if assign throws.
        if (!b.busy) b.busy = m_taken = true;
        slots.assign(n, nullptr);
        return slots.data();
    }

private:
    struct Buffer {
        std::vector<const cJSON*> slots;
        bool busy = false;
    };
    static Buffer& buffer() {
        thread_local Buffer b;
        return b;
    }
    bool m_taken = false;
};
}  // namespace

// Makes read() with a null object empty the lists; without it such a read leaves the record
// untouched.
Schema& Schema::emptyListsWithoutJson() {
    m_emptyWithoutJson = true;
    return *this;
}

// Makes read() ignore anything but a JSON object, so that a text, number or array leaves the
// members, the present keys and the after-read call alone.
Schema& Schema::unchangedByNonObject() {
    m_objectsOnly = true;
    return *this;
}

namespace {
constexpr std::size_t kInlineKeys = 16;  // present keys kept in the single inline bucket
constexpr float kKeysPerBucket = 4.0f;   // load of larger present-key sets

// Below about twenty keys the standard library's insert compares the new key with every stored one
// (it takes string hashing to be slow), which makes a read of 20 to 30 keys cost more per key than a
// wider one. A node made apart and handed over is placed by its hash code alone; the node maker hashes
// nothing and keeps hash codes in its nodes, so its nodes are the present-key set's own.
struct NoHash {
    std::size_t operator()(const std::string&) const { return 0; }  // not noexcept: nodes keep a hash code
};
using PresentKeys = std::unordered_set<std::string>;
using NodeMaker = std::unordered_set<std::string, NoHash>;
constexpr std::size_t kComparedInserts = 20;

// Inserts the keys of one read.
class PresentKeyInserter {
public:
    explicit PresentKeyInserter(PresentKeys& keys) : m_keys(keys) {}
    void operator()(const std::string& key) {
        // The standard does not promise that two sets with different hash types share one node
        // type. Where they do not, the plain insert below is used for all sizes.
        if constexpr (std::is_same_v<NodeMaker::node_type, PresentKeys::node_type>) {
            const std::size_t size = m_keys.size();
            if (size >= kFirstMadeNode && size <= kComparedInserts) {
                if (!m_maker) m_maker.emplace();
                m_maker->emplace(key);
                // Taking the node out leaves the maker empty, so begin() is the next key's node
                // the next time. If the key is already in the set, the node is simply dropped.
                m_keys.insert(m_maker->extract(m_maker->begin()));
                return;
            }
        }
        m_keys.insert(key);
    }

private:
    static constexpr std::size_t kFirstMadeNode = 6;  // below this the comparisons cost less
    PresentKeys& m_keys;
    std::optional<NodeMaker> m_maker;  // made at the first node; empty between inserts
};
}  // namespace

// Works in two passes: the object's members are first matched to fields through the index, then
// the fields are filled in read order, so the order of the keys in the JSON does not matter.
// presentKeys is only added to, so several reads of one record gather their keys.
void Schema::read(void* record, const cJSON* object, std::unordered_set<std::string>& presentKeys) const {
    if (object == nullptr) {
        if (!m_emptyWithoutJson) return;
        for (std::uint16_t i : m_readOrder) {
            const Field& f = m_fields[i];
            // Lists that append keep their elements, and inlined members are left alone.
            if (f.handler->clear != nullptr && !(f.flags & (kAppend | kInline))) f.handler->clear(f.access(record, f));
        }
        return;
    }
    if (m_objectsOnly && !cJSON_IsObject(object)) return;
    const std::size_t n = m_fields.size();
    const cJSON* stackMatches[64];
    std::vector<const cJSON*> heapMatches;
    const cJSON** matches = stackMatches;
    WideMatches wide;
    // Up to 64 fields the matches stand on the stack; only wider tables need the buffer of the
    // thread.
    if (n > 64) {
        matches = wide.take(n, heapMatches);
    } else {
        for (std::size_t i = 0; i < n; ++i) stackMatches[i] = nullptr;
    }
    // One walk over the object's members: each key takes the first member that matches it.
    std::size_t found = 0;
    // Stops as soon as each distinct key has its match, so trailing members need not be looked at.
    for (const cJSON* c = object->child; c != nullptr && found < m_distinctKeys; c = c->next) {
        if (c->string == nullptr) continue;
        int i = find(c->string);
        // The first member wins, also among keys that differ only in case: {"id":1,"ID":2} reads
        // 1. A repeated key must not raise found, or the walk could stop before the other keys
        // were seen.
        if (i < 0 || matches[i] != nullptr) continue;
        ++found;
        // Gives the member to all the fields that read this key.
        for (int j = i; j != 0xFFFF; j = m_sameKeyNext[static_cast<std::size_t>(j)]) matches[j] = c;
    }
    // A fresh set that receives a few keys keeps the standard library's single inline bucket (no bucket
    // array: at this size lookups compare the keys one by one anyway). A larger one is sized once, at a
    // load of a few keys a bucket (lookups compare the cached hash codes first), which keeps its bucket
    // array small for hundreds of keys.
    if (presentKeys.empty() && found > 1) {
        if (found <= kInlineKeys && presentKeys.bucket_count() == 1) {
            presentKeys.max_load_factor(static_cast<float>(kInlineKeys));
        } else {
            presentKeys.max_load_factor(kKeysPerBucket);
            presentKeys.reserve(found);
        }
    }
    PresentKeyInserter insertPresent(presentKeys);
    for (std::uint16_t i : m_readOrder) {
        const Field& f = m_fields[i];
        void* member = f.access(record, f);
        if (f.flags & kInline) {
            // An inlined member reads its keys from the enclosing object, so there is no item,
            // clearing or recording of its own.
            f.handler->read(member, object, f);
            continue;
        }
        const bool clears = f.handler->clear != nullptr && !(f.flags & kAppend);
        const cJSON* item = nullptr;
        if (f.wrapper != nullptr && !(f.wrapperRules & Field::kWrapperWrittenOnly)) {
            const cJSON* wrapped = findMember(object, f.wrapper);
            if (wrapped == nullptr) {
                // Without its wrapper a list keeps its elements unless this rule is set, unlike a
                // list with a plain key, which is emptied when the key is absent.
                if (clears && (f.wrapperRules & Field::kWrapperEmptiedAlways)) f.handler->clear(member);
                continue;
            }
            if (f.wrapperRules & Field::kWrapperRecorded) presentKeys.insert(f.wrapper);
            item = findMember(wrapped, f.readKey);
        } else {
            item = (f.flags & kWhole) ? object : matches[i];
            // The second key counts only when the first is absent. A first key with a JSON null is
            // present and keeps the second from being tried.
            if (item == nullptr && f.altKey != nullptr) item = findMember(object, f.altKey);
        }
        // Done before the item is tested, so that a list whose key is absent ends up empty instead
        // of keeping the elements of an earlier read.
        if (clears) f.handler->clear(member);
        if (item != nullptr) {
            // Recorded before the type is checked: a present key means that the JSON had it, even
            // if kArrayOnly then refuses its value.
            if (!(f.flags & kNotRecorded) && f.recordKey != nullptr) insertPresent(m_recordKeys[i]);
            if (!(f.flags & kArrayOnly) || cJSON_IsArray(item)) {
                f.handler->read(member, item, f);
                // Called after the member has its new value, so that the callback can use it.
                if (f.keyReadCall != nullptr) f.keyReadCall(f.keyRead, record);
            }
        }
        // Lets a record be filled from a bare value: if the JSON is just a text where an object
        // was possible, the field reads that text itself. The second condition looks at found,
        // which counts indexed keys only, not those inside a wrapper or reached by an alternative
        // key.
        if ((f.ownTextFallback && f.handler->empty(member)) || ((f.flags & kOwnTextWithoutKeys) && found == 0)) {
            if (!(f.flags & kNotRecorded) && f.recordKey != nullptr) insertPresent(m_recordKeys[i]);
            f.handler->read(member, object, f);
        }
    }
    // A set grown past the inline size by later reads takes the load of a larger one.
    if (presentKeys.size() > kInlineKeys && presentKeys.max_load_factor() > kKeysPerBucket) {
        presentKeys.max_load_factor(kKeysPerBucket);
        // A lower load factor alone does not enlarge the bucket array; rehash(0) makes the set
        // grow to meet it.
        presentKeys.rehash(0);
    }
    // Runs last, when the fields have been read, so that it can adjust members that depend on one
    // another. The early returns above skip it.
    if (m_afterReadCall != nullptr) m_afterReadCall(m_afterRead, record);
}

// The one walk of the writers: which members are written, in which order, under which keys and
// conditions. The tree writer and the text printer are its two sinks.
template <class Sink>
void Schema::emit(const void* record, const SerializationIgnoreItemFeatures& filter,
                  const std::unordered_set<std::string>& presentKeys, Sink& sink) const {
    if (m_writeWhole >= 0) {
        // The record is written as this one member's value, without an object around it. Other
        // fields, conditions and the key filter play no part.
        const Field& f = m_fields[static_cast<std::size_t>(m_writeWhole)];
        sink.value(f, f.access(const_cast<void*>(record), f));
        return;
    }
    if (!sink.beginObject()) return;
    for (const Field& f : m_fields) {
        if (f.flags & kReadOnly) continue;
        // Tested before the member is touched, so a refused field does not run its converter,
        // unlike a key that the filter leaves out.
        if (f.writeCondCall != nullptr && !f.writeCondCall(f.writeCond, record)) continue;
        const void* member = f.access(const_cast<void*>(record), f);
        if (f.wrapper != nullptr) {
            if (filter.isIgnored(f.wrapper)) continue;
            // The wrapper is entered before the presence and emptiness conditions below, so the
            // tree holds it even when none of its keys is written in the end.
            if (!sink.enterWrapper(f.wrapper)) continue;
        } else {
            // Needed after a wrapped field, or the next plain key would land in the wrapper.
            sink.leaveWrapper();
        }
        if (f.flags & kInline) {
            sink.inlined(f, member, filter);
            continue;
        }
        // The distance from the first field is the position in the table, which m_recordKeys
        // shares.
        if ((f.flags & kOnlyIfRead) && presentKeys.count(m_recordKeys[static_cast<std::size_t>(&f - m_fields.data())]) == 0) {
            continue;
        }
        if ((f.flags & kSkipEmpty) && f.handler->empty(member)) continue;
        if (filter.isIgnored(f.key)) {
            // The value is still made, so that a converted text passes its converter (and a nested
            // record its own converted texts) also when the key is left out.
            cJSON_Delete(f.handler->write(member, f));
            continue;
        }
        if (f.elementName != nullptr && filter.isIgnored(f.elementName)) {
            sink.memberWithoutElements(f, member);  // the elements are made, then left out
            continue;
        }
        sink.member(f, member);
    }
    sink.endObject();
}

namespace {

cJSON* withoutElements(cJSON* item) {
    // Detaching each child before deleting it keeps the item's child list valid, so the item
    // itself can still be used as an empty container.
    if (item != nullptr) {
        while (item->child != nullptr) cJSON_Delete(cJSON_DetachItemViaPointer(item, item->child));
    }
    return item;
}

struct TreeSink {
    // Host converters may throw while the members are written: the guard frees the partial tree.
    JsonTree owner;
    cJSON* result = nullptr;
    cJSON* target = nullptr;  // the object the next member goes into: the result or a wrapper in it

    void value(const Field& f, const void* member) {
        owner.reset(f.handler->write(member, f));
        result = owner.get();
    }
    bool beginObject() {
        owner.reset(cJSON_CreateObject());
        result = target = owner.get();
        return result != nullptr;
    }
    void endObject() {}
    // Keys under a wrapper gather in one object under its key, placed where its first key stands.
    bool enterWrapper(const char* wrapper) {
        // Looks for a wrapper made by an earlier field. With keys a and b under "W" and a plain
        // key c between them in the table, the result is "W" with a and b, then c.
        target = nullptr;
        for (cJSON* c = result->child; c != nullptr; c = c->next) {
            if (c->string != nullptr && std::strcmp(c->string, wrapper) == 0 && cJSON_IsObject(c)) target = c;
        }
        if (target == nullptr) {
            target = cJSON_CreateObject();
            if (target == nullptr) return false;
            // This form of adding stores the key's pointer without copying it, so the table's key
            // texts must outlive the tree. The members below are added the same way.
            cJSON_AddItemToObjectCS(result, wrapper, target);
        }
        return true;
    }
    void leaveWrapper() { target = result; }
    void member(const Field& f, const void* member) {
        if (cJSON* item = f.handler->write(member, f)) cJSON_AddItemToObjectCS(target, f.key, item);
    }
    void memberWithoutElements(const Field& f, const void* member) {
        if (cJSON* item = withoutElements(f.handler->write(member, f))) cJSON_AddItemToObjectCS(target, f.key, item);
    }
    void inlined(const Field& f, const void* member, const SerializationIgnoreItemFeatures& filter) {
        const JsonTree inner(f.handler->write(member, f));
        if (inner == nullptr) return;
        // Moves the children instead of copying them, until the inner object is empty and its
        // guard frees it. They go into the record's own object, also when the last field stood in
        // a wrapper.
        while (cJSON* child = inner->child) {
            cJSON_DetachItemViaPointer(inner.get(), child);
            if ((f.flags & kKeyed) && filter.isIgnored(child->string)) {
                cJSON_Delete(child);
                continue;
            }
            cJSON_AddItemToArray(result, child);  // keeps the child's key
        }
    }
};

struct TextSink {
    JsonText& out;

    void value(const Field& f, const void* member) {
        // Handlers without a print function are written as a tree first, which is then printed at
        // the current depth.
        if (f.handler->print != nullptr) {
            f.handler->print(member, f, out);
            return;
        }
        const JsonTree tree(f.handler->write(member, f));
        out.tree(tree.get());
    }
    bool beginObject() {
        out.beginObject();
        return true;
    }
    void endObject() { out.endObject(); }
    // Records with wrapped keys are printed from their tree (Schema::print): a wrapper gathers keys
    // that need not stand together.
    bool enterWrapper(const char*) { return true; }
    void leaveWrapper() {}
    void member(const Field& f, const void* member) {
        // Only noted here: the printer drops the key if the value writes nothing, just as the tree
        // sink adds no member for a null item.
        out.key(f.key);
        value(f, member);
    }
    void memberWithoutElements(const Field& f, const void* member) {
        const JsonTree tree(withoutElements(f.handler->write(member, f)));
        out.key(f.key);
        out.tree(tree.get());
    }
    // Inlined members are rare: printed from the tree, as the tree writer moves them.
    void inlined(const Field& f, const void* member, const SerializationIgnoreItemFeatures& filter) {
        cJSON* inner = f.handler->write(member, f);
        if (inner == nullptr) return;
        for (const cJSON* child = inner->child; child != nullptr; child = child->next) {
            // The same test as in the tree sink, so that both outputs leave out the same keys.
            if ((f.flags & kKeyed) && filter.isIgnored(child->string)) continue;
            out.key(child->string);
            out.tree(child);
        }
        cJSON_Delete(inner);
    }
};

}  // namespace

cJSON* Schema::write(const void* record, const SerializationIgnoreItemFeatures& filter,
                     const std::unordered_set<std::string>& presentKeys) const {
    TreeSink sink;
    emit(record, filter, presentKeys, sink);
    // Hands the tree to the caller. Until here the sink owned it, so an exception from a converter
    // frees it. The result is null when no tree could be made.
    return sink.owner.release();
}

void Schema::print(const void* record, const SerializationIgnoreItemFeatures& filter,
                   const std::unordered_set<std::string>& presentKeys, JsonText& out) const {
    // Text already written cannot be reopened to take a later key of the same wrapper, so such
    // records are built as a tree and printed from it.
    if (m_hasWrapper) {
        const JsonTree tree(write(record, filter, presentKeys));
        out.tree(tree.get());
        return;
    }
    TextSink sink{out};
    emit(record, filter, presentKeys, sink);
}

}  // namespace schema

void IJSONStruct::printJson(schema::JsonText& out) const {
    const JsonTree tree(toJson());
    out.tree(tree.get());
}

// ---- key filter ----

bool SerializationIgnoreItemFeatures::isIgnored(const char* key) const {
    // A member without a name cannot be listed and is never filtered. Otherwise names are compared
    // by exact case, unlike the lookups of a read. An empty list leaves out nothing in mode 0 and
    // every named key in mode 1.
    if (key == nullptr || *key == '\0') return false;
    bool found = false;
    for (const std::string& item : items) {
        if (item == key) {
            found = true;
            break;
        }
    }
    if (mode == 0) return found;
    if (mode == 1) return !found;
    return false;
}

void SerializationIgnoreItemFeatures::addBoolUnlessIgnored(cJSON* object, const char* key, bool value) const {
    // The item is made only when the key is kept, so a key left out has nothing to free.
    if (!isIgnored(key)) cJSON_AddItemToObject(object, key, cJSON_CreateBool(value));
}

void SerializationIgnoreItemFeatures::addNumberUnlessIgnored(cJSON* object, const char* key, double value) const {
    if (!isIgnored(key)) cJSON_AddItemToObject(object, key, cJSON_CreateNumber(value));
}

void SerializationIgnoreItemFeatures::addStringUnlessIgnored(cJSON* object, const char* key, const char* value) const {
    // A null value is written as an empty text, not as a JSON null.
    if (!isIgnored(key)) cJSON_AddItemToObject(object, key, cJSON_CreateString(value != nullptr ? value : ""));
}

void SerializationIgnoreItemFeatures::addItemUnlessIgnored(cJSON* object, const char* key, cJSON* item) const {
    if (item == nullptr) return;
    if (isIgnored(key)) {
        cJSON_Delete(item);
        return;
    }
    // An item that cannot be added (no object, no key) is the caller's no more: it is deleted.
    if (!cJSON_AddItemToObject(object, key, item)) cJSON_Delete(item);
}

}  // namespace protocol
