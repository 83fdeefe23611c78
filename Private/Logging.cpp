/*
 * Makes a text fit for one log line by escaping control characters and cutting it at
 * kLoggedTextLimit input bytes, with the full size added after a cut.
 */
#include "Private/Logging.h"

namespace svcbridge {

std::string loggedText(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    const std::size_t shown = text.size() < kLoggedTextLimit ? text.size() : kLoggedTextLimit;
    std::string out;
    out.reserve(shown + 16);
    for (std::size_t i = 0; i < shown; ++i) {
        // As a signed char, a byte from 0x80 up would be negative, pass for a control character
        // and index kHex below 0.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    // The high half comes first: 0x1B gives 1, then B, so \x1B.
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0x0F]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace svcbridge
