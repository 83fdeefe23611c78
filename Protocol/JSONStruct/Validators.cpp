#include "Protocol/JSONStruct/Validators.h"

#include <locale>
#include <memory>
#include <regex>
#include <unordered_map>

#include "Keel/StringUtil.h"

namespace protocol {

bool checkNotEmpty(std::string& error, const std::string& fieldName, const std::string& value) {
    error.clear();
    if (!value.empty()) return true;
    error = Keel::StringUtil::FormatString("%s can't be empty!", fieldName.c_str());
    return false;
}

bool checkFieldExists(std::string& error, const IJSONStruct& record, const std::string& key, bool report) {
    error.clear();
    if (record.presentKeys.count(key) != 0) return true;
    if (report) error = Keel::StringUtil::FormatString("%s field not exist!", key.c_str());
    return false;
}

namespace {
// The standard library's ctype<char> fills its narrow() cache on the first use of each character, and
// compiling a pattern narrows every character of it: two threads compiling at once would fill the
// shared cache together. It is filled once, by the first thread that compiles.
void fillNarrowCache() {
    static const bool filled = [] {
        const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
        for (int c = 0; c < 256; ++c) (void)ctype.narrow(static_cast<char>(c), '\0');
        return true;
    }();
    (void)filled;
}

// Each pattern is compiled once per thread; a pattern that does not compile is kept as null, so that it
// is not compiled again either. The patterns are the records' own, a few dozen: past a bound (patterns
// a caller makes up) the table starts afresh.
const std::regex* compiledPattern(const std::string& pattern) {
    thread_local std::unordered_map<std::string, std::unique_ptr<const std::regex>> compiled;
    auto found = compiled.find(pattern);
    if (found != compiled.end()) return found->second.get();
    if (compiled.size() >= 256) compiled.clear();
    fillNarrowCache();
    std::unique_ptr<const std::regex> expression;
    try {
        expression = std::make_unique<const std::regex>(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        expression.reset();
    }
    return compiled.emplace(pattern, std::move(expression)).first->second.get();
}
}  // namespace

bool checkFormat(std::string& error, const std::string& fieldName, const std::string& value, const std::string& pattern) {
    if (!checkNotEmpty(error, fieldName, value)) return false;
    error.clear();
    bool matched = false;
    if (const std::regex* expression = compiledPattern(pattern)) {
        try {
            matched = std::regex_match(Keel::UTF8ToLocal(value), *expression);
        } catch (const std::regex_error&) {
            matched = false;  // a match too complex for the engine (error_complexity, error_stack)
        }
    }  // a pattern that does not compile matches nothing
    if (matched) return true;
    error = Keel::StringUtil::FormatString("%s not match format!", fieldName.c_str());
    return false;
}

bool checkAnyField(std::string& error, const IJSONStruct& record) {
    error.clear();
    if (!record.presentKeys.empty()) return true;
    error = "no field exist!";
    return false;
}

bool checkNoInvalidChars(std::string& error, const std::string& fieldName, const std::string& value) {
    if (Keel::StringUtil::StringEraseInvalidChar(value) == value) return true;
    // The quotation mark between ? and < is U+201C as the local code page writes it (A1 B0).
    error = Keel::StringUtil::FormatString("%s contain invalid char [/:*?\xA1\xB0<>|].", fieldName.c_str());
    return false;
}

bool checkMaxLength(std::string& error, const std::string& fieldName, const std::string& value, int maxLength) {
    if (!checkNotEmpty(error, fieldName, value)) return false;
    if (!checkNoInvalidChars(error, fieldName, value)) return false;
    const std::size_t length = Keel::UTF8ToLocal(value).size();
    if (maxLength >= 0 && length <= static_cast<std::size_t>(maxLength)) return true;
    error = Keel::StringUtil::FormatString("%s length is greater than %d.", fieldName.c_str(), maxLength);
    return false;
}

}  // namespace protocol
