// Sets the record codec beside raw cJSON and beside hand-written readers of the same records, on the
// same texts, and prints the ratios. `codec_bench --instructions CASE SIZE COUNT` runs one case COUNT
// times with only that part counted under callgrind (bench/instructions.sh).
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// CALLGRIND_TOGGLE_COLLECT flips the collection state instead of setting it, so both names expand
// to the same request. They must be used as a pair, and collection must be off before the first
// one, or the set-up would be counted and the case left out. Outside valgrind the request has no
// effect.
#define BENCH_COUNT_ON() CALLGRIND_TOGGLE_COLLECT
#define BENCH_COUNT_OFF() CALLGRIND_TOGGLE_COLLECT
#else
// Without the valgrind header both names expand to nothing: the instruction mode still builds and
// runs its case, but nothing is counted.
#define BENCH_COUNT_ON()
#define BENCH_COUNT_OFF()
#endif

#include "Application/Core/RequestTemplates.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace bench {

// One list element, with text, integer, boolean and floating-point fields, so that a read goes
// through several value conversions. The same six fields are spelled out in listReply, upload and
// handReadItem; a field added here has to be added there too, or the codec and its rivals no
// longer do the same work.
struct Item : protocol::IReturnData {
    std::string guid;
    std::string name;
    int type = 0;
    bool enabled = false;
    double value = 0.0;
    std::string description;
    PROTOCOL_RECORD(Item)
};
// Binds each JSON key to its member for the codec. These are the keys listReply writes and
// handReadItem looks up, in the same order.
PROTOCOL_REPLY_SCHEMA(Item) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("type", &Self::type),
        key("enabled", &Self::enabled),
        key("value", &Self::value),
        key("description", &Self::description),
    };
}

// The "data" part of the list reply. handReadList fills the same type, so codec and hand-written
// reader end with the same structure to build and destroy.
struct ItemListData : protocol::IReturnData {
    std::vector<Item> itemList;
    PROTOCOL_RECORD(ItemListData)
};
PROTOCOL_REPLY_SCHEMA(ItemListData) { return {key("itemList", &Self::itemList)}; }

// The request body used by the Body cases; it holds the same Item as the reply, but is written out
// rather than read.
struct ItemUpload : protocol::IInboundData {
    std::vector<Item> itemList;
    PROTOCOL_INBOUND_RECORD(ItemUpload)
};
// The extra argument is this record's root key. BodyCJSON puts the tree under record.name() for
// that reason, so both printers produce the rooted form.
PROTOCOL_INBOUND_SCHEMA(ItemUpload, "itemUpload") { return {key("itemList", &Self::itemList)}; }

// ---- wide records: 10, 30, 90 and 300 text keys sharing a long prefix ----
#define BENCH_D10(M, p) M(p##0) M(p##1) M(p##2) M(p##3) M(p##4) M(p##5) M(p##6) M(p##7) M(p##8) M(p##9)
// BENCH_D10 pastes a digit onto its prefix, so prefix 0 gives 00 to 09. The leading zero is kept
// because the number is only pasted and stringized, never evaluated; 08 and 09 would not be valid
// octal literals.
#define BENCH_KEYS10(M) BENCH_D10(M, 0)
// Prefixes 0, 1 and 2 give 00 to 29.
#define BENCH_KEYS30(M) BENCH_D10(M, 0) BENCH_D10(M, 1) BENCH_D10(M, 2)
// Adds prefixes 3 to 8 to the first thirty, giving 00 to 89.
#define BENCH_KEYS90(M) BENCH_KEYS30(M) BENCH_D10(M, 3) BENCH_D10(M, 4) BENCH_D10(M, 5) BENCH_D10(M, 6) BENCH_D10(M, 7) BENCH_D10(M, 8)
// Prefixes 9 to 29 follow the first ninety: 9 gives 90 to 99, 10 gives 100 to 109, and 29 ends at
// 299. From 100 on the numbers have three digits, which is also what capabilityText prints.
#define BENCH_KEYS300(M)                                                                                   \
    BENCH_KEYS90(M) BENCH_D10(M, 9) BENCH_D10(M, 10) BENCH_D10(M, 11) BENCH_D10(M, 12) BENCH_D10(M, 13)   \
    BENCH_D10(M, 14) BENCH_D10(M, 15) BENCH_D10(M, 16) BENCH_D10(M, 17) BENCH_D10(M, 18) BENCH_D10(M, 19) \
    BENCH_D10(M, 20) BENCH_D10(M, 21) BENCH_D10(M, 22) BENCH_D10(M, 23) BENCH_D10(M, 24) BENCH_D10(M, 25) \
    BENCH_D10(M, 26) BENCH_D10(M, 27) BENCH_D10(M, 28) BENCH_D10(M, 29)
// The three expansions below take the same number n and must agree: member k07 is bound to the key
// ending in 07 in both the codec's schema and the hand-written table.
#define BENCH_MEMBER(n) std::string k##n;
#define BENCH_KEY(n) key("isSupportRemoteControlCapability" #n, &Self::k##n),
// One entry of the hand-written key table: the key's text and a pointer to the member it fills.
#define BENCH_HAND(n) {"isSupportRemoteControlCapability" #n, &Self::k##n},

// Makes, for one width, the record, its codec schema and a key table for the hand-written reader,
// all from the same BENCH_KEYS list so that they can't drift apart. One member-pointer type is
// enough because each key holds a std::string. The table is a function-local static, built on the
// first call to all(); later reads only loop over it.
#define BENCH_WIDE(N)                                                                            \
    struct Wide##N : protocol::IReturnData {                                                     \
        BENCH_KEYS##N(BENCH_MEMBER) PROTOCOL_RECORD(Wide##N)                                     \
    };                                                                                           \
    PROTOCOL_REPLY_SCHEMA(Wide##N) { return {BENCH_KEYS##N(BENCH_KEY)}; }                        \
    struct Wide##N##Keys {                                                                       \
        using Self = Wide##N;                                                                    \
        struct Key {                                                                             \
            const char* name;                                                                    \
            std::string Self::*member;                                                           \
        };                                                                                       \
        static const std::vector<Key>& all() {                                                   \
            static const std::vector<Key> keys = {BENCH_KEYS##N(BENCH_HAND)};                    \
            return keys;                                                                         \
        }                                                                                        \
    };
// A width added here also needs its BENCH_KEYS list, a branch in the WideCodec and WideHand cases,
// and an entry in the size lists of registerAll and printRatios.
BENCH_WIDE(10)
BENCH_WIDE(30)
BENCH_WIDE(90)
BENCH_WIDE(300)

// ---- inputs ----
std::string listReply(int count) {
    // The full envelope, with code, msg and data, because ParseReturnData and handReadList both
    // start from the outer object.
    std::string text = "{\"code\":\"0-0\",\"msg\":\"\",\"data\":{\"itemList\":[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        // 1000 + i % 9000 stays within 1000 to 9999, so the guid has the same length for each
        // element and the text per record grows only with the digits of i. Element 8, for example,
        // gets a guid ending in 1008, type 1 and value 8.5.
        text += "{\"guid\":\"{6F9619FF-8B86-D011-B42D-00C04FC9" + std::to_string(1000 + i % 9000) +
                "}\",\"name\":\"element " + std::to_string(i) + "\",\"type\":" + std::to_string(i % 7) +
                ",\"enabled\":true,\"value\":" + std::to_string(i) + ".5,\"description\":\"a short text\"}";
    }
    return text + "]}}";
}

// Writes a flat object without a root or envelope, its keys in ascending order, as the Wide tables
// list them. The values are the text "true" in quotes, not JSON booleans, since the wide records
// hold strings.
std::string capabilityText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        char number[16];
        // At least two digits, to match the pasted member numbers: 7 gives 07, 42 gives 42, 123
        // gives 123. With %d alone the first ten keys would not be found by either reader.
        std::snprintf(number, sizeof(number), "%02d", i);
        if (i) text += ",";
        text += std::string("\"isSupportRemoteControlCapability") + number + "\":\"true\"";
    }
    return text + "}";
}

// Builds in memory the same element values that listReply writes as text, so the read and write
// cases handle comparable data.
ItemUpload upload(int count) {
    ItemUpload u;
    for (int i = 0; i < count; ++i) {
        Item item;
        item.guid = "{6F9619FF-8B86-D011-B42D-00C04FC9" + std::to_string(1000 + i % 9000) + "}";
        item.name = "element " + std::to_string(i);
        item.type = i % 7;
        item.enabled = true;
        // The same number listReply spells as i followed by ".5"; element 3 has 3.5.
        item.value = i + 0.5;
        item.description = "a short text";
        u.itemList.push_back(item);
    }
    return u;
}

// ---- hand-written readers: direct cJSON calls, the same first case-insensitive match
// (cJSON_GetObjectItem) and the same present-key inserts as the codec ----
void handReadItem(Item& item, const cJSON* object) {
    // A key absent from the object leaves both the member's default and presentKeys untouched. A
    // key that is found is recorded even when its value has another type than expected.
    if (const cJSON* v = cJSON_GetObjectItem(object, "guid")) {
        item.presentKeys.insert("guid");
        item.guid = protocol::valueStringOrEmpty(v);
    }
    if (const cJSON* v = cJSON_GetObjectItem(object, "name")) {
        item.presentKeys.insert("name");
        item.name = protocol::valueStringOrEmpty(v);
    }
    if (const cJSON* v = cJSON_GetObjectItem(object, "type")) {
        item.presentKeys.insert("type");
        item.type = protocol::schema::intValueOf(v);
    }
    if (const cJSON* v = cJSON_GetObjectItem(object, "enabled")) {
        item.presentKeys.insert("enabled");
        // True only when the conversion yields exactly 1; another number, such as 2, reads as
        // false.
        item.enabled = protocol::schema::intValueOf(v) == 1;
    }
    if (const cJSON* v = cJSON_GetObjectItem(object, "value")) {
        item.presentKeys.insert("value");
        // valuedouble is taken only from a number node; a value of another type reads as 0.0.
        item.value = cJSON_IsNumber(v) ? v->valuedouble : 0.0;
    }
    if (const cJSON* v = cJSON_GetObjectItem(object, "description")) {
        item.presentKeys.insert("description");
        item.description = protocol::valueStringOrEmpty(v);
    }
}

// Returns false on text that doesn't parse, with `out` unchanged: the records are gathered in
// `fresh` and moved to `out` only at the end. Nothing in the result points into the tree, because
// the strings are std::string copies, so the tree can be deleted before returning.
bool handReadList(ItemListData& out, const std::string& text) {
    cJSON* tree = cJSON_Parse(text.c_str());
    if (tree == nullptr) return false;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    std::string msg;
    if (const cJSON* c = cJSON_GetObjectItem(tree, "code")) code = protocol::Str2ErrorCode(protocol::valueStringOrEmpty(c));
    if (const cJSON* m = cJSON_GetObjectItem(tree, "msg")) msg = protocol::valueStringOrEmpty(m);
    ItemListData fresh;
    if (const cJSON* data = cJSON_GetObjectItem(tree, "data")) {
        if (const cJSON* list = cJSON_GetObjectItem(data, "itemList")) {
            fresh.presentKeys.insert("itemList");
            // cJSON_GetArraySize walks the linked list once to count it. The reserve then spares
            // the vector from moving its Items while it grows.
            fresh.itemList.reserve(static_cast<std::size_t>(cJSON_GetArraySize(list)));
            // Follows the sibling links directly. Fetching elements by index would restart from
            // the first child each time and make the loop quadratic.
            for (const cJSON* c = list->child; c != nullptr; c = c->next) {
                // The element is created in place and filled there, so no finished Item has to be
                // copied or moved into the list.
                fresh.itemList.emplace_back();
                handReadItem(fresh.itemList.back(), c);
            }
        }
    }
    out = std::move(fresh);
    // Nothing else uses code and msg; without these two lines the compiler could drop part of the
    // work of reading them.
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(msg);
    cJSON_Delete(tree);
    return true;
}

// `Keys` is the table belonging to `W`. Unlike handReadList it writes straight into `out`, so a
// record that already holds data keeps its old values for keys the text lacks; the cases pass a
// new record each time.
template <class W, class Keys>
bool handReadWide(W& out, const std::string& text) {
    cJSON* tree = cJSON_Parse(text.c_str());
    if (tree == nullptr) return false;
    for (const auto& k : Keys::all()) {
        // Each lookup scans the object from its first child. As text and table share one order,
        // key number i is found at comparison i + 1: 10 keys take 55 comparisons, 300 keys take
        // 45150. The names also share a long prefix, so a mismatch shows only near the end of the
        // string.
        if (const cJSON* v = cJSON_GetObjectItem(tree, k.name)) {
            out.presentKeys.insert(k.name);
            out.*k.member = protocol::valueStringOrEmpty(v);
        }
    }
    cJSON_Delete(tree);
    return true;
}

// ---- the cases: each prepares its input for a size, then runs one iteration ----
struct Case {
    const char* name;
    // The outer call is the untimed set-up; the function it returns is one measured iteration and
    // owns what it needs, because the locals of `prepare` are gone by the time it runs.
    std::function<std::function<void()>(int size)> prepare;
};

// The parser's cost alone, as a baseline for the readers. If parsing fails the tree is null, which
// cJSON_Delete accepts.
void parseAndDelete(const std::string& text) {
    cJSON* tree = cJSON_Parse(text.c_str());
    benchmark::DoNotOptimize(tree);
    cJSON_Delete(tree);
}

// Built once, on first use, and not changed afterwards, so the pointers findCase hands out stay
// valid for the rest of the run.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = [] {
        std::vector<Case> c = {
            {"ListReplyCodec", [](int n) {
                 // The text is held by shared_ptr: the returned lambda keeps it alive, and copying
                 // the std::function around it doesn't copy a text that may hold 100000 records.
                 auto text = std::make_shared<std::string>(listReply(n));
                 return [text] {
                     // The record is made and destroyed inside the iteration, so its allocation
                     // and release are part of the measure, as they are in ListReplyHand.
                     ItemListData out;
                     benchmark::DoNotOptimize(svcbridge::ParseReturnData(out, *text));
                 };
             }},
            {"ListReplyHand", [](int n) {
                 auto text = std::make_shared<std::string>(listReply(n));
                 return [text] {
                     ItemListData out;
                     benchmark::DoNotOptimize(handReadList(out, *text));
                 };
             }},
            {"ListReplyCJSON", [](int n) {
                 auto text = std::make_shared<std::string>(listReply(n));
                 return [text] { parseAndDelete(*text); };
             }},
            {"BodyCodec", [](int n) {
                 auto record = std::make_shared<ItemUpload>(upload(n));
                 return [record] { benchmark::DoNotOptimize(svcbridge::StructToJSONString(*record)); };
             }},
            {"BodyCJSON", [](int n) {
                 // cJSON_Print of the very tree the codec's text stands for: the record under its root key.
                 const ItemUpload record = upload(n);
                 // The tree is built once here and only printing it is measured. cJSON_Delete as
                 // deleter frees it, including the record's subtree attached on the next line,
                 // when the last copy of the lambda goes.
                 std::shared_ptr<cJSON> tree(cJSON_CreateObject(), &cJSON_Delete);
                 cJSON_AddItemToObject(tree.get(), record.name(), record.toJson());
                 return [tree] {
                     char* printed = cJSON_Print(tree.get());
                     benchmark::DoNotOptimize(printed);
                     // cJSON_Print returns a buffer the caller owns; it has to be released in each
                     // iteration or memory would grow with the iteration count.
                     cJSON_free(printed);
                 };
             }},
            {"CheckFormat", [](int) {
                 return [] {
                     std::string error;
                     // The pattern is compiled at the thread's first call and then found in
                     // checkFormat's cache, so repeated iterations measure the lookup, the
                     // conversion and the match. The value has 13 characters and passes, so no
                     // error message is formatted.
                     benchmark::DoNotOptimize(protocol::checkFormat(error, "alias", "Front door 12", "^.{1,32}$"));
                 };
             }},
            {"CheckMaxLength", [](int) {
                 return [] {
                     std::string error;
                     // 13 bytes against a limit of 32: the check succeeds and goes through all its
                     // steps, including the invalid-character test and the conversion.
                     benchmark::DoNotOptimize(protocol::checkMaxLength(error, "alias", "Front door 12", 32));
                 };
             }},
        };
        auto add = [&c](std::vector<Case> more) { c.insert(c.end(), more.begin(), more.end()); };
        // The return type is spelled out because each branch returns a different lambda type,
        // which deduction would reject. `default` serves 300; another size would also be read into
        // the 300-key record.
        add({{"WideCodec", [](int n) -> std::function<void()> {
                  auto text = std::make_shared<std::string>(capabilityText(n));
                  switch (n) {
                      case 10: return [text] { Wide10 o; benchmark::DoNotOptimize(protocol::TParseJSONStrWithoutRoot(o, *text)); };
                      case 30: return [text] { Wide30 o; benchmark::DoNotOptimize(protocol::TParseJSONStrWithoutRoot(o, *text)); };
                      case 90: return [text] { Wide90 o; benchmark::DoNotOptimize(protocol::TParseJSONStrWithoutRoot(o, *text)); };
                      default: return [text] { Wide300 o; benchmark::DoNotOptimize(protocol::TParseJSONStrWithoutRoot(o, *text)); };
                  }
              }},
             {"WideHand", [](int n) -> std::function<void()> {
                  auto text = std::make_shared<std::string>(capabilityText(n));
                  switch (n) {
                      case 10: return [text] { Wide10 o; benchmark::DoNotOptimize(handReadWide<Wide10, Wide10Keys>(o, *text)); };
                      case 30: return [text] { Wide30 o; benchmark::DoNotOptimize(handReadWide<Wide30, Wide30Keys>(o, *text)); };
                      case 90: return [text] { Wide90 o; benchmark::DoNotOptimize(handReadWide<Wide90, Wide90Keys>(o, *text)); };
                      default: return [text] { Wide300 o; benchmark::DoNotOptimize(handReadWide<Wide300, Wide300Keys>(o, *text)); };
                  }
              }},
             {"WideCJSON", [](int n) -> std::function<void()> {
                  auto text = std::make_shared<std::string>(capabilityText(n));
                  return [text] { parseAndDelete(*text); };
              }}});
        return c;
    }();
    return all;
}

// Compares by content and gives null for an unknown name. main tests for that, while registerAll
// passes the result on, so the names listed there must be spelled as in cases().
const Case* findCase(const std::string& name) {
    for (const Case& c : cases()) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

void runCase(benchmark::State& state, const Case* c) {
    // Set-up stays outside the loop and therefore outside the measured time. The library may call
    // this function several times while it settles the iteration count, and each call prepares its
    // input anew.
    std::function<void()> once = c->prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) once();
    // Counts elements or keys rather than iterations, so the reported rate is per item; for the
    // two checks the size is 1 and an item is one check.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// Name and size together form the key, such as "WideCodec/90", under which printRatios looks up a
// result. A size missing here makes its lines vanish from the ratios without a message.
void registerAll() {
    const std::vector<int> elements = {100, 1000, 10000, 100000};
    const std::vector<int> keys = {10, 30, 90, 300};
    for (const char* name : {"ListReplyCodec", "ListReplyHand", "ListReplyCJSON", "BodyCodec", "BodyCJSON"}) {
        for (int n : elements) {
            auto* b = benchmark::RegisterBenchmark(name, &runCase, findCase(name))->Arg(n)->Unit(benchmark::kMicrosecond);
            // Large cases run long enough for dozens of iterations a repetition.
            if (n >= 100000) b->MinTime(1.0);
            else if (n >= 10000) b->MinTime(0.5);
        }
    }
    for (const char* name : {"WideCodec", "WideHand", "WideCJSON"}) {
        for (int n : keys) benchmark::RegisterBenchmark(name, &runCase, findCase(name))->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    for (const char* name : {"CheckFormat", "CheckMaxLength"}) {
        // Both cases ignore their size; the 1 is there to give them the keys "CheckFormat/1" and
        // "CheckMaxLength/1" that printRatios reads.
        benchmark::RegisterBenchmark(name, &runCase, findCase(name))->Arg(1)->Unit(benchmark::kMicrosecond);
    }
}

// Collects the time per iteration of every run to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skips the aggregate rows, such as mean and median, that the library adds for
            // repeated runs, and runs without iterations, which would divide by zero.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // The fastest repetition: the one least disturbed by the rest of the machine.
                const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
                // Built from function name and argument only. The full run name also carries parts
                // such as the minimum time set for large cases, and would not match the keys
                // printRatios uses.
                const std::string key = run.run_name.function_name + "/" + run.run_name.args;
                auto found = times.find(key);
                // Keeps the minimum across repetitions: runs of 12, 10 and 11 microseconds leave
                // 10. The stored value is in seconds, whatever unit the console shows.
                if (found == times.end() || perIteration < found->second) times[key] = perIteration;
            }
        }
        // The base class does the console printing; without this call the runs would be collected
        // but not shown.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// The ratios and costs the codec is held to, from a table of measures per case (seconds, or
// instructions under callgrind).
void printRatios(const std::map<std::string, double>& measure, const char* unit) {
    // -1 stands for a case that was not measured. It passes through `ratio` to `line`, which
    // prints nothing for a negative value, so a filtered run shows only the ratios it has both
    // sides for.
    auto get = [&measure](const std::string& key) {
        auto found = measure.find(key);
        return found == measure.end() ? -1.0 : found->second;
    };
    auto ratio = [&get](const std::string& a, const std::string& b) {
        const double x = get(a), y = get(b);
        return (x > 0 && y > 0) ? x / y : -1.0;
    };
    std::printf("\nratios (%s; target in brackets):\n", unit);
    auto line = [](const std::string& label, double value, const char* target) {
        if (value >= 0) std::printf("  %-64s %6.2f  %s\n", label.c_str(), value, target);
    };
    for (int n : {100, 1000, 10000, 100000}) {
        const std::string s = std::to_string(n);
        line("request body, " + s + " elements: StructToJSONString / cJSON_Print", ratio("BodyCodec/" + s, "BodyCJSON/" + s), "[1.0]");
    }
    for (int n : {100, 1000, 10000, 100000}) {
        const std::string s = std::to_string(n);
        line("list reply, " + s + " records: ParseReturnData / hand-written", ratio("ListReplyCodec/" + s, "ListReplyHand/" + s), "[1.1]");
        line("list reply, " + s + " records: ParseReturnData / cJSON_Parse", ratio("ListReplyCodec/" + s, "ListReplyCJSON/" + s), "");
    }
    for (int n : {10, 30, 90, 300}) {
        const std::string s = std::to_string(n);
        line("record of " + s + " text keys: codec / hand-written", ratio("WideCodec/" + s, "WideHand/" + s), "[1.1]");
        line("record of " + s + " text keys: codec / cJSON_Parse", ratio("WideCodec/" + s, "WideCJSON/" + s), "");
    }
    // Costs per unit, flat across sizes: the largest over the smallest.
    auto flatness = [&get](const char* label, const char* name, std::initializer_list<int> sizes, const char* target) {
        double lo = 0, hi = 0;
        std::string costs;
        for (int n : sizes) {
            const double v = get(std::string(name) + "/" + std::to_string(n));
            // A single missing size drops the whole line, since a spread over part of the sizes
            // would not be comparable with the target.
            if (v <= 0) return;
            const double per = v / n;
            // Zero means no cost seen yet; it can't be mistaken for a real one, as v is above 0
            // here. For example, 50 microseconds for 100 records is 0.5 each and 55000 for 100000
            // is 0.55 each, so the line shows 1.10.
            lo = (lo == 0 || per < lo) ? per : lo;
            hi = per > hi ? per : hi;
            char buffer[64];
            std::snprintf(buffer, sizeof(buffer), " %d:%.4g", n, per);
            costs += buffer;
        }
        std::printf("  %-64s %6.2f  %s\n    per unit:%s\n", label, hi / lo, target, costs.c_str());
    };
    flatness("codec read, cost per key, 10 to 300 keys (largest / smallest)", "WideCodec", {10, 30, 90, 300}, "[1.05]");
    flatness("codec list read, cost per record, 100 to 100000 (largest / smallest)", "ListReplyCodec", {100, 1000, 10000, 100000}, "");
    flatness("hand-written list read, per record, for comparison", "ListReplyHand", {100, 1000, 10000, 100000}, "");
    // Under callgrind the list reads run once more with glibc's fast bins off (bench/instructions.sh).
    flatness("codec list read, per record, heap without fast bins", "ListReplyCodec-nofastbins", {100, 1000, 10000, 100000}, "[1.05]");
    // The "-nofastbins" keys come only from the table read by --ratios; registerAll has no such
    // cases, so a timed run skips these lines.
    flatness("hand-written list read, per record, heap without fast bins", "ListReplyHand-nofastbins", {100, 1000, 10000, 100000}, "");
    flatness("cJSON_Parse of the list, per record, for comparison", "ListReplyCJSON", {100, 1000, 10000, 100000}, "");
    flatness("codec body, cost per element, 100 to 100000 (largest / smallest)", "BodyCodec", {100, 1000, 10000, 100000}, "[1.05]");
    flatness("cJSON_Print of the body, per element, for comparison", "BodyCJSON", {100, 1000, 10000, 100000}, "");
    // A rate per second makes sense only for seconds, not for instruction counts. The target of
    // 100000 checks per second is met when one check takes at most 10 microseconds.
    if (std::strcmp(unit, "time") == 0) {
        for (const char* check : {"CheckFormat/1", "CheckMaxLength/1"}) {
            const double v = get(check);
            if (v > 0) std::printf("  %-64s %8.0f  [100000]\n", (std::string(check) + ": checks per second").c_str(), 1.0 / v);
        }
    }
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--instructions") == 0) {
        // One case, COUNT times, counted alone: the set-up and the rest of the program are not.
        const bench::Case* c = bench::findCase(argv[2]);
        // An unknown case name ends with status 2 before anything is counted, so a calling script
        // can tell it from a finished run.
        if (c == nullptr) return 2;
        std::function<void()> once = c->prepare(std::atoi(argv[3]));
        once();  // warm: first-use costs (schemas, buffers) are not the case's
        const int count = std::atoi(argv[4]);
        BENCH_COUNT_ON();
        for (int i = 0; i < count; ++i) once();
        BENCH_COUNT_OFF();
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--ratios") == 0) {
        // Lines of "case/size measure" on standard input (the instruction script's counts).
        std::map<std::string, double> measure;
        // 255 characters plus the terminating zero; the width in the scanf format must stay one
        // below this size. Reading stops at the end of input or at the first entry that isn't a
        // word followed by a number, and a repeated name keeps its last value.
        char name[256];
        double value = 0;
        while (std::scanf("%255s %lf", name, &value) == 2) measure[name] = value;
        bench::printRatios(measure, argc >= 3 ? argv[2] : "instructions");
        return 0;
    }
    // Repetitions in random order, each pair compared on its fastest run, unless told otherwise.
    std::vector<char*> args(argv, argv + argc);
    // Writable static arrays, because Initialize takes char** and the pointers must stay valid
    // while the library uses the arguments.
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    // Any argument on the command line drops all three defaults together, so a run with just a
    // filter uses the library's own settings for the rest.
    if (argc == 1) args.insert(args.end(), {repetitions, interleave, minTime});
    int count = static_cast<int>(args.size());
    // Added after the count is taken: argv-style arrays end with a null pointer that argc doesn't
    // include.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    bench::registerAll();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, since the reporter's table is filled as results come in.
    bench::printRatios(reporter.times, "time");
    benchmark::Shutdown();
    return 0;
}
