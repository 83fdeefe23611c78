// Every record type the library registers builds its key table and reads and writes itself. That the
// registry holds every record of the library, and nothing else, is the wire forms test's: it names
// each record.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Registry.h"
#include "Protocol/JSONStruct/Schema.h"

namespace {

using protocol::schema::RecordInstance;
using protocol::schema::registeredRecords;

TEST(RecordRegistry, EveryRecordBuildsItsSchemaAndSurvivesAnEmptyRoundTrip) {
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> empty(cJSON_CreateObject(), &cJSON_Delete);
    for (const auto& type : registeredRecords()) {
        SCOPED_TRACE(type.name);
        ASSERT_NE(type.name, nullptr);
        // A table's mistakes fail here, the day the table is written.
        const std::vector<std::string> problems = type.schema().problems();
        std::string listed;
        for (const std::string& p : problems) listed += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << type.name << ":" << listed;
        RecordInstance record(type);
        record.read(empty.get());
        record.read(nullptr);
        std::unique_ptr<cJSON, decltype(&cJSON_Delete)> written(record.write(), &cJSON_Delete);
        EXPECT_NE(written.get(), nullptr);
    }
}

}  // namespace
