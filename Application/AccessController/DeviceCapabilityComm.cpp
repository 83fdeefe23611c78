/*
 * Answers questions about a device's abilities and state by sending one numbered pass-through
 * command per call and parsing the answer into the caller's record. Plain reads go through
 * readDocument, which sends a command number with no payload; the match-node query builds a
 * payload first. Where a question has a public and an internal variant, both use the same command
 * number and differ in the PathForm they pass. Nothing is kept between calls, so no method depends
 * on an earlier one.
 */
#include "Application/AccessController/DeviceCapabilityComm.h"

#include "Application/AccessController/DeviceCommand.h"

namespace svcbridge {
namespace {

// T is deduced from the record the caller passes, so the record type decides how the answer is
// parsed. The compiler cannot check that the command number belongs to that type; the two must be
// kept matched by hand in each caller.
template <class T>
bool readDocument(T& out, const std::string& deviceGuid, int command, PathForm form) {
    return DagPassThrough(deviceGuid, form, dagCommand(command)).fetch(out);
}

// Shared by the public and internal entry points so that both send the same query. Texts are not
// filtered: duplicates and empty texts become nodes too, and an empty vector still sends the
// command, with no node added.
bool commonCapability(protocol::CommonAcsAbility& capability, const std::string& deviceGuid,
                      const std::vector<std::string>& matchNodes, PathForm form) {
    protocol::GetAcsCap query;
    for (const std::string& text : matchNodes) {
        protocol::MatchNode node;
        node.matchNode = text;
        // The node is built anew on each pass, so it can be moved into the list instead of being
        // copied.
        query.matchNodeList.push_back(std::move(node));
    }
    // The query travels as the payload under its root key, and the condition stays at its empty
    // default.
    return DagPassThrough(deviceGuid, form, rooted(115, query)).fetch(capability);
}

}  // namespace

bool CGetAcsCommonCap::request(protocol::CommonAcsAbility& capability, const std::string& deviceGuid,
                               const std::vector<std::string>& matchNodes) {
    return commonCapability(capability, deviceGuid, matchNodes, PathForm::Public);
}
bool CGetAcsCommonCap::requestInternal(protocol::CommonAcsAbility& capability, const std::string& deviceGuid,
                                       const std::vector<std::string>& matchNodes) {
    return commonCapability(capability, deviceGuid, matchNodes, PathForm::Internal);
}
bool CGetCaptureAbility::request(protocol::JpegCaptureAbility& capability, const std::string& deviceGuid) {
    return readDocument(capability, deviceGuid, 207, PathForm::Public);
}
bool CGetAcsWorkStatus::request(protocol::AcsWorkStatus& status, const std::string& deviceGuid) {
    return readDocument(status, deviceGuid, 2103, PathForm::Public);
}
bool IntercomParamConfig::getIntercomDeviceInfo(protocol::IntercomParamConfig& information,
                                                const std::string& deviceGuid) {
    return readDocument(information, deviceGuid, 2138, PathForm::Public);
}
bool IntercomParamConfig::getIntercomDeviceWorkStatusAbility(protocol::WorkStatus& status,
                                                             const std::string& deviceGuid) {
    return readDocument(status, deviceGuid, 2148, PathForm::Public);
}
bool CGetIntercomCommonCap::request(protocol::CommonIntercomAbility& capability, const std::string& deviceGuid) {
    return readDocument(capability, deviceGuid, 119, PathForm::Public);
}
bool CGetFDLibCapability::request(protocol::FDLibCapabilityData& capability, const std::string& deviceGuid) {
    // Does not use readDocument, because that helper ends in fetch, which is the rooted way of
    // reading.
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(120)).fetchWithoutRoot(capability);
}
bool CGetALgorithmInfo::request(protocol::ALgorithmsInfoData& information, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(121)).fetchWithoutRoot(information);
}
bool CSetCustomType::getCustomTypeCap(protocol::CustomPersonnelTypeCap& capability, const std::string& deviceGuid) {
    return readDocument(capability, deviceGuid, 1317, PathForm::Internal);
}
bool CSetCustomType::request(const protocol::CustomTypeCfg& setting, const std::string& deviceGuid) {
    // The setting travels without its root key, while the matching capability read above expects a
    // rooted answer. Only the acknowledgement comes back, so the caller's record is not refreshed.
    return DagPassThrough(deviceGuid, PathForm::Internal, withoutRoot(4169, setting)).acknowledge();
}
bool CGetDeviceList::getDeviceList(protocol::DeviceListCond& condition, protocol::SubDeviceRsp& result,
                                   const std::string& deviceGuid) {
    // The two directions differ: the condition goes out under its root key, but the answer is read
    // without one.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(8255, condition)).fetchWithoutRoot(result);
}
bool CGetCardReadMode::getCardReadMode(protocol::CardReadMode& mode) {
    (void)mode;
    // The mode is left untouched, so a caller must not read a result from it.
    return false;
}

// Works on exchange directly instead of readDocument, because the response body is still needed
// after a failure to find an error code.
bool accessCapabilityComm::requestTotalCapability(protocol::AccessControl& out, const std::string& deviceGuid,
                                                  std::string& error) {
    DagPassThrough road(deviceGuid, PathForm::Internal, dagCommand(110));
    RspInfos rsp;
    if (road.exchange(rsp)) {
        protocol::DagPassThroughRspData reply;
        // The answer is nested: the body is one JSON document, and its outBuffer is text that
        // holds the capability as another. The second parse runs only if the first succeeds. If
        // either fails, the method returns false without touching the error text.
        return ParseReturnData(reply, rsp.body) && protocol::TParseJSONStr(out, reply.dagPassThroughRsp.outBuffer);
    }
    protocol::ReturnData envelope;
    // A body that does not parse as an envelope leaves the caller's error text as it was, so clear
    // it before the call to tell old text from new.
    if (envelope.Parse(rsp.body)) error = protocol::ErrorCode2Str(envelope.code);
    return false;
}
bool accessCapabilityComm::requestAcsCapability(protocol::CommonAcsAbility& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 100, PathForm::Internal);
}
bool accessCapabilityComm::requestPersonCapability(protocol::UserInfoCapPer& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 203, PathForm::Internal);
}
bool accessCapabilityComm::requestCardCapability(protocol::CardInfoCapPer& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 202, PathForm::Internal);
}
bool accessCapabilityCommExtrnal::requestTotalCapability(protocol::AccessControl& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 110, PathForm::Public);
}
bool accessCapabilityCommExtrnal::requestAcsCapability(protocol::CommonAcsAbility& out,
                                                       const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 100, PathForm::Public);
}
bool accessCapabilityCommExtrnal::requestPersonCapability(protocol::UserInfoCapPer& out,
                                                          const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 203, PathForm::Public);
}

}  // namespace svcbridge
