#pragma once
// Operations that read and write one member of a containing attendance record, for a host whose own
// record holds such a member: a list of report records under a key of its choice, and the
// "reportBasic" object of a report. They follow the rules of the records' own readers and writers: keys
// matched ignoring ASCII letter case (first match, no trimming), found keys added to the containing
// record's presentKeys, and every key written subject to the containing record's key filter.
#include <vector>

#include "JSONStruct/Attendance/BasicRule.h"
#include "JSONStruct/Attendance/Reports.h"
#include "JSONStruct/Attendance/RestPeriods.h"
#include "JSONStruct/Attendance/Statistics.h"

struct cJSON;

namespace protocol {

// Reads the list under `key` of `object` into `list`. No object: nothing changes. Otherwise the list is
// emptied; when the key is found it is added to `record`'s presentKeys (as `key` spells it) and every
// child of its value (the elements of an array, the members of an object; none for any other value)
// gives one element, read by the element's own reader.
template <class T>
void ParseStructList(IJSONStruct& record, std::vector<T>& list, const char* key, const cJSON* object);

// Adds `list` to `object` under `key` as an array of the elements' written objects, in list order (an
// empty array for an empty list), unless `record`'s key filter leaves `key` out.
template <class T>
void StructListToJSON(const SerializationIgnoreItemFeatures& record, const std::vector<T>& list, const char* key,
                      cJSON* object);

// Defined for these element types.
extern template void ParseStructList<PunchTimePeriodRecor>(IJSONStruct&, std::vector<PunchTimePeriodRecor>&,
                                                           const char*, const cJSON*);
extern template void ParseStructList<AttendanceStatus>(IJSONStruct&, std::vector<AttendanceStatus>&, const char*,
                                                       const cJSON*);
extern template void ParseStructList<DayInf>(IJSONStruct&, std::vector<DayInf>&, const char*, const cJSON*);
extern template void ParseStructList<VacateNameT>(IJSONStruct&, std::vector<VacateNameT>&, const char*,
                                                  const cJSON*);
extern template void ParseStructList<RestPeriodt>(IJSONStruct&, std::vector<RestPeriodt>&, const char*,
                                                  const cJSON*);
extern template void StructListToJSON<PunchTimePeriodRecor>(const SerializationIgnoreItemFeatures&,
                                                            const std::vector<PunchTimePeriodRecor>&, const char*,
                                                            cJSON*);
extern template void StructListToJSON<AttendanceStatus>(const SerializationIgnoreItemFeatures&,
                                                        const std::vector<AttendanceStatus>&, const char*, cJSON*);
extern template void StructListToJSON<DayInf>(const SerializationIgnoreItemFeatures&, const std::vector<DayInf>&,
                                              const char*, cJSON*);
extern template void StructListToJSON<VacateNameT>(const SerializationIgnoreItemFeatures&,
                                                   const std::vector<VacateNameT>&, const char*, cJSON*);
extern template void StructListToJSON<RestPeriodt>(const SerializationIgnoreItemFeatures&,
                                                   const std::vector<RestPeriodt>&, const char*, cJSON*);

// Reads the "reportBasic" member of a report from `object`. No object, or one without children:
// nothing changes. Otherwise the first child whose key is "reportBasic" ignoring case is read into
// `member` by its reader and "reportBasic" is added to `record`'s presentKeys; without one, nothing
// changes.
void ParseReportBasic(IJSONStruct& record, const cJSON* object, ReportBasicResult& member);

// Writes `member` and adds its object to `object` under "reportBasic", unless `record`'s key filter
// leaves the key out (the written object is then deleted).
void ReportBasicToJSON(const SerializationIgnoreItemFeatures& record, cJSON* object, const ReportBasicResult& member);

}  // namespace protocol
