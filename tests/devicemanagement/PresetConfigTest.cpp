/*
 * A table of cases reads JSON into a fresh record and writes it out again, so the expected text
 * shows conversions, key spelling and defaults together. The other tests set fields in code to
 * check filters and root keys, or read twice into one record to see what survives.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/PresetConfig.h"
#include "support/TestSupport.h"

namespace {

template <class T>
std::string reread(const std::string& json) {
    // A new record for each call means that a key missing from the input appears in the output
    // with its default, never with a value from an earlier case.
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

struct Case {
    const char* what;
    // Holding the instantiated reread as a function lets cases for different record types share
    // one table.
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

TEST(PresetConfig, RecordsReadAndWriteTheirKeys) {
    const Case cases[] = {
        {"failure code as a number is empty", reread<protocol::QrCodesRspData>,
         R"({"qrCodesRsp":{"deviceFailureList":[{"code":12,"alias":"a","guid":"g"}],"imageData":"img"}})",
         R"({"qrCodesRsp":{"imageData":"img","deviceFailureList":[{"alias":"a","guid":"g","code":""}]}})"},
        {"presets of a channel", reread<protocol::PresetInfoListData>,
         R"({"presetInfoList":[{"NAME":"p","no":2,"cloudP2PNo":7.9,"guid":"g"}]})",
         R"({"presetInfoList":[{"guid":"g","name":"p","no":2,"cloudP2PNo":7}]})"},
        {"deletion results", reread<protocol::PresetResultListData>, R"({"presetResultList":[{"guid":"g","code":"0"}]})",
         R"({"presetResultList":[{"guid":"g","code":"0"}]})"},
        {"1 reads as true", reread<protocol::CertVerificationResultData>, R"({"certVerificationResult":{"deviceCert":1}})",
         R"({"certVerificationResult":{"deviceCert":true}})"},
        {"the text true is not true", reread<protocol::CertVerificationResult>, R"({"deviceCert":"true"})",
         R"({"deviceCert":false})"},
        {"default upgrade configuration", reread<protocol::DeviceUpgradeConfigData>, "{}",
         R"({"deviceUpgradeConfig":{"mode":0,"beginTime":"","endTime":""}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(PresetConfig, KeepOnlyFilterWritesTheOneKey) {
    protocol::PresetInfo preset;
    preset.guid = "g";
    preset.name_ = "front door";
    preset.cloudP2PNo = 4;
    preset.mode = 1;
    // With mode 1 the list names what is kept, so guid and cloudP2PNo vanish although they are
    // set. The filter goes by the JSON key name, not by the field name_.
    preset.items = {"name"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(preset), R"({"presetInfo":{"name":"front door"}})"));
    // Mode stays 1, so replacing the list is enough to switch the output to the other key.
    preset.items = {"cloudP2PNo"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(preset), R"({"cloudP2PNo":4})"));
}

TEST(PresetConfig, RequestBodiesAndListReplacement) {
    protocol::PresetList list;
    list.guidList = {"a", "b"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(list), R"({"presetList":{"guidList":["a","b"]}})"));

    protocol::CertVerificationReq cert;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(cert), R"({"certVerificationReq":{"deviceCert":false}})"));

    // Both reads must go into the same record; a fresh one would have an empty list anyway and
    // prove nothing.
    protocol::QrCodesRsp qr;
    sbtest::readJson(qr, R"({"deviceFailureList":[{"guid":"g"}]})");
    sbtest::readJson(qr, R"({"imageData":"x"})");
    EXPECT_TRUE(qr.deviceFailureList.empty());  // a later reply without the list empties it
}
