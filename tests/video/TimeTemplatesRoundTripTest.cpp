// Weekly time templates, of the recording schedule and of the alarm centre's events alike, write every
// key they read in their order: as sent, as read back and as the result of saving them.
#include "JSONStruct/Alarm/EventTemplate.h"
#include "JSONStruct/Video/RecordSchedule.h"
#include "support/RecordCases.h"

using sbtest::roundTrip;

TEST(TimeTemplates, EveryKeyRoundTripsInWriterOrder) {
    // One text serves both save results, which ties the two record types to the same keys in the
    // same order.
    const char* const result = R"({"guid":"g","name":"n","custom":true,"coverGuid":"c","code":"7"})";
    // Each row names the record type to read and write, a label for messages, and a text whose
    // keys stand in the writer's order. Every value differs from an empty or false default, so a
    // key that was not read would come back changed. The four nested types share their field names
    // and differ in the names of the day and period lists, such as templateDayList when sent and
    // templateDayRspList when read back. Each list holds one entry, enough to reach the innermost
    // period fields.
    sbtest::runRecordCases({
        roundTrip<protocol::Template>("schedule template",
                                      R"({"guid":"g","type":3,"name":"n","custom":true,"templateDayList":)"
                                      R"([{"weekDay":1,"templatePeriodList":[{"periodType":2,"beginTime":"b",)"
                                      R"("endTime":"e"}]}]})"),
        roundTrip<protocol::TemplateInfo>("schedule template read back",
                                          R"({"guid":"g","type":3,"name":"n","custom":true,"templateDayRspList":)"
                                          R"([{"weekDay":1,"templatePeriodRspList":[{"periodType":2,"beginTime":"b",)"
                                          R"("endTime":"e"}]}]})"),
        roundTrip<protocol::TemplateResult>("schedule template saved", result),
        roundTrip<protocol::TemplateEvent>("event template",
                                           R"({"guid":"g","type":3,"name":"n","custom":true,"templateDayEventList":)"
                                           R"([{"weekDay":1,"templatePeriodEventList":[{"periodType":2,)"
                                           R"("beginTime":"b","endTime":"e"}]}]})"),
        roundTrip<protocol::TemplateEventInfo>("event template read back",
                                               R"({"guid":"g","type":3,"name":"n","custom":true,)"
                                               R"("templateDayEventRspList":[{"weekDay":1,)"
                                               R"("templatePeriodEventRspList":[{"periodType":2,"beginTime":"b",)"
                                               R"("endTime":"e"}]}]})"),
        roundTrip<protocol::TemplateEventResult>("event template saved", result),
    });
}
