/*
 * Reads and writes single members of a containing record, using the same schema handlers as whole
 * records do. The readers look the key up, note it in presentKeys and fill the member; the writers
 * build a cJSON item and hand it to addUnlessLeftOut, which settles who owns it.
 */
#include "JSONStruct/Attendance/MemberOperations.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// One spelling serves lookup, presentKeys, filter and output, so they cannot drift apart.
constexpr const char* kReportBasic = "reportBasic";

// Takes `item`: adds it under `key`, or deletes it when the filter leaves the key out (or there is no
// object to add it to).
void addUnlessLeftOut(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, cJSON* item) {
    if (item == nullptr) return;
    // The add comes last in the test: once it succeeds the object owns the item, and deleting it
    // here would free it twice. Any earlier failure leaves the item ours to delete.
    if (object == nullptr || key == nullptr || filter.isIgnored(key) || !cJSON_AddItemToObject(object, key, item)) {
        cJSON_Delete(item);
    }
}
}  // namespace

template <class T>
void ParseStructList(IJSONStruct& record, std::vector<T>& list, const char* key, const cJSON* object) {
    if (object == nullptr) return;
    const schema::Handler& lists = *schema::HandlerFor<std::vector<T>>::get();
    // Clearing before the lookup means old elements never survive: a list of 3 ends up with 0 when
    // the key is missing.
    lists.clear(&list);
    const cJSON* item = schema::findMember(object, key);
    if (item == nullptr) return;
    record.presentKeys.insert(key);
    lists.read(&list, item, schema::Field{});
}

template <class T>
void StructListToJSON(const SerializationIgnoreItemFeatures& record, const std::vector<T>& list, const char* key,
                      cJSON* object) {
    const schema::Handler& lists = *schema::HandlerFor<std::vector<T>>::get();
    addUnlessLeftOut(record, object, key, lists.write(&list, schema::Field{}));
}

// The template bodies are visible only in this source file, so a new element type needs a line
// here as well as its extern declarations in the header, or its callers fail to link.
#define PROTOCOL_MEMBER_LIST_OPERATIONS(T)                                                                  \
    template void ParseStructList<T>(IJSONStruct&, std::vector<T>&, const char*, const cJSON*);           \
    template void StructListToJSON<T>(const SerializationIgnoreItemFeatures&, const std::vector<T>&, const char*, \
                                      cJSON*);
PROTOCOL_MEMBER_LIST_OPERATIONS(PunchTimePeriodRecor)
PROTOCOL_MEMBER_LIST_OPERATIONS(AttendanceStatus)
PROTOCOL_MEMBER_LIST_OPERATIONS(DayInf)
PROTOCOL_MEMBER_LIST_OPERATIONS(VacateNameT)
PROTOCOL_MEMBER_LIST_OPERATIONS(RestPeriodt)
#undef PROTOCOL_MEMBER_LIST_OPERATIONS

void ParseReportBasic(IJSONStruct& record, const cJSON* object, ReportBasicResult& member) {
    const cJSON* item = schema::findMember(object, kReportBasic);
    if (item == nullptr) return;
    member.fromJson(item);
    record.presentKeys.insert(kReportBasic);
}

void ReportBasicToJSON(const SerializationIgnoreItemFeatures& record, cJSON* object, const ReportBasicResult& member) {
    addUnlessLeftOut(record, object, kReportBasic, member.toJson());
}

}  // namespace protocol
