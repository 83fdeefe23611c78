// Every registered record type. The input's first line picks the record: a type name as registered, or
// any other text hashed onto the registry. The rest is read as a reply envelope (the reply road), as a
// device answer with and without the record's root key (the pass-through roads' second parse) and as the
// answer inside a device command reply. After each read the record is written, the written form read
// into a fresh record and written again: both writes must be the same text. Where a record's keys read
// otherwise than they write (another read key, a reader of its own, bools or numbers read and written in
// different forms, a key left out when empty over a default that is not, written on a condition or
// under a wrapper, nested records), the first write may differ; the second must then be a fixed point:
// read and written once more, it stays the same. A non-finite number is the one value that does not
// survive a write and a read (written as null, read back as 0; a literal past the double range reads
// as infinite): a written form that holds one is read and written again until it holds none, and the
// checks start from there. The request check runs on every record read.
#include <cjson/cJSON.h>

#include <strings.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "JSONStruct/HTTP/PassThrough.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Registry.h"
#include "Protocol/JSONStruct/Schema.h"

namespace {

using protocol::schema::Field;
using protocol::schema::RecordInstance;
using protocol::schema::RecordType;
using protocol::schema::registeredRecords;

// A registered record seen through the reply base, as the reply envelope reads its "data".
struct AnyReply : protocol::IReturnData {
    explicit AnyReply(const RecordType& type) : record(type) {}
    void fromJson(const cJSON* object) override { record.read(object); }
    cJSON* toJson() const override { return record.write(); }
    RecordInstance record;
};

const RecordType& pick(const std::string& selector) {
    const std::vector<RecordType>& types = registeredRecords();
    static const std::map<std::string, std::size_t> byName = [&types] {
        std::map<std::string, std::size_t> names;
        for (std::size_t i = 0; i < types.size(); ++i) names.emplace(types[i].name, i);
        return names;
    }();
    auto found = byName.find(selector);
    if (found != byName.end()) return types[found->second];
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : selector) hash = (hash ^ c) * 16777619u;
    return types[hash % types.size()];
}

bool scalarKind(const protocol::schema::Handler* handler) {
    using namespace protocol::schema;
    static const Handler* const kScalar[] = {
        &kTextHandler,      &kTextHandlerList,  &kIntHandler,   &kIntHandlerList,    &kUIntHandler,
        &kUIntHandlerList,  &kInt64Handler,     &kInt64HandlerList, &kUInt64Handler, &kUInt64HandlerList,
        &kFloatHandler,     &kFloatHandlerList, &kDoubleHandler, &kDoubleHandlerList, &kBoolHandler,
        &kBoolHandlerList,  &kErrorCodeHandler};
    for (const Handler* h : kScalar) {
        if (h == handler) return true;
    }
    return false;
}

// A key written in the form its reader takes back.
bool symmetric(const Field& f) {
    using namespace protocol::schema;
    if (!scalarKind(f.handler) || f.keyRead != nullptr || f.writeCond != nullptr || f.wrapper != nullptr) return false;
    if (f.flags & (kWhole | kInline | kKeyed | kWriteWhole | kFromInt)) return false;
    if (f.readKey == nullptr || f.key == nullptr || strcasecmp(f.readKey, f.key) != 0) return false;
    if (f.intRead != IntRead::TextElseValue && (f.intRead == IntRead::Text) != (f.numWrite == NumWrite::Text)) {
        return false;
    }
    if (f.numWrite == NumWrite::JsonBool && f.intRead != IntRead::ZeroOne && f.intRead != IntRead::ExactOne) return false;
    if (f.handler == &kBoolHandler || f.handler == &kBoolHandlerList) {
        switch (f.boolRead) {
            case BoolRead::IntOne:
            case BoolRead::NonZero: return f.boolWrite == BoolWrite::Json || f.boolWrite == BoolWrite::Number;
            case BoolRead::TextTrueElseIntOne: return f.boolWrite != BoolWrite::Text;
            case BoolRead::JsonTrue: return f.boolWrite == BoolWrite::Json;
            case BoolRead::TextTrue: return f.boolWrite == BoolWrite::Text;
            case BoolRead::Present: return false;
        }
    }
    return true;
}

// Records whose every key is symmetric: their first write must already be the fixed point.
bool strictRoundTrip(const RecordType& type) {
    static std::map<const RecordType*, bool> known;
    auto found = known.find(&type);
    if (found != known.end()) return found->second;
    RecordInstance fresh(type);
    bool strict = true;
    for (const Field& f : type.schema().fields()) {
        strict = strict && symmetric(f);
        // A key written only when not empty, over a default that is not: a read that empties the member
        // drops the key, and reading that back leaves the default.
        if (strict && (f.flags & protocol::schema::kSkipEmpty)) strict = f.handler->empty(f.access(fresh.get(), f));
    }
    known.emplace(&type, strict);
    return strict;
}

// Whether a tree holds a number that is not finite.
bool holdsNonFinite(const cJSON* item) {
    for (; item != nullptr; item = item->next) {
        if (cJSON_IsNumber(item) && !std::isfinite(item->valuedouble)) return true;
        if (holdsNonFinite(item->child)) return true;
    }
    return false;
}

// A record's written form, and whether a read and a write of it may lose a number: the record holds a
// non-finite one (written as null), or the text holds a literal that reads as one.
struct Written {
    std::string text;
    bool lossy = false;
};

Written writtenForm(const RecordInstance& record) {
    cJSON* tree = record.write();
    Written w;
    w.lossy = holdsNonFinite(tree);
    w.text = sbfuzz::printAndDelete(tree);
    if (!w.lossy) {
        cJSON* back = cJSON_Parse(w.text.c_str());
        w.lossy = holdsNonFinite(back);
        cJSON_Delete(back);
    }
    return w;
}

Written writeAgain(const RecordType& type, const std::string& written, const char* how) {
    cJSON* tree = cJSON_Parse(written.c_str());
    SBFUZZ_CHECK(tree != nullptr, std::string(type.name) + " (" + how + ") wrote no JSON: " + written);
    RecordInstance again(type);
    again.read(tree);
    cJSON_Delete(tree);
    return writtenForm(again);
}

// The record's written form is a fixed point of reading and writing; its request check runs on it.
void checkRecord(const RecordType& type, const RecordInstance& record, const char* how) {
    Written settled = writtenForm(record);
    // A literal past the double range reads as infinite, which is written as null, which reads as 0:
    // two passes settle every number.
    for (int pass = 0; pass < 3 && settled.lossy; ++pass) settled = writeAgain(type, settled.text, how);
    const std::string first = settled.text;
    const std::string second = writeAgain(type, first, how).text;
    if (first != second) {
        SBFUZZ_CHECK(!strictRoundTrip(type),
                     std::string(type.name) + " (" + how + ")\nfirst:  " + first + "\nsecond: " + second);
        const std::string third = writeAgain(type, second, how).text;
        SBFUZZ_CHECK(second == third,
                     std::string(type.name) + " (" + how + ")\nsecond: " + second + "\nthird:  " + third);
    }
    std::string error;
    (void)record.validate(error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (registeredRecords().empty()) return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string selector = lineEnd == std::string::npos ? std::string() : input.substr(0, lineEnd);
    const std::string body = lineEnd == std::string::npos ? input : input.substr(lineEnd + 1);
    const RecordType& type = pick(selector);

    {  // the reply road: the envelope's "data" read into a fresh record
        auto reply = std::make_shared<AnyReply>(type);
        protocol::ReturnData envelope{reply};
        if (envelope.Parse(body)) checkRecord(type, reply->record, "reply");
    }
    {  // a device answer under the record's root key
        RecordInstance record(type);
        const char* root = record.root();
        if (root != nullptr && protocol::detail::parseText(body, true, root, record.get(), type.read)) {
            checkRecord(type, record, "answer under its root key");
        }
    }
    {  // a device answer that is the record's own object
        RecordInstance record(type);
        if (protocol::detail::parseText(body, false, nullptr, record.get(), type.read)) {
            checkRecord(type, record, "answer without root");
        }
    }
    {  // a device command reply whose answer is read a second time
        auto reply = std::make_shared<protocol::DagPassThroughRspData>();
        protocol::ReturnData envelope{reply};
        const std::string& answer = reply->dagPassThroughRsp.outBuffer;
        if (envelope.Parse(body) && !answer.empty()) {
            RecordInstance record(type);
            const char* root = record.root();
            if (protocol::detail::parseText(answer, root != nullptr, root, record.get(), type.read)) {
                checkRecord(type, record, "pass-through answer");
            }
        }
    }
    return 0;
}
