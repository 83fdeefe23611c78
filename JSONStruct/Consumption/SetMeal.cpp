/*
 * Maps set-meal categories, their deletion and the meals to JSON. Most fields go straight between
 * member and key; the amount and the operation pass through the read and write functions below,
 * because their form on the wire differs from the member's type or between the two directions.
 */
#include "JSONStruct/Consumption/SetMeal.h"

#include <string>

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The integer value; when that is 0 and the value is a text, the text's leading decimal number
// (0 without one, saturated beyond the int range).
void readAmount(int& amount, const cJSON* item) {
    // The number 1250 is taken at once. The text "1250" has the integer value 0, so the next line
    // parses it and also gives 1250. A plain number 0 stays 0, as it is not a text.
    amount = schema::intValueOf(item);
    if (amount == 0 && cJSON_IsString(item)) amount = schema::streamToInt(valueStringOrEmpty(item));
}
// The amount 1250 goes out as "1250", which readAmount takes back through its text branch.
// cJSON_CreateString copies the text, so the temporary string may end with this statement.
cJSON* writeAmount(const int& amount) { return cJSON_CreateString(std::to_string(amount).c_str()); }

// Just the value 1 means modify; 0 or 2 gives false, which is written as "add".
void readOperation(bool& modify, const cJSON* item) { modify = schema::intValueOf(item) == 1; }
cJSON* writeOperation(const bool& modify) { return cJSON_CreateString(modify ? "modify" : "add"); }
}  // namespace

PROTOCOL_INBOUND_SCHEMA(MealCategoryInfo, "MealCategoryInfo") {
    return {
        key("setMealCategorySequenceNo", &Self::setMealCategorySequenceNo),
        key("setMealCategoryName", &Self::setMealCategoryName),
    };
}

PROTOCOL_INBOUND_SCHEMA(MealCategoryList, "setMealCategoryInfo") {
    return {key("setMealCategoryInfo", &Self::setMealCategoryInfo)};
}

// The IDs are bare integers without a key, so the filter is given the name "setMealCategoryID" to
// test them by; the list keeps its own key.
PROTOCOL_INBOUND_SCHEMA(DeleteSetMealCategory, "DeleteSetMealCategory") {
    return {
        key("taskID", &Self::taskID),
        key("deleteMode", &Self::deleteMode),
        key("setMealCategoryIDList", &Self::setMealCategoryIDList).elementsFilteredAs("setMealCategoryID"),
    };
}

PROTOCOL_INBOUND_SCHEMA(MealContent, "setMealContent") {
    return {key("dishesName", &Self::dishesName), key("dishesNumber", &Self::dishesNumber)};
}

// The keys stand in a different order from the struct's members, for instance deleteSetMealPic
// before setMealName. Each key is bound by pointer, so this does not change which value it
// carries. An empty path type, picture or details text leaves its key out.
PROTOCOL_INBOUND_SCHEMA(MealInfo, "MealInfo") {
    return {
        key("setMealCode", &Self::setMealCode),
        key("deleteSetMeal", &Self::deleteSetMeal),
        key("filePathType", &Self::filePathType).skipEmpty(),
        key("picContent", &Self::picContent).skipEmpty(),
        key("deleteSetMealPic", &Self::deleteSetMealPic),
        key("setMealName", &Self::setMealName),
        key("setMealSaleMode", &Self::setMealSaleMode).readOnly(),
        key("setMealContent", &Self::setMealContent),
        custom("setMealAmount", &Self::setMealAmount, &readAmount, &writeAmount),
        key("setMealDetails", &Self::setMealDetails).skipEmpty(),
        key("setMealOnSaleStatus", &Self::setMealOnSaleStatus),
        key("setMealCategoryIDList", &Self::setMealCategoryIDList),
        custom("operationType", &Self::operationType, &readOperation, &writeOperation),
        key("setMealBarCode", &Self::setMealBarCode),
    };
}

}  // namespace protocol
