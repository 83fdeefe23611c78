// Recharge tasks, set-meal documents, and how consumption records copy and move.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Consumption/RechargeTask.h"
#include "JSONStruct/Consumption/SetMeal.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Feeds JSON to the recharge and set-meal records and compares the fields, the recorded keys and
// the text written back. Most cases are table rows: a row can prepare the record before the read,
// so the expected text also shows what a read replaces, appends to or leaves alone. A second group
// of checks reads one amount in many notations, and the last test follows a filtered record
// through a copy and a move. The filter, made of mode and items, belongs to the record itself and
// therefore shapes whatever is written from it.
TEST(RechargeRecords, Quirks) {
    runRecordCases({
        readWrite<RechargeTaskResult>(
            "only the doubled amount key; amount and times are texts; cycle a number; persons emptied",
            R"({"RechargeMoney":"5","RECHARGEMONEYONEY":7,"RechargeTimes":3,"RechargeTime":"t","RechargeCycle":"3"})",
            R"({"Guid":"","Name":"","RechargeTime":"t","RechargeMoneyoney":"","RechargeTimes":"","RechargeCycle":0,
                "BalanceEmpty":0,"TimesEmpty":0,"RechargePerson":[]})",
            {"RechargeMoneyoney", "RechargeTimes", "RechargeTime", "RechargeCycle"},
            [](RechargeTaskResult& r) { r.RechargePerson.resize(2); }),
        readWrite<RechargeTaskDelete>("a read appends", R"({"taskDeleteList":["b",1]})",
                                      R"({"taskDeleteList":["a","b",""]})", {"taskDeleteList"},
                                      [](RechargeTaskDelete& r) { r.taskDeleteList = {"a"}; }),
        readWrite<RechargeDeleteResult>("a read appends", R"({"deleteErrorList":["e"]})",
                                        R"({"deleteErrorList":["d","e"]})", {"deleteErrorList"},
                                        [](RechargeDeleteResult& r) { r.deleteErrorList = {"d"}; }),
        readWrite<RechargeAddResult>("the task GUID is not recorded", R"({"TaskGuid":"g"})", R"({"TaskGuid":"g"})", {}),
        writes<RechargeTask>("mode 1 without the persons", [](RechargeTask& r) {
            // One person is added so that the missing RechargePerson key is the work of the filter
            // and not of an empty list. Mode 1 writes just the keys named in items, here Guid.
            r.RechargePerson.resize(1);
            r.mode = 1;
            r.items = {"Guid"};
        }, R"({"Guid":""})"),
    });
    // StructToJSONString puts the record under its own name, and a fresh record writes every key,
    // with empty texts, zeros and an empty list. The amount goes out under RechargeMoneyoney, the
    // same spelling the reads above accept.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(RechargeTask()),
                           R"({"RechargeTask":{"Guid":"","Name":"","RechargeTime":"","RechargeMoneyoney":"",
                               "RechargeTimes":"","RechargeCycle":0,"BalanceEmpty":0,"TimesEmpty":0,
                               "RechargePerson":[]}})"));
}

// Text gives its leading number after blanks, so "  -7" is -7, "12abc" is 12 and "abc" is 0.
// Values beyond the int range stop at its ends: "99999999999" becomes 2147483647, and so does the
// plain number 1e12.
TEST(SetMealRecords, AmountIsReadFromNumbersOrTextWithoutThrowing) {
    struct Case {
        const char* value;
        int amount;
    };
    // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int, so its
    // negation would not have type int.
    const Case cases[] = {
        {"12", 12},         {R"("12")", 12},      {R"("  -7")", -7},           {R"("12abc")", 12},
        {"0", 0},           {R"("0")", 0},        {"true", 1},                 {"null", 0},
        {R"("abc")", 0},    {R"("")", 0},         {R"("99999999999")", 2147483647},
        {R"("-99999999999")", -2147483647 - 1}, {"1e12", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MealInfo meal;
        // The bar code stands after the amount in the document, so its change from "before" to
        // "after" shows that an odd amount did not end the read.
        meal.setMealBarCode = "before";
        readJson(meal, std::string(R"({"setMealAmount":)") + c.value + R"(,"setMealBarCode":"after"})");
        EXPECT_EQ(meal.setMealAmount, c.amount);
        EXPECT_EQ(meal.setMealBarCode, "after");  // the read goes on
        // The key counts as present for every value in the table, even null and texts without a
        // number. Presence therefore says that the key was sent, not that its value was usable.
        EXPECT_EQ(meal.presentKeys.count("setMealAmount"), 1u);
    }
}

TEST(SetMealRecords, Quirks) {
    // The written form differs from the read form in places. The amount goes out as text, -3 as
    // "-3"; operationType goes out as a word, yet the text "modify" reads as false and comes back
    // as "add", while the number 1 reads as true. picContent is left out when empty, although
    // other empty texts such as setMealCode stay. In the ID list [3,"4"] the text element becomes
    // 0.
    runRecordCases({
        writes<MealInfo>("empty texts left out, amount as text, operation as a word", [](MealInfo& r) {
            r.setMealAmount = 25;
            // A value is set here so that the key's absence from the expected text proves it is
            // skipped even when filled.
            r.setMealSaleMode = "never written";
        }, R"({"setMealCode":"","deleteSetMeal":false,"deleteSetMealPic":false,"setMealName":"","setMealContent":[],
              "setMealAmount":"25","setMealOnSaleStatus":false,"setMealCategoryIDList":[],"operationType":"add",
              "setMealBarCode":""})"),
        readWrite<MealInfo>("sale mode read but not written; operation read as a flag",
                            R"({"setMealSaleMode":"m","operationType":"modify","picContent":"p",
                                "setMealCategoryIDList":[3,"4"],"setMealContent":[{"dishesName":"d","dishesNumber":2}]})",
                            R"({"setMealCode":"","deleteSetMeal":false,"picContent":"p","deleteSetMealPic":false,
                                "setMealName":"","setMealContent":[{"dishesName":"d","dishesNumber":2}],
                                "setMealAmount":"-3","setMealOnSaleStatus":false,"setMealCategoryIDList":[3,0],
                                "operationType":"add","setMealBarCode":""})",
                            {"setMealSaleMode", "operationType", "picContent", "setMealCategoryIDList", "setMealContent"},
                            [](MealInfo& r) { r.setMealAmount = -3; },
                            [](const MealInfo& r) { EXPECT_EQ(r.setMealSaleMode, "m"); }),
        readWrite<MealInfo>("operation 1 is \"modify\"", R"({"operationType":1})", "", {"operationType"}, nullptr,
                            [](const MealInfo& r) { EXPECT_TRUE(r.operationType); }),
        writes<MealCategoryList>("categories", [](MealCategoryList& r) {
            r.setMealCategoryInfo.resize(1);
            r.setMealCategoryInfo[0].setMealCategorySequenceNo = 2;
            r.setMealCategoryInfo[0].setMealCategoryName = "n";
        }, R"({"setMealCategoryInfo":[{"setMealCategorySequenceNo":2,"setMealCategoryName":"n"}]})"),
        writes<DeleteSetMealCategory>("the element name filters the IDs", [](DeleteSetMealCategory& r) {
            // Two IDs are present, but the filter names the element, setMealCategoryID, so both
            // are dropped while the list's own key stays with an empty array.
            r.setMealCategoryIDList = {1, 2};
            r.items = {"setMealCategoryID"};
        }, R"({"taskID":"","deleteMode":"","setMealCategoryIDList":[]})"),
        writes<MealInfo>("the same filter leaves the meal's IDs", [](MealInfo& r) {
            // Mode 1 keeps the listed keys alone, so the list's own name has to be among the
            // items. Both IDs then come out, and the meal's other keys do not.
            r.setMealCategoryIDList = {1, 2};
            r.mode = 1;
            r.items = {"setMealCategoryIDList", "setMealCategoryID"};
        }, R"({"setMealCategoryIDList":[1,2]})"),
    });
    // These names differ from the C++ type names: MealCategoryList goes by setMealCategoryInfo,
    // which is also the key of the list it holds.
    EXPECT_STREQ(MealCategoryList().name(), "setMealCategoryInfo");
    EXPECT_STREQ(MealContent().name(), "setMealContent");
}

TEST(ConsumptionValueSemantics, CopiesCarryEverythingMovesTakeTextsListsAndTheFilterList) {
    RechargeTaskResult source;
    readJson(source, R"({"Guid":"g","RechargeCycle":3,"RechargePerson":[{"TaskGuid":"t"}]})");
    // The filter is set after the read, so presentKeys still reflects the whole document while
    // later writes are cut down to Guid.
    source.mode = 1;
    source.items = {"Guid"};

    RechargeTaskResult copy(source);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);
    // Both sides write Guid alone, so equality here depends on the copy having taken mode and
    // items as well as the text.
    EXPECT_EQ(writeJson(copy), writeJson(source));
    // Changing the copy's person must leave the source at "t", which holds only if the list was
    // copied and not shared.
    copy.RechargePerson[0].TaskGuid = "changed";
    EXPECT_EQ(source.RechargePerson[0].TaskGuid, "t");

    RechargeTaskResult moved(std::move(source));
    EXPECT_EQ(moved.Guid, "g");
    EXPECT_EQ(moved.items, std::vector<std::string>{"Guid"});
    // The standard leaves a moved-from string valid but unspecified. The test asks for more:
    // texts, lists and items must be empty in the source, while plain numbers such as mode and
    // RechargeCycle keep their values.
    EXPECT_TRUE(source.Guid.empty());            // NOLINT(bugprone-use-after-move): the moved-from state counts
    EXPECT_TRUE(source.RechargePerson.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source.items.empty());           // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.mode, 1);                   // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.RechargeCycle, 3);          // NOLINT(bugprone-use-after-move)
    // Unlike items, the recorded keys are not taken away by the move: source and target hold equal
    // sets afterwards.
    EXPECT_EQ(source.presentKeys, moved.presentKeys);  // NOLINT(bugprone-use-after-move)
}
