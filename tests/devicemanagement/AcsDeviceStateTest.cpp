/*
 * Feeds access control status documents to their records and checks what is kept, written and
 * marked as present. Single state types go through reread() with a fresh record for each row. The
 * whole response is read several times into one object, which shows when its lists are rebuilt and
 * when they stay. The last test reads a device answer, where the response sits below a root
 * member.
 */
#include <functional>
#include <string>

#include "JSONStruct/DeviceManagement/AcsDeviceState.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace {

// The record lives for one call only, so whatever the result holds beyond the input is a default
// of the type.
template <class T>
std::string reread(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

struct Case {
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

// Keys match in any case but must have the record's spelling: LOCKSTAUTS sets lockStauts to 3,
// while the 9 under lockStatus is ignored. Numbers are fitted to an int, so 2.7 is cut to 2, true
// gives 1, and 1e12 stops at 2147483647, the largest 32-bit value. Nothing is converted between
// text and number, which is why the type behind each value key matters.
TEST(AcsDeviceState, ElementsReadAndWriteTheirKeys) {
    const Case cases[] = {
        {"misspelt lock key matched without case; the right spelling is not read", reread<protocol::DoorS>,
         R"({"INDEX":1,"doorStatus":2.7,"lockStatus":9,"LOCKSTAUTS":3,"magnetic":true})",
         R"({"index":1,"doorStatus":2,"lockStauts":3,"magnetic":1})"},
        {"host value is an int: digits in a text give 0", reread<protocol::HostS>, R"({"name":"h","value":"12"})",
         R"({"name":"h","value":0})"},
        {"gate value is a text: a number gives empty", reread<protocol::GateAllS>, R"({"name":"g","value":5})",
         R"({"name":"g","value":""})"},
        {"capital A of the alarm-output status", reread<protocol::AlarmOutputS>, R"({"alarmoutstatus":1})",
         R"({"index":0,"AlarmOutStatus":1})"},
        {"door-safe online is an int", reread<protocol::DoorSafeS>, R"({"online":2,"Desmantel":1})",
         R"({"index":0,"online":2,"desmantel":1})"},
        {"card reader", reread<protocol::CardReaderS>, R"({"verifyMode":4,"index":2})",
         R"({"index":2,"cardNum":0,"onlineStatus":0,"antiDismantleStatus":0,"verifyMode":4,"netReaderOnlineStatus":0})"},
        {"defence", reread<protocol::DefenceS>, R"({"ip":"10.0.0.1","type":1e12})",
         R"({"index":0,"ip":"10.0.0.1","type":2147483647})"},
        {"default document: thirteen empty arrays", reread<protocol::DeviceStatusResponse>, "{}",
         R"({"doorState":[],"hostState":[],"cardReaderState":[],"alarmOutputState":[],"alarmInputState":[],)"
         R"("eventState":[],"doorSafeState":[],"defenceState":[],"gateHostNumberState":[],"gateAllState":[],)"
         R"("gateRayState":[],"gateDeviceState":[],"supportStatus":[]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

// The response does not record its state lists as present even though three of them are in the
// document, so presentKeys cannot answer whether doorState was sent. The elements inside do record
// their own keys.
TEST(AcsDeviceState, OnlySupportStatusIsRecordedAsPresent) {
    protocol::DeviceStatusResponse r;
    sbtest::readJson(r, R"({"doorState":[{"index":1,"doorStatus":0,"lockStauts":1,"magnetic":0}],)"
                        R"("hostState":[{"name":"n","value":1}],"gateRayState":["x"],"supportStatus":["door",7]})");
    EXPECT_EQ(r.presentKeys, (std::unordered_set<std::string>{"supportStatus"}));
    ASSERT_EQ(r.doorState.size(), 1u);
    EXPECT_EQ(r.doorState[0].presentKeys,
              (std::unordered_set<std::string>{"index", "doorStatus", "lockStauts", "magnetic"}));
    EXPECT_EQ(r.doorState[0].lockStauts, 1);
    ASSERT_EQ(r.gateRayState.size(), 1u);  // an element that is no object still appends a default state
    EXPECT_TRUE(r.gateRayState[0].name_.empty());
    // The 7 is not dropped but becomes empty text, so positions in the list still match the input.
    EXPECT_EQ(r.supportStatus, (std::vector<std::string>{"door", ""}));

    r.fromJson(nullptr);  // no object: every list stays
    EXPECT_EQ(r.hostState.size(), 1u);
    sbtest::readJson(r, R"({"supportStatus":[]})");  // absent lists are emptied
    EXPECT_TRUE(r.hostState.empty());
    EXPECT_TRUE(r.doorState.empty());
}

// The parse fails when the document has no root member matching the record, so the return value
// has to be checked before the lists are used.
TEST(AcsDeviceState, DeviceAnswerIsReadUnderItsRootMember) {
    protocol::DeviceStatusResponse r;
    ASSERT_TRUE(protocol::TParseJSONStr(r, R"({"DeviceStatusResponse":{"alarmInputState":[{"index":3,"alarmIn":1}]}})"));
    ASSERT_EQ(r.alarmInputState.size(), 1u);
    EXPECT_EQ(r.alarmInputState[0].index, 3);
    EXPECT_EQ(r.alarmInputState[0].alarmIn, 1);
    EXPECT_FALSE(protocol::TParseJSONStr(r, R"({"otherDocument":{}})"));
    EXPECT_STREQ(protocol::GateDeviceS().name(), "gateDeviceS");
}
