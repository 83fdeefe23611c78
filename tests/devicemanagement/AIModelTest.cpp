/*
 * Sends JSON text through the AI model records and checks what they keep and write back, above all
 * for the label maps. In a document such a map is an array of strKey entries, but in memory it is
 * keyed, so duplicates collapse and the output follows key order. Table rows cover single reads
 * through reread(), each with a fresh record. Later tests reuse one record over several reads, or
 * change its mode and items between writes, to show what carries over and what the filter reaches.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/AIModel.h"
#include "support/TestSupport.h"

namespace {

// Reads into a new record on each call, so table rows cannot influence one another and keys
// missing from the input come out with the type's defaults.
template <class T>
std::string reread(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

// The reread member holds an instantiation of the template above, which gives rows for different
// record types one common signature.
struct Case {
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

// Entries are stored in the order they arrive: b=2, a=1, b=3 ends as a=1, b=3. Keys sort by
// character code, which puts B before b. An entry without strKey goes under the empty key, and so
// does the element 7, whose empty value replaces the v stored just before it. A repeated child key
// replaces the whole inner map, so x from the first k entry is not merged with y from the second.
TEST(AIModel, LabelMapsReadAndWriteInKeyOrder) {
    // QIRACoordinationModelParam reads SuperPrecisionMPID but writes strSuperPrecisionMPID, so its
    // own output does not restore that field. The numbers in engineList are ints: 2.5 is cut to 2
    // and the text "3" gives 0.
    const Case cases[] = {
        {"last entry with a key wins, written in key order", reread<protocol::QIRADescription>,
         R"({"mapLabel":[{"strKey":"b","strValue":"2"},{"strKey":"a","strValue":"1"},{"strKey":"b","strValue":"3"}]})",
         R"({"model":"","type":0,"mutiProOld":false,"mapLabel":[{"strKey":"a","strValue":"1"},)"
         R"({"strKey":"b","strValue":"3"}],"mapLabelChild":[]})"},
        {"missing strKey, non-object element and upper case before lower case", reread<protocol::QIRADescription>,
         R"({"mapLabel":[{"strValue":"v"},{"strKey":"b","strValue":"x"},{"strKey":"B","strValue":"y"}]})",
         R"({"model":"","type":0,"mutiProOld":false,"mapLabel":[{"strKey":"","strValue":"v"},)"
         R"({"strKey":"B","strValue":"y"},{"strKey":"b","strValue":"x"}],"mapLabelChild":[]})"},
        {"an element that is no object stores an empty value under the empty key", reread<protocol::QIRADescription>,
         R"({"mapLabel":[{"strKey":"","strValue":"v"},7]})",
         R"({"model":"","type":0,"mutiProOld":false,"mapLabel":[{"strKey":"","strValue":""}],"mapLabelChild":[]})"},
        {"a later child entry replaces the earlier inner map", reread<protocol::SingleQIRADescription>,
         R"({"mapLabelChild":[{"strKey":"k","mapValueChild":[{"strKey":"x","strValue":"1"}]},)"
         R"({"strKey":"k","mapValueChild":[{"strKey":"y","strValue":"2"}]},{"strKey":"j"}]})",
         R"({"deviceGUID":"","MPID":"","algorithmID":"","MPName":"","model":"","type":0,"mutiProOld":false,)"
         R"("mapLabel":[],"mapLabelChild":[{"strKey":"j","mapValueChild":[]},)"
         R"({"strKey":"k","mapValueChild":[{"strKey":"y","strValue":"2"}]}]})"},
        {"coordination model: -1 default, super precision read and written under two keys",
         reread<protocol::QIRACoordinationModelParam>, R"({"SuperPrecisionMPID":"sp","MPID":"m"})",
         R"({"MPID":"m","MPName":"","MPVersion":"","PerformanceMPID":"","strSuperPrecisionMPID":"sp","ApplicationMode":-1})"},
        {"written super-precision key is not read back", reread<protocol::QIRACoordinationModelParam>,
         R"({"strSuperPrecisionMPID":"sp","ApplicationMode":2})",
         R"({"MPID":"","MPName":"","MPVersion":"","PerformanceMPID":"","strSuperPrecisionMPID":"","ApplicationMode":2})"},
        {"models of all devices", reread<protocol::DeviceQIRAModelData>,
         R"({"QIRAModelParamList":[{"engineList":[1,2.5,"3"],"descriptionList":[{"model":"m"}],"algSorting":1}]})",
         R"({"QIRAModelParamList":[{"deviceGuid":"","MPID":"","MPName":"","status":0,"engineList":[1,2,0],)"
         R"("descriptionList":[{"model":"m","type":0,"mutiProOld":false,"mapLabel":[],"mapLabelChild":[]}],)"
         R"("algorithmID":"","name":"","targetType":"","descriptionUrl":"","modelType":"","analysisSourceType":"",)"
         R"("packageType":"","version":"","enumType":0,"algSorting":true}],"QIRACoordinationModelParamList":[]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(AIModel, EveryReadReplacesTheMaps) {
    protocol::SingleQIRADescription d;
    sbtest::readJson(d, R"({"mapLabel":[{"strKey":"a","strValue":"1"}],)"
                        R"("mapLabelChild":[{"strKey":"k","mapValueChild":[{"strKey":"x","strValue":"1"}]}]})");
    ASSERT_EQ(d.mapLabel.size(), 1u);
    ASSERT_EQ(d.mapLabelChild.size(), 1u);
    // operator[] inserts an empty map for a missing key, so the size checks above have to come
    // first.
    EXPECT_EQ(d.mapLabelChild["k"], (protocol::QIRALabelMap{{"x", "1"}}));

    d.fromJson(nullptr);  // no object: the maps stay
    EXPECT_EQ(d.mapLabel.size(), 1u);
    EXPECT_EQ(d.mapLabelChild.size(), 1u);

    sbtest::readJson(d, R"({"model":"m"})");  // keys absent: both maps emptied
    EXPECT_TRUE(d.mapLabel.empty());
    EXPECT_TRUE(d.mapLabelChild.empty());

    protocol::QIRADescription empty;
    sbtest::readJson(empty, R"({"mapLabel":[],"mapLabelChild":"x"})");
    // presentKeys tells that a key was there, not that its value could be used: the text "x"
    // leaves mapLabelChild empty and the key still counts. This separates an empty list that was
    // sent from one that was absent, as the maps look the same in both cases.
    EXPECT_EQ(empty.presentKeys, (std::unordered_set<std::string>{"mapLabel", "mapLabelChild"}));
}

TEST(AIModel, FilterDropsAWholeMapNeverAnEntry) {
    protocol::SingleQIRADescription d;
    d.mapLabel = {{"a", "1"}, {"b", "2"}};
    d.mapLabelChild = {{"k", {{"x", "1"}}}};
    // With mode 1, items lists the keys to write, so the scalar fields vanish together with
    // mapLabel.
    d.mode = 1;
    d.items = {"mapLabelChild"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(d),
        R"({"mapLabelChild":[{"strKey":"k","mapValueChild":[{"strKey":"x","strValue":"1"}]}]})"));
    // With mode 0 the same list names keys to leave out instead. mapLabel goes, but strKey has no
    // effect inside the entries of mapLabelChild.
    d.mode = 0;
    d.items = {"mapLabel", "strKey"};  // entry keys are not the record's own keys
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(d),
        R"({"deviceGUID":"","MPID":"","algorithmID":"","MPName":"","model":"","type":0,"mutiProOld":false,)"
        R"("mapLabelChild":[{"strKey":"k","mapValueChild":[{"strKey":"x","strValue":"1"}]}]})"));
}

// StructToJSONString puts a root member around the record, whereas writeJson gives the bare
// object. A value that was not set is still sent, as empty text.
TEST(AIModel, QueryBodies) {
    protocol::ModelIDDescReq req;
    req.MPID = "mp";
    req.modelID = "id";
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(req), R"({"modelIDDescReq":{"MPID":"mp","modelID":"id"}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(protocol::ModelIDReq()), R"({"modelIDReq":{"modelID":""}})"));
}
