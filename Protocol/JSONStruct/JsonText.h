#pragma once
// Formatted JSON text written straight from values, byte for byte what cJSON_Print gives for the tree
// of the same values: a tab per depth, ":\t" after keys, ", " between array elements, cJSON's string
// escapes and its number forms (15 significant digits when they read back as the value, else 17).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct cJSON;

namespace protocol {
namespace schema {

// The JSON form in which one scalar value is written. Decided once per kind and option (formOf in
// Schema.cpp) and consumed by both writers: the tree writer (makeItem) and the text printer
// (JsonText::value), so that the two cannot differ.
struct ScalarForm {
    enum Kind : std::uint8_t {
        kNothing,  // no value: its key is not written either
        kNull,
        kFalse,
        kTrue,
        kNumber,
        kText,
    };
    Kind kind = kNothing;
    double number = 0.0;
    const char* text = nullptr;  // kText: NUL-terminated (as cJSON_CreateString takes it)
    std::string owned;           // the text, when it is made for the write (converted, a number as text)

    ScalarForm() = default;
    ScalarForm(const ScalarForm&) = delete;
    ScalarForm& operator=(const ScalarForm&) = delete;

    void setNumber(double v) {
        kind = kNumber;
        number = v;
    }
    void setBool(bool v) { kind = v ? kTrue : kFalse; }
    void setText(const char* v) {
        kind = kText;
        text = v;
    }
    void setOwnedText(std::string v) {
        owned = std::move(v);
        setText(owned.c_str());
    }
};

// cJSON's text of a number: "null" for NaN and infinities, else the 15-then-17-digit rule ("%1.15g",
// or "%1.17g" when the 15 digits do not read back as the value). `out` holds at least 32 bytes;
// returns the length written.
std::size_t formatNumber(double value, char* out);

class JsonText {
public:
    explicit JsonText(std::string& out);

    // The key of the next value in the open object. A key whose value turns out to be nothing is
    // dropped. Null is written as an empty key, as cJSON prints a member without one.
    void key(const char* k) {
        m_key = k;
        m_hasKey = true;
    }
    void value(const ScalarForm& v);
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // A tree as cJSON_Print prints it at this depth; null: nothing.
    void tree(const cJSON* item);

    // Values started so far (a way to tell whether a writer wrote anything).
    std::size_t values() const { return m_values; }
    // A tree held something cJSON cannot print (a raw item without text, an invalid item): cJSON_Print
    // would give no text at all.
    bool failed() const { return m_failed; }

private:
    enum : std::uint8_t { kObject = 1, kHasMembers = 2 };
    void open();
    void string(const char* s);
    void close(char bracket);

    std::string& m_out;
    std::vector<std::uint8_t> m_frames;
    const char* m_key = nullptr;
    bool m_hasKey = false;
    bool m_failed = false;
    std::size_t m_values = 0;
};

// The text of a record as cJSON_Print prints the tree of its toJson, under `rootKey` ("" when null)
// when `wrap` is set; empty when the record writes nothing. `print` is the record's printJson.
std::string printRecord(const void* record, void (*print)(const void*, JsonText&), const char* rootKey, bool wrap);

template <class T>
void printJsonOf(const void* record, JsonText& out) {
    static_cast<const T*>(record)->printJson(out);
}

}  // namespace schema
}  // namespace protocol
