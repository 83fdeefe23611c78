// Consumer groups, their changes, downloads and progress, download details and the parameter check.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Consumption/ConsumerGroup.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Checks the JSON form of consumer groups and their downloads, and the parameter checks made on
// group changes. A table of cases covers reading and writing, then separate tests pin down which
// values count as true, how key filters act on nested records, and which message validate returns.
// Each validation case builds its own record inside a lambda, so no state passes from one case to
// the next.
TEST(ConsumerGroupRecords, ReadingAndWriting) {
    // Two keys that differ only in letter case match the same field and the first one wins, so
    // "GROUPGUID" gives "g" and the later "second" is ignored. The blank at the end of "groupState
    // " is part of that key: input without it is not read, and the preset 9 survives.
    runRecordCases({
        readWrite<ConsumerGroupQueryResp>(
            "lists emptied when absent; first of two keys; case ignored; text state reads 0",
            R"({"GROUPGUID":"g","groupGuid":"second","groupState":"3"})",
            R"({"groupGuid":"g","name":"","description":"","scheduleGUID":"","groupState":0,
                "personResponseList":[],"consumerResList":[]})",
            {"groupGuid", "groupState"}, [](ConsumerGroupQueryResp& r) { r.personResponseList.resize(2); }),
        readWrite<ConsumerGroupQueryResp>(
            "a device that is no object is a default element", R"({"consumerResList":["x",{"deviceGuid":"d"}]})",
            R"({"groupGuid":"","name":"","description":"","scheduleGUID":"","groupState":0,"personResponseList":[],
                "consumerResList":[{"deviceGuid":"","deviceName":""},{"deviceGuid":"d","deviceName":""}]})",
            {"consumerResList"}),
        readWrite<ConsumerGroupDownloadProgress>(
            "only the state key with its blank is read", R"({"groupState":4,"groupProgress":50})",
            R"({"groupProgress":50,"groupState ":9,"consumerDownloadProgressList":[]})", {"groupProgress"},
            [](ConsumerGroupDownloadProgress& r) { r.groupState = 9; }),
        readWrite<ConsumerGroupDownloadProgress>("the state key with its blank", R"({"groupState ":4})",
                                                 R"({"groupProgress":0,"groupState ":4,
                                                     "consumerDownloadProgressList":[]})",
                                                 {"groupState "}),
        readWrite<ConsumerDownloadProgress>("device first", "null", R"({"deviceGuid":"","progress":0,"state":0})", {}),
        readWrite<ConsumerDownloadDetail>(
            "only the misspelt download state is read", R"({"downloadState":3,"DWONLOADSTATE":2,"credType":1.7})",
            R"({"deviceGuid":"","personName":"","credType":1,"credNo":"","dwonloadState":2,"credError":"",
                "cardReaderError":""})",
            {"dwonloadState", "credType"}),
        readWrite<GroupParamCheck>("a non-text GUID is an empty entry", R"({"personGuidList":["p",5]})",
                                   R"({"personGuidList":["p",""],"consumerGuidList":[],"accessGroupGuid":""})",
                                   {"personGuidList"}),
        readWrite<ConsumerGroupOperateResult>("the code is a text", R"({"code":"0-5","groupState":true})",
                                              R"({"name":"","groupGuid":"","code":"0-5","scheduleGUID":"",
                                                  "groupState":1})",
                                              {"code", "groupState"}),
    });
}

// Two record types are read with the same values, so the rule is checked for more than one reader:
// true and 1 are true, while 2 and the text "true" are false.
TEST(ConsumerGroupRecords, BoolsAreTrueOnlyForTrueAndOne) {
    struct Case {
        // The value is pasted into the document as raw JSON, which is why the text case carries
        // its own quotes.
        const char* value;
        bool expected;
    };
    for (const Case& c : {Case{"true", true}, Case{"1", true}, Case{"2", false}, Case{R"("true")", false}}) {
        SCOPED_TRACE(c.value);
        GroupDown down;
        readJson(down, std::string(R"({"deleteGroup":)") + c.value + "}");
        EXPECT_EQ(down.deleteGroup, c.expected);
        ConditionFilter filter;
        readJson(filter, std::string(R"({"preciseSearch":)") + c.value + "}");
        EXPECT_EQ(filter.preciseSearch, c.expected);
    }
}

TEST(ConsumerGroupRecords, KeyFiltersOfChangesAndQueries) {
    ConsumerGroupModifyParam change;
    // The list gets an element so that its absence from the output can only come from the filter.
    change.personAddList.resize(1);
    change.name_ = "n";
    change.mode = 1;
    // Filters use the JSON key "name", not the member's spelling name_.
    change.items = {"name"};
    EXPECT_TRUE(JsonEquals(writeJson(change), R"({"name":"n"})"));
    // In mode 1 an empty list selects nothing, so the result is an empty object and not the full
    // record.
    change.items.clear();
    EXPECT_TRUE(JsonEquals(writeJson(change), "{}"));

    ConsumerDownloadDetailsCond cond;
    // The outer record keeps its initial mode, so this key is left out and the rest stays.
    cond.items = {"conditionFilter"};
    cond.conditionQuery.mode = 1;  // the nested record's own filter
    cond.conditionQuery.items = {"groupGuid"};
    // The two filters work independently. The outer one drops conditionFilter but keeps isQuery,
    // while the inner one reduces conditionQuery to groupGuid; neither setting is passed between
    // the levels.
    EXPECT_TRUE(JsonEquals(writeJson(cond), R"({"isQuery":false,"conditionQuery":{"groupGuid":""}})"));

    // StructToJSONString wraps the record in a root key, here "consumerDownload", whereas
    // writeJson gives the bare object.
    EXPECT_TRUE(
        JsonEquals(svcbridge::StructToJSONString(ConsumerDownload()), R"({"consumerDownload":{"groupDownList":[]}})"));
}

TEST(ConsumerGroupRecords, Validation) {
    // One character over the limit of 32, so the case fails at the nearest length that is too
    // long.
    const std::string name33(33, 'a');
    struct Case {
        const char* label;
        // std::function lets lambdas with and without captures share one table; only the case that
        // uses name33 needs a capture.
        std::function<bool(std::string&)> validate;
        bool result;
        std::string error;
    };
    const Case cases[] = {
        {"device without GUID",
         [](std::string& e) { return ConsumerAdd().validate(e); }, false, "deviceGuid can't be empty!"},
        {"person without employee number",
         [](std::string& e) {
             // GUID and name are filled in, so neither can be the cause and the message has to
             // name the employee number.
             PersonAdd p;
             p.personnelGuid = "g";
             p.personnelName = "n";
             return p.validate(e);
         },
         false, "employeeNo can't be empty!"},
        {"group name too long",
         [&](std::string& e) {
             // Both lists are empty here too, yet the message is about the name: the name length
             // is checked before the lists.
             ConsumerGroupAddParam g;
             g.name_ = name33;
             return g.validate(e);
         },
         false, "name length is greater than 32."},
        {"group without persons",
         [](std::string& e) {
             // A device is present, so only the missing person list can fail.
             ConsumerGroupAddParam g;
             g.name_ = "n";
             g.consumerAddList.resize(1);
             return g.validate(e);
         },
         false, "personAddList can't be empty!"},
        {"group without devices",
         [](std::string& e) {
             // The mirror of the case before: a person is present and the device list is empty.
             ConsumerGroupAddParam g;
             g.name_ = "n";
             g.personAddList.resize(1);
             return g.validate(e);
         },
         false, "consumerAddList can't be empty!"},
        {"group with invalid elements passes",
         [](std::string& e) {
             // Both elements are left at their defaults. The group check is satisfied once the
             // lists hold something and does not report the empty fields inside them, so a passing
             // group says nothing about its elements.
             ConsumerGroupAddParam g;
             g.name_ = "n";
             g.personAddList.resize(1);
             g.consumerAddList.resize(1);
             return g.validate(e);
         },
         true, ""},
        {"change with an empty name read",
         [](std::string& e) {
             // The name must come from a read for this failure. The next case has the same empty
             // name in a record that was never read, and it passes, because a change may leave the
             // name out.
             ConsumerGroupModifyParam m;
             readJson(m, R"({"name":""})");
             return m.validate(e);
         },
         false, "name can't be empty!"},
        {"change with an empty name set in code",
         [](std::string& e) { return ConsumerGroupModifyParam().validate(e); }, true, ""},
        {"change whose third removed device has no GUID",
         [](std::string& e) {
             // Unlike adding a group, a change does check the elements of its removal list. The
             // first two have GUIDs and the third has none, so the error shows that the check goes
             // on past the valid ones.
             ConsumerGroupModifyParam m;
             m.consumerRmvList.resize(3);
             m.consumerRmvList[0].deviceGuid = "a";
             m.consumerRmvList[1].deviceGuid = "b";
             return m.validate(e);
         },
         false, "deviceGuid can't be empty!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Passing cases expect an empty message, so validate has to clear this text and not merely
        // leave it alone.
        std::string error = "stale";
        EXPECT_EQ(c.validate(error), c.result);
        EXPECT_EQ(error, c.error);
    }
}
