/*
 * Forwards ready-made request records to a device and returns its reply, in two families with a
 * public and an internal class each. The family is set by the record type and the prefix by the
 * path form; nothing else varies.
 */
#include "Application/DeviceManagement/PassThroughComm.h"

#include "Application/Core/PassThrough.h"

namespace svcbridge {

bool CKORVAPassThroughComm::request(protocol::KorvaPassThroughRspData& out, const protocol::KorvaPassThroughReq& in,
                                    const std::string& deviceId) {
    // The time limit is read from the same record that is sent, so both come from one field.
    return KorvaPassThrough(deviceId, PathForm::Public, in).timeout(in.recvTimeOut).fetchReply(out);
}

bool CInterKORVAPassThroughComm::request(protocol::KorvaPassThroughRspData& out,
                                         const protocol::KorvaPassThroughReq& in, const std::string& deviceId) {
    // Keep in step with the public twin: only the path form may differ.
    return KorvaPassThrough(deviceId, PathForm::Internal, in).timeout(in.recvTimeOut).fetchReply(out);
}

bool CZWAPPassThroughComm::request(protocol::ZwapPassThroughRspData& out, const protocol::ZwapPassThroughReq& in,
                                   const std::string& deviceId) {
    return ZwapPassThrough(deviceId, PathForm::Public, in).timeout(in.recvTimeOut).fetchReply(out);
}

bool CInterZWAPPassThroughComm::request(protocol::ZwapPassThroughRspData& out, const protocol::ZwapPassThroughReq& in,
                                        const std::string& deviceId) {
    return ZwapPassThrough(deviceId, PathForm::Internal, in).timeout(in.recvTimeOut).fetchReply(out);
}

}  // namespace svcbridge
