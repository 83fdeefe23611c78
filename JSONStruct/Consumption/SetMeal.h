#pragma once
// Set-meal documents sent to consumption terminals: categories, their deletion and set meals.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct MealCategoryInfo : IInboundData {
    int setMealCategorySequenceNo = 0;
    std::string setMealCategoryName;
    PROTOCOL_INBOUND_RECORD(MealCategoryInfo)
};

struct MealCategoryList : IInboundData {
    std::vector<MealCategoryInfo> setMealCategoryInfo;
    PROTOCOL_INBOUND_RECORD(MealCategoryList)
};

// Each category ID is written only when the key filter keeps "setMealCategoryID".
struct DeleteSetMealCategory : IInboundData {
    std::string taskID;
    std::string deleteMode;
    std::vector<int> setMealCategoryIDList;
    PROTOCOL_INBOUND_RECORD(DeleteSetMealCategory)
};

struct MealContent : IInboundData {
    std::string dishesName;
    int dishesNumber = 0;
    PROTOCOL_INBOUND_RECORD(MealContent)
};

// "setMealSaleMode" is read, never written; "setMealAmount" is read from a number or a numeric text
// and written as text; "operationType" is read as a flag and written "modify" or "add".
struct MealInfo : IInboundData {
    std::string setMealCode;
    bool deleteSetMeal = false;
    std::string filePathType;
    std::string picContent;
    std::string setMealName;
    bool deleteSetMealPic = false;
    std::string setMealSaleMode;
    std::vector<MealContent> setMealContent;
    int setMealAmount = 0;
    std::string setMealDetails;
    bool setMealOnSaleStatus = false;
    std::vector<int> setMealCategoryIDList;
    bool operationType = false;
    std::string setMealBarCode;
    PROTOCOL_INBOUND_RECORD(MealInfo)
};

}  // namespace protocol
