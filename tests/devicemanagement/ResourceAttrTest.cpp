/*
 * JSON is read into fresh attribute, status and query records and written back, so each expected
 * text shows how values convert and which defaults fill the gaps. A second test checks key
 * recording and the body of an untouched query.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/ResourceAttr.h"
#include "support/TestSupport.h"

namespace {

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

TEST(ResourceAttr, RecordsReadAndWriteTheirKeys) {
    // The radar case covers two rules at once: RADARATTR is matched without case but written as
    // radarAttr, and the guid is dropped because the record doesn't write one. For flags, 1 gives
    // true while 2 gives false.
    const Case cases[] = {
        {"number truncated, 1 reads as true", reread<protocol::AlarmOutputAttrData>,
         R"({"alarmOutputAttr":{"no":3.7,"online":1,"guid":"g","name":"out"}})",
         R"({"alarmOutputAttr":{"name":"out","no":3,"online":true,"guid":"g"}})"},
        {"2 is not true", reread<protocol::AlarmOutputAttr>, R"({"online":2})",
         R"({"name":"","no":0,"online":false,"guid":""})"},
        {"radar has no guid", reread<protocol::RadarAttrData>, R"({"RADARATTR":{"guid":"g","no":2,"online":true}})",
         R"({"radarAttr":{"name":"","no":2,"online":true}})"},
        {"status that is no text", reread<protocol::AlarmOutputStatusRspData>, R"({"alarmOutputStatusRsp":{"status":1}})",
         R"({"alarmOutputStatusRsp":{"status":""}})"},
        {"filter list with a number", reread<protocol::CapabilitiesQueryCondition>,
         R"({"capabilitiesFieldFilterList":["a",1]})", R"({"capabilitiesFieldFilterList":["a",""]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(ResourceAttr, PresenceAndRequestBody) {
    protocol::AlarmOutputStatusRsp status;
    sbtest::readJson(status, R"({"status":5})");
    // Presence means that the key was found, not that its value fitted: the number 5 reads as
    // empty text, yet status is recorded.
    EXPECT_EQ(status.presentKeys.count("status"), 1u);

    protocol::CapabilitiesQueryCondition condition;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(condition),
                                   R"({"capabilitiesQueryCondition":{"capabilitiesFieldFilterList":[]}})"));
}
