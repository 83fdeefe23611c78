/*
 * Queries alarm logs and, for a single alarm, turns encrypted personal fields back into plain
 * text. Details are read first into a local record, pointers to its fields are gathered for
 * deciphering, and the finished record is then moved to the caller.
 */
#include "Application/Alarm/AlarmLogComm.h"

#include <algorithm>

#include "Application/Core/ServiceRequest.h"
#include "Application/Framework/EncryptionComm.h"

namespace svcbridge {

bool CGetAlarmLogs::request(protocol::AlarmLogResponseDataData& result, const protocol::AlarmLogCondition& condition) {
    return ServiceRequest("/vireo/v1/alarmCenter/logs", kMethodGet).body(condition).fetch(result);
}

namespace {
// Deciphers the texts in place, by position; a shorter answer replaces only the texts it covers.
bool decipherInPlace(const std::vector<std::string*>& texts) {
    protocol::DecryptionInfo in;
    in.ciphertextList.reserve(texts.size());
    for (const std::string* text : texts) in.ciphertextList.push_back(*text);
    protocol::PlaintextListData out;
    if (!CDecryptionComm::request(out, in, std::string())) return false;
    // Bounds both lists: three texts and two answers give n = 2, so the third text keeps its
    // ciphertext.
    const std::size_t n = std::min(texts.size(), out.plaintextList.size());
    for (std::size_t i = 0; i < n; ++i) *texts[i] = out.plaintextList[i].plaintext;
    return true;
}
}  // namespace

bool CGetAlarmLogDetails::request(protocol::AlarmLogDetailsData& result,
                                  const protocol::AlarmLogDetailQueryCondition& condition) {
    protocol::AlarmLogDetailsData details;
    if (!ServiceRequest("/vireo/v1/alarmCenter/logs/details", kMethodGet).body(condition).fetch(details)) return false;
    bool ok = true;
    protocol::AlarmLogDetails& d = details.alarmLogDetails;
    if (!condition.idCardGuid.empty()) {
        // The call stands left of && so that it runs whatever ok holds; the same order is used
        // below.
        ok = decipherInPlace({&d.idCardInfo.idNum, &d.idCardInfo.name, &d.idCardInfo.address}) && ok;
    }
    std::vector<std::string*> usernames;
    usernames.reserve(d.processedLogList.size());
    // The pointers refer into processedLogList, so the list must not grow or be moved until
    // deciphering is done.
    for (protocol::ProcessedLog& entry : d.processedLogList) usernames.push_back(&entry.username);
    ok = decipherInPlace(usernames) && ok;  // sent also for an empty history
    result = std::move(details);
    return ok;
}

}  // namespace svcbridge
