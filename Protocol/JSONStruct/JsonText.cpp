/*
 * Prints JSON text by appending straight to a caller's string, keeping one byte of state on a
 * stack for each open container. Values go through open(), which first writes the separator, the
 * indentation and the pending key that their place calls for, so a value writer adds just its own
 * text. A container start pushes a frame after open() and close() pops it, so starts and ends must
 * pair up. printRecord drives this for a whole record and uses the value count and the failure
 * flag to tell whether there is a text to return.
 */
#include "Protocol/JSONStruct/JsonText.h"

#include <cjson/cJSON.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace protocol {
namespace schema {

std::size_t formatNumber(double value, char* out) {
    char* const end = out + 32;
    if (std::isnan(value) || std::isinf(value)) {
        std::memcpy(out, "null", 4);
        return 4;
    }
    if (value == 0.0) {  // "%1.15g" keeps the sign of a negative zero
        if (std::signbit(value)) {
            std::memcpy(out, "-0", 2);
            return 2;
        }
        *out = '0';
        return 1;
    }
    // An integral value below 10^15 has at most 15 digits: its 15-digit form is the integer itself.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
        return static_cast<std::size_t>(std::to_chars(out, end, static_cast<long long>(value)).ptr - out);
    }
    char* last = std::to_chars(out, end, value, std::chars_format::general, 15).ptr;
    // cJSON keeps the 15 digits when they read back within one unit of the last place of the larger
    // of the two values; otherwise it prints 17.
    double back = 0.0;
    const auto parsed = std::from_chars(out, last, back);
    if (parsed.ec == std::errc::result_out_of_range) {
        *last = '\0';
        // from_chars stores nothing when the result is out of range, which would leave back at 0.
        // strtod gives the nearest value or infinity instead, and it needs the terminating NUL set
        // above.
        back = std::strtod(out, nullptr);
    } else if (parsed.ec != std::errc()) {
        back = value + 1.0;  // unreachable for digits just printed; forces the long form
    }
    const double larger = std::fabs(back) > std::fabs(value) ? std::fabs(back) : std::fabs(value);
    // For 1/3 the 15 digits 0.333333333333333 miss the value by about 3e-16, more than the allowed
    // 7e-17, so 17 digits are printed: 0.33333333333333331. For 0.1 the short form reads back
    // exactly and stays.
    if (!(std::fabs(back - value) <= larger * DBL_EPSILON)) {
        last = std::to_chars(out, end, value, std::chars_format::general, 17).ptr;
    }
    return static_cast<std::size_t>(last - out);
}

JsonText::JsonText(std::string& out) : m_out(out) { m_frames.reserve(16); }

// Must run once before a value's own text. With no open frame the value is the top one and needs
// nothing before it; in an array it needs ", " after the first element. The second member of the
// root object gets ",\n", one tab, its quoted key and ":\t", because the number of frames is the
// member's depth.
void JsonText::open() {
    ++m_values;
    if (m_frames.empty()) return;
    std::uint8_t& top = m_frames.back();
    if (top & kObject) {
        if (top & kHasMembers) {
            m_out.append(",\n", 2);
        }
        top |= kHasMembers;
        m_out.append(m_frames.size(), '\t');
        string(m_hasKey ? m_key : nullptr);
        m_out.append(":\t", 2);
        m_hasKey = false;
    } else {
        if (top & kHasMembers) m_out.append(", ", 2);
        top |= kHasMembers;
    }
}

void JsonText::string(const char* s) {
    m_out.push_back('"');
    if (s != nullptr) {
        const char* run = s;
        for (const char* p = s;; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c >= 32 && c != '"' && c != '\\') continue;
            m_out.append(run, static_cast<std::size_t>(p - run));
            if (c == 0) break;
            run = p + 1;
            char escape[7] = {'\\', 0, 0, 0, 0, 0, 0};
            std::size_t n = 2;
            switch (c) {
                case '"': escape[1] = '"'; break;
                case '\\': escape[1] = '\\'; break;
                case '\b': escape[1] = 'b'; break;
                case '\f': escape[1] = 'f'; break;
                case '\n': escape[1] = 'n'; break;
                case '\r': escape[1] = 'r'; break;
                case '\t': escape[1] = 't'; break;
                default: {
                    static const char kHex[] = "0123456789abcdef";
                    escape[1] = 'u';
                    escape[2] = '0';
                    escape[3] = '0';
                    escape[4] = kHex[c >> 4];
                    escape[5] = kHex[c & 0xF];
                    n = 6;
                }
            }
            m_out.append(escape, n);
        }
    }
    m_out.push_back('"');
}

void JsonText::value(const ScalarForm& v) {
    // Returns before open(), so that neither a separator nor the key is written for a value that
    // does not exist.
    if (v.kind == ScalarForm::kNothing) {
        m_hasKey = false;
        return;
    }
    open();
    switch (v.kind) {
        case ScalarForm::kNull: m_out.append("null", 4); break;
        case ScalarForm::kFalse: m_out.append("false", 5); break;
        case ScalarForm::kTrue: m_out.append("true", 4); break;
        case ScalarForm::kNumber: {
            char digits[32];
            m_out.append(digits, formatNumber(v.number, digits));
            break;
        }
        case ScalarForm::kText: string(v.text); break;
        case ScalarForm::kNothing: break;
    }
}

void JsonText::beginObject() {
    open();
    m_out.append("{\n", 2);
    // Pushed after open(), so that the separator and the key are written by the rules of the
    // enclosing container.
    m_frames.push_back(kObject);
}

void JsonText::beginArray() {
    open();
    m_out.push_back('[');
    m_frames.push_back(0);
}

// Needs an open frame. The bracket of an object stands at the depth of its parent, one tab less
// than its members. An empty object still takes two lines, because beginObject has already written
// the line break.
void JsonText::close(char bracket) {
    m_hasKey = false;
    const bool object = (m_frames.back() & kObject) != 0;
    if (object) {
        if (m_frames.back() & kHasMembers) m_out.push_back('\n');
        m_out.append(m_frames.size() - 1, '\t');
    }
    m_out.push_back(bracket);
    m_frames.pop_back();
}

void JsonText::endObject() { close('}'); }
void JsonText::endArray() { close(']'); }

void JsonText::tree(const cJSON* item) {
    if (item == nullptr) {
        m_hasKey = false;
        return;
    }
    // cJSON keeps flags such as "reference" and "constant key" above the low byte, so they are
    // masked off before the type is compared.
    switch (item->type & 0xFF) {
        case cJSON_NULL:
            open();
            m_out.append("null", 4);
            break;
        case cJSON_False:
            open();
            m_out.append("false", 5);
            break;
        case cJSON_True:
            open();
            m_out.append("true", 4);
            break;
        case cJSON_Number: {
            open();
            char digits[32];
            m_out.append(digits, formatNumber(item->valuedouble, digits));
            break;
        }
        case cJSON_Raw:
            if (item->valuestring == nullptr) {
                // The failure is only noted and the walk goes on; printRecord then discards the
                // whole text.
                m_failed = true;
                return;
            }
            open();
            m_out.append(item->valuestring);
            break;
        case cJSON_String:
            open();
            string(item->valuestring);
            break;
        case cJSON_Array:
            beginArray();
            for (const cJSON* c = item->child; c != nullptr; c = c->next) tree(c);
            endArray();
            break;
        case cJSON_Object:
            beginObject();
            for (const cJSON* c = item->child; c != nullptr; c = c->next) {
                key(c->string);
                tree(c);
            }
            endObject();
            break;
        default: m_failed = true; break;
    }
}

std::string printRecord(const void* record, void (*print)(const void*, JsonText&), const char* rootKey, bool wrap) {
    // A buffer sized after this thread's last body, so that a large body is not grown step by step.
    thread_local std::size_t sizeHint = 256;
    std::string result;
    result.reserve(sizeHint);
    JsonText out(result);
    if (wrap) {
        out.beginObject();
        out.key(rootKey != nullptr ? rootKey : "");
    }
    // Counted after the wrapping object was opened, so that the wrapper does not pass for output
    // of the record. A wrapped record that writes nothing thus gives an empty text, not an empty
    // object.
    const std::size_t before = out.values();
    print(record, out);
    if (out.values() == before || out.failed()) return std::string();
    if (wrap) out.endObject();
    // Leaves an eighth plus 64 bytes of room: a body of 800 bytes makes the next call reserve 964.
    // The cap of 64 MiB keeps one huge body from fixing a larger reserve for the thread.
    const std::size_t next = result.size() + result.size() / 8 + 64;
    sizeHint = next < (std::size_t{1} << 26) ? next : (std::size_t{1} << 26);
    return result;
}

}  // namespace schema
}  // namespace protocol
