/*
 * Sends statistics queries and device pass-through requests, and reads the answers into typed
 * records. The alarm-centre methods post a query record to a path under one prefix and fetch the
 * reply's data. The device methods go through the pass-through builders, with one helper shared by
 * the korva pair and one template shared by the batch methods. The methods are static and keep no
 * state between calls, so a caller that polls must carry the finished flag and GUID itself.
 */
#include "Application/DataStatistics/DataStatisticsComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {

// Ends in a slash, so the callers append a bare resource name. They convert it to std::string
// first, because two character arrays cannot be joined with +.
const char kAlarmCentre[] = "/vireo/v1/alarmCenter/";

// Shared by both korva methods, which differ only in the method code: 2 for the plain request, 1
// for the form one. The time limit comes from the request record, so the caller must fill
// `recvTimeOut` before the call.
bool korvaDeviceRequest(const std::string& deviceId, protocol::KorvaPassThroughRspData& out,
                        const protocol::KorvaPassThroughReq& in, int method) {
    return KorvaPassThrough(deviceId, PathForm::Public, in)
        .method(method)
        .timeout(in.recvTimeOut)
        .requestFlag(0)
        .transportFlag(0)
        .fetchReplyEvenOnFailure(out);
}

// The element type of `out` selects the result record, so the batch methods need no code of their
// own. `isFinish` and `guid` are assigned last: after a failed exchange or an unreadable answer
// they keep their old values, and the caller must not take them as news of this call. `out` is not
// cleared here, so results from repeated calls gather in one vector.
template <class T>
bool batchRequest(bool& isFinish, std::string& guid, const std::string& deviceId, std::vector<T>& out,
                  const protocol::BatchPassThroughReq& in) {
    protocol::BatchPassThroughRspData reply;
    if (!BatchPassThrough(deviceId, PathForm::Public, in).fetchReply(reply)) return false;
    if (!readBatchResults(out, reply.batchPassThroughRsp, true)) return false;
    isFinish = reply.batchPassThroughRsp.isFinish;
    guid = reply.batchPassThroughRsp.guid;
    return true;
}

}  // namespace

bool CDataStatisticsComm::peopleCountingRequest(protocol::PeopleCountingDataData& out,
                                                const protocol::PeopleCountingQueryData& in) {
    // True means that the reply arrived and parsed. fetch drops the envelope's code, so a service
    // error inside a readable reply does not show in the result.
    return ServiceRequest(std::string(kAlarmCentre) + "peopleCountingDatas", kMethodGet).body(in).fetch(out);
}

bool CDataStatisticsComm::DSAlarmLogRequest(protocol::DSAlarmLogResultDataData& out,
                                            const protocol::DSAlarmLogQueryData& in) {
    return ServiceRequest(std::string(kAlarmCentre) + "vehicleDatas", kMethodGet).body(in).fetch(out);
}

bool CDataStatisticsComm::HeatMapRequest(protocol::DsHeatMapResultDataData& out, const protocol::HeatMapQueryData& in) {
    return ServiceRequest(std::string(kAlarmCentre) + "heatMapDatas", kMethodGet).body(in).fetch(out);
}

bool CDataStatisticsComm::tundraSDKrequest(const std::string& deviceId, protocol::TundraPassThroughRspData& out,
                                           const protocol::TundraPassThroughReq& in) {
    // The public path form is fixed here; the answer is not parsed any further than the reply
    // record.
    return TundraPassThrough(deviceId, PathForm::Public, in).fetchReply(out);
}

bool CDataStatisticsComm::korvaRequest(const std::string& deviceId, protocol::KorvaPassThroughRspData& out,
                                       const protocol::KorvaPassThroughReq& in) {
    // Method code 2. Since a reply is read even after a failure, `out` may have changed although
    // the result is false.
    return korvaDeviceRequest(deviceId, out, in, kMethodGet);
}

bool CDataStatisticsComm::korvaRequestWithBinForm(const std::string& deviceId, protocol::KorvaPassThroughRspData& out,
                                                  const protocol::KorvaPassThroughReq& in) {
    // Method code 1 with the same time limit and flags as korvaRequest, so a change in the shared
    // helper affects both.
    return korvaDeviceRequest(deviceId, out, in, kMethodSet);
}

bool CDataStatisticsComm::dataRetrievalSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                                  std::vector<protocol::SmartSearchRetData>& out,
                                                  const protocol::BatchPassThroughReq& in) {
    // Search results: T is deduced as SmartSearchRetData from `out`.
    return batchRequest(isFinish, guid, deviceId, out, in);
}

bool CDataStatisticsComm::PCSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                       std::vector<protocol::PdcResultData>& out,
                                       const protocol::BatchPassThroughReq& in) {
    return batchRequest(isFinish, guid, deviceId, out, in);
}

bool CDataStatisticsComm::heatMapSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                            std::vector<protocol::HeatMapResultData>& out,
                                            const protocol::BatchPassThroughReq& in) {
    return batchRequest(isFinish, guid, deviceId, out, in);
}

bool CDataStatisticsComm::roadTrafficSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                                std::vector<protocol::RoadTrafficresultData>& out,
                                                const protocol::BatchPassThroughReq& in) {
    return batchRequest(isFinish, guid, deviceId, out, in);
}

bool CDataStatisticsComm::uploadToFaceLibSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                                    std::vector<protocol::UploadResult>& out,
                                                    const protocol::BatchPassThroughReq& in) {
    return batchRequest(isFinish, guid, deviceId, out, in);
}

bool CDataStatisticsComm::vehicleExportSDKRequest(bool& isFinish, std::string& guid, const std::string& deviceId,
                                                  std::vector<protocol::VehicleInfo>& out,
                                                  const protocol::BatchPassThroughReq& in) {
    // As with the other batch methods, a false result can still leave newly appended entries in
    // `out`; a caller that retries should drop them first to avoid duplicates.
    return batchRequest(isFinish, guid, deviceId, out, in);
}

}  // namespace svcbridge
