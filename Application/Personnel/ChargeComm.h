#pragma once
// Recharge of persons, and the service-internal consumption check and charge.
#include "JSONStruct/Personnel/Charge.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

// Both charges read whatever body the exchange left, also after a failure, and report true only when
// the exchange succeeded and that body parsed.
class CPersonRechargeComm {
public:
    static bool request(pc::ChargeResponsedData& out, const pc::ChargeParam& in);
};

class CInternalConsumpitonCheck {
public:
    static bool request(pc::ConsumptionCheckResponseData& out, const pc::ConsumptionCheck& in);
};

class CInternalConsumpitionCharge {
public:
    static bool request(pc::ChargeResponsedData& out, const pc::ChargeParam& in);
};

}  // namespace svcbridge
