// Numbers at and beyond the ends of the double and float ranges. A double member takes the number cJSON
// reads (a literal past the range is infinite), a float member that number rounded to single precision
// (to nearest, ties to even: past the largest float by half its last place or more, infinite), and
// both are written as cJSON writes them: null for an infinity.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Alarm/AlarmLogRows.h"
#include "JSONStruct/Alarm/DeviceEventSync.h"
#include "JSONStruct/DataStatistics/PlatformHeatMap.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace numberstest {

// Feeds numbers from the ends of the double and float ranges into records and checks both the
// value stored and the text written back. Measures has a double and a float, alone and in lists,
// so one record shows the two conversions side by side. Most tests start from JSON text; the NaN
// test builds a cJSON tree by hand, and the last one calls the shared conversion directly. Three
// library records then show that the rule is not peculiar to Measures. Each test makes its own
// records, so the tests do not depend on their order.
struct Measures : protocol::IInboundData {
    double wide = 0.0;
    float single = 0.0f;
    std::vector<double> wides;
    std::vector<float> singles;
    PROTOCOL_INBOUND_RECORD(Measures)
};

// Members are written in the order listed here, and the expected texts below rely on it. The name
// "measures" does not appear in what writeJson gives; StructToJSONString uses it as the key around
// the record.
PROTOCOL_INBOUND_SCHEMA(Measures, "measures") {
    return {
        key("wide", &Self::wide),
        key("single", &Self::single),
        key("wides", &Self::wides),
        key("singles", &Self::singles),
    };
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kInfF = std::numeric_limits<float>::infinity();

// Equal, and of the same sign (a negative zero is not a zero).
::testing::AssertionResult same(double actual, double expected) {
    // The == operator takes 0.0 and -0.0 as equal, so the sign bit is compared as well: -1e-46 has
    // to become -0.0f, not 0.0f. A NaN fails here even against another NaN. Floats widen to double
    // without loss, so this serves both member types.
    if (actual == expected && std::signbit(actual) == std::signbit(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

TEST(OutOfRangeNumbers, DoublesAsReadFloatsRoundedToSinglePrecisionWrittenAsCJSONWritesThem) {
    struct Case {
        // Literal as it stands in the JSON text, kept as text because a C++ double could not hold
        // 1e999 or show how it was spelled.
        const char* number;
        double wide;
        float single;
        // Whole record as written; the lists are absent from the input and so stay empty.
        const char* written;
    } const cases[] = {
        {"1e999", kInf, kInfF, R"({"wide":null,"single":null,"wides":[],"singles":[]})"},
        {"-1e999", -kInf, -kInfF, R"({"wide":null,"single":null,"wides":[],"singles":[]})"},
        {"1e39", 1e39, kInfF, R"({"wide":1e+39,"single":null,"wides":[],"singles":[]})"},
        {"-1e39", -1e39, -kInfF, R"({"wide":-1e+39,"single":null,"wides":[],"singles":[]})"},
        // The largest float, 3.40282346638528859811704183484516925440e38, and what rounds to it.
        {"3.4028235e38", 3.4028235e38, 3.40282347e38f,
         R"({"wide":3.4028235e+38,"single":3.4028234663852886e+38,"wides":[],"singles":[]})"},
        {"3.4028235677973362e38", 3.4028235677973362e38, 3.40282347e38f,
         R"({"wide":3.4028235677973362e+38,"single":3.4028234663852886e+38,"wides":[],"singles":[]})"},
        {"-3.4028235677973362e38", -3.4028235677973362e38, -3.40282347e38f,
         R"({"wide":-3.4028235677973362e+38,"single":-3.4028234663852886e+38,"wides":[],"singles":[]})"},
        // Exactly halfway between the largest float and 2^128: the even neighbour, infinity.
        {"340282356779733661637539395458142568448", 3.4028235677973366e38, kInfF,
         R"({"wide":3.4028235677973366e+38,"single":null,"wides":[],"singles":[]})"},
        {"1.7976931348623157e308", 1.7976931348623157e308, kInfF,
         R"({"wide":1.79769313486232e+308,"single":null,"wides":[],"singles":[]})"},
        {"0.1", 0.1, 0.1f, R"({"wide":0.1,"single":0.10000000149011612,"wides":[],"singles":[]})"},
        {"-2.5", -2.5, -2.5f, R"({"wide":-2.5,"single":-2.5,"wides":[],"singles":[]})"},
        // Small numbers: float denormals, the smallest of them, what rounds to it or to zero.
        {"1.1754943508222875e-38", 1.1754943508222875e-38, 1.17549435e-38f,
         R"({"wide":1.1754943508222875e-38,"single":1.1754943508222875e-38,"wides":[],"singles":[]})"},
        {"1e-40", 1e-40, 9.99994610e-41f, R"({"wide":1e-40,"single":9.99994610111476e-41,"wides":[],"singles":[]})"},
        {"1e-45", 1e-45, 1.40129846e-45f,
         R"({"wide":1e-45,"single":1.4012984643248171e-45,"wides":[],"singles":[]})"},
        {"8e-46", 8e-46, 1.40129846e-45f,
         R"({"wide":8e-46,"single":1.4012984643248171e-45,"wides":[],"singles":[]})"},
        {"7e-46", 7e-46, 0.0f, R"({"wide":7e-46,"single":0,"wides":[],"singles":[]})"},
        {"-1e-46", -1e-46, -0.0f, R"({"wide":-1e-46,"single":-0,"wides":[],"singles":[]})"},
        {"4.9e-324", 4.9406564584124654e-324, 0.0f,
         R"({"wide":4.94065645841247e-324,"single":0,"wides":[],"singles":[]})"},
        {"1e-999", 0.0, 0.0f, R"({"wide":0,"single":0,"wides":[],"singles":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Measures m;
        // The same unquoted literal goes to both members, for example {"wide":1e39,"single":1e39}:
        // the double holds it, while the float, whose range ends near 3.4e38, becomes infinite.
        sbtest::readJson(m, std::string(R"({"wide":)") + c.number + R"(,"single":)" + c.number + "}");
        EXPECT_TRUE(same(m.wide, c.wide));
        EXPECT_TRUE(same(m.single, c.single));
        // cJSON tries 15 significant digits and takes 17 when the shorter text does not read back
        // closely enough. So the double 0.1 stays "0.1", while 0.1f widened to double needs
        // "0.10000000149011612".
        EXPECT_EQ(sbtest::writeJson(m), c.written);
    }
}

TEST(OutOfRangeNumbers, ListElementsFollowTheSameRule) {
    Measures m;
    // 1e39 fits a double but not a float, so it comes out infinite in "singles"; 3.4028235e38 lies
    // less than half a last place above the largest float and rounds down to it.
    sbtest::readJson(m, R"({"wides":[1e999,-1e999,0.5],"singles":[1e39,3.4028235e38,-1e39]})");
    ASSERT_EQ(m.wides.size(), 3u);
    EXPECT_EQ(m.wides[0], kInf);
    EXPECT_EQ(m.wides[1], -kInf);
    EXPECT_EQ(m.wides[2], 0.5);
    EXPECT_EQ(m.singles, (std::vector<float>{kInfF, 3.40282347e38f, -kInfF}));
    // An infinite element is written as null in its own place, so the list keeps its length of
    // three. The two plain members were not in the input and show their initial 0.
    EXPECT_EQ(sbtest::writeJson(m),
              R"({"wide":0,"single":0,"wides":[null,null,0.5],"singles":[null,3.4028234663852886e+38,null]})");
}

TEST(OutOfRangeNumbers, TheBodyTextPrintsAnInfinityAsNull) {
    Measures m;
    sbtest::readJson(m, R"({"wide":-1e999,"single":1e39,"wides":[1e999],"singles":[2]})");
    // This path prints cJSON's indented form, with tabs and line breaks, and puts the record under
    // its schema name. The expected text is compared character by character, so a change of layout
    // fails here too.
    EXPECT_EQ(svcbridge::StructToJSONString(m),
              "{\n\t\"measures\":\t{\n\t\t\"wide\":\tnull,\n\t\t\"single\":\tnull,\n\t\t\"wides\":\t[null],\n"
              "\t\t\"singles\":\t[2]\n\t}\n}");
}

// An infinity does not survive a round trip: it is written as null, and null is read as 0.
TEST(OutOfRangeNumbers, WrittenNullReadsBackAsZero) {
    Measures m;
    sbtest::readJson(m, R"({"wide":1e999,"single":1e39})");
    Measures again;
    // Starting from 7 shows that null really stores 0; had the key been skipped, the 7 would
    // remain.
    again.wide = 7.0;
    again.single = 7.0f;
    sbtest::readJson(again, sbtest::writeJson(m));
    EXPECT_EQ(again.wide, 0.0);
    EXPECT_EQ(again.single, 0.0f);
}

// No JSON text holds NaN; a tree built with one reads as 0.
TEST(OutOfRangeNumbers, NanGivesZero) {
    cJSON* object = cJSON_CreateObject();
    // The object takes ownership of the number added to it, so the one cJSON_Delete below frees
    // the whole tree. It may run before the checks because m holds plain numbers, not pointers
    // into the tree.
    cJSON_AddItemToObject(object, "wide", cJSON_CreateNumber(std::nan("")));
    cJSON_AddItemToObject(object, "single", cJSON_CreateNumber(std::nan("")));
    Measures m;
    m.wide = 7.0;
    m.single = 7.0f;
    m.fromJson(object);
    cJSON_Delete(object);
    // A NaN left in the member would fail this comparison, as would a negative zero.
    EXPECT_TRUE(same(m.wide, 0.0));
    EXPECT_TRUE(same(m.single, 0.0f));
}

TEST(OutOfRangeNumbers, LibraryRecordsFollowTheRule) {
    protocol::HeatMapData heat;
    sbtest::readJson(heat, R"({"startTime":1,"heatMapValue":1e999})");
    EXPECT_EQ(heat.heatMapValue, kInf);
    // Only the fragment of interest is searched for, because the record writes other keys as well.
    EXPECT_NE(sbtest::writeJson(heat).find(R"("heatMapValue":null)"), std::string::npos) << sbtest::writeJson(heat);

    protocol::AccessLogList access;
    sbtest::readJson(access, R"({"FaceX":1e39,"FaceY":-3.4028235e38})");
    EXPECT_EQ(access.FaceX, kInfF);
    EXPECT_EQ(access.FaceY, -3.40282347e38f);
    const std::string written = sbtest::writeJson(access);
    // One fragment covers both members, so FaceX and FaceY must also be written next to each other
    // in this order.
    EXPECT_NE(written.find(R"("FaceX":null,"FaceY":-3.4028234663852886e+38)"), std::string::npos) << written;

    protocol::EventSyncInfo event;
    sbtest::readJson(event, R"({"FaceTemp":-1e39})");
    EXPECT_EQ(event.FaceTemp, -kInfF);
    EXPECT_NE(sbtest::writeJson(event).find(R"("FaceTemp":null)"), std::string::npos) << sbtest::writeJson(event);
}

// The shared conversion, beside the plain one where that is defined.
TEST(OutOfRangeNumbers, SinglePrecisionOfEveryDouble) {
    // The largest float is 2^128 - 2^104 and its last place is worth 2^104, so the tie lies 2^103
    // above it, at 2^128 - 2^103.
    const double largest = 3.4028234663852886e38;  // the largest float
    const double halfway = 3.4028235677973366e38;  // largest + half its last place (2^128 - 2^103)
    struct Case {
        double value;
        float single;
    } const cases[] = {
        {largest, 3.40282347e38f},
        {std::nextafter(halfway, 0.0), 3.40282347e38f},
        {halfway, kInfF},
        {-std::nextafter(halfway, 0.0), -3.40282347e38f},
        {-halfway, -kInfF},
        {1.7976931348623157e308, kInfF},
        {kInf, kInfF},
        {-kInf, -kInfF},
        {0.0, 0.0f},
        {-0.0, -0.0f},
        {4.9406564584124654e-324, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(same(protocol::schema::toSinglePrecision(c.value), c.single));
    }
    // NaN needs its own check because same() rejects it. The conversion passes NaN on; it is the
    // reading of a member that turns it into 0.
    EXPECT_TRUE(std::isnan(protocol::schema::toSinglePrecision(std::nan(""))));
}

}  // namespace
}  // namespace numberstest
