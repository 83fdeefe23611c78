#pragma once
// Table rows for record tests: a record, optionally prepared, read from one JSON text (or from no
// JSON at all), then what it writes and which keys its reads recorded.
//
//   runRecordCases({
//       readWrite<Rule>("lower-case key", R"({"ruleguid":"g"})", R"({"RuleGuid":"g",...})", {"RuleGuid"}),
//       readWrite<Rule>("kept", R"({})", "", {}, [](Rule& r) { r.Index = 5; }),
//   });
#include <cjson/cJSON.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"
#include "support/TestSupport.h"

namespace sbtest {

using KeySet = std::set<std::string>;

struct RecordCase {
    std::string label;
    std::function<void()> run;
};

// The keys a record's reads recorded (for a record with both bases: those of its request face).
template <class T>
KeySet recordedKeys(const T& record) {
    if constexpr (std::is_base_of<protocol::IInboundData, T>::value) {
        const auto& keys = static_cast<const protocol::IInboundData&>(record).presentKeys;
        return KeySet(keys.begin(), keys.end());
    } else {
        return KeySet(record.presentKeys.begin(), record.presentKeys.end());
    }
}

// `input` "null": the record reads no JSON. `written` empty: what it writes is not checked.
// `before` prepares the record, `after` checks members the written form does not show.
template <class T>
RecordCase readWrite(std::string label, std::string input, std::string written, KeySet keys,
                     std::function<void(T&)> before = nullptr, std::function<void(const T&)> after = nullptr) {
    return {label, [=] {
                T record;
                if (before) before(record);
                if (input == "null") {
                    record.fromJson(nullptr);
                } else {
                    readJson(record, input);
                }
                if (!written.empty()) {
                    EXPECT_TRUE(JsonEquals(writeJson(record), written));
                }
                EXPECT_EQ(recordedKeys(record), keys);
                if (after) after(record);
            }};
}

// A record as the caller set it up, written (with no read).
template <class T>
RecordCase writes(std::string label, std::function<void(T&)> setUp, std::string written) {
    return {label, [=] {
                T record;
                if (setUp) setUp(record);
                EXPECT_TRUE(JsonEquals(writeJson(record), written));
            }};
}

// The keys of a JSON object's own level.
inline KeySet topLevelKeys(const std::string& json) {
    KeySet keys;
    cJSON* tree = parseOrFail(json);
    for (const cJSON* c = tree != nullptr ? tree->child : nullptr; c != nullptr; c = c->next) keys.insert(c->string);
    deleteTree(tree);
    return keys;
}

// A record read from `text` writes `text` again byte for byte and records every key of it but
// `notRecorded`: a table whose keys are dropped, renamed, reordered or given other options shows here.
template <class T>
RecordCase roundTrip(std::string label, std::string text, KeySet notRecorded = {}) {
    return {label, [=] {
                T record;
                readJson(record, text);
                EXPECT_EQ(writeJson(record), text);
                KeySet keys = topLevelKeys(text);
                for (const std::string& k : notRecorded) keys.erase(k);
                EXPECT_EQ(recordedKeys(record), keys);
            }};
}

inline void runRecordCases(const std::vector<RecordCase>& cases) {
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.run();
    }
}

}  // namespace sbtest
