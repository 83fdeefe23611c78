#pragma once
// Table rows for record tests: a record read from one JSON text, what it then writes and which keys
// its read recorded; and a record read from JSON whose validate gives a result and a message.
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "support/TestSupport.h"

namespace dmtest {

using KeySet = std::set<std::string>;

struct ReadWriteCase {
    std::string label;
    std::string input;    // read into a default record
    std::string written;  // what the record writes afterwards (key order counts)
    KeySet keys;          // its present keys afterwards
    std::function<void(const std::string&, std::string&, KeySet&)> run;
};

inline std::ostream& operator<<(std::ostream& os, const ReadWriteCase& c) { return os << c.label; }

template <class T>
ReadWriteCase readWrite(std::string label, std::string input, std::string written, KeySet keys) {
    return {std::move(label), std::move(input), std::move(written), std::move(keys),
            [](const std::string& in, std::string& out, KeySet& found) {
                T record;
                sbtest::readJson(record, in);
                out = sbtest::writeJson(record);
                found = KeySet(record.presentKeys.begin(), record.presentKeys.end());
            }};
}

inline void expectCase(const ReadWriteCase& c) {
    std::string written;
    KeySet keys;
    c.run(c.input, written, keys);
    EXPECT_TRUE(sbtest::JsonEquals(written, c.written)) << c.label;
    EXPECT_EQ(keys, c.keys) << c.label;
}

struct ValidateCase {
    std::string label;
    std::string input;  // read into a default record; empty: the record is not read at all
    bool ok;
    std::string message;  // the error text afterwards
    std::function<bool(const std::string&, std::string&)> run;
};

inline std::ostream& operator<<(std::ostream& os, const ValidateCase& c) { return os << c.label; }

template <class T>
ValidateCase validates(std::string label, std::string input, bool ok, std::string message) {
    return {std::move(label), std::move(input), ok, std::move(message),
            [](const std::string& in, std::string& error) {
                T record;
                if (!in.empty()) sbtest::readJson(record, in);
                error = "earlier text";
                return record.validate(error);
            }};
}

inline void expectCase(const ValidateCase& c) {
    std::string error;
    EXPECT_EQ(c.run(c.input, error), c.ok) << c.label;
    EXPECT_EQ(error, c.message) << c.label;
}

}  // namespace dmtest
