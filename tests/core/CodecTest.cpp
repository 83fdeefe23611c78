// The generic reader and writer, their options and the key filter.
#include <cjson/cJSON.h>

#include <cmath>
#include <limits>
#include <thread>

#include "Protocol/JSONStruct/FieldConverter.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

namespace codectest {

// Serves as a nested member, as a list element and, in Delegating, as a record whose keys are
// spread into the outer object.
struct Inner : protocol::IReturnData {
    std::string text;
    int number = 0;
    PROTOCOL_RECORD(Inner)
};

// One member for each basic value type, all declared without options, so the tests on it show the
// default rules.
struct Plain : protocol::IInboundData {
    std::string name_;
    int count = 0;
    bool flag = false;
    double ratio = 0.0;
    float single = 0.0f;
    unsigned int u32 = 0;
    std::int64_t i64 = 0;
    Inner inner;
    std::vector<std::string> texts;
    std::vector<int> ints;
    std::vector<Inner> records;
    PROTOCOL_INBOUND_RECORD(Plain)
};

// Each member carries one option in the schema below, so a failing check points at a single
// option.
struct Options : protocol::IReturnData {
    std::string readKey;         // written "videoInNum", read "iVideoInNum"
    std::string recordedAs;      // recorded as "other"
    std::string unrecorded;
    std::string readOnly;
    std::string writeOnly;
    bool nonZero = false;
    bool jsonTrue = false;
    bool textTrue = false;
    bool present = false;
    bool asNumber = false;
    bool asText = false;
    int textInt = 0;
    int zeroOne = 0;
    std::string skipEmpty;
    bool onlyTrue = false;
    int nonZeroInt = 0;
    std::string onlyIfRead;
    std::vector<int> appended;
    std::string converted;
    unsigned int fromDouble = 0;
    std::int64_t fromInt = 0;
    std::map<std::string, int> entries;
    int custom = 0;
    PROTOCOL_RECORD(Options)
};

// Reads a top-level JSON array straight into its list, but writes that list under a key.
struct ArrayForm : protocol::IReturnData {
    std::vector<Inner> items_;
    PROTOCOL_RECORD(ArrayForm)
};

struct WrittenAsArray : protocol::IReturnData {
    std::vector<int> values;
    PROTOCOL_RECORD(WrittenAsArray)
};

struct Delegating : protocol::IReturnData {
    int before = 0;
    Inner inner;
    int after = 0;
    PROTOCOL_RECORD(Delegating)
};

// The member derived has no key in the schema: it is neither read nor written, only computed by
// the hook after a read.
struct Ordered : protocol::IReturnData {
    std::string a;
    std::string b;
    int derived = 0;
    PROTOCOL_RECORD(Ordered)
};

// Has a presentKeys set in each base but a single mode and items, because the filter is a virtual
// base.
struct Both : protocol::IInboundData, protocol::IReturnData {
    std::string value;
    PROTOCOL_INBOUND_RECORD(Both)
};

PROTOCOL_REPLY_SCHEMA(Inner) {
    return {
        key("text", &Self::text),
        key("number", &Self::number),
    };
}

// The key is independent of the member's name: name_ travels as "name".
PROTOCOL_INBOUND_SCHEMA(Plain, "plain") {
    return {
        key("name", &Self::name_),     key("count", &Self::count), key("flag", &Self::flag),
        key("ratio", &Self::ratio),    key("single", &Self::single), key("u32", &Self::u32),
        key("i64", &Self::i64),        key("inner", &Self::inner), key("texts", &Self::texts),
        key("ints", &Self::ints),      key("records", &Self::records),
    };
}

namespace {
// Reader and writer are inverse for even values: 21 on the wire is held as 42, and a held 10 is
// written as 5. The factor shows that these functions ran and not the default int handling.
void readDoubled(int& out, const cJSON* item) { out = 2 * protocol::schema::intValueOf(item); }
cJSON* writeHalved(const int& value) { return cJSON_CreateNumber(value / 2); }
// Needs both texts already read, so it is registered as the hook after reading and not as a field
// reader.
void computeDerived(Ordered& r) { r.derived = static_cast<int>(r.a.size() + r.b.size()); }
}  // namespace

// The options differ in which side they affect: some change the key looked up or recorded, some
// how a value is read, and some whether or how it is written. The map is carried as a list of
// objects, with the key under "strKey" and the value under "strValue".
PROTOCOL_REPLY_SCHEMA(Options) {
    return {
        key("videoInNum", &Self::readKey).readAs("iVideoInNum"),
        key("recordedAs", &Self::recordedAs).recordAs("other"),
        key("unrecorded", &Self::unrecorded).notRecorded(),
        key("readOnly", &Self::readOnly).readOnly(),
        key("writeOnly", &Self::writeOnly).writeOnly(),
        key("nonZero", &Self::nonZero).bools(BoolRead::NonZero),
        key("jsonTrue", &Self::jsonTrue).bools(BoolRead::JsonTrue),
        key("textTrue", &Self::textTrue).bools(BoolRead::TextTrue),
        key("present", &Self::present).bools(BoolRead::Present),
        key("asNumber", &Self::asNumber).bools(BoolWrite::Number),
        key("asText", &Self::asText).bools(BoolWrite::Text),
        key("textInt", &Self::textInt).asText(),
        key("zeroOne", &Self::zeroOne).ints(IntRead::ZeroOne),
        key("skipEmpty", &Self::skipEmpty).skipEmpty(),
        key("onlyTrue", &Self::onlyTrue).onlyTrue(),
        key("nonZeroInt", &Self::nonZeroInt).nonZero(),
        key("onlyIfRead", &Self::onlyIfRead).onlyIfRead(),
        key("appended", &Self::appended).append(),
        key("converted", &Self::converted).converted(),
        key("fromDouble", &Self::fromDouble).fromDouble(),
        key("fromInt", &Self::fromInt).fromInt(),
        entries("entries", &Self::entries, "strKey", "strValue"),
        custom("custom", &Self::custom, &readDoubled, &writeHalved),
    };
}

PROTOCOL_REPLY_SCHEMA(ArrayForm) { return {whole("itemList", &Self::items_)}; }

PROTOCOL_REPLY_SCHEMA(WrittenAsArray) { return {key("values", &Self::values).writeWhole()}; }

// The position of the inlined record counts: its keys are written between "before" and "after".
PROTOCOL_REPLY_SCHEMA(Delegating) {
    return {
        key("before", &Self::before),
        inlined(&Self::inner),
        key("after", &Self::after),
    };
}

// Reading goes b then a while writing keeps the declared order a then b; the hook runs once both
// are in.
PROTOCOL_REPLY_SCHEMA(Ordered) {
    return Schema{
        key("a", &Self::a),
        key("b", &Self::b),
    }
        .readOrder({"b", "a"})
        .afterRead(&computeDerived);
}

PROTOCOL_DUAL_SCHEMA(Both, "both") { return {key("value", &Self::value)}; }

}  // namespace codectest

using namespace codectest;

TEST(Codec, DefaultFilterWritesEveryKeyInOrder) {
    Plain p;
    EXPECT_TRUE(JsonEquals(writeJson(p),
                           R"({"name":"","count":0,"flag":false,"ratio":0,"single":0,"u32":0,"i64":0,
                               "inner":{"text":"","number":0},"texts":[],"ints":[],"records":[]})"));
}

TEST(Codec, KeyFilterModes) {
    // A null expected text means that the filter drops nothing and the full object is written.
    struct Case {
        int mode;
        std::vector<std::string> items;
        const char* expected;
    };
    // Mode 0 leaves out the listed keys, mode 1 writes only the listed ones, so an empty list
    // gives {}, and mode 2 ignores the list.
    const Case cases[] = {
        {0, {"count", "inner", "records"}, R"({"name":"x","flag":false,"ratio":0,"single":0,"u32":0,"i64":0,"texts":[],"ints":[]})"},
        {1, {}, "{}"},
        {1, {"count", "texts"}, R"({"count":0,"texts":[]})"},
        {2, {"count"}, nullptr},
        {0, {"Name", "count "}, nullptr},  // exact comparison: neither matches
    };
    for (const Case& c : cases) {
        Plain p;
        p.name_ = "x";
        p.mode = c.mode;
        p.items = c.items;
        std::string all = R"({"name":"x","count":0,"flag":false,"ratio":0,"single":0,"u32":0,"i64":0,
                              "inner":{"text":"","number":0},"texts":[],"ints":[],"records":[]})";
        EXPECT_TRUE(JsonEquals(writeJson(p), c.expected != nullptr ? c.expected : all)) << "mode " << c.mode;
    }
}

TEST(Codec, ReaderTakesFirstCaseInsensitiveMatchWithoutTrimming) {
    Plain p;
    // "NAME" stands before "name" and wins although its case differs. "Count " keeps its trailing
    // space and matches nothing, so count comes from "COUNT" as 3.
    readJson(p, R"({"NAME":"a","name":"b","Count ":7,"COUNT":3})");
    EXPECT_EQ(p.name_, "a");
    EXPECT_EQ(p.count, 3);
    // Keys are recorded as the schema spells them, not as the object did.
    EXPECT_EQ(p.presentKeys, (std::unordered_set<std::string>{"name", "count"}));
}

TEST(Codec, ValuesFollowTheReaderRulesWhateverTheJsonType) {
    struct Case {
        const char* json;
        int count;
        bool flag;
        std::string name;
    };
    // A value of the wrong type resets nothing to an error but gives a plain result: the text "5"
    // reads as 0, true as 1 for an int, and a non-text as an empty string. Fractions are cut
    // toward zero and huge numbers stop at the int limits. As a flag, the number 1 counts as true
    // while 2 and the text "true" do not.
    const Case cases[] = {
        {R"({"count":"5","flag":2,"name":5})", 0, false, ""},
        {R"({"count":true,"flag":true,"name":null})", 1, true, ""},
        {R"({"count":1.9,"flag":1,"name":"n"})", 1, true, "n"},
        {R"({"count":-2.9,"flag":"true","name":[]})", -2, false, ""},
        {R"({"count":1e300,"flag":0,"name":{}})", std::numeric_limits<int>::max(), false, ""},
        {R"({"count":-1e300})", std::numeric_limits<int>::min(), false, ""},
    };
    for (const Case& c : cases) {
        Plain p;
        readJson(p, c.json);
        EXPECT_EQ(p.count, c.count) << c.json;
        EXPECT_EQ(p.flag, c.flag) << c.json;
        EXPECT_EQ(p.name_, c.name) << c.json;
    }
}

TEST(Codec, IntegersSaturateFloatsRoundAndNanGivesZero) {
    // Trees built with cJSON's create functions read like parsed ones, NaN and infinities included.
    struct Case {
        double value;
        int i;
        // The unsigned value goes through the int range: infinity gives 2147483647 and not
        // 4294967295, and -7.5 is cut to -7 and then wraps to 4294967289.
        unsigned int u;
        std::int64_t i64;
        float single;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const float infF = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {std::nan(""), 0, 0, 0, 0.0f},
        {inf, std::numeric_limits<int>::max(), static_cast<unsigned>(std::numeric_limits<int>::max()),
         std::numeric_limits<std::int64_t>::max(), infF},
        {-inf, std::numeric_limits<int>::min(), static_cast<unsigned>(std::numeric_limits<int>::min()),
         std::numeric_limits<std::int64_t>::min(), -infF},
        {5e18, std::numeric_limits<int>::max(), static_cast<unsigned>(std::numeric_limits<int>::max()), 5000000000000000000LL,
         5e18f},
        {-7.5, -7, static_cast<unsigned>(-7), -7, -7.5f},
    };
    for (const Case& c : cases) {
        // Built by hand because JSON text has no form for NaN or infinity.
        cJSON* object = cJSON_CreateObject();
        cJSON_AddItemToObject(object, "count", cJSON_CreateNumber(c.value));
        cJSON_AddItemToObject(object, "u32", cJSON_CreateNumber(c.value));
        cJSON_AddItemToObject(object, "i64", cJSON_CreateNumber(c.value));
        cJSON_AddItemToObject(object, "single", cJSON_CreateNumber(c.value));
        cJSON_AddItemToObject(object, "flag", cJSON_CreateTrue());
        Plain p;
        p.fromJson(object);
        // The tree still belongs to the test after fromJson, and the checks below use only what
        // the record holds.
        cJSON_Delete(object);
        EXPECT_EQ(p.count, c.i) << c.value;
        EXPECT_EQ(p.u32, c.u) << c.value;
        EXPECT_EQ(p.i64, c.i64) << c.value;
        EXPECT_TRUE(p.flag);
        EXPECT_EQ(p.single, c.single) << c.value;
    }
}

TEST(Codec, ReadingTwiceKeepsScalarsEmptiesListsAndGrowsPresentKeys) {
    Plain p;
    readJson(p, R"({"name":"first","texts":["a",1,"b"],"ints":[1,"2",3.7],"records":[{"text":"t"},"x"]})");
    // An element of the wrong type keeps its place with a default value, so the positions of the
    // others do not shift: 1 becomes an empty text here, and "2" becomes 0 in the list of ints.
    EXPECT_EQ(p.texts, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(p.ints, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(p.records.size(), 2u);
    EXPECT_EQ(p.records[0].text, "t");
    // The element "x" is no object, so its record stays as constructed.
    EXPECT_EQ(p.records[1].text, "");
    // The second object names neither the lists nor the name: the lists are emptied, the scalar
    // stays.
    readJson(p, R"({"count":4,"inner":{"number":9}})");
    EXPECT_EQ(p.name_, "first");
    EXPECT_EQ(p.count, 4);
    EXPECT_EQ(p.inner.number, 9);
    EXPECT_TRUE(p.texts.empty());
    EXPECT_TRUE(p.records.empty());
    // The set is the union of both reads, so a key in it may come from an earlier object than the
    // last one.
    EXPECT_EQ(p.presentKeys,
              (std::unordered_set<std::string>{"name", "texts", "ints", "records", "count", "inner"}));
}

TEST(Codec, NullObjectChangesNothing) {
    Plain p;
    p.texts = {"keep"};
    // A key foreign to the schema, which shows that the set is left alone and not rebuilt.
    p.presentKeys.insert("x");
    p.fromJson(nullptr);
    EXPECT_EQ(p.texts, std::vector<std::string>{"keep"});
    EXPECT_EQ(p.presentKeys.size(), 1u);
}

TEST(Codec, ReadOptions) {
    Options o;
    // A value held before the read, which the append option must keep in front of the new ones.
    o.appended = {1};
    readJson(o, R"({"iVideoInNum":"v","videoInNum":"w","recordedAs":"r","unrecorded":"u","readOnly":"ro",
                    "writeOnly":"wo","nonZero":-3,"jsonTrue":1,"textTrue":"true","present":false,
                    "textInt":" 42abc","zeroOne":7,"appended":[2,3],"fromDouble":4294967296.0,"fromInt":3000000000,
                    "entries":[{"strKey":"b","strValue":2},{"strKey":"a","strValue":1}],"custom":21})");
    // Only the read key is looked up; the "w" under the written key "videoInNum" is ignored.
    EXPECT_EQ(o.readKey, "v");
    EXPECT_EQ(o.readOnly, "ro");
    EXPECT_EQ(o.writeOnly, "");
    EXPECT_TRUE(o.nonZero);
    // This rule wants the JSON literal true, so the number 1 does not set the flag.
    EXPECT_FALSE(o.jsonTrue);
    EXPECT_TRUE(o.textTrue);
    // The key's presence decides, even though its value is false.
    EXPECT_TRUE(o.present);
    // The leading blank is skipped and reading stops at the first letter: " 42abc" gives 42.
    EXPECT_EQ(o.textInt, 42);
    EXPECT_EQ(o.zeroOne, 1);
    EXPECT_EQ(o.appended, (std::vector<int>{1, 2, 3}));
    // 4294967296 is one past the unsigned range and stops at 4294967295, above the int limit that
    // an unsigned member without this option has.
    EXPECT_EQ(o.fromDouble, 4294967295u);
    // The value passes through the int range first, so 3000000000 stops at 2147483647 although the
    // 64-bit member could hold it.
    EXPECT_EQ(o.fromInt, std::numeric_limits<int>::max());
    EXPECT_EQ(o.entries, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(o.custom, 42);
    // A read key takes the written key's place in the record of present keys too, unless recordAs
    // names another.
    EXPECT_EQ(o.presentKeys.count("iVideoInNum"), 1u);
    EXPECT_EQ(o.presentKeys.count("other"), 1u);
    EXPECT_EQ(o.presentKeys.count("unrecorded"), 0u);
    EXPECT_EQ(o.presentKeys.count("writeOnly"), 0u);

    // The text rule leaves the flag as it was for any other value.
    Options t;
    // Set beforehand, since a flag that starts as false could not show whether "false" was ignored
    // or stored.
    t.textTrue = true;
    readJson(t, R"({"textTrue":"false","jsonTrue":true})");
    EXPECT_TRUE(t.textTrue);
    EXPECT_TRUE(t.jsonTrue);
}

TEST(Codec, WriteOptions) {
    Options o;
    o.readKey = "v";
    o.asNumber = true;
    o.textInt = -12;
    o.entries = {{"z", 26}, {"a", 1}};
    o.custom = 10;
    // Missing here are the read-only member and those whose condition fails: the empty text, the
    // false flag, the zero int and the text never read. The entries come out sorted by key, as the
    // map holds them.
    EXPECT_TRUE(JsonEquals(writeJson(o), R"({"videoInNum":"v","recordedAs":"","unrecorded":"","writeOnly":"",
        "nonZero":false,"jsonTrue":false,"textTrue":false,"present":false,"asNumber":1,"asText":"false",
        "textInt":"-12","zeroOne":0,"appended":[],"converted":"","fromDouble":0,"fromInt":0,
        "entries":[{"strKey":"a","strValue":1},{"strKey":"z","strValue":26}],"custom":5})"));

    // The counterpart: each conditional member now meets its condition and is written. onlyIfRead
    // gets its value through a read, the other three by assignment.
    Options filled;
    readJson(filled, R"({"onlyIfRead":"r"})");
    filled.skipEmpty = "s";
    filled.onlyTrue = true;
    filled.nonZeroInt = 3;
    std::string text = writeJson(filled);
    EXPECT_NE(text.find(R"("skipEmpty":"s")"), std::string::npos);
    EXPECT_NE(text.find(R"("onlyTrue":true)"), std::string::npos);
    EXPECT_NE(text.find(R"("nonZeroInt":3)"), std::string::npos);
    EXPECT_NE(text.find(R"("onlyIfRead":"r")"), std::string::npos);
}

TEST(Codec, ConvertersArePerThread) {
    Options o;
    protocol::setFieldConverterForRead(
        std::make_shared<protocol::FieldConverter>([](const std::string& t) { return "read:" + t; }));
    protocol::setFieldConverterForWrite(
        std::make_shared<protocol::FieldConverter>([](const std::string& t) { return "write:" + t; }));
    // Only the member marked as converted passes through the converter; "readOnly" keeps its plain
    // text.
    readJson(o, R"({"converted":"x","readOnly":"y"})");
    EXPECT_EQ(o.converted, "read:x");
    EXPECT_EQ(o.readOnly, "y");
    // Writing converts the text already held, so both prefixes show, the write one in front.
    EXPECT_NE(writeJson(o).find(R"("converted":"write:read:x")"), std::string::npos);
    std::string other;
    // The new thread has no converters set, so it reads and writes "x" unchanged. The join must
    // finish before the main thread looks at other.
    std::thread([&] {
        Options t;
        readJson(t, R"({"converted":"x"})");
        other = t.converted + "|" + writeJson(t);
    }).join();
    EXPECT_EQ(other.substr(0, 2), "x|");
    EXPECT_NE(other.find(R"("converted":"x")"), std::string::npos);
    // The converters stay set for this thread until replaced, and would otherwise alter the tests
    // that run after this one.
    protocol::setFieldConverterForRead(nullptr);
    protocol::setFieldConverterForWrite(nullptr);
    readJson(o, R"({"converted":"x"})");
    EXPECT_EQ(o.converted, "x");
}

TEST(Codec, WholeArrayAndArrayForm) {
    ArrayForm a;
    readJson(a, R"([{"text":"1"},{"text":"2"}])");
    ASSERT_EQ(a.items_.size(), 2u);
    // An array has no keys, so there is nothing to record.
    EXPECT_TRUE(a.presentKeys.empty());
    EXPECT_TRUE(JsonEquals(writeJson(a), R"({"itemList":[{"text":"1","number":0},{"text":"2","number":0}]})"));
    // Its own written form reads as one element: the single member taken as the only item.
    readJson(a, writeJson(a));
    ASSERT_EQ(a.items_.size(), 1u);
    // The one item is the inner list, not an object with a "text" key, so the record keeps its
    // default. Writing and reading are not symmetric for this form.
    EXPECT_EQ(a.items_[0].text, "");

    WrittenAsArray w;
    w.values = {3, 4};
    // Without a surrounding object the key "values" does not appear at all.
    EXPECT_EQ(writeJson(w), "[3,4]");
}

TEST(Codec, InlinedRecordSharesTheObject) {
    Delegating d;
    readJson(d, R"({"before":1,"text":"t","number":2,"after":3})");
    EXPECT_EQ(d.inner.text, "t");
    EXPECT_EQ(d.inner.number, 2);
    EXPECT_EQ(d.after, 3);
    // Compared as exact text, so the position of the inlined keys is checked as well.
    EXPECT_EQ(writeJson(d), R"({"before":1,"text":"t","number":2,"after":3})");
}

TEST(Codec, ReaderOrderAndAfterReadHook) {
    Ordered o;
    readJson(o, R"({"A":"xy","b":"z"})");
    // Two characters from "A" and one from "b" give 3, which shows that the hook ran after both
    // reads.
    EXPECT_EQ(o.derived, 3);
    EXPECT_EQ(writeJson(o), R"({"a":"xy","b":"z"})");
}

TEST(Codec, DualRecordFillsRequestPartPresentKeys) {
    Both b;
    readJson(b, R"({"value":"v"})");
    EXPECT_EQ(b.value, "v");
    // Each base has its own presentKeys; the cast selects which one is meant. A dual record fills
    // the inbound one and leaves the reply one empty.
    EXPECT_EQ(static_cast<protocol::IInboundData&>(b).presentKeys.count("value"), 1u);
    EXPECT_TRUE(static_cast<protocol::IReturnData&>(b).presentKeys.empty());
    EXPECT_STREQ(b.name(), "both");
    // Mode 1 with an empty list writes no key.
    b.mode = 1;  // one filter reached through either base
    EXPECT_EQ(writeJson(b), "{}");
}

TEST(Codec, ManyKeysFirstMatchWinsBeyondSixtyFour) {
    // A record of 90 keys: each key takes its own member; duplicates later in the object lose.
    static std::vector<std::string> keys;
    // The fields below keep pointers into these strings. Clearing first keeps the list at 90 when
    // the test runs again in the same process.
    keys.clear();
    for (int i = 0; i < 90; ++i) keys.push_back("isSupportSomeLongCapabilityName" + std::to_string(i));
    std::string json = "{";
    // Keys come in reverse order and in upper case, so a match can rely neither on position nor on
    // equal case.
    for (int i = 89; i >= 0; --i) json += "\"ISSUPPORTSOMELONGCAPABILITYNAME" + std::to_string(i) + "\":\"v" + std::to_string(i) + "\",";
    // A second key 5 at the very end; it must lose to the "v5" before it.
    json += "\"isSupportSomeLongCapabilityName5\":\"late\"}";
    cJSON* tree = cJSON_Parse(json.c_str());
    ASSERT_NE(tree, nullptr);
    // Read through a schema built at run time over a plain array of texts.
    struct Holder {
        std::string values[90];
    };
    std::vector<protocol::schema::Field> table;
    Holder holder;
    for (int i = 0; i < 90; ++i) {
        protocol::schema::Field f;
        // The pointers are taken only after the list is complete, since growing it could move the
        // strings.
        f.key = f.readKey = f.recordKey = keys[static_cast<size_t>(i)].c_str();
        f.handler = protocol::schema::HandlerFor<std::string>::get();
        // The lambda captures nothing; the index of the member comes from the field itself, out of
        // the bytes stored in memberPointer.
        f.access = [](void* record, const protocol::schema::Field& field) -> void* {
            int index = 0;
            std::memcpy(&index, field.memberPointer, sizeof(index));
            return &static_cast<Holder*>(record)->values[index];
        };
        // Stores the plain index where a field normally keeps its member pointer; only the access
        // function above interprets these bytes.
        std::memcpy(f.memberPointer, &i, sizeof(i));
        table.push_back(f);
    }
    protocol::schema::Schema schema(table);
    std::unordered_set<std::string> present;
    schema.read(&holder, tree, present);
    cJSON_Delete(tree);
    for (int i = 0; i < 90; ++i) EXPECT_EQ(holder.values[i], "v" + std::to_string(i));
    // The duplicate of key 5 adds no entry, and no key beyond the sixty-fourth is lost.
    EXPECT_EQ(present.size(), 90u);
}

TEST(Codec, DoublesTakeOnlyNumbersAndMovesKeepPresentKeys) {
    Plain p;
    readJson(p, R"({"ratio":true,"i64":true,"count":true})");
    // The literal true counts as 1 for an int, but leaves the double and the 64-bit integer at 0.
    EXPECT_EQ(p.ratio, 0.0);
    EXPECT_EQ(p.i64, 0);
    EXPECT_EQ(p.count, 1);
    p.items = {"x"};
    Plain moved(std::move(p));
    EXPECT_EQ(moved.presentKeys.size(), 3u);
    // The move copies the present keys, so source and target both hold the three names.
    EXPECT_EQ(p.presentKeys.size(), 3u);  // NOLINT(bugprone-use-after-move): the source keeps its keys
    EXPECT_EQ(moved.items, std::vector<std::string>{"x"});
}

TEST(Codec, MovesCarryTheFilterOnceAndNeverThrow) {
    // A growing vector moves its elements only if their move cannot throw; otherwise it copies
    // copyable ones.
    static_assert(std::is_nothrow_move_constructible<Plain>::value, "vectors of records move their elements");
    static_assert(std::is_nothrow_move_constructible<Both>::value, "also with both bases");
    Both source;
    readJson(source, R"({"value":"v"})");
    source.mode = 1;
    source.items = {"value"};
    Both constructed(std::move(source));
    EXPECT_EQ(constructed.items, std::vector<std::string>{"value"});
    EXPECT_TRUE(source.items.empty());  // NOLINT(bugprone-use-after-move): a moved-from record loses its filter list
    EXPECT_EQ(static_cast<protocol::IInboundData&>(source).presentKeys.count("value"), 1u);  // NOLINT
    // The filter is a virtual base reached through both bases: an assignment must not empty it.
    Both assigned;
    assigned = std::move(constructed);
    EXPECT_EQ(assigned.mode, 1);
    EXPECT_EQ(assigned.items, std::vector<std::string>{"value"});
    // Mode 1 with "value" in the list writes the key; had the assignment lost the list, the result
    // would be {}.
    EXPECT_EQ(writeJson(assigned), R"({"value":"v"})");
}
