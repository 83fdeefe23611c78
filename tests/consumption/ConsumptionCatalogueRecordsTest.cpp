// Charging rules, schedule templates, dish types, dishes, dish groups and the dish download.
#include "JSONStruct/Consumption/ConsumptionRule.h"
#include "JSONStruct/Consumption/Dish.h"
#include "JSONStruct/Consumption/DishDownload.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

// Checks the JSON form of the data a terminal's charging is set up with: rules, schedules, dishes,
// dish groups and their download. Each test passes one table of cases to runRecordCases, where
// some rows read a document and write it back and others only write a record prepared by a lambda.
// Together the rows show which fields a read resets, which it keeps when their key is absent, and
// how exactly a key must be spelled. Rows without an expected document inspect the fields in a
// lambda.
TEST(ConsumptionCatalogueRecords, RulesAndTemplates) {
    // A name given as the number 5 reads as empty text, but RuleName still counts as present, so
    // presence does not tell whether the value was usable. A missing Index keeps its earlier 5,
    // while a missing rule list is emptied: plain fields are kept and lists are reset.
    runRecordCases({
        readWrite<ConsumptionRuleResult>("GUID key in any letter case; name given as a number",
                                         R"({"ruleguid":"g","RuleName":5})",
                                         R"({"RuleGuid":"g","RuleName":"","Index":0,"ChargingType":0,"AmountMode":0,
                                             "AmountInfos":""})",
                                         {"RuleGuid", "RuleName"}),
        readWrite<ConsumptionRuleResult>("a missing index keeps its value", R"({"RuleGuid":"g"})", "", {"RuleGuid"},
                                         [](ConsumptionRuleResult& r) { r.Index = 5; },
                                         [](const ConsumptionRuleResult& r) { EXPECT_EQ(r.Index, 5); }),
        writes<ConsumptionRule>("filter leaving out the amounts", [](ConsumptionRule& r) { r.items = {"AmountInfos"}; },
                                R"({"RuleGuid":"","RuleName":"","Index":0,"ChargingType":0,"AmountMode":0})"),
        readWrite<ConsumptionRuleResultList>(
            "entries that are no object are default rules; without the key the list empties",
            R"({"ConsumptionRule":["x",3]})",
            R"({"ConsumptionRule":[{"RuleGuid":"","RuleName":"","Index":0,"ChargingType":0,"AmountMode":0,"AmountInfos":""},
                {"RuleGuid":"","RuleName":"","Index":0,"ChargingType":0,"AmountMode":0,"AmountInfos":""}]})",
            {"ConsumptionRule"}),
        readWrite<ConsumptionRuleResultList>("no key: the list is emptied", "{}", R"({"ConsumptionRule":[]})", {},
                                             [](ConsumptionRuleResultList& r) { r.ConsumptionRule.resize(2); }),
        readWrite<ScheduleTemplateResult>(
            "Wednesday only under its doubled spelling; lower-case weekday key; holidays emptied",
            R"({"WednesdayDatas":"w","mondaydatas":"m"})",
            R"({"Guid":"","Name":"","Index":0,"MondayDatas":"m","TuesdayDatas":"t","WednessdayDatas":"",
                "ThursdayDatas":"","FridayDatas":"","SaturdayDatas":"","SundayDatas":"","HolidayData":[]})",
            {"MondayDatas"}, [](ScheduleTemplateResult& r) {
                // Tuesday is not in the input and keeps "t", in contrast to the holidays set on
                // the next line, which must be gone. Wednesday's key has a double s in this
                // format, so the value "w" under the single-s key is not taken.
                r.TuesdayDatas = "t";
                r.HolidayData.resize(1);
            }),
        readWrite<ScheduleTemplate>("a holiday that is a number is an empty entry",
                                    R"({"HolidayData":[{"HolidayGuid":"h"},1,{"DataGroup":"d"}]})", "",
                                    {"HolidayData"}, nullptr, [](const ScheduleTemplate& r) {
                                        // ASSERT_EQ ends the check here if the size is wrong, so
                                        // the index accesses below cannot run past the end.
                                        ASSERT_EQ(r.HolidayData.size(), 3u);
                                        // The number 1 between the two objects becomes a default
                                        // entry and is not skipped, so the third input element
                                        // stays at index 2.
                                        EXPECT_EQ(r.HolidayData[1].HolidayGuid, "");
                                        EXPECT_EQ(r.HolidayData[2].DataGroup, "d");
                                    }),
        writes<ScheduleTemplate>("a filter leaving out the holidays", [](ScheduleTemplate& r) {
            // Two holidays are put in so that a filter that failed would show them in the output.
            r.HolidayData.resize(2);
            r.mode = 1;
            // In mode 1 this is the complete list of keys written; Guid appears even though it is
            // empty.
            r.items = {"Guid"};
        }, R"({"Guid":""})"),
    });
}

// Covers dishes, dish types and dish groups, mainly what happens to values of the wrong kind and
// to list keys with a slightly different name. Letter case may differ, as in "dishtypeinfo", but
// an added letter, as in "DishDetails", makes it another key, and the list ends up empty.
TEST(ConsumptionCatalogueRecords, DishesAndGroups) {
    // DishPrice is a text field, so the number 12.5 is not converted and reads empty, while
    // PicSize takes its number. In the group with three entries, a GroupGuid of "other" under the
    // group "g" is stored as given: reading does not compare the two.
    runRecordCases({
        readWrite<DishDetailResult>("price is a text; written as a string",
                                    R"({"DishPrice":12.5,"PicSize":1024})",
                                    R"({"Guid":"","Name":"","DishTypeGuid":"","DishName":"","DishContent":"",
                                        "DishPrice":"","QRCode":"","Index":0,"OperationType":0,"PicData":"","PicSize":1024})",
                                    {"DishPrice", "PicSize"}),
        readWrite<DishDetailResultList>("the list key is only \"DishDetail\"", R"({"DishDetails":[{}]})",
                                        R"({"DishDetail":[]})", {},
                                        [](DishDetailResultList& r) { r.DishDetail.resize(1); }),
        writes<DishDetail>("a filter writing two keys", [](DishDetail& r) {
            r.mode = 1;
            // The filter goes by key and not by value, so the empty Guid is written next to the
            // filled Name.
            r.items = {"Guid", "Name"};
            r.Name = "n";
        }, R"({"Guid":"","Name":"n"})"),
        readWrite<DishTypeInfoList>("request-shaped dish types in a list", R"({"dishtypeinfo":[{"Index":2}]})",
                                    R"({"DishTypeInfo":[{"Guid":"","Name":"","Index":2}]})", {"DishTypeInfo"}),
        readWrite<DishGroupResult>(
            "entries emptied without their key, name kept; mismatching group GUIDs untouched",
            R"({"Guid":"g"})", R"({"Guid":"g","Name":"kept","DeviceGuid":"","GroupDishInfo":[]})", {"Guid"},
            [](DishGroupResult& r) {
                // Name and entries are both absent from the input. The name survives the read and
                // the two entries do not, so reusing a record can mix old plain fields with a
                // fresh list.
                r.Name = "kept";
                r.GroupDishInfo.resize(2);
            }),
        readWrite<DishGroup>("two objects and a string give three entries",
                             R"({"Guid":"g","GroupDishInfo":[{"GroupGuid":"other","DishGuid":"d"},{},"s"]})",
                             R"({"Guid":"g","Name":"","DeviceGuid":"","GroupDishInfo":[
                                 {"GroupGuid":"other","DishGuid":"d"},{"GroupGuid":"","DishGuid":""},
                                 {"GroupGuid":"","DishGuid":""}]})",
                             {"Guid", "GroupDishInfo"}),
        readWrite<DishGroupResultList>("list only under \"DishGroup\"", R"({"DishGroups":[{}]})",
                                       R"({"DishGroup":[]})", {}),
    });
}

// Covers the order that sends dishes to a device, the status that comes back and the list of
// dishes to delete. An empty dish list is written as an empty array, so its key is there even when
// there is nothing to send.
TEST(ConsumptionCatalogueRecords, DishDownload) {
    // In the dish GUID array each element that is no text becomes an empty string, so ["a",1,null]
    // gives three entries and keeps its positions. A numeric ErrorCode also reads empty, although
    // its key counts as present.
    runRecordCases({
        writes<DishDownloadMode>("\"Mode\" before \"Del\", an empty dish list as an empty array",
                                 [](DishDownloadMode& r) {
                                     r.DeviceGuid = "d";
                                     // Mode with a capital M is data and is written under its own
                                     // key. It is not the lower-case mode that other cases set to
                                     // choose how items is applied.
                                     r.Mode = 1;
                                 },
                                 R"({"DeviceGuid":"d","DishGuid":[],"Mode":1,"Del":0})"),
        readWrite<DishDownloadMode>("dish GUIDs that are no text read empty", R"({"DishGuid":["a",1,null],"Del":2})",
                                    R"({"DeviceGuid":"","DishGuid":["a","",""],"Mode":0,"Del":2})",
                                    {"DishGuid", "Del"}),
        readWrite<DishDownloadStatus>("error code is a text; time-stamp key in capitals",
                                      R"({"ErrorCode":5,"DOWNLOADTIMESTAMP":77})",
                                      R"({"GroupGuid":"","DishGuid":"","DishName":"","DeviceGuid":"","ErrorCode":"",
                                          "Status":0,"downloadTimeStamp":77})",
                                      {"ErrorCode", "downloadTimeStamp"}),
        readWrite<DishDownloadStatusList>("\"DeviceGuid\" is not the list's device key; entries emptied",
                                          R"({"DeviceGuid":"x"})", R"({"DevGuid":"old","DishDownloadStatus":[]})", {},
                                          [](DishDownloadStatusList& r) {
                                              // The input offers "DeviceGuid" but the list reads
                                              // "DevGuid", so this old value stays and no key is
                                              // recorded as present.
                                              r.DevGuid = "old";
                                              // The same read clears these two entries, because
                                              // their key is absent.
                                              r.DishDownloadStatus.resize(2);
                                          }),
        writes<DelDishList>("two codes", [](DelDishList& r) {
            // Both elements must come out in list order, each as an object with its own code.
            r.setMealList.resize(2);
            r.setMealList[0].setMealCode = "a";
            r.setMealList[1].setMealCode = "b";
        }, R"({"setMealList":[{"setMealCode":"a"},{"setMealCode":"b"}]})"),
    });
}
