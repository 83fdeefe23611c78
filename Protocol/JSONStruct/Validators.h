#pragma once
// Field validators from which the records' validate operations are built. Each writes a ready
// message into `error` when its check fails and returns false.
#include <string>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {

bool checkNotEmpty(std::string& error, const std::string& fieldName, const std::string& value);
// `key` is in the record's presentKeys (exact spelling). The message is written only when `report` is true.
bool checkFieldExists(std::string& error, const IJSONStruct& record, const std::string& key, bool report = true);
// Not empty, and the local-code-page form of `value` matches `pattern` (ECMAScript) as a whole.
bool checkFormat(std::string& error, const std::string& fieldName, const std::string& value, const std::string& pattern);
// The record's reads found at least one key.
bool checkAnyField(std::string& error, const IJSONStruct& record);
// No character the base library deems invalid in names.
bool checkNoInvalidChars(std::string& error, const std::string& fieldName, const std::string& value);
// Not empty, no invalid character, and at most maxLength bytes in the local code page.
bool checkMaxLength(std::string& error, const std::string& fieldName, const std::string& value, int maxLength);

}  // namespace protocol
