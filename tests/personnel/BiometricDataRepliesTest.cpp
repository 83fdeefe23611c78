/*
 * Checks the biometric reply records, including the text converters that can change certain fields
 * on the way in and out. Converters belong to the calling thread and stay installed until they are
 * replaced, so a scoped helper sets them and its destructor removes them again. The remaining
 * tests run without converters and look at unwrapping a reply, matching list keys, and members
 * that are held in memory but not bound to JSON.
 */
#include <cctype>
#include <thread>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/BiometricDataReplies.h"
#include "Protocol/JSONStruct/FieldConverter.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

namespace {
// Upper-cases every text in both directions and notes the texts it saw, in order.
class UpperCaseConverters {
public:
    // The function reaches seen through the captured this, so the object must stay alive and in
    // place while the converters are installed. Both directions share it, which is why seen mixes
    // reads and writes until a test clears it.
    UpperCaseConverters() {
        auto upper = [this](const std::string& s) {
            seen.push_back(s);
            std::string out = s;
            // toupper is defined only for EOF and values an unsigned char can hold, so a negative
            // char has to be cast first.
            for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return out;
        };
        protocol::setFieldConverterForWrite(std::make_shared<protocol::FieldConverter>(upper));
        protocol::setFieldConverterForRead(std::make_shared<protocol::FieldConverter>(upper));
    }
    ~UpperCaseConverters() {
        // Without this reset, later tests on this thread would still have their texts converted,
        // through a pointer to an object that is gone.
        protocol::setFieldConverterForWrite(nullptr);
        protocol::setFieldConverterForRead(nullptr);
    }
    std::vector<std::string> seen;
};
}  // namespace

TEST(BiometricDataReplies, WithoutConvertersTextsStayAsTheyAre) {
    IrisReturn i;
    ASSERT_TRUE(svcbridge::ParseReturnData(i, R"({"code":"0-0","data":{"id":2,"type":1,"data":"abc"}})"));
    EXPECT_EQ(i.id, 2);
    EXPECT_EQ(i.type, 1);
    EXPECT_EQ(i.data, "abc");
    EXPECT_TRUE(JsonEquals(writeJson(i), R"({"id":2,"type":1,"data":"abc"})"));

    VoiceprintGuidData g;
    EXPECT_TRUE(JsonEquals(writeJson(g), R"({"voiceprintGuid":""})"));
    EXPECT_TRUE(JsonEquals(writeJson(PPGuidData{}), R"({"PPGuid":""})"));
}

TEST(BiometricDataReplies, ConvertedTextsInTableOrder) {
    struct Case {
        std::string json;
        std::string expected;
    };
    UpperCaseConverters conv;
    PPReturn p;
    readJson(p, R"({"guid":"ab-cd","ppPicData":"p1","pvPicData":"p2","ppData":"d1","pvData":"d2","id":4})");
    EXPECT_EQ(p.guid, "AB-CD");
    EXPECT_EQ(p.pvData, "D2");
    EXPECT_EQ(p.id, 4);
    // Five texts are noted for six keys, since the number in id does not pass the converter.
    EXPECT_EQ(conv.seen, (std::vector<std::string>{"ab-cd", "p1", "p2", "d1", "d2"}));

    conv.seen.clear();
    PPReturn w;
    w.guid = "g";
    w.ppData = "x";
    EXPECT_TRUE(JsonEquals(writeJson(w),
        R"({"id":0,"type":0,"guid":"G","ppPicData":"","pvPicData":"","ppData":"X","pvData":""})"));
    EXPECT_EQ(w.guid, "g");
    // Empty texts go through the write converter too, so two set fields still give five calls. The
    // converter's result goes only into the JSON, and the record keeps its own g.
    EXPECT_EQ(conv.seen, (std::vector<std::string>{"g", "", "", "x", ""}));

    // The lambdas run while the array is built, with conv still installed. faceGuid comes out as
    // low, so that field is not converted, unlike the data fields in the other cases.
    const Case cases[] = {
        {writeJson([] { FingerData f; f.fingerData = "fd"; return f; }()), R"({"size":0,"fingerData":"FD"})"},
        {writeJson([] { FaceReturn f; f.data = "pic"; return f; }()), R"({"size":0,"data":"PIC"})"},
        {writeJson([] { VoiceprintReturn v; v.data = "vo"; return v; }()), R"({"id":0,"type":0,"data":"VO"})"},
        {writeJson([] { FaceGuidData f; f.faceGuid = "low"; return f; }()), R"({"faceGuid":"low"})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.json, c.expected));

    // Another thread has no converters of its own.
    FingerData other;
    std::thread([&] { readJson(other, R"({"fingerData":"fd"})"); }).join();
    EXPECT_EQ(other.fingerData, "fd");
}

TEST(BiometricDataReplies, FaceInfraredStaysInMemory) {
    FaceReturn f;
    f.size = 2;
    f.data = "ab";
    f.infraredSize = 3;
    f.infraredData = "xyz";
    EXPECT_TRUE(JsonEquals(writeJson(f), R"({"size":2,"data":"ab"})"));
    FaceReturn copy(f);
    EXPECT_EQ(copy.infraredSize, 3);
    EXPECT_EQ(copy.infraredData, "xyz");
    // Of these three keys only size is bound: the infrared ones are ignored, so the copied values
    // 3 and xyz survive the read.
    readJson(copy, R"({"size":1,"infraredData":"no","infraredSize":9})");
    EXPECT_EQ(copy.infraredData, "xyz");
    EXPECT_EQ(copy.infraredSize, 3);
}

TEST(BiometricDataReplies, ListWrappers) {
    FingerDataListData l;
    ASSERT_TRUE(svcbridge::ParseReturnData(l,
        R"({"code":"0-0","data":{"fingerDataList":[{"size":512,"fingerData":"tpl"},{"size":0}]}})"));
    ASSERT_EQ(l.fingerDataList.size(), 2u);
    EXPECT_EQ(l.fingerDataList[0].size, 512);
    EXPECT_EQ(l.fingerDataList[0].fingerData, "tpl");
    EXPECT_EQ(l.fingerDataList[1].fingerData, "");

    for (const char* k : {"PPReturnData", "ppreturndata", "PPRETURNDATA"}) {
        PPReturnData d;
        readJson(d, std::string("{\"") + k + R"(":[{"id":1},{"id":2}]})");
        EXPECT_EQ(d.PPReturnData_.size(), 2u) << k;
    }
    PPReturnData blank;
    // Blanks are not trimmed from keys: the trailing one makes this a different key, and the list
    // stays empty.
    readJson(blank, R"({"PPReturnData ":[{"id":1}]})");
    EXPECT_TRUE(blank.PPReturnData_.empty());
    EXPECT_TRUE(JsonEquals(writeJson(blank), R"({"PPReturnData":[]})"));

    struct Case {
        std::string json;
        const char* expected;
    };
    const Case cases[] = {
        {writeJson(FaceReturnDataData{}), R"({"faceReturnData":[]})"},
        {writeJson(IrisReturnDataData{}), R"({"irisReturnData":[]})"},
        {writeJson(VoiceprintReturnDataData{}), R"({"voiceprintReturnData":[]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.json, c.expected)) << c.expected;
}
