/*
 * Writes, searches and backs up log entries, with the encryption requests wrapped around the log
 * requests. A search enciphers its filter names first, sends the query, then deciphers the names
 * in the reply; the backup has only the deciphering half and borrows
 * CSearchFilterLogsComm::decryption for it. Enciphering is strict and stops the search on failure,
 * while deciphering is lenient and keeps the text it was given.
 */
#include "Application/Framework/ClientLogComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/Framework/EncryptionComm.h"

namespace svcbridge {

namespace {
const char kLogs[] = "/vireo/v1/alarmCenter/clientlog/logs";
// Applied to the search alone; writing and backup set no time-out of their own.
const int kSearchTimeout = 60000;

// Replaces `text` by its cipher text. False, with the text unchanged, when the service failed or
// answered without a cipher text for it (an empty text may come back empty).
bool encipher(std::string& text) {
    protocol::EncryptionInfo in;
    in.plaintextList.push_back(text);
    protocol::CiphertextListData out;
    if (!CEncryptionComm::request(out, in, std::string()) || out.ciphertextList.empty()) return false;
    const std::string& cipherText = out.ciphertextList.front().ciphertext;
    // An empty answer is a failure only for a text with content: "" answered by "" passes, "bob"
    // answered by "" does not.
    if (cipherText.empty() && !text.empty()) return false;
    text = cipherText;
    return true;
}

bool encipherAll(std::vector<std::string>& texts) {
    for (std::string& text : texts) {
        // Stops at the first failure and leaves the earlier names enciphered, so the list passed
        // in should be a disposable copy.
        if (!encipher(text)) return false;
    }
    return true;
}

void decipherAll(std::vector<std::string>& texts) {
    for (std::string& text : texts) text = CSearchFilterLogsComm::decryption(text);
}

void decipherEntries(std::vector<protocol::LogData>& entries) {
    for (protocol::LogData& entry : entries) {
        // Two requests per entry, one after the other: 50 entries cost 100 exchanges before the
        // caller gets its result.
        entry.userName = CSearchFilterLogsComm::decryption(entry.userName);
        entry.elementName = CSearchFilterLogsComm::decryption(entry.elementName);
    }
}
}  // namespace

bool CLogComm::request(const protocol::Log& entry) { return ServiceRequest(kLogs, kMethodSet).body(entry).send(); }

bool CLogComm::request(const std::string& body) { return ServiceRequest(kLogs, kMethodSet).rawBody(body).send(); }

bool CSearchFilterLogsComm::request(protocol::LogFilterConditionSupportedData& out, protocol::LogCodition& condition) {
    // Without the copy, a caller reusing its condition for the next page would have its names
    // enciphered twice.
    protocol::LogCodition sent = condition;
    if (!encipherAll(sent.logFilterCondition.elementNameList) || !encipherAll(sent.logFilterCondition.userNameList)) {
        return false;
    }
    if (!ServiceRequest(kLogs, kMethodGet).body(sent).timeout(kSearchTimeout).fetch(out)) return false;
    decipherEntries(out.logDataList);
    decipherAll(out.logFilterConditionSupported.userNameList);
    decipherAll(out.logFilterConditionSupported.elementNameList);
    return true;
}

std::string CSearchFilterLogsComm::decryption(const std::string& text) {
    protocol::DecryptionInfo in;
    in.ciphertextList.push_back(text);
    protocol::PlaintextListData out;
    // An empty plain text counts as no answer, so the caller gets its input back and cannot tell
    // this from success.
    if (!CDecryptionComm::request(out, in, std::string()) || out.plaintextList.empty() ||
        out.plaintextList.front().plaintext.empty()) {
        return text;
    }
    return out.plaintextList.front().plaintext;
}

bool CLogBackupComm::request(protocol::LogFilterConditionSupportedData& out) {
    if (!ServiceRequest("/vireo/v1/alarmCenter/clientlog/backup", kMethodGet).fetch(out)) return false;
    decipherEntries(out.logDataList);
    decipherAll(out.logFilterConditionSupported.elementNameList);
    return true;
}

}  // namespace svcbridge
