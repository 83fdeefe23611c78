/*
 * Formats, trims and filters text, converts UTF-8 to code page 936 and makes GUIDs. The conversion
 * has a short way for pure ASCII and otherwise uses one iconv converter per thread, which is reset
 * before each text so that no state carries over.
 */
#include "Keel/StringUtil.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include <iconv.h>
#include <uuid/uuid.h>

namespace Keel {
namespace StringUtil {

std::string FormatString(const char* format, ...) {
    if (format == nullptr) return std::string();
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    // An empty output and a formatting error (negative count) both leave the result empty.
    if (needed > 0) {
        // vsnprintf also writes a terminating null: 5 characters need 6 bytes, and the last one is
        // cut off again below.
        result.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&result[0], result.size(), format, args);
        result.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return result;
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string StringTrim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string LowerCase(const std::string& text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string StringEraseInvalidChar(const std::string& text) {
    static const std::string kAscii = "/\\:*?\"<>|";
    // U+201C and U+201D in UTF-8
    static const std::string kLeftQuote = "\xE2\x80\x9C";
    static const std::string kRightQuote = "\xE2\x80\x9D";
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Near the end, compare sees fewer than three bytes and finds no match, so the last bytes
        // are handled one at a time.
        if (text.compare(i, 3, kLeftQuote) == 0 || text.compare(i, 3, kRightQuote) == 0) {
            i += 3;
            continue;
        }
        if (kAscii.find(text[i]) == std::string::npos) result.push_back(text[i]);
        ++i;
    }
    return result;
}

}  // namespace StringUtil

namespace {
// The thread's UTF-8 to code-page converter, opened on first use and closed when the thread ends.
class LocalConverter {
public:
    LocalConverter() : m_cd(iconv_open("CP936", "UTF-8")) {}
    ~LocalConverter() {
        if (valid()) iconv_close(m_cd);
    }
    // A copy would close the same iconv descriptor a second time.
    LocalConverter(const LocalConverter&) = delete;
    LocalConverter& operator=(const LocalConverter&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    // Back to the initial shift state, as a freshly opened converter.
    iconv_t reset() {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

private:
    iconv_t m_cd;
};

bool isAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}
}  // namespace

std::string UTF8ToLocal(const std::string& text) {
    // The code page holds ASCII as it is.
    if (text.empty() || isAscii(text)) return text;
    thread_local LocalConverter converter;
    if (!converter.valid()) return text;
    iconv_t cd = converter.reset();
    std::string result;
    result.reserve(text.size());
    std::vector<char> out(text.size() * 2 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = out.data();
        size_t outLeft = out.size();
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Appended before rc is examined, because iconv may have converted part of the input
        // before it stopped.
        result.append(out.data(), static_cast<size_t>(outPtr - out.data()));
        if (rc != static_cast<size_t>(-1)) break;
        // The output buffer is full. iconv has already moved in and inLeft forward, so the next
        // round goes on from there with an empty buffer.
        if (errno == E2BIG) continue;
        if (errno == EILSEQ) {
            // A character the code page cannot hold, or a byte that is no UTF-8: find out which.
            unsigned char lead = static_cast<unsigned char>(*in);
            // The sequence length comes from the lead byte's top bits: 0xE2 >> 4 is 0xE, so 3
            // bytes; 0xF0 >> 3 is 0x1E, so 4. A stray continuation byte such as 0x80 gives 1 and
            // is copied.
            size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
            bool valid = len > 1 && len <= inLeft;
            for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80;
            if (valid) {
                // One '?' stands for the whole character, so a four-byte emoji becomes a single
                // '?'.
                result.push_back('?');
                in += len;
                inLeft -= len;
            } else {
                result.push_back(*in);
                ++in;
                --inLeft;
            }
            continue;
        }
        // EINVAL: a truncated sequence at the end; keep the bytes as they are.
        result.append(in, inLeft);
        break;
    }
    return result;
}

namespace GuidUtil {
std::string CreateGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters and the terminating null; the braces are added afterwards.
    char text[37];
    uuid_unparse_upper(id, text);
    return std::string("{") + text + "}";
}
}  // namespace GuidUtil

}  // namespace Keel
