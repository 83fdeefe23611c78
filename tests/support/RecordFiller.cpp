/*
 * Writes sample values into a record of any registered type by walking the fields of its schema.
 * The address of a field's handler tells which C++ type lies behind the untyped member pointer,
 * and one Samples object, handed down by reference through every level, supplies the plain values.
 * Nested records come back into the same walk with the type found for their schema function, while
 * kinds without a plain sampler are filled by running their own reader on a small JSON text. The
 * key filter of a record is set last, from the keys gathered on the way.
 */
#include "support/RecordFiller.h"

#include <cjson/cJSON.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Schema.h"

namespace sbtest {

namespace {

using namespace protocol::schema;

// Built once, on the first call. The map keeps pointers to the registry's elements, so these must
// stay in place for the rest of the run.
const std::map<const Schema& (*)(), const RecordType*>& typesBySchema() {
    static const std::map<const Schema& (*)(), const RecordType*> types = [] {
        std::map<const Schema& (*)(), const RecordType*> m;
        for (const RecordType& t : registeredRecords()) m[t.schema] = &t;
        return m;
    }();
    return types;
}

// All kinds draw from one counter, so a value depends on how many samples came before it: a field
// added to a table shifts the samples after it.
struct Samples {
    FillOptions options;
    int counter = 0;

    std::string text() {
        if (options.full) return "text " + std::to_string(++counter);
        static const char* const kTexts[] = {"a \"quoted\" back\\slash /path", "\b\f\n\r\t\x01\x1f\x7f end",
                                             "\xC3\xA9t\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97", "", "plain"};
        return kTexts[counter++ % 5];
    }
    template <class T>
    T pick(std::initializer_list<T> values) {
        // The counter wraps over the list: with the five values of i32() and a counter of 7, index
        // 2 gives INT_MAX.
        return values.begin()[counter++ % values.size()];
    }
    int i32() { return options.full ? ++counter : pick<int>({-1, INT_MIN, INT_MAX, 0, 42}); }
    unsigned int u32() { return options.full ? static_cast<unsigned int>(++counter) : pick<unsigned int>({UINT_MAX, 2147483648u, 0u, 7u}); }
    std::int64_t i64() {
        // 2^40 is a multiple of 2^32, so a member cut to 32 bits would keep just the small counter
        // part and the loss would show.
        if (options.full) return (1LL << 40) + ++counter;
        // 2^53 + 1 has no exact double, so a value that travels through one comes back changed.
        return pick<std::int64_t>({(1LL << 53) + 1, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), -((1LL << 53) + 1), 1234567890123456789LL, 0});
    }
    std::uint64_t u64() {
        if (options.full) return (1ULL << 41) + static_cast<std::uint64_t>(++counter);
        return pick<std::uint64_t>({std::numeric_limits<std::uint64_t>::max(), (1ULL << 53) + 1, 0ULL, 10ULL});
    }
    float f32() { return options.full ? static_cast<float>(++counter) + 0.5f : pick<float>({0.1f, -1e30f, std::nanf(""), 3.5f, std::numeric_limits<float>::denorm_min()}); }
    double f64() {
        if (options.full) return ++counter + 0.25;
        return pick<double>({0.1, -0.0, 1e21, 1e-7, std::nan(""), INFINITY, 9007199254740993.0,
                             std::numeric_limits<double>::denorm_min(), 1.0 / 3.0, -12.5});
    }
    // A full filling gives true without moving the counter; otherwise an even counter gives true
    // and an odd one false.
    bool flag() { return options.full || counter++ % 2 == 0; }
};

void fill(const RecordType& type, void* record, Samples& s, int depth);

// T must be the exact element type of the vector behind `member`, since the cast is unchecked.
// Elements the constructor put there are dropped first.
template <class T>
void fillList(void* member, Samples& s, T (Samples::*next)()) {
    auto& list = *static_cast<std::vector<T>*>(member);
    list.clear();
    for (int i = 0; i < (s.options.full ? 2 : 3); ++i) list.push_back((s.*next)());
}

// The parsed tree is deleted as soon as the reader returns, so the reader has to copy what it
// keeps.
void readSample(const Field& f, void* member, const char* json) {
    cJSON* sample = cJSON_Parse(json);
    f.handler->read(member, sample, f);
    cJSON_Delete(sample);
}

// Each handler is paired by address with the one type its member may be cast to. A plain handler
// missing from this chain would fall through to the branches for nested and custom kinds.
void fillField(const Field& f, void* member, Samples& s, int depth) {
    const Handler* h = f.handler;
    if (h == &kTextHandler) *static_cast<std::string*>(member) = s.text();
    else if (h == &kIntHandler) *static_cast<int*>(member) = s.i32();
    else if (h == &kUIntHandler) *static_cast<unsigned int*>(member) = s.u32();
    else if (h == &kInt64Handler) *static_cast<std::int64_t*>(member) = s.i64();
    else if (h == &kUInt64Handler) *static_cast<std::uint64_t*>(member) = s.u64();
    else if (h == &kFloatHandler) *static_cast<float*>(member) = s.f32();
    else if (h == &kDoubleHandler) *static_cast<double*>(member) = s.f64();
    else if (h == &kBoolHandler) *static_cast<bool*>(member) = s.flag();
    else if (h == &kErrorCodeHandler) *static_cast<Keel::Error::ErrorCode*>(member) = Keel::Error::ErrorCode(-3, 70000);
    else if (h == &kTextHandlerList) fillList<std::string>(member, s, &Samples::text);
    else if (h == &kIntHandlerList) fillList<int>(member, s, &Samples::i32);
    else if (h == &kUIntHandlerList) fillList<unsigned int>(member, s, &Samples::u32);
    else if (h == &kInt64HandlerList) fillList<std::int64_t>(member, s, &Samples::i64);
    else if (h == &kUInt64HandlerList) fillList<std::uint64_t>(member, s, &Samples::u64);
    else if (h == &kFloatHandlerList) fillList<float>(member, s, &Samples::f32);
    else if (h == &kDoubleHandlerList) fillList<double>(member, s, &Samples::f64);
    else if (h == &kBoolHandlerList) fillList<bool>(member, s, &Samples::flag);
    else if (h->nestedSchema != nullptr) {
        auto found = typesBySchema().find(h->nestedSchema);
        // The depth limit ends the recursion for a type that contains itself. At the limit, or for
        // a schema the registry lacks, the member stays as it was.
        if (found == typesBySchema().end() || depth >= s.options.maxDepth) return;
        if (h->appendNested != nullptr) {
            // Each appended element is filled before the next one is added, so no pointer to an
            // element is used after the list has grown.
            for (int i = 0; i < 2; ++i) fill(*found->second, h->appendNested(member), s, depth + 1);
        } else {
            fill(*found->second, member, s, depth + 1);
        }
    } else if (f.flags & kKeyed) {
        readSample(f, member, R"({"alpha":"x\t\"y\"","beta":3,"gamma":-0.5,"":"never written","delta":""})");
    } else if (f.entryKey != nullptr) {
        // With the entry names K and V the text is [{"K":"k\n1","V":"v\\"},{"K":5,"V":2.5}], so
        // the reader meets strings first and then numbers in the same places. The names go in
        // unescaped.
        const std::string json = std::string("[{\"") + f.entryKey + "\":\"k\\n1\",\"" + f.entryValue + "\":\"v\\\\\"},{\"" +
                                 f.entryKey + "\":5,\"" + f.entryValue + "\":2.5}]";
        readSample(f, member, json.c_str());
    } else {
        // Custom kinds: whatever their readers take of a few shapes.
        readSample(f, member, R"([{"name":"a\"b","value":1,"id":"7","list":[1,2]},"text",3.5])");
    }
}

void fill(const RecordType& type, void* record, Samples& s, int depth) {
    const Schema& schema = type.schema();
    const int filter = s.options.filter;
    std::vector<std::string> keys;
    std::vector<std::string> elementNames;  // lists whose elements the filter decides apart
    for (const Field& f : schema.fields()) {
        if (f.key != nullptr && *f.key != '\0') keys.push_back(f.key);
        if (f.elementName != nullptr && filter == 1) elementNames.push_back(f.elementName);
        // Filter 1 skips the recording of keys, so there the key filter is tested on a record
        // whose keys this walk has not marked as present.
        if (f.recordKey != nullptr && filter != 1) type.keys(record)->insert(f.recordKey);
        fillField(f, f.access(record, f), s, depth);
    }
    if (s.options.full) {
        // Nothing left out, not even the keys a record's own constructor leaves out.
        protocol::SerializationIgnoreItemFeatures& keyFilter = *type.filter(record);
        // In mode 0 the items are the keys to leave out, so an empty list leaves out none.
        keyFilter.mode = 0;
        keyFilter.items.clear();
    } else if (filter == 1 || filter == 2) {
        protocol::SerializationIgnoreItemFeatures& keyFilter = *type.filter(record);
        keyFilter.mode = filter == 1 ? 0 : 1;
        keyFilter.items.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The index runs over the named keys only. Of five keys, filter 1 lists numbers 0, 2
            // and 4 and so leaves 1 and 3 to be written; filter 2 lists 0 and 3, and just these
            // are written.
            if (i % (filter == 1 ? 2 : 3) == 0) keyFilter.items.push_back(keys[i]);
        }
        // The sample for keyed members has an entry of this name, so the filter is also given a
        // key from inside such a member.
        keyFilter.items.push_back("alpha");
        keyFilter.items.insert(keyFilter.items.end(), elementNames.begin(), elementNames.end());
    }
}

}  // namespace

// A new Samples starts the counter at zero, which makes two fillings with the same options equal.
void fillRecord(const RecordType& type, void* record, const FillOptions& options) {
    Samples samples;
    samples.options = options;
    fill(type, record, samples, 0);
}

}  // namespace sbtest
