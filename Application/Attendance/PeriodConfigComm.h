#pragma once
// Attendance time periods and rest periods: list, read by id, add, modify and delete.
#include <string>

#include "JSONStruct/Attendance/RestPeriods.h"
#include "JSONStruct/Attendance/TimePeriods.h"
#include "JSONStruct/HTTP/ReturnData.h"

namespace svcbridge {

class PeriodConfigComm {
public:
    static bool getPeriodInfo(protocol::PeriodConfigResponeListData& result);
    static bool getRestPeriodInfo(protocol::RestPeriodListData& result);
    static bool getPeriodInfoByID(protocol::GetPeriodData& result, const std::string& periodId);
    static bool getRestPeriodInfoByID(protocol::GetRestPeriodIDData& result, const std::string& restPeriodId);
    // The caller's envelope reads the reply; judge its code with judgeResultSuccess.
    static bool modifyPeriodInfo(protocol::AddPeriod& period, protocol::ReturnData& envelope,
                                 const std::string& periodId);
    static bool modifyRestPeriodInfo(protocol::AddRestPeriod& restPeriod, protocol::ReturnData& envelope,
                                     const std::string& restPeriodId);
    static bool deletePeriodInfo(const protocol::PeriodConfigDelete& ids, protocol::PeriodConfigDeleteResultData& result);
    static bool deleteRestPeriodInfo(const protocol::RestPeriodConfigDelete& ids,
                                     protocol::RestPeriodConfigDeleteResultData& result);
    static bool addPeriodInfo(const protocol::AddPeriod& period, protocol::PeriodConfigResultData& result);
    static bool addRestPeriodInfo(const protocol::AddRestPeriod& restPeriod,
                                  protocol::RestPeriodConfigResultData& result);
    // True when `ok` and the envelope's code is 0-0.
    static bool judgeResultSuccess(bool ok, const protocol::ReturnData& envelope);
};

}  // namespace svcbridge
