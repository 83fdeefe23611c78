// Documents that share a root key: the caller's record type decides what a device answer is read as,
// and each type writes its own document under the shared key.
#include <string>
#include <utility>

#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/CardReaderConfig.h"
#include "JSONStruct/DeviceNative/CredentialDocuments.h"
#include "JSONStruct/DeviceNative/FingerPrintCapability.h"
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace {

TEST(SharedRootKeys, TheCallersTypeDecides) {
    const std::string status = R"({"acsworkstatus":{"doorStatus":[1,2],"cardNum":"5"}})";
    protocol::AcsWorkStatus document;
    protocol::AcsWorkStatusCap capability;
    ASSERT_TRUE(protocol::TParseJSONStr(document, status));
    ASSERT_TRUE(protocol::TParseJSONStr(capability, status));
    EXPECT_EQ(document.doorStatus.size(), 2u);
    EXPECT_EQ(document.cardNum, 0);  // a text is no number here
    EXPECT_EQ(capability.cardNum, "5");
    EXPECT_EQ(capability.doorStatus.opt, "");

    const std::string reader = R"({"CardReaderCfg":{"swipeInterval":{"@min":1,"@max":9},"enable":true}})";
    protocol::CardReaderCfg parameters;      // range with at-sign fallback
    protocol::CardReaderCfgCap readerCap;    // at-sign range
    protocol::CardReaderCfgPer values;       // the value itself
    ASSERT_TRUE(protocol::TParseJSONStr(parameters, reader));
    ASSERT_TRUE(protocol::TParseJSONStr(readerCap, reader));
    ASSERT_TRUE(protocol::TParseJSONStr(values, reader));
    EXPECT_EQ(parameters.swipeInterval.max, 9);
    EXPECT_EQ(readerCap.swipeInterval.max, 9);
    EXPECT_EQ(readerCap.enable, "");
    EXPECT_EQ(values.swipeInterval, 0);
    EXPECT_TRUE(values.enable);

    const std::string finger = R"({"FingerPrintCfg":{"FingerCfg":{"cardNo":"1"},"isSupportSetUp":true}})";
    protocol::FingerPrintConfig config;
    protocol::FingerPrintCfgCap fingerCap;
    ASSERT_TRUE(protocol::TParseJSONStr(config, finger));
    ASSERT_TRUE(protocol::TParseJSONStr(fingerCap, finger));
    EXPECT_EQ(config.fingerCfg.cardNo, "1");
    EXPECT_TRUE(fingerCap.isSupportSetUp);
    // Each type travels under the key it shares.
    const std::pair<std::string, std::string> roots[] = {
        {document.name(), "AcsWorkStatus"},   {capability.name(), "AcsWorkStatus"},
        {parameters.name(), "CardReaderCfg"}, {readerCap.name(), "CardReaderCfg"},
        {values.name(), "CardReaderCfg"},     {config.name(), "FingerPrintCfg"},
        {fingerCap.name(), "FingerPrintCfg"},
    };
    for (const auto& r : roots) EXPECT_EQ(r.first, r.second);

    protocol::CheckPictureStatus check;
    EXPECT_FALSE(protocol::TParseJSONStr(check, R"({"checkPictureCfg":{"pictureNo":1}})"));
    EXPECT_EQ(check.pictureNo, 0);
}

}  // namespace
