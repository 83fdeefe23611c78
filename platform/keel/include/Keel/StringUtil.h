#pragma once
#include <string>

namespace Keel {
namespace StringUtil {

// printf-style formatting into a std::string.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text without leading and trailing white space (blank, tab, CR, LF, VT, FF).
std::string StringTrim(const std::string& text);
// ASCII lower case.
std::string LowerCase(const std::string& text);
// The text without the characters not allowed in names: / \ : * ? " < > | and the local-code-page
// left and right double quotation marks.
std::string StringEraseInvalidChar(const std::string& text);

}  // namespace StringUtil

// UTF-8 to the local multibyte code page (code page 936). Characters the code page cannot hold are
// replaced by '?'; invalid UTF-8 bytes are copied unchanged.
std::string UTF8ToLocal(const std::string& text);

namespace GuidUtil {
// A new random GUID in the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} (upper-case hex).
std::string CreateGuid();
}  // namespace GuidUtil

}  // namespace Keel
