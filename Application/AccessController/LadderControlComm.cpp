/*
 * Relay settings are reached by two routes here. One packs a numbered command, with an optional
 * record and condition, into a pass-through request to a single device on the public path. The
 * other sends requests to the platform's own relay table. No state is shared, and neither route
 * calls the other, so writing a relay on the device does not touch the table here, nor the
 * reverse.
 */
#include "Application/AccessController/LadderControlComm.h"

#include "Application/AccessController/DeviceCommand.h"
#include "Application/Core/ServiceRequest.h"
#include "Private/Logging.h"

namespace svcbridge {
namespace {

// Listing, adding and deleting use this same path and differ by method. It has no trailing slash
// because modifying appends one together with the guid.
const std::string kRelays = "/vireo/v1/accessController/ladderControlRelayFromDB";

}  // namespace

// Takes the raw reply rather than letting fetch fill the record, because the text is needed for
// its length before it is parsed. The result is that of the parse.
bool LadderControlRelay::getLadderControlRelayCap(protocol::LadderControlRelayCapability& capability,
                                                  const std::string& deviceGuid) {
    protocol::DagPassThroughRspData reply;
    // Returns before the log line and the parse, so a failed exchange leaves the capability as the
    // caller passed it.
    if (!DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2291)).fetchReply(reply)) return false;
    const std::string& answer = reply.dagPassThroughRsp.outBuffer;
    SB_LOG_INFO("device answer of the ladder-control capability: %zu bytes", answer.size());
    return protocol::TParseJSONStr(capability, answer);
}
bool LadderControlRelay::getLadderControlRelayCfg(protocol::LadderControlRelay& configuration, std::string deviceGuid,
                                                  int relayNo) {
    // The relay number travels as the command's condition; no record is sent when reading.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2214, itemCondition(relayNo))).fetch(configuration);
}
bool LadderControlRelay::setLadderControlRelayCfg(std::string deviceGuid, const protocol::LadderControlRelay& configuration,
                                                  int relayNo) {
    // rooted joins the command number, the record and the condition in one request. The relay
    // addressed is the one in relayNo, so keep it in step with the record.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(4251, configuration, itemCondition(relayNo)))
        .acknowledge();
}

bool LadderControlRelaySession::getAllLadderControlRelays(const protocol::LadderControlRelayReq& selection,
                                                          protocol::LadderControlRelaydQueryResultListData& result) {
    return ServiceRequest(kRelays, kMethodGet).body(selection).fetch(result);
}
bool LadderControlRelaySession::addLadderControlRelays(const protocol::AddLadderControlRelayReq& relays,
                                                       protocol::AddLadderControlRelayResultRspData& result) {
    return ServiceRequest(kRelays, kMethodSet).body(relays).fetch(result);
}
// No record comes back, so the caller learns success or failure but not which relays went.
bool LadderControlRelaySession::deleteLadderControlRelays(const protocol::LadderControlRelayReq& selection) {
    return ServiceRequest(kRelays, kMethodDelete).body(selection).send();
}
bool LadderControlRelaySession::modifyLadderControlRelays(const protocol::ModifyladderControlRelayReq& relay,
                                                          std::string& relayGuid) {
    // The method is the same as for adding; the extra path segment marks the single relay. With
    // relayGuid "R1" the path ends in "/ladderControlRelayFromDB/R1". The guid is encoded so that
    // reserved characters cannot change the path's structure.
    return ServiceRequest(kRelays + "/" + encodePathSegment(relayGuid), kMethodSet).body(relay).send();
}

}  // namespace svcbridge
