#include "Protocol/JSONStruct/FieldConverter.h"

#include <map>
#include <mutex>
#include <thread>

namespace protocol {
namespace {

class ConverterTable {
public:
    std::shared_ptr<FieldConverter> current() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries[std::this_thread::get_id()];  // inserts a null entry on a thread's first use
    }
    void set(std::shared_ptr<FieldConverter> converter) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries[std::this_thread::get_id()] = std::move(converter);
    }

private:
    std::mutex m_mutex;
    std::map<std::thread::id, std::shared_ptr<FieldConverter>> m_entries;
};

ConverterTable& writeTable() {
    static ConverterTable table;
    return table;
}

ConverterTable& readTable() {
    static ConverterTable table;
    return table;
}

std::string apply(ConverterTable& table, const std::string& text) {
    std::shared_ptr<FieldConverter> converter = table.current();  // the copy keeps it alive outside the lock
    if (converter && *converter) return (*converter)(text);
    return text;
}

}  // namespace

std::string convertFieldForWrite(const std::string& text) { return apply(writeTable(), text); }
std::string convertFieldForRead(const std::string& text) { return apply(readTable(), text); }
void setFieldConverterForWrite(std::shared_ptr<FieldConverter> converter) { writeTable().set(std::move(converter)); }
void setFieldConverterForRead(std::shared_ptr<FieldConverter> converter) { readTable().set(std::move(converter)); }

}  // namespace protocol
