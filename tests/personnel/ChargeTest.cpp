/*
 * Checks the recharge and consumption records: requests are built in memory and compared as JSON,
 * replies are read and inspected. Amounts and balances are held as text, so 12.50 keeps its last
 * zero, while counts and the result code are numbers. A value of the other type is not converted
 * between the two; it ends as an empty text or as 0, and the tests pin that down for entries in a
 * list as well as for single records.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/Charge.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(ChargeRecords, BodiesInTheirWriteOrder) {
    pc::Charge charge;
    charge.index = 2;
    charge.guid = "g";
    charge.employeeNo = "e7";
    charge.amount = "12.50";
    charge.times = 3;
    charge.chargeType = 1;
    charge.online = true;
    pc::ChargeParam param;
    param.chargeList = {charge};
    pc::ChargeParam none;
    pc::ConsumptionCheck check;
    check.employeeNo = "e7";
    check.consumptionAmount = "3.20";
    check.consumptionTimes = 1;
    check.checkType = 2;
    check.mode_ = "m";

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"recharge", svcbridge::StructToJSONString(param),
         R"({"chargeParam":{"chargeList":[{"guid":"g","employeeNo":"e7","amount":"12.50","chargeType":1,"times":3,"index":2,"online":true}]}})"},
        {"recharge nothing", sbtest::writeJson(none), R"({"chargeList":[]})"},
        {"check", svcbridge::StructToJSONString(check),
         R"({"consumptionCheck":{"employeeNo":"e7","consumptionAmount":"3.20","consumptionTimes":1,"checkType":2,"mode":"m"}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;
}

TEST(ChargeRecords, ResultsReadCodeAsNumberAndAmountsAsText) {
    pc::ChargeResponsedData data;
    // The second entry sends code as text and SpareAmount as a number. The entry itself is kept,
    // with code at 0 and SpareAmount empty.
    sbtest::readJson(data, R"({"chargeResponsed":{"chargeResultList":[
        {"index":1,"guid":"g","name":"N","no":"7","SpareAmount":"10.00","remainingTimes":4,"code":3},
        {"code":"0-1","SpareAmount":10}]}})");
    const auto& list = data.chargeResponsed.chargeResultList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, 3);
    EXPECT_EQ(list[0].SpareAmount, "10.00");
    EXPECT_EQ(list[1].code, 0);
    EXPECT_EQ(list[1].SpareAmount, "");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(list[0]),
        R"({"guid":"g","name":"N","no":"7","code":3,"index":1,"SpareAmount":"10.00","remainingTimes":4})"));

    // Reading again into the same record replaces the list: two entries before, one after, not
    // three.
    sbtest::readJson(data, R"({"chargeResponsed":{"chargeResultList":[{"guid":"h"}]}})");
    ASSERT_EQ(data.chargeResponsed.chargeResultList.size(), 1u);
    EXPECT_EQ(data.chargeResponsed.chargeResultList[0].guid, "h");

    pc::Charge entry;
    sbtest::readJson(entry, R"({"amount":100})");
    EXPECT_EQ(entry.amount, "");
}

TEST(ChargeRecords, CheckReplyBalanceStartsAtZeroText) {
    // A missing balance keeps the default "0", but one of the wrong type, here the number 8.3,
    // overwrites it with an empty text. isCheck takes true and 1 as true, and the text "true" as
    // false.
    struct Case {
        const char* json;
        const char* balance;
        bool isCheck;
    } cases[] = {
        {R"({"isCheck":true})", "0", true},
        {R"({"isCheck":1,"balance":"8.30"})", "8.30", true},
        {R"({"isCheck":"true","balance":8.3})", "", false},
    };
    for (const Case& c : cases) {
        // The record is created anew for each case, so the "0" in the first one is the default and
        // not something carried over.
        pc::ConsumptionCheckResponseData data;
        sbtest::readJson(data, std::string(R"({"consumptionCheckResponse":)") + c.json + "}");
        EXPECT_EQ(data.consumptionCheckResponse.balance, c.balance) << c.json;
        EXPECT_EQ(data.consumptionCheckResponse.isCheck, c.isCheck) << c.json;
    }
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(pc::ConsumptionCheckResponseData{}),
        R"({"consumptionCheckResponse":{"isCheck":false,"result":"","balance":"0","remainingTimes":0}})"));
}
