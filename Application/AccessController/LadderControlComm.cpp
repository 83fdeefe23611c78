#include "Application/AccessController/LadderControlComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kRelays = "/vireo/v1/accessController/ladderControlRelayFromDB";

}  // namespace

bool LadderControlRelaySession::getAllLadderControlRelays(const protocol::LadderControlRelayReq& selection,
                                                          protocol::LadderControlRelaydQueryResultListData& result) {
    return ServiceRequest(kRelays, kMethodGet).body(selection).fetch(result);
}
bool LadderControlRelaySession::addLadderControlRelays(const protocol::AddLadderControlRelayReq& relays,
                                                       protocol::AddLadderControlRelayResultRspData& result) {
    return ServiceRequest(kRelays, kMethodSet).body(relays).fetch(result);
}
bool LadderControlRelaySession::deleteLadderControlRelays(const protocol::LadderControlRelayReq& selection) {
    return ServiceRequest(kRelays, kMethodDelete).body(selection).send();
}
bool LadderControlRelaySession::modifyLadderControlRelays(const protocol::ModifyladderControlRelayReq& relay,
                                                          std::string& relayGuid) {
    return ServiceRequest(kRelays + "/" + encodePathSegment(relayGuid), kMethodSet).body(relay).send();
}

}  // namespace svcbridge
