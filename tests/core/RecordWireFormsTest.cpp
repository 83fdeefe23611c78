// The wire form of every registered record, held in core/RecordWireForms.txt: its root key, what it
// writes as made and filled, the keys it reads without writing them under that name ("extra"), the
// keys a read of the filled text with those extra keys records, what it writes after that read, and
// what it writes filled with values that meet every write condition ("full"). A changed root key, key
// name, key order, write condition or read rule of any record shows here as the record and its first
// differing line; a key that none of these lines shows fails by name. A deliberate change is made by
// scripts/rewrite-wire-forms.sh, whose diff is then read key by key.
#include <cjson/cJSON.h>
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Registry.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/RecordFiller.h"

#ifndef SERVICEBRIDGE_WIRE_FORMS_FILE
#error "the test needs the path of the wire forms file"
#endif

namespace {

using protocol::schema::RecordInstance;
using protocol::schema::RecordType;
using protocol::schema::registeredRecords;

// The item unformatted; the one control byte cJSON leaves raw (DEL) escaped, so the file stays text.
std::string compact(const cJSON* item) {
    std::string text;
    if (char* printed = cJSON_PrintUnformatted(item)) {
        for (const char* c = printed; *c != '\0'; ++c) {
            if (*c == '\x7f') text += "\\u007f";
            else text += *c;
        }
        cJSON_free(printed);
    }
    return text;
}

std::string quotedKey(const char* key) {
    cJSON* text = cJSON_CreateString(key == nullptr ? "" : key);
    std::string out = compact(text);
    cJSON_Delete(text);
    return out;
}

// One line a member: `Type aspect "key": value`; a written form that is no object with members stands
// on one line `Type aspect = value`.
void addWritten(std::vector<std::string>& lines, const std::string& prefix, cJSON* tree) {
    if (cJSON_IsObject(tree) && tree->child != nullptr) {
        for (const cJSON* c = tree->child; c != nullptr; c = c->next) {
            lines.push_back(prefix + (c->string != nullptr ? quotedKey(c->string) : "(no key)") + ": " + compact(c));
        }
    } else {
        lines.push_back(prefix + "= " + (tree == nullptr ? "(nothing)" : compact(tree)));
    }
    cJSON_Delete(tree);
}

// The record's name within namespace protocol ("personnelcommon::Face"); empty for records that are
// not the library's (those a test defines for itself).
std::string recordName(const RecordType& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.type->name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled != nullptr ? demangled.get() : type.name;
    const std::string library = "protocol::";
    return full.compare(0, library.size(), library) == 0 ? full.substr(library.size()) : std::string();
}

// Write conditions that ask a text member for one word: the record, the member's key and the words,
// each a full filling of its own.
struct ConditionWords {
    const char* record;
    const char* key;
    std::vector<const char*> words;
};
const std::vector<ConditionWords>& conditionWords() {
    static const std::vector<ConditionWords> words = {
        {"LocalIssueRequest", "operation", {"fingerprint", "face"}},
        {"Korva_EventCardLinkageCfg", "proMode", {"event", "card", "mac", "employee"}},
    };
    return words;
}

// The record filled fully, written: one line a member as `Type full "key": value`, or, for a record
// whose write conditions ask for a word, `Type full(key=word) "key": value` for each word.
void addFullLines(std::vector<std::string>& lines, const RecordType& type, const std::string& name) {
    std::vector<std::pair<const char*, const char*>> settings = {{nullptr, nullptr}};
    for (const ConditionWords& c : conditionWords()) {
        if (name != c.record) continue;
        settings.clear();
        for (const char* word : c.words) settings.emplace_back(c.key, word);
    }
    for (const auto& setting : settings) {
        RecordInstance full(type);
        sbtest::FillOptions options{0, 1};
        options.full = true;
        sbtest::fillRecord(type, full.get(), options);
        std::string aspect = " full ";
        if (setting.first != nullptr) {
            bool set = false;
            for (const protocol::schema::Field& f : type.schema().fields()) {
                if (f.key == nullptr || std::string(f.key) != setting.first || f.handler != &protocol::schema::kTextHandler)
                    continue;
                *static_cast<std::string*>(f.access(full.get(), f)) = setting.second;
                set = true;
            }
            EXPECT_TRUE(set) << name << ": no text key " << setting.first;
            aspect = std::string(" full(") + setting.first + "=" + setting.second + ") ";
        }
        addWritten(lines, name + aspect, full.write());
    }
}

std::vector<std::string> wireLines(const RecordType& type, const std::string& name) {
    std::vector<std::string> lines;

    RecordInstance made(type);
    const char* root = made.root();
    lines.push_back(name + " root " + (root == nullptr ? "(none)" : quotedKey(root)));
    addWritten(lines, name + " made ", made.write());

    RecordInstance filled(type);
    sbtest::fillRecord(type, filled.get(), sbtest::FillOptions{0, 1});
    cJSON* filledTree = filled.write();
    const std::string filledText = compact(filledTree);
    addWritten(lines, name + " filled ", filledTree);

    // Keys a record reads but does not write under that name (read-only keys, keys read as another
    // name) join the filled text, each with its member's value, so that the read shows them too.
    cJSON* input = cJSON_Parse(filledText.c_str());
    if (cJSON_IsObject(input)) {
        for (const protocol::schema::Field& f : type.schema().fields()) {
            using protocol::schema::kInline;
            using protocol::schema::kReadOnly;
            using protocol::schema::kWriteOnly;
            const char* readKey = f.readKey != nullptr ? f.readKey : f.key;
            if ((f.flags & (kInline | kWriteOnly)) || readKey == nullptr || *readKey == '\0') continue;
            if (!(f.flags & kReadOnly) && std::string(readKey) == f.key) continue;
            cJSON* holder = input;
            if (f.wrapper != nullptr) {
                holder = cJSON_GetObjectItemCaseSensitive(input, f.wrapper);
                if (holder == nullptr) holder = cJSON_AddObjectToObject(input, f.wrapper);
                if (!cJSON_IsObject(holder)) continue;
            }
            if (cJSON_GetObjectItemCaseSensitive(holder, readKey) != nullptr) continue;
            cJSON* value = f.handler->write(f.access(filled.get(), f), f);
            if (value == nullptr) continue;
            lines.push_back(name + " extra " + (f.wrapper != nullptr ? quotedKey(f.wrapper) + "/" : std::string()) +
                            quotedKey(readKey) + ": " + compact(value));
            cJSON_AddItemToObject(holder, readKey, value);
        }
    }
    RecordInstance reread(type);
    reread.read(input);
    cJSON_Delete(input);
    std::vector<std::string> keys(type.keys(reread.get())->begin(), type.keys(reread.get())->end());
    std::sort(keys.begin(), keys.end());
    for (const std::string& k : keys) lines.push_back(name + " read " + quotedKey(k.c_str()));
    cJSON* again = reread.write();
    if (compact(again) == filledText) {
        lines.push_back(name + " again = filled");
        cJSON_Delete(again);
    } else {
        addWritten(lines, name + " again ", again);
    }
    addFullLines(lines, type, name);
    return lines;
}

// Every record's lines, by type name.
std::map<std::string, std::vector<std::string>> currentForms() {
    std::map<std::string, std::vector<std::string>> forms;
    for (const RecordType& type : registeredRecords()) {
        const std::string name = recordName(type);
        if (name.empty()) continue;
        EXPECT_TRUE(forms.emplace(name, wireLines(type, name)).second) << "registered twice: " << name;
    }
    return forms;
}

std::map<std::string, std::vector<std::string>> recordedForms(std::istream& in) {
    std::map<std::string, std::vector<std::string>> forms;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        forms[line.substr(0, line.find(' '))].push_back(line);
    }
    return forms;
}

const char kHeader[] =
    "# The wire form of every registered record: root key, written as made and filled, keys read but not\n"
    "# written under that name (extra), keys recorded by a read of the filled text with the extra keys,\n"
    "# written after that read. Checked by RecordWireFormsTest; rewritten by\n"
    "# scripts/rewrite-wire-forms.sh after a deliberate change.\n";

TEST(RecordWireForms, EveryRecordWritesAndReadsAsRecorded) {
    const std::map<std::string, std::vector<std::string>> current = currentForms();
    const char* rewrite = std::getenv("SERVICEBRIDGE_REWRITE_WIRE_FORMS");
    if (rewrite != nullptr && std::string(rewrite) == "1") {
        std::ofstream out(SERVICEBRIDGE_WIRE_FORMS_FILE, std::ios::binary | std::ios::trunc);
        out << kHeader;
        for (const auto& record : current) {
            for (const std::string& line : record.second) out << line << '\n';
        }
        ASSERT_TRUE(out.good()) << "cannot write " << SERVICEBRIDGE_WIRE_FORMS_FILE;
        GTEST_SKIP() << "rewrote " << SERVICEBRIDGE_WIRE_FORMS_FILE << " instead of checking it";
    }

    std::ifstream in(SERVICEBRIDGE_WIRE_FORMS_FILE, std::ios::binary);
    ASSERT_TRUE(in.good()) << "cannot read " << SERVICEBRIDGE_WIRE_FORMS_FILE;
    const std::map<std::string, std::vector<std::string>> recorded = recordedForms(in);

    int differences = 0;
    for (const auto& record : current) {
        const auto found = recorded.find(record.first);
        if (found == recorded.end()) {
            ADD_FAILURE() << record.first << ": a record the file does not hold (new: rewrite the file)";
            ++differences;
            continue;
        }
        const std::vector<std::string>& now = record.second;
        const std::vector<std::string>& then = found->second;
        const std::size_t common = std::min(now.size(), then.size());
        std::size_t i = 0;
        while (i < common && now[i] == then[i]) ++i;
        if (i == common && now.size() == then.size()) continue;
        ++differences;
        ADD_FAILURE() << record.first << ": first difference at its line " << i + 1 << "\n  recorded: "
                      << (i < then.size() ? then[i] : "(no more lines)") << "\n  now:      "
                      << (i < now.size() ? now[i] : "(no more lines)");
    }
    for (const auto& record : recorded) {
        if (current.count(record.first) == 0) {
            ADD_FAILURE() << record.first << ": recorded, but no longer registered";
            ++differences;
        }
    }
    EXPECT_EQ(differences, 0) << "records whose wire form changed; a deliberate change: scripts/rewrite-wire-forms.sh";
}

// Every key of every key table (the key written, the key read where it differs, the object a key is
// read from) shows in the record's lines, so that no key's wire goes unchecked.
TEST(RecordWireForms, EveryKeyOfEveryTableShows) {
    const std::map<std::string, std::vector<std::string>> current = currentForms();
    for (const RecordType& type : registeredRecords()) {
        const std::string name = recordName(type);
        const auto found = current.find(name);
        if (found == current.end()) continue;
        std::string all;
        for (const std::string& line : found->second) all += line + "\n";
        for (const protocol::schema::Field& f : type.schema().fields()) {
            for (const char* key : {f.key, f.readKey, f.wrapper}) {
                if (key == nullptr || *key == '\0' || (key != f.key && f.key != nullptr && std::string(key) == f.key))
                    continue;
                EXPECT_NE(all.find(quotedKey(key)), std::string::npos) << name << ": key " << quotedKey(key)
                                                                        << " shows in none of its lines";
            }
        }
    }
}

}  // namespace
