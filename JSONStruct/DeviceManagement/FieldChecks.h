#pragma once
// Field checks of the device-management records, used beside the core validators
// (Protocol/JSONStruct/Validators.h) by the records' validate operations. Each check takes the
// error text, the field name that its message names and the value; it returns true when the value
// passes.
#include <set>
#include <string>
#include <vector>

namespace protocol {

// Patterns shared by several validate operations (matched against the local-code-page text).
extern const char* const kFormatUpTo32Chars;  // "^.{1,32}$"
extern const char* const kFormatUpTo64Chars;  // "^.{1,64}$"

// The value is one of `allowed`. Empties `error` first; on failure "Unknown <field> value.".
bool checkInSet(std::string& error, const std::string& fieldName, int value, const std::set<int>& allowed);
// The text equals one of `allowed` byte for byte (case counts).
bool checkInSet(std::string& error, const std::string& fieldName, const std::string& value,
                const std::set<std::string>& allowed);

// Empties `error`; on an empty list "<field> can't be empty!".
bool checkListNotEmpty(std::string& error, const std::string& fieldName, std::size_t size);
template <typename T>
bool checkListNotEmpty(std::string& error, const std::string& fieldName, const std::vector<T>& list) {
    return checkListNotEmpty(error, fieldName, list.size());
}

// lowest <= value <= highest, the lower bound tested first. `error` is written only on failure:
// "<field> is lesser than <lowest>." or "<field> is greater than <highest>.".
bool checkRange(std::string& error, const std::string& fieldName, int value, int lowest, int highest);
// The same for 8-bit characters compared as signed numbers; the bound is printed as its number.
bool checkRange(std::string& error, const std::string& fieldName, char value, char lowest, char highest);

}  // namespace protocol
