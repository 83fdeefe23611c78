/*
 * Posts a charge or a consumption check and reads the reply into the caller's record. The two
 * charges share one helper and differ only in path and timeout.
 */
#include "Application/Personnel/ChargeComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {

bool charge(const std::string& path, int timeout, pc::ChargeResponsedData& out, const pc::ChargeParam& in) {
    RspInfos rsp;
    const bool sent = ServiceRequest(path, kMethodSet).body(in).timeout(timeout).requestFlag(0).exchange(rsp);
    // Parsed before `sent` is looked at: joining both in one && expression would skip the parse
    // after a failed exchange and leave `out` without the reply's details.
    const bool parsed = ParseReturnData(out, rsp.body);
    return sent && parsed;
}

}  // namespace

bool CPersonRechargeComm::request(pc::ChargeResponsedData& out, const pc::ChargeParam& in) {
    return charge("/vireo/v1/personalManagement/personnels/charge", 60000, out, in);
}

bool CInternalConsumpitonCheck::request(pc::ConsumptionCheckResponseData& out, const pc::ConsumptionCheck& in) {
    return ServiceRequest("/vireo/v1/internal/personalManagement/personnels/consumptionCheck", kMethodGet)
        .body(in)
        .fetch(out);
}

bool CInternalConsumpitionCharge::request(pc::ChargeResponsedData& out, const pc::ChargeParam& in) {
    return charge("/vireo/v1/internal/personalManagement/personnels/charge", 180000, out, in);
}

}  // namespace svcbridge
