/*
 * Checks how the anti-passback capability records turn JSON into fields and back, covering ranges,
 * option texts and nested lists. The table drives most cases through one path: a record is read
 * from the input text, written again, and its output and recorded keys are compared with the
 * expected ones. The second test goes through the device-answer parser, which expects the record's
 * root name around the body, and then checks partial reads, the write filter and the root names
 * themselves.
 */
#include "JSONStruct/AccessController/AntiBackCapability.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(AntiBackCapabilityRecords, ReadAndWritten) {
    // Columns are title, input, expected output and expected recorded keys. Output and keys differ
    // on purpose: a missing nested object is still written with zeros and empty texts, but only
    // keys found in the input are recorded. So {"rule":5} records "rule" although 5 is no object,
    // and writes {"opt":""}.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<SubmarineBackSectionID>("range truncated", R"({"min":1,"max":32.9})", R"({"min":1,"max":32})",
                                          {"min", "max"}),
        readWrite<ClearAllCard>("option from a number is empty", R"({"opt":1})", R"({"opt":""})", {"opt"}),
        readWrite<AcrossHostList>("list entry under Action",
            R"({"size":8,"Action":{"readerNo":{"min":1,"max":4}}})",
            R"({"size":8,"Action":{"readerNo":{"min":1,"max":4,"opt":""},"submarineBackEnabled":{"opt":""}}})",
            {"size", "Action"}),
        readWrite<AcrossHostList>("entry type name is not a key", R"({"AcrossHostAction":{"readerNo":{"min":1}}})",
            R"({"size":0,"Action":{"readerNo":{"min":0,"max":0,"opt":""},"submarineBackEnabled":{"opt":""}}})", {}),
        readWrite<HostInfoList>("host list entry under Action", R"({"action":{"serial":{"max":9}}})",
            R"({"size":0,"Action":{"deviceNo":{"min":0,"max":0},"serial":{"min":0,"max":9},"registrationCode":{"min":0,"max":0}}})",
            {"Action"}),
        readWrite<FollowReaderList>("follow list entry under Action", R"({"Action":{}})",
            R"({"size":0,"Action":{"followHostNo":{"min":0,"max":0},"followReaderNo":{"min":0,"max":0,"opt":""}}})",
            {"Action"}),
        readWrite<ClearCardRecordCap>("clear capability order", "{}",
            R"({"clearAllCard":{"opt":""},"CardList":{"size":0,"cardNo":{"min":0,"max":0}},"EmployeeNoList":{"size":0,"employeeNo":{"min":0,"max":0}}})",
            {}),
        readWrite<SubmarineBackModeCap>("mode document, nested key recorded though not an object",
            R"({"mode":{"opt":"a,b"},"rule":5})",
            R"({"mode":{"opt":"a,b"},"rule":{"opt":""},"sectionID":{"min":0,"max":0}})", {"mode", "rule"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(AntiBackCapabilityRecords, DocumentsFromDeviceAnswers) {
    SubmarineBackCap cap;
    ASSERT_TRUE(TParseJSONStr(cap, R"({"SubmarineBack":{"enabled":{"opt":"true,false"}}})"));
    EXPECT_EQ(cap.enabled.opt, "true,false");
    EXPECT_EQ(cap.presentKeys, std::unordered_set<std::string>{"enabled"});
    EXPECT_EQ(cap.enabled.presentKeys, std::unordered_set<std::string>{"opt"});
    // A wrong root makes the parse fail before the record is touched, so the option text from the
    // earlier successful parse must still be there.
    EXPECT_FALSE(TParseJSONStr(cap, R"({"Other":{"enabled":{"opt":"x"}}})"));
    EXPECT_EQ(cap.enabled.opt, "true,false");

    ReaderNo reader;
    // Non-zero limits are set first, so that a read resetting absent keys to 0 would show up. Only
    // "opt" is in the input, hence 2 and 5 survive.
    reader.min = 2;
    reader.max = 5;
    sbtest::readJson(reader, R"({"opt":"x"})");
    EXPECT_EQ(reader.min, 2);
    EXPECT_EQ(reader.max, 5);
    EXPECT_EQ(reader.opt, "x");

    SubmarineBackHostInfoCap hostInfo;
    // With mode left at its default, items names the keys to leave out, so only "ID" is written.
    hostInfo.items = {"HostInfoList"};
    EXPECT_EQ(sbtest::writeJson(hostInfo), R"({"ID":{"min":0,"max":0}})");

    // The temporaries are gone once this array is built, yet the loop below still reads the
    // pointers. name() must therefore return text that outlives the object, such as a literal.
    const std::pair<const char*, const char*> roots[] = {
        {SubmarineBackCap{}.name(), "SubmarineBack"},         {SubmarineBackModeCap{}.name(), "SubmarineBackMode"},
        {SubmarineBackHostInfoCap{}.name(), "SubmarineBackHostInfo"}, {ReaderAcrossHostCap{}.name(), "ReaderAcrossHost"},
        {ServerDeviceCap{}.name(), "ServerDevice"},           {StartReaderInfoCap{}.name(), "StartReaderInfo"},
        {SubmarineBackReaderCap{}.name(), "SubmarineBackReader"}, {ClearCardRecordCap{}.name(), "ClearCardRecord"},
    };
    for (const auto& r : roots) EXPECT_STREQ(r.first, r.second);
}
