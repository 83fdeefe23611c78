#pragma once
// Table rows for the attendance record tests: a record of some type read from one JSON text (or left
// default when the text is empty), what it then writes (key order counts) and which keys its read
// recorded.
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "support/TestSupport.h"

namespace attest {

using KeySet = std::set<std::string>;

struct Case {
    std::string label;
    std::string input;
    std::string written;
    KeySet keys;
    std::function<void(const std::string&, std::string&, KeySet&)> run;
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.label; }

template <class T>
Case rw(std::string label, std::string input, std::string written, KeySet keys = {}) {
    return {std::move(label), std::move(input), std::move(written), std::move(keys),
            [](const std::string& in, std::string& out, KeySet& found) {
                T record;
                if (!in.empty()) sbtest::readJson(record, in);
                out = sbtest::writeJson(record);
                found = KeySet(record.presentKeys.begin(), record.presentKeys.end());
            }};
}

// "{inner}".
inline std::string obj(const std::string& inner) { return "{" + inner + "}"; }
// `text` with each pair's first text replaced by its second, in turn.
inline std::string with(std::string text, std::initializer_list<std::pair<std::string, std::string>> edits) {
    for (const auto& e : edits) {
        const std::size_t at = text.find(e.first);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << e.first << " in " << text;
            continue;
        }
        text.replace(at, e.first.size(), e.second);
    }
    return text;
}

// The sixteen day-status flags of a fresh record, in writer order.
constexpr const char* kStatusFalse =
    R"({"Attendance":false,"Due":false,"RealIn":false,"Late":false,"Early":false,"OutGo":false,"Absent":false,)"
    R"("OT1":false,"OT2":false,"OT3":false,"OT":false,"Vacate":false,"LackOfTime":false,"WeekEnd":false,)"
    R"("Holiday":false,"NoneedIn":false})";

// The 26 report-configuration texts of a fresh record, all empty, in writer order.
inline std::string reportConfigDefault() {
    const char* keys[] = {"CompanyName", "dateFormat", "timeFormat", "normalSymbol", "normalColor",
                          "level1Symbol", "level1Color", "level2Symbol", "level2Color", "level3Symbol",
                          "level3Color", "lateSymbol", "lateColor", "earlySymbol", "earlyColor",
                          "absenceSymbol", "absenceColor", "businessOutSymbol", "businessOutColor",
                          "leaveSymbol", "leaveColor", "lackOfTimeSymbol", "lackOfTimeColor", "weekColor",
                          "weekSymbol", "companyLogo"};
    std::string out;
    for (const char* k : keys) out += std::string(out.empty() ? "" : ",") + "\"" + k + "\":\"\"";
    return obj(out);
}

// The "reportBasic" object of a report: the configuration three levels down, the span and the name.
inline std::string reportBasic(const std::string& reportName = "") {
    return R"({"reportConfigResultData":{"reportConfigResult":)" + reportConfigDefault() +
           R"(},"startDateTime":"","endDateTime":"","reportName":")" + reportName + R"("})";
}

inline void expectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string written;
        KeySet keys;
        c.run(c.input, written, keys);
        EXPECT_TRUE(sbtest::JsonEquals(written, c.written)) << c.label;
        EXPECT_EQ(keys, c.keys) << c.label;
    }
}

}  // namespace attest
