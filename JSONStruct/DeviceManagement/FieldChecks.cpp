/*
 * Implements the shared value checks that validate operations chain together. Each returns true on
 * a pass and otherwise writes a message naming the field. The set and list checks empty the error
 * text first, whereas the range checks leave it alone on a pass, so a caller that needs it empty
 * must clear it.
 */
#include "JSONStruct/DeviceManagement/FieldChecks.h"

#include "Keel/StringUtil.h"

namespace protocol {

// The lower count of 1 means that empty text does not match.
const char* const kFormatUpTo32Chars = "^.{1,32}$";
const char* const kFormatUpTo64Chars = "^.{1,64}$";

namespace {

// Returns false in every case, so a check can report and fail in one return statement.
bool failUnknown(std::string& error, const std::string& fieldName) {
    error = Keel::StringUtil::FormatString("Unknown %s value.", fieldName.c_str());
    return false;
}

}  // namespace

bool checkInSet(std::string& error, const std::string& fieldName, int value, const std::set<int>& allowed) {
    error.clear();
    if (allowed.count(value) != 0) return true;
    return failUnknown(error, fieldName);
}

bool checkInSet(std::string& error, const std::string& fieldName, const std::string& value,
                const std::set<std::string>& allowed) {
    error.clear();
    if (allowed.count(value) != 0) return true;
    return failUnknown(error, fieldName);
}

bool checkListNotEmpty(std::string& error, const std::string& fieldName, std::size_t size) {
    error.clear();
    if (size != 0) return true;
    error = Keel::StringUtil::FormatString("%s can't be empty!", fieldName.c_str());
    return false;
}

// With bounds 1 and 16, 0 gives "is lesser than 1." and 17 gives "is greater than 16."; both 1 and
// 16 pass.
bool checkRange(std::string& error, const std::string& fieldName, int value, int lowest, int highest) {
    if (value < lowest) {
        error = Keel::StringUtil::FormatString("%s is lesser than %d.", fieldName.c_str(), lowest);
        return false;
    }
    if (value > highest) {
        error = Keel::StringUtil::FormatString("%s is greater than %d.", fieldName.c_str(), highest);
        return false;
    }
    return true;
}

// The byte 0xC8 counts as -56, so against bounds 0 and 100 it fails as lesser than 0.
bool checkRange(std::string& error, const std::string& fieldName, char value, char lowest, char highest) {
    // Characters count as signed 8-bit numbers whatever the signedness of plain char.
    return checkRange(error, fieldName, static_cast<int>(static_cast<signed char>(value)),
                      static_cast<int>(static_cast<signed char>(lowest)),
                      static_cast<int>(static_cast<signed char>(highest)));
}

}  // namespace protocol
