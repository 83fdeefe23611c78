/*
 * Reads, writes and clears linkage records over the public path. Reading and clearing leave the
 * answer to the pass-through helper, while writing takes the raw text and sorts it here, because
 * the device may reply with either of two documents.
 */
#include "Application/AccessController/EventCardLinkageComm.h"

#include <cjson/cJSON.h>

#include "Application/AccessController/DeviceCommand.h"
#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"

namespace svcbridge {

bool EventCardLinkage::requestGET(protocol::EventCardLinkageCfg& configuration, const std::string& deviceGuid,
                                  int linkageNo) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2201, itemCondition(linkageNo))).fetch(configuration);
}

bool EventCardLinkage::requestSET(protocol::EventCardLinkageCfg& configuration, const std::string& deviceGuid,
                                  int linkageNo, protocol::ReturnRst& result) {
    std::string answer;
    if (!DagPassThrough(deviceGuid, PathForm::Public, rooted(4201, configuration, itemCondition(linkageNo)))
             .fetchText(answer)) {
        return false;
    }
    if (answer.empty()) return true;
    // Tried before the status rule, so any answer that parses as this record returns true whatever
    // it contains; the caller must inspect the result for details.
    if (protocol::TParseJSONStr(result, answer)) return true;
    // The status rule needs a document: an answer that is no JSON is no status.
    cJSON* parsed = cJSON_Parse(answer.c_str());
    if (parsed == nullptr) return false;
    // The tree only proves that the text is JSON. The status object reads the text itself, so the
    // tree can be freed first.
    cJSON_Delete(parsed);
    const protocol::DeviceResponseStatus status(answer);
    return status.errorCode == 0 || status.errorCode == 1;
}

bool EventCardLinkage::requestClear(const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(4155)).acknowledge();
}

}  // namespace svcbridge
