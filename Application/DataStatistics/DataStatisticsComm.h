#pragma once
// Statistics requests: people counting, vehicle alarm logs and heat maps from the alarm centre;
// single device SDK and HTTP requests whose answers come back as text; and batch requests whose
// device answers are read into typed result lists.
#include <string>
#include <vector>

#include "JSONStruct/DataStatistics/AlarmLog.h"
#include "JSONStruct/DataStatistics/DeviceHeatMap.h"
#include "JSONStruct/DataStatistics/PeopleCounting.h"
#include "JSONStruct/DataStatistics/PeopleDensity.h"
#include "JSONStruct/DataStatistics/PictureUpload.h"
#include "JSONStruct/DataStatistics/PlatformHeatMap.h"
#include "JSONStruct/DataStatistics/RoadTraffic.h"
#include "JSONStruct/DataStatistics/SmartSearchResult.h"
#include "JSONStruct/DataStatistics/Vehicle.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class CDataStatisticsComm {
public:
    static bool peopleCountingRequest(protocol::PeopleCountingDataData& out, const protocol::PeopleCountingQueryData& in);
    // Posts to "vehicleDatas": the vehicle alarm logs.
    static bool DSAlarmLogRequest(protocol::DSAlarmLogResultDataData& out, const protocol::DSAlarmLogQueryData& in);
    static bool HeatMapRequest(protocol::DsHeatMapResultDataData& out, const protocol::HeatMapQueryData& in);

    // One device SDK command; the device's answer stays text in the reply record.
    static bool tundraSDKrequest(const std::string& deviceId, protocol::TundraPassThroughRspData& out,
                                 const protocol::TundraPassThroughReq& in);
    // One device HTTP request, with the record's "recvTimeOut" as time limit. A body the transport
    // leaves after a failure is still read into `out`; the result is then false.
    static bool korvaRequest(const std::string& deviceId, protocol::KorvaPassThroughRspData& out,
                             const protocol::KorvaPassThroughReq& in);
    // The same, posted with method code 1 (form uploads).
    static bool korvaRequestWithBinForm(const std::string& deviceId, protocol::KorvaPassThroughRspData& out,
                                        const protocol::KorvaPassThroughReq& in);

    // Batch requests: each device answer is read into a new result appended to `out`; on success the
    // reply's finished flag and task GUID are handed back. An answer that does not parse stops the
    // reading (results before it stay appended) and gives false.
    static bool dataRetrievalSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                        std::vector<protocol::SmartSearchRetData>& out,
                                        const protocol::BatchPassThroughReq& in);
    static bool PCSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                             std::vector<protocol::PdcResultData>& out, const protocol::BatchPassThroughReq& in);
    static bool heatMapSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                  std::vector<protocol::HeatMapResultData>& out, const protocol::BatchPassThroughReq& in);
    static bool roadTrafficSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                      std::vector<protocol::RoadTrafficresultData>& out,
                                      const protocol::BatchPassThroughReq& in);
    static bool uploadToFaceLibSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                          std::vector<protocol::UploadResult>& out,
                                          const protocol::BatchPassThroughReq& in);
    static bool vehicleExportSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                        std::vector<protocol::VehicleInfo>& out, const protocol::BatchPassThroughReq& in);
};

}  // namespace svcbridge
