// Sign terminal, publication, material and cache-publish records.
#include "JSONStruct/InformationRelease/CachePublish.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using sbtest::readWrite;
using sbtest::writes;

namespace {

// A readWrite row gives the JSON to read, the JSON expected when writing the record back, the keys
// expected in presentKeys, then an optional step that prepares the record and an optional check. A
// writes row only prepares a record and compares its output.
TEST(TerminalMessages, ReadAndWriteByTheirTables) {
    // A plain field that is missing from the JSON keeps its value, as code keeps "old", while a
    // missing list is emptied. 45.9 is read as 45, and of two code keys the first one counts. A
    // flag is true for true or 1, but false for 2 and for the text "true". The length drops its
    // fraction, 1536.75 giving 1536, and 1e12 stops at 2147483647, the largest 32-bit signed
    // integer.
    sbtest::runRecordCases({
        readWrite<protocol::TerminalUpgradeProgress>(
            "keys ignore case, ints drop the fraction, code kept", R"({"STATE":3,"progress":45.9})",
            R"({"state":3,"progress":45,"code":"old"})", {"state", "progress"},
            [](protocol::TerminalUpgradeProgress& p) { p.code = "old"; }),
        readWrite<protocol::PublicReleaseProgress>("same shape", R"({"code":"0-1","code":"x"})",
                                                    R"({"state":0,"progress":0,"code":"0-1"})", {"code"}),
        readWrite<protocol::TerminalScreenShotRsp>("a number is no text", R"({"code":200,"statusBuffer":"s"})",
                                                   R"({"code":"","statusBuffer":"s"})", {"code", "statusBuffer"}),
        readWrite<protocol::TerminalScreenShot>("1 is true", R"({"supportProtocolStandar":1})",
                                                R"({"requestUrl":"","filePath":"","supportProtocolStandar":true})",
                                                {"supportProtocolStandar"}),
        readWrite<protocol::TerminalScreenShot>("2 is false", R"({"supportProtocolStandar":2})", "",
                                                {"supportProtocolStandar"}, [](auto& r) { r.supportProtocolStandar = true; },
                                                [](const auto& r) { EXPECT_FALSE(r.supportProtocolStandar); }),
        readWrite<protocol::TerminalScreenShot>("text true is false", R"({"supportProtocolStandar":"true"})", "",
                                                {"supportProtocolStandar"}, nullptr,
                                                [](const auto& r) { EXPECT_FALSE(r.supportProtocolStandar); }),
        readWrite<protocol::ReleaseContent>(
            "length from the integer value, written last", R"({"materialFileLenth":1536.75,"ID":2})",
            R"({"fileType":0,"id":2,"pageId":0,"iIndex":0,"xmLDataPath":"","filePath":"","materialFileLenth":1536})",
            {"materialFileLenth", "id"}),
        readWrite<protocol::ReleaseContent>("length saturates", R"({"materialFileLenth":1e12})", "",
                                            {"materialFileLenth"}, nullptr,
                                            [](const auto& r) { EXPECT_EQ(r.materialFileLenth, 2147483647.0); }),
        readWrite<protocol::MatrialResourceRespone>(
            "list emptied, never recorded", R"({"other":1})", R"({"matrialResourceList":[]})", {},
            [](auto& r) { r.matrialResourceList.resize(2); }),
        readWrite<protocol::MatrialResourceRespone>(
            "elements keep their own keys", R"({"matrialResourceList":[{"guid":"g"},3]})", "", {}, nullptr,
            [](const auto& r) {
                // The number 3 in the array is not skipped: it becomes an element with default
                // fields, so the size is 2. The assertion protects the indexing below.
                ASSERT_EQ(r.matrialResourceList.size(), 2u);
                EXPECT_EQ(r.matrialResourceList[0].guid, "g");
                EXPECT_EQ(r.matrialResourceList[0].presentKeys.count("guid"), 1u);
                // Empty presentKeys tell such an element from one that came with keys of its own.
                EXPECT_TRUE(r.matrialResourceList[1].presentKeys.empty());
            }),
        readWrite<protocol::MatrialResourceRespone>(
            "an object's members are elements", R"({"matrialResourceList":{"a":{"guid":"x"}}})", "", {}, nullptr,
            [](const auto& r) {
                // Given an object in place of an array, the reader takes the member values as
                // elements, and the member name "a" is dropped.
                ASSERT_EQ(r.matrialResourceList.size(), 1u);
                EXPECT_EQ(r.matrialResourceList[0].guid, "x");
            }),
        readWrite<protocol::MatrialResourceRespone>("a text has no elements", R"({"matrialResourceList":"x"})",
                                                    R"({"matrialResourceList":[]})", {},
                                                    [](auto& r) { r.matrialResourceList.resize(2); }),
        readWrite<protocol::BatchCancelPublish>("texts, a number empty", R"({"deviceGuidList":["a","b",7]})",
                                                R"({"deviceGuidList":["a","b",""]})", {}),
        readWrite<protocol::Shcedule>("spelled as on the wire", R"({"schedule":1,"isDefaultSchedual":true})",
                                      R"({"serverIP":"","scheduleID":0,"scheduleSeq":0,"isDefaultSchedual":true,)"
                                      R"("timingSchedualID":0,"effectiveTime":""})",
                                      {"isDefaultSchedual"}),
        writes<protocol::MatrialResource>("filter mode 1 keeps the listed keys in table order",
                                          [](auto& m) {
                                              m.mode = 1;
                                              // The names are listed in the opposite order to the
                                              // expected output, where guid comes first.
                                              // materialName was never set and is still written,
                                              // as an empty text.
                                              m.items = {"materialName", "guid"};
                                              m.guid = "g";
                                          },
                                          R"({"guid":"g","materialName":""})"),
        writes<protocol::ProgramInsert>("program insertion", nullptr,
                                        R"({"textNo":0,"playMode":"","PlayDuration":0,"playEndTime":"","textSeq":0})"),
        writes<protocol::Material>("material", nullptr, R"({"serverIP":"","materialId":0,"materialSeq":0})"),
    });
}

TEST(TerminalMessages, RootKeysKeepTheirBlanks) {
    protocol::publicReleaseResult published;
    // The blanks on both sides are part of the root key, so tidying them up would change which
    // replies can be read.
    EXPECT_STREQ(published.name(), " publicReleaseResult ");
    // Writing gives the record's fields without the root, so the blanks do not appear here.
    EXPECT_EQ(sbtest::writeJson(published), R"({"code":""})");
    // The lookup does not trim: without its blanks the root is not found and the read fails, while
    // the next line finds it.
    EXPECT_FALSE(protocol::TParseJSONStr(published, R"({"publicReleaseResult":{"code":"x"}})"));
    EXPECT_TRUE(protocol::TParseJSONStr(published, R"({" publicReleaseResult ":{"code":"x"}})"));
    EXPECT_EQ(published.code, "x");
    protocol::TerminalUpgradeResult upgraded;
    // This root has a blank at the end only.
    EXPECT_STREQ(upgraded.name(), "terminalUpgradeResult ");
}

TEST(TerminalMessages, PlatformDocumentsKeepTheObjectUnderTheirRootWhole) {
    protocol::PortConfig ports;
    ASSERT_TRUE(protocol::TParseJSONStr(ports, R"({"portConfig":{"httpPort":80,"list":[1,{"a":"b"}]}})"));
    // The whole object is kept as text, nested list included, and its keys are not recorded in
    // presentKeys.
    EXPECT_EQ(ports.document, R"({"httpPort":80,"list":[1,{"a":"b"}]})");
    EXPECT_TRUE(ports.presentKeys.empty());
    EXPECT_EQ(sbtest::writeJson(ports), ports.document);
    ports.document.clear();
    EXPECT_EQ(sbtest::writeJson(ports), "{}");
    // A document that is empty or does not parse is written as an empty object, so the output is
    // valid JSON either way.
    ports.document = "no JSON";
    EXPECT_EQ(sbtest::writeJson(ports), "{}");

    protocol::ModifyGeneralFarlinkKeyResult result;
    // The key matches result despite its capital letter, while document keeps the received
    // spelling and the extra n.
    ASSERT_TRUE(protocol::TParseJSONStr(result, R"({"modifyGeneralFarlinkKeyResult":{"Result":"success","n":1}})"));
    EXPECT_EQ(result.result, "success");
    EXPECT_EQ(result.document, R"({"Result":"success","n":1})");
    // This record writes its field and not the document, so n is lost on the way out. PortConfig,
    // by contrast, writes its document back.
    EXPECT_EQ(sbtest::writeJson(result), R"({"result":"success"})");
    EXPECT_STREQ(protocol::GeneralFarlinkKey().name(), "generalFarlinkKey");
}

TEST(CachePublishMessages, ReadAndWriteByTheirTables) {
    // In the first row the key "schedule" matches nothing, because the record spells it shcedule,
    // so the scheduleID of 1 is lost and the output shows 0. The material is read and keeps its 2.
    // The guid 3 is a number, so it becomes an empty text but keeps its place in the list.
    sbtest::runRecordCases({
        readWrite<protocol::CachePublishData>(
            "lists not recorded, nested records read, \"schedule\" is not \"shcedule\"",
            R"({"deviceGuidList":["a","b",3],"releaseContentList":[{"id":4}],"schedule":{"scheduleID":1},)"
            R"("material":{"materialId":2},"CACHETASKGUID":"t"})",
            R"({"deviceGuidList":["a","b",""],"type":"","material":{"serverIP":"","materialId":2,"materialSeq":0},)"
            R"("shcedule":{"serverIP":"","scheduleID":0,"scheduleSeq":0,"isDefaultSchedual":false,"timingSchedualID":0,)"
            R"("effectiveTime":""},"programInsert":{"textNo":0,"playMode":"","PlayDuration":0,"playEndTime":"",)"
            R"("textSeq":0},"cacheTaskGuid":"t","releaseContentList":[{"fileType":0,"id":4,"pageId":0,"iIndex":0,)"
            R"("xmLDataPath":"","filePath":"","materialFileLenth":0}]})",
            {"material", "cacheTaskGuid"}),
        readWrite<protocol::CachePublishData>("lists emptied without their keys", R"({})", "", {},
                                              [](auto& d) {
                                                  // Both lists are filled first, because reading an
                                                  // empty object must clear them; on a new record the
                                                  // check would prove nothing.
                                                  d.deviceGuidList = {"x"};
                                                  d.releaseContentList.resize(1);
                                              },
                                              [](const auto& d) {
                                                  EXPECT_TRUE(d.deviceGuidList.empty());
                                                  EXPECT_TRUE(d.releaseContentList.empty());
                                              }),
        readWrite<protocol::CachePublishData>(
            "an object's members are entries; a nested key counts whatever its value",
            R"({"deviceGuidList":{"k":"a"},"material":5})", "", {"material"}, nullptr,
            [](const auto& d) { EXPECT_EQ(d.deviceGuidList, (std::vector<std::string>{"a"})); }),
        writes<protocol::CachePublishData>("filter mode 1 with one key",
                                           [](auto& d) {
                                               // With mode 1 the output shrinks to the single
                                               // listed key, leaving out even the nested records
                                               // and the lists.
                                               d.mode = 1;
                                               d.items = {"cacheTaskGuid"};
                                               d.cacheTaskGuid = "t";
                                           },
                                           R"({"cacheTaskGuid":"t"})"),
        readWrite<protocol::CachePublishDataResult>(
            "entries with their own keys", R"({"deviceCacheDataResultList":[{"deviceGuid":"a"},{"code":5}]})",
            R"({"deviceCacheDataResultList":[{"deviceGuid":"a","code":""},{"deviceGuid":"","code":""}]})", {},
            nullptr,
            [](const auto& r) {
                EXPECT_EQ(r.deviceCacheDataResultList[0].presentKeys, (std::unordered_set<std::string>{"deviceGuid"}));
                // The code 5 is a number and reads as an empty text, yet its key counts as
                // present. Presence says that the key was sent, not that its value could be used.
                EXPECT_EQ(r.deviceCacheDataResultList[1].presentKeys, (std::unordered_set<std::string>{"code"}));
            }),
        readWrite<protocol::CachePublishDataResult>("a second read without the key empties the list", R"({})",
                                                    R"({"deviceCacheDataResultList":[]})", {},
                                                    [](auto& r) { r.deviceCacheDataResultList.resize(1); }),
    });
}

}  // namespace
