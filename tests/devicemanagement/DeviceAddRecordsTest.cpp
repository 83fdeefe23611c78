/*
 * Tests the add-device request, mostly its validate method, whose demands change with addMode.
 * Each case takes a valid base request, patches a few members, reads the result into a new record
 * and compares both the verdict and the message. Later tests show that the verdict also depends on
 * addMode having been found by a read, and pin the written form of the request, the device list
 * and the result list.
 */
#include <cjson/cJSON.h>

#include <string>

#include "JSONStruct/DeviceManagement/DeviceAdd.h"
#include "support/TestSupport.h"

namespace {

// `base` with the members of `patch` added or replaced.
std::string patched(const std::string& base, const std::string& patch) {
    cJSON* b = sbtest::parseOrFail(base);
    cJSON* p = sbtest::parseOrFail(patch);
    for (cJSON* c = p->child; c != nullptr; c = c->next) {
        // A deep copy is needed because the original still belongs to the patch tree, which is
        // deleted below; linking it into the base directly would leave the base with freed memory.
        cJSON* copy = cJSON_Duplicate(c, 1);
        // cJSON_AddItemToObject does not look for an existing key, so adding blindly would leave
        // two members of the same name. Replacing keeps one, and in both branches the base tree
        // takes over the copy.
        if (cJSON_GetObjectItemCaseSensitive(b, c->string) != nullptr) {
            cJSON_ReplaceItemInObjectCaseSensitive(b, c->string, copy);
        } else {
            cJSON_AddItemToObject(b, c->string, copy);
        }
    }
    sbtest::deleteTree(p);
    // The base tree is released here too, so the caller owns nothing but the returned string.
    return sbtest::printAndDelete(b);
}

// Each base below passes validate as it stands, so a refusal in the table comes from the patch
// alone.
const char* const kByAddress =
    R"({"addMode":0,"alias":"gate","addressList":["10.0.0.1"],"port":8000,"username":"u","password":"p"})";
// Add mode 3 is tied to port 80, takes a single address and needs deviceInfo.
const char* const kByPort80 =
    R"({"addMode":3,"alias":"gate","addressList":["10.0.0.1"],"port":80,"username":"u","password":"p","deviceInfo":"x"})";
const char* const kByText = R"({"addMode":6,"alias":"gate","deviceInfo":"box"})";
// No alias, login or deviceInfo is needed here, because enableDDNS is false.
const char* const kBySerial = R"({"addMode":7,"shortSerialNo":"ABC123","upnpMappingMode":0,"enableDDNS":false})";
// With enableDDNS true the login and deviceInfo are tested as well, and here deviceInfo carries
// the domain name.
const char* const kBySerialWithDomain =
    R"({"addMode":7,"shortSerialNo":"ABC123","upnpMappingMode":0,"enableDDNS":true,"username":"u","password":"p","deviceInfo":"my-box"})";

// An empty message beside ok = false is a real expectation: some refusals give no text.
struct ValidateCase {
    const char* base;
    const char* patch;
    bool ok;
    std::string message;
};

}  // namespace

TEST(DeviceAddRecords, ValidateByAddMode) {
    // The bytes A1 and B0 are not valid UTF-8 on their own, so the message is compared byte for
    // byte and has to stay in this encoding.
    const std::string invalidAlias = "alias contain invalid char [/:*?\xA1\xB0<>|].";
    // Limits are tried from both sides: an alias of 32 characters passes and 33 fails, port 65535
    // passes and 65536 fails. Some checks hang on another member: the offline counts matter only
    // when isOffline is true, and in mode 7 with a domain the port matters once upnpMappingMode is
    // 1. A domain must start with a small letter, hence the message about 97, the code of "a": "1"
    // is 49 and "-" is 45. A deviceInfo equal to shortSerialNo passes despite its capitals, as
    // ABC123 shows, while My-Box is refused.
    const ValidateCase cases[] = {
        {kByAddress, "{}", true, ""},
        {kByAddress, R"({"addMode":1})", false, "Unknown addMode value."},
        {kByAddress, R"({"addMode":5})", false, "Unknown addMode value."},
        // Several addresses spare the alias check; one address does not.
        {kByAddress, R"({"alias":"","addressList":["10.0.0.1","10.0.0.2"]})", true, ""},
        {kByAddress, R"({"alias":""})", false, "alias can't be empty!"},
        {kByAddress, R"({"alias":"abcdefghijabcdefghijabcdefghijabc"})", false, "alias length is greater than 32."},
        {kByAddress, R"({"alias":"abcdefghijabcdefghijabcdefghijab"})", true, ""},
        {kByAddress, R"({"alias":"a/b"})", false, invalidAlias},
        {kByAddress, R"({"username":""})", false, "username can't be empty!"},
        {kByAddress, R"({"password":""})", false, "password can't be empty!"},
        {kByAddress, R"({"addressList":[]})", false, "addressList can't be empty!"},
        {kByAddress, R"({"isOffline":true,"offlineCameras":33})", false, "offlineCameras is greater than 32."},
        {kByAddress, R"({"isOffline":true,"offlineAlarmInputs":-1})", false, "offlineAlarmInputs is lesser than 0."},
        {kByAddress, R"({"isOffline":false,"offlineCameras":33})", true, ""},
        {kByAddress, R"({"port":0})", false, "port is lesser than 1."},
        {kByAddress, R"({"port":65536})", false, "port is greater than 65535."},
        {kByAddress, R"({"addMode":8,"addressList":[],"port":65535})", true, ""},
        {kByAddress, R"({"addMode":8,"port":70000})", false, "port is greater than 65535."},
        {kByPort80, "{}", true, ""},
        {kByPort80, R"({"port":8080})", false, "port is not match."},
        {kByPort80, R"({"addressList":["10.0.0.1","10.0.0.2"]})", false, ""},
        {kByPort80, R"({"deviceInfo":""})", false, "deviceInfo can't be empty!"},
        {kByPort80, R"({"deviceInfo":"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcde"})", false,
         "deviceInfo not match format!"},
        // Add modes 6 and 9 need no login.
        {kByText, "{}", true, ""},
        {kByText, R"({"addMode":9})", true, ""},
        {kByText, R"({"deviceInfo":""})", false, "deviceInfo can't be empty!"},
        {kByText, R"({"addMode":9,"alias":""})", false, "alias can't be empty!"},
        // Add mode 7 without a domain: nothing further is tested.
        {kBySerial, R"({"port":0,"deviceInfo":"","alias":""})", true, ""},
        {kBySerial, R"({"shortSerialNo":""})", false, "shortSerialNo can't be empty!"},
        {kBySerial, R"({"shortSerialNo":"ABCDEFGHIJ"})", false, "shortSerialNo not match format!"},
        {kBySerial, R"({"shortSerialNo":"AB-12"})", false, "shortSerialNo not match format!"},
        {kBySerial, R"({"upnpMappingMode":2})", false, "Unknown upnpMappingMode value."},
        // Add mode 7 with a domain.
        {kBySerialWithDomain, "{}", true, ""},
        {kBySerialWithDomain, R"({"username":""})", false, "username can't be empty!"},
        {kBySerialWithDomain, R"({"deviceInfo":"ABC123"})", true, ""},
        {kBySerialWithDomain, R"({"deviceInfo":"abcde"})", false, "deviceInfo not match format!"},
        {kBySerialWithDomain, R"({"deviceInfo":"My-Box"})", false, "deviceInfo not match format!"},
        {kBySerialWithDomain, R"({"deviceInfo":"1abcdef"})", false, "deviceInfo is lesser than 97."},
        {kBySerialWithDomain, R"({"deviceInfo":"-abcdef"})", false, "deviceInfo is lesser than 97."},
        {kBySerialWithDomain, R"({"deviceInfo":"abcdef-"})", false, ""},
        {kBySerialWithDomain, R"({"upnpMappingMode":1,"port":0})", false, "port is lesser than 1."},
        {kBySerialWithDomain, R"({"upnpMappingMode":1,"port":8000})", true, ""},
    };
    for (const ValidateCase& c : cases) {
        const std::string json = patched(c.base, c.patch);
        // A new request for each row keeps the members and noted keys of one row from reaching the
        // next.
        protocol::DeviceAddReq req;
        sbtest::readJson(req, json);
        // The old text must be gone after every call, whether the request is accepted or refused.
        std::string error = "earlier text";
        EXPECT_EQ(req.validate(error), c.ok) << json;
        EXPECT_EQ(error, c.message) << json;
    }
}

TEST(DeviceAddRecords, ValidateNeedsAReadThatFoundAddMode) {
    protocol::DeviceAddReq req;
    // Establishes that these values are acceptable, so the refusal below cannot be due to them.
    sbtest::readJson(req, kByAddress);
    std::string error;
    ASSERT_TRUE(req.validate(error));

    // The same members set by code, never read: refused without a message.
    protocol::DeviceAddReq built;
    // This read finds alias only. The assignments that follow fill in the members but do not add
    // addMode to the keys noted as read, and that is the one thing validate misses.
    sbtest::readJson(built, R"({"alias":"gate"})");
    built.addMode = req.addMode;
    built.addressList = req.addressList;
    built.port = req.port;
    built.username = req.username;
    built.password = req.password;
    error = "earlier text";
    EXPECT_FALSE(built.validate(error));
    EXPECT_EQ(error, "");

    // The key counts in any case of letters (the read empties the address list it lacks).
    sbtest::readJson(built, R"({"ADDMODE":0})");
    EXPECT_FALSE(built.validate(error));
    EXPECT_EQ(error, "addressList can't be empty!");
    // Restoring the address is enough to pass, which also shows that the second read left alias,
    // port, username and password as they were: a request with one address needs them all.
    built.addressList = {"10.0.0.1"};
    EXPECT_TRUE(built.validate(error));
    EXPECT_EQ(error, "");
}

TEST(DeviceAddRecords, WrittenForms) {
    protocol::DeviceAddReq req;
    EXPECT_STREQ(req.name(), "deviceAddReq");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req),
        R"({"alias":"","addMode":0,"addressList":[],"port":0,"deviceInfo":"","username":"","password":"",)"
        R"("isOffline":false,"importGroup":false,"offlineCameras":0,"offlineAlarmInputs":0,"timeSynchronization":false,)"
        R"("shortSerialNo":"","verificationCode":"","enableDDNS":false,"upnpMappingMode":0,"useTls":0,"remark":"",)"
        R"("zeltoAddType":0})"));

    protocol::DeviceList list;
    EXPECT_STREQ(list.name(), "deviceList");
    // Unlike the add request, the device list accepts itself without touching the caller's text,
    // so an old message survives the call.
    std::string error = "kept";
    EXPECT_TRUE(list.validate(error));
    EXPECT_EQ(error, "kept");
    list.password = "pw";
    list.guidList = {"g1", "g2"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(list), R"({"guidList":["g1","g2"],"password":"pw","filepath":""})"));

    protocol::DeviceResultListData results;
    // Each element fills only what it was given. The first lacks deviceCategory and writes -1, its
    // default, which keeps "not given" apart from a category of 0.
    sbtest::readJson(results, R"({"deviceResultList":[{"alias":"a","guid":"g","code":"0-0"},{"deviceCategory":3}]})");
    ASSERT_EQ(results.deviceResultList.size(), 2u);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(results),
        R"({"deviceResultList":[{"alias":"a","guid":"g","deviceCategory":-1,"code":"0-0"},)"
        R"({"alias":"","guid":"","deviceCategory":3,"code":""}]})"));
}
