// The small records the statistics messages nest: a period, a channel, face attributes, an area's
// error, a face picture and a rectangle, each read whatever its keys' case and written in its order.
#include "JSONStruct/DataStatistics/StatisticsShared.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

namespace {

// Where a case passes a filler, the record holds other values before the read, so a replaced field
// differs from an untouched one. The error code starts at 8 and the text "5" turns it into 0; the
// x of 9 becomes 0 from the text "12". Integers lose their fraction, 3.9 giving 3 and 2.7 giving
// 2, while rectangle coordinates keep theirs, as 1.5 and 4.25 show.
TEST(SharedStatisticsRecords, ReadAndWritten) {
    runRecordCases({
        readWrite<Time>("period, keys in other capitals", R"({"ENDTIME":"2024-03-02","startTIME":"2024-03-01"})",
                        R"({"startTime":"2024-03-01","endTime":"2024-03-02"})", {"startTime", "endTime"}),
        readWrite<Time>("default period", "null", R"({"startTime":"","endTime":""})", {}),
        readWrite<ChannelCond>("channel, keys in other capitals", R"({"DEVICEGUID":"dev-1","CHANNELGUID":"ch-7"})",
                               R"({"channelGuid":"ch-7","deviceGuid":"dev-1"})", {"channelGuid", "deviceGuid"}),
        readWrite<FaceAttribute>(
            "face attributes, keys in other capitals",
            R"({"MASK":"no","Smile":"yes","GLASS":"none","gender":"female","AGE":"30"})",
            R"({"age":"30","gender":"female","glass":"none","smile":"yes","mask":"no"})",
            {"age", "gender", "glass", "smile", "mask"}),
        readWrite<FaceAttribute>("an age sent as a number is an empty text", R"({"age":30})",
                                 R"({"age":"","gender":"male","glass":"","smile":"","mask":""})", {"age"},
                                 [](FaceAttribute& a) {
                                     // Starting from "41" shows that the number 30 empties the
                                     // text: it is neither converted to "30" nor skipped.
                                     a.age = "41";
                                     // Absent from the JSON, so it must come through the read
                                     // unchanged.
                                     a.gender = "male";
                                 }),
        readWrite<Error>("area error, keys in other capitals", R"({"ERRORCODE":17,"AreaGuid":"area-2"})",
                         R"({"areaGuid":"area-2","errorCode":17})", {"areaGuid", "errorCode"}),
        readWrite<Error>("an error code with a fraction is truncated", R"({"errorCode":3.9})",
                         R"({"areaGuid":"","errorCode":3})", {"errorCode"}),
        readWrite<Error>("an error code sent as a text is 0", R"({"errorCode":"5"})", R"({"areaGuid":"","errorCode":0})",
                         {"errorCode"}, [](Error& e) { e.errorCode = 8; }),
        readWrite<FacePicture>("face picture, keys in other capitals",
                               R"({"PICTUREDATA":"base64","IsCancel":1,"QUERYGUID":"q-1"})",
                               R"({"queryGuid":"q-1","isCancel":1,"pictureData":"base64"})",
                               {"queryGuid", "isCancel", "pictureData"}),
        readWrite<FacePicture>("the cancel value is an int: true gives 1, written as a number", R"({"isCancel":true})",
                               R"({"queryGuid":"","isCancel":1,"pictureData":""})", {"isCancel"}),
        readWrite<FacePicture>("the cancel value is an int: 2.7 gives 2", R"({"isCancel":2.7})",
                               R"({"queryGuid":"","isCancel":2,"pictureData":""})", {"isCancel"}),
        readWrite<Rect>("rectangle, keys in other capitals and another order",
                        R"({"Y":4.25,"x":1.5,"WIDTH":640,"Height":480})",
                        R"({"height":480,"width":640,"x":1.5,"y":4.25})", {"height", "width", "x", "y"}),
        readWrite<Rect>("x and y alone leave height and width as they were", R"({"x":1.5,"y":2})",
                        R"({"height":3,"width":4,"x":1.5,"y":2})", {"x", "y"},
                        [](Rect& r) {
                            // Both sizes are missing from the JSON and must still be 3 and 4
                            // afterwards; starting from 0 would not show whether the read had
                            // reset them.
                            r.height = 3;
                            r.width = 4;
                        }),
        readWrite<Rect>("a coordinate sent as a text is 0", R"({"x":"12"})", R"({"height":0,"width":0,"x":0,"y":0})",
                        {"x"}, [](Rect& r) { r.x = 9; }),
    });
}

// The first and last cases set only the list and so use the mode a new record starts with, which
// drops the listed keys. For the rectangle, dropping "width" and "y" leaves "height" and "x".
TEST(SharedStatisticsRecords, KeyFilter) {
    runRecordCases({
        writes<Time>("mode 0 listing the end writes only the start", [](Time& t) { t.items = {"endTime"}; },
                     R"({"startTime":""})"),
        writes<ChannelCond>("mode 1 writes only the listed key",
                            [](ChannelCond& c) {
                                // Both fields get a value, so the missing "channelGuid" in the
                                // output can come only from the filter and not from an empty field
                                // being skipped.
                                c.channelGuid = "ch-7";
                                c.deviceGuid = "dev-1";
                                c.mode = 1;
                                c.items = {"deviceGuid"};
                            },
                            R"({"deviceGuid":"dev-1"})"),
        writes<FacePicture>("mode 1 keeps writer order, not the list's",
                            [](FacePicture& p) {
                                p.queryGuid = "q-1";
                                // Set to 1 although it is not listed: mode 1 must leave it out
                                // whatever its value.
                                p.isCancel = 1;
                                p.pictureData = "base64";
                                p.mode = 1;
                                // The reverse of the writing order, which shows that the list
                                // decides only which keys appear and not where.
                                p.items = {"pictureData", "queryGuid"};
                            },
                            R"({"queryGuid":"q-1","pictureData":"base64"})"),
        writes<Rect>("mode 0 on a rectangle", [](Rect& r) { r.items = {"width", "y"}; }, R"({"height":0,"x":0})"),
    });
}

// These names are set apart from the C++ type names: ChannelCond answers to "channel" and
// FaceAttribute to "attribute". Renaming a type must therefore leave them as they are, or a text
// wrapped in the old root key would no longer match.
TEST(SharedStatisticsRecords, RootKeys) {
    EXPECT_STREQ(Time().name(), "time");
    EXPECT_STREQ(ChannelCond().name(), "channel");
    EXPECT_STREQ(FaceAttribute().name(), "attribute");
    EXPECT_STREQ(FacePicture().name(), "facePicture");
}

}  // namespace
