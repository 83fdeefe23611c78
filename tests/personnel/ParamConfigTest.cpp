/*
 * Exercises a deeply nested configuration record and a list of such records. One literal holds the
 * written form of an untouched configuration and serves both alone and inside the list. The other
 * tests read partial or odd input and check three rules: how keys are matched, which values count
 * as true, and what happens to nested records the input does not mention.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/ParamConfig.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

namespace {
// Numbers are 0, flags false, texts empty, and nested records are written in full. Two checks
// build on this text, so a change to the default tree has to be made here.
const char* const kDefaultConfig =
    R"({"paramType":0,"paramMode":0,"paramContent":{)"
    R"("IDReaderConfig":{"type":0,"checkFinger":false,"level":0,"overTime":0},)"
    R"("issueCardConfig":{)"
    R"("normalCard":{"mode":0,"cardSenderType":0,"beep":false,"cardNoType":0,"sectorNum":0,"sectorIDs":"","commPort":0,"baudRate":0},)"
    R"("smartCard":{"mode":0,"cardSenderType":0,"fingerprintType":0,"IDReaderType":0}},)"
    R"("fingerprintConfig":{"mode":0,"fingerprintRecorderType":0,"commPort":0,"baudRate":0},)"
    R"("faceConfig":{"mode":0,"faceCheck":false}}})";
}  // namespace

TEST(ParamConfigRecords, DefaultConfigWritesTheWholeTree) {
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(pc::ParamConfig{}), kDefaultConfig));

    pc::ParamConfigList list;
    // One default element is enough to reuse the text above. In the expected body the outer
    // paramConfigList is the root key and the inner one is the list's own key.
    list.paramConfigList.resize(1);
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(list),
                           std::string(R"({"paramConfigList":{"paramConfigList":[)") + kDefaultConfig + "]}}"));
}

TEST(ParamConfigRecords, ReadsFullTreeAndListReplacesElements) {
    pc::ParamConfigList list;
    // Five elements go in and three come out: the list takes its length from the array, not from
    // what it held before.
    list.paramConfigList.resize(5);
    sbtest::readJson(list, R"({"paramConfigList":[
        {"paramType":2,"paramMode":1,"paramContent":{
            "idreaderconfig":{"type":3,"checkFinger":1,"level":2,"overTime":30},
            "issueCardConfig":{"normalCard":{"beep":true,"sectorIDs":"1,2","baudRate":9600},
                               "smartCard":{"IDReaderType":4}},
            "fingerprintConfig":{"commPort":3},
            "faceConfig":{"mode":1,"faceCheck":true}}},
        {},
        "x"]})");
    // The empty object and the text "x" each make an element too, so 1 + 2 gives 3.
    ASSERT_EQ(list.paramConfigList.size(), 3u);
    const pc::ParamContent& c = list.paramConfigList[0].paramContent;
    EXPECT_EQ(list.paramConfigList[0].paramType, 2);
    // The text spells the key idreaderconfig; letter case does not matter for the lookup.
    EXPECT_EQ(c.IDReaderConfig.type, 3);
    // The number 1 sets a flag just as true does.
    EXPECT_TRUE(c.IDReaderConfig.checkFinger);
    EXPECT_EQ(c.IDReaderConfig.overTime, 30);
    EXPECT_TRUE(c.issueCardConfig.normalCard.beep);
    EXPECT_EQ(c.issueCardConfig.normalCard.sectorIDs, "1,2");
    EXPECT_EQ(c.issueCardConfig.normalCard.baudRate, 9600);
    EXPECT_EQ(c.issueCardConfig.smartCard.IDReaderType, 4);
    EXPECT_EQ(c.fingerprintConfig.commPort, 3);
    EXPECT_TRUE(c.faceConfig.faceCheck);
    EXPECT_EQ(c.presentKeys.count("IDReaderConfig"), 1u);  // recorded in its own spelling
}

TEST(ParamConfigRecords, KeyLookupAndBoolRule) {
    struct Case {
        const char* json;
        // Of these values true and the number 1 set the flag; 2 and the text "true" do not.
        bool faceCheck;
    } bools[] = {{R"({"faceCheck":1})", true}, {R"({"faceCheck":true})", true}, {R"({"faceCheck":2})", false},
                 {R"({"faceCheck":"true"})", false}};
    for (const Case& c : bools) {
        // A new record for each row keeps a true from one row from showing up in the next.
        pc::FaceConfig face;
        sbtest::readJson(face, c.json);
        EXPECT_EQ(face.faceCheck, c.faceCheck) << c.json;
    }

    pc::ParamContent content;
    sbtest::readJson(content, R"({"IDReader Config":{"type":5}})");  // a blank inside is another key
    EXPECT_EQ(content.IDReaderConfig.type, 0);
    // A key that does not match leaves no trace in the set either.
    EXPECT_TRUE(content.presentKeys.empty());
}

TEST(ParamConfigRecords, MissingNestedKeepsValuesAndFilterDropsNested) {
    pc::IssueCardConfig issue;
    // mode_ is the data behind the JSON key mode, not the mode switch of the key filter.
    issue.smartCard.mode_ = 7;
    sbtest::readJson(issue, R"({"normalCard":{"mode":1}})");
    // A nested record whose key is missing keeps its values; it is not reset the way a list is.
    EXPECT_EQ(issue.smartCard.mode_, 7);
    EXPECT_EQ(issue.normalCard.mode_, 1);
    EXPECT_EQ(issue.presentKeys, std::unordered_set<std::string>{"normalCard"});

    // With mode untouched, items lists what to drop, so the whole smartCard object disappears,
    // although it holds 7.
    issue.items = {"smartCard"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(issue),
        R"({"normalCard":{"mode":1,"cardSenderType":0,"beep":false,"cardNoType":0,"sectorNum":0,"sectorIDs":"","commPort":0,"baudRate":0}})"));
}
