// A double member read from a number beyond the double range saturates and NaN gives 0, so that the
// member is written back as a number (cJSON writes infinities and NaN as null).
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "JSONStruct/DataStatistics/PlatformHeatMap.h"
#include "support/TestSupport.h"

namespace {

TEST(OutOfRangeDouble, SaturatesAndWritesANumberThatReadsBackTheSame) {
    const double max = std::numeric_limits<double>::max();
    struct Case {
        const char* json;
        double value;
    } const cases[] = {
        {R"({"startTime":1,"heatMapValue":1e999})", max},
        {R"({"startTime":1,"heatMapValue":-1e999})", -max},
        {R"({"startTime":1,"heatMapValue":2.5})", 2.5},
    };
    for (const Case& c : cases) {
        protocol::HeatMapData read;
        sbtest::readJson(read, c.json);
        EXPECT_EQ(read.heatMapValue, c.value) << c.json;
        const std::string written = sbtest::writeJson(read);
        EXPECT_EQ(written.find("null"), std::string::npos) << written;
        protocol::HeatMapData again;
        sbtest::readJson(again, written);
        EXPECT_EQ(sbtest::writeJson(again), written);
    }
}

TEST(OutOfRangeDouble, NanGivesZero) {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddItemToObject(object, "heatMapValue", cJSON_CreateNumber(std::nan("")));
    protocol::HeatMapData read;
    read.heatMapValue = 7.0;
    read.fromJson(object);
    cJSON_Delete(object);
    EXPECT_EQ(read.heatMapValue, 0.0);
}

}  // namespace
