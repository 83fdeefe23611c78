#pragma once
// Attendance calculation: start a manual calculation, read its status, and page through the results.
#include <string>

#include "JSONStruct/Attendance/Calculation.h"

namespace svcbridge {

class CalculateComm {
public:
    static bool manualCalculate(protocol::ManualResultData& result, const protocol::ManualCalcCondition& condition);
    // The result's statistics are replaced only when the whole reply had the expected shape.
    static bool queryCalculate(protocol::StatisticsCalcDataData& result,
                               const protocol::StatisticsCalcCondition& condition);
    static bool queryCalculateStatus(protocol::CalculateStatusData& result);

private:
    // Reads data.statisticsCalcData of the reply (member names compared exactly) into the result.
    static bool ParseRapidJson(protocol::StatisticsCalcDataData& result, const std::string& body);
};

}  // namespace svcbridge
