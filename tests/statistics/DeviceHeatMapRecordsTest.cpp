// A device's heat-map result and its query condition: keys found whatever their case, written in
// their fixed order, left out or kept by the key filter, values taken as sent.
#include "JSONStruct/DataStatistics/DeviceHeatMap.h"
#include "support/RecordCases.h"

using namespace sbtest;
using protocol::HeatMapQueryCond;
using protocol::HeatMapResultData;

namespace {

// Gives all eleven fields values other than the defaults (empty text and 0), so a case that starts
// from here can tell a field left alone from one that was reset. It touches neither the filter's
// mode nor its list, so a case may set those before or after it.
void fillResult(HeatMapResultData& r) {
    r.startTime = "2024-03-01 08:00:00";
    r.endTime = "2024-03-01 09:00:00";
    r.heatMapPicLen = 3;
    r.buffer = "pic";
    r.timeHeatMapValue = 40;
    r.heatMapMaxValue = 90;
    r.heatMapMinValue = 2;
    r.arrayLine = 2;
    r.arrayColumn = 4;
    r.arrayBuffer = "0102";
    r.arrayUnitType = 1;
}

// Sets all five keys away from their defaults, for the same reason as the result's filler: in the
// mixed-kind case the 2 of statisticalModel and the start time can survive only if reading leaves
// absent keys alone.
void fillCondition(HeatMapQueryCond& c) {
    c.channel = 3;
    c.reportType = 1;
    c.statisticalModel = 2;
    c.startTime = "2024-03-01";
    c.endTime = "2024-03-02";
}

// In the read cases the set after the expected text holds the keys reported as present, in the
// writer's spelling and not the sender's. The picture length is stored as sent and not worked out
// from the buffer: "abc" with 9 is written back with 9. A value of the wrong kind still
// overwrites: over the filled record, 12.8 becomes 12, the number 5 under "buffer" gives an empty
// text and "7" under "arrayLine" gives 0, while the eight absent keys keep their values.
TEST(DeviceHeatMapRecords, ResultReadAndWritten) {
    runRecordCases({
        readWrite<HeatMapResultData>(
            "every key in other capitals and another order",
            R"({"ARRAYUNITTYPE":1,"arraybuffer":"0102","ArrayColumn":4,"ARRAYLINE":2,"heatmapminvalue":-2,
                "HEATMAPMAXVALUE":90,"TimeHeatMapValue":40,"BUFFER":"pic","heatmappiclen":3,
                "EndTime":"2024-03-01 09:00:00","STARTTIME":"2024-03-01 08:00:00"})",
            R"({"startTime":"2024-03-01 08:00:00","endTime":"2024-03-01 09:00:00","heatMapPicLen":3,"buffer":"pic",
                "timeHeatMapValue":40,"heatMapMaxValue":90,"heatMapMinValue":-2,"arrayLine":2,"arrayColumn":4,
                "arrayBuffer":"0102","arrayUnitType":1})",
            {"startTime", "endTime", "heatMapPicLen", "buffer", "timeHeatMapValue", "heatMapMaxValue",
             "heatMapMinValue", "arrayLine", "arrayColumn", "arrayBuffer", "arrayUnitType"}),
        readWrite<HeatMapResultData>(
            "picture alone, its length kept although it does not match", R"({"buffer":"abc","heatMapPicLen":9})",
            R"({"startTime":"","endTime":"","heatMapPicLen":9,"buffer":"abc","timeHeatMapValue":0,"heatMapMaxValue":0,
                "heatMapMinValue":0,"arrayLine":0,"arrayColumn":0,"arrayBuffer":"","arrayUnitType":0})",
            {"buffer", "heatMapPicLen"}),
        readWrite<HeatMapResultData>(
            "a fraction truncated, a number under a text key empty, a text under an int key zero, the rest kept",
            R"({"heatMapMaxValue":12.8,"buffer":5,"arrayLine":"7"})",
            R"({"startTime":"2024-03-01 08:00:00","endTime":"2024-03-01 09:00:00","heatMapPicLen":3,"buffer":"",
                "timeHeatMapValue":40,"heatMapMaxValue":12,"heatMapMinValue":2,"arrayLine":0,"arrayColumn":4,
                "arrayBuffer":"0102","arrayUnitType":1})",
            {"heatMapMaxValue", "buffer", "arrayLine"}, fillResult),
        readWrite<HeatMapResultData>("a key with a blank is another key", R"({"buffer ":"x"," endTime":"y"})",
                                     "", {}, nullptr, [](const HeatMapResultData& r) {
                                         // Matching ignores case but not blanks, so neither
                                         // "buffer " nor " endTime" reaches its field, and the
                                         // expected set of present keys is empty.
                                         EXPECT_EQ(r.buffer, "");
                                         EXPECT_EQ(r.endTime, "");
                                     }),
        writes<HeatMapResultData>(
            "key filter mode 0 leaves out the two data texts",
            [](HeatMapResultData& r) {
                // The mode is not set here, so the case also relies on a new record starting in
                // mode 0.
                fillResult(r);
                // In this mode the list names what to drop: nine of the eleven keys remain, in
                // their usual order.
                r.items = {"buffer", "arrayBuffer"};
            },
            R"({"startTime":"2024-03-01 08:00:00","endTime":"2024-03-01 09:00:00","heatMapPicLen":3,
                "timeHeatMapValue":40,"heatMapMaxValue":90,"heatMapMinValue":2,"arrayLine":2,"arrayColumn":4,
                "arrayUnitType":1})"),
        writes<HeatMapResultData>(
            "key filter mode 1 keeps the listed keys, matched exactly, in writer order",
            [](HeatMapResultData& r) {
                fillResult(r);
                // Mode 1 turns the same list into the keys to keep.
                r.mode = 1;
                // "StartTime" selects nothing, because the filter compares case while the reader
                // does not. The other two come out with "buffer" first, although the list names it
                // last.
                r.items = {"arrayUnitType", "StartTime", "buffer"};
            },
            R"({"buffer":"pic","arrayUnitType":1})"),
        writes<HeatMapResultData>(
            "a key filter of another mode leaves nothing out",
            [](HeatMapResultData& r) {
                fillResult(r);
                // Neither 0 nor 1, so the list is ignored and "buffer" is written with the other
                // ten keys.
                r.mode = 2;
                r.items = {"buffer"};
            },
            R"({"startTime":"2024-03-01 08:00:00","endTime":"2024-03-01 09:00:00","heatMapPicLen":3,"buffer":"pic",
                "timeHeatMapValue":40,"heatMapMaxValue":90,"heatMapMinValue":2,"arrayLine":2,"arrayColumn":4,
                "arrayBuffer":"0102","arrayUnitType":1})"),
    });
}

TEST(DeviceHeatMapRecords, ConditionReadAndWritten) {
    runRecordCases({
        readWrite<HeatMapQueryCond>(
            "every key in other capitals and another order",
            R"({"ENDTIME":"2024-03-02","starttime":"2024-03-01","StatisticalModel":2,"REPORTTYPE":1,"Channel":3})",
            R"({"channel":3,"reportType":1,"statisticalModel":2,"startTime":"2024-03-01","endTime":"2024-03-02"})",
            {"channel", "reportType", "statisticalModel", "startTime", "endTime"}),
        readWrite<HeatMapQueryCond>("default record", "null",
                                    R"({"channel":0,"reportType":0,"statisticalModel":0,"startTime":"","endTime":""})",
                                    {}),
        readWrite<HeatMapQueryCond>(
            "a fraction truncated, a text under an int key zero, a number under a text key empty",
            R"({"channel":4.9,"reportType":"1","endTime":20240302})",
            R"({"channel":4,"reportType":0,"statisticalModel":2,"startTime":"2024-03-01","endTime":""})",
            {"channel", "reportType", "endTime"}, fillCondition),
        writes<HeatMapQueryCond>("key filter mode 0",
                                 [](HeatMapQueryCond& c) {
                                     fillCondition(c);
                                     // Dropping the first and the last key leaves the middle
                                     // three, so the expected text also checks that separators
                                     // stay right at both ends.
                                     c.items = {"channel", "endTime"};
                                 },
                                 R"({"reportType":1,"statisticalModel":2,"startTime":"2024-03-01"})"),
        writes<HeatMapQueryCond>("key filter mode 1, in writer order",
                                 [](HeatMapQueryCond& c) {
                                     fillCondition(c);
                                     c.mode = 1;
                                     // Listed with the end time first, yet "channel" is written
                                     // first: the writer walks its own key order and only asks the
                                     // list whether a key belongs.
                                     c.items = {"endTime", "channel"};
                                 },
                                 R"({"channel":3,"endTime":"2024-03-02"})"),
    });
}

// The root key is the name a record is wrapped in when it travels inside another text; the batch
// request tests find a heat-map result under this same "heatMapResult".
TEST(DeviceHeatMapRecords, RootKeys) {
    EXPECT_STREQ(HeatMapResultData().name(), "heatMapResult");
    EXPECT_STREQ(HeatMapQueryCond().name(), "heatMapQueryCond");
}

}  // namespace
