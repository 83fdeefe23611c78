/*
 * Turns sensitive person texts into cipher text and back through CEncryptionComm and
 * CDecryptionComm. encryptField and decryptField do the exchange for one text; the in-place pair
 * wraps them, and the walkers for records and lists are built on that pair. No field is marked as
 * treated, so calling a walker twice enciphers the cipher text again.
 */
#include "Application/Personnel/PersonFieldCipher.h"

#include <algorithm>

#include "Application/Framework/EncryptionComm.h"

namespace svcbridge {
namespace personnelcipher {

using namespace protocol::personnelcommon;



bool encryptField(const std::string& in, std::string& out) {
    if (in.empty()) {
        out.clear();
        return true;
    }
    protocol::EncryptionInfo request;
    request.plaintextList.push_back(in);
    protocol::CiphertextListData reply;
    if (!CEncryptionComm::request(reply, request, std::string())) return false;
    // An answer without usable cipher text counts as a failure, so the caller never sends a blank
    // in place of a value that existed.
    if (reply.ciphertextList.empty() || reply.ciphertextList.front().ciphertext.empty()) return false;
    out = reply.ciphertextList.front().ciphertext;
    return true;
}

bool decryptField(const std::string& in, std::string& out) {
    if (in.empty()) {
        out.clear();
        return true;
    }
    protocol::DecryptionInfo request;
    request.ciphertextList.push_back(in);
    protocol::PlaintextListData reply;
    if (!CDecryptionComm::request(reply, request, std::string())) return false;
    // Only a missing entry fails here; an empty plaintext in the first entry is accepted as the
    // result.
    if (reply.plaintextList.empty()) return false;
    out = reply.plaintextList.front().plaintext;
    return true;
}

bool encryptInPlace(std::string& field) {
    std::string cipher;
    if (!encryptField(field, cipher)) return false;
    // The field is overwritten only after success, so on failure it still holds its original text.
    field = std::move(cipher);
    return true;
}

bool decryptInPlace(std::string& field) {
    std::string plain;
    if (!decryptField(field, plain)) return false;
    field = std::move(plain);
    return true;
}

bool encryptAll(const std::vector<std::string*>& fields) {
    // The pointers are dereferenced unchecked and must not be null.
    return std::all_of(fields.begin(), fields.end(), [](std::string* field) { return encryptInPlace(*field); });
}

bool decryptAll(const std::vector<std::string*>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](std::string* field) { return decryptInPlace(*field); });
}

bool encryptBasic(Basic& basic) { return encryptAll({&basic.email, &basic.phone}); }
bool decryptBasic(Basic& basic) { return decryptAll({&basic.email, &basic.phone}); }
bool encryptAddition(Addition& addition) { return encryptAll({&addition.address, &addition.credentialsNo}); }
bool decryptAddition(Addition& addition) { return decryptAll({&addition.address, &addition.credentialsNo}); }
bool encryptAccesscontrol(Accesscontrol& access) { return encryptInPlace(access.password); }
bool decryptAccesscontrol(Accesscontrol& access) { return decryptInPlace(access.password); }

// One request per non-empty number: "12", "" and "34" cost two. An empty list succeeds, so a
// person without cards passes.
bool encryptCards(std::vector<Card>& cards) {
    return std::all_of(cards.begin(), cards.end(), [](Card& card) { return encryptInPlace(card.no); });
}

bool decryptCards(std::vector<Card>& cards) {
    return std::all_of(cards.begin(), cards.end(), [](Card& card) { return decryptInPlace(card.no); });
}

bool encryptCardNos(CardNoList& list) {
    return std::all_of(list.cardNoList.begin(), list.cardNoList.end(),
                       [](CardNo& element) { return encryptInPlace(element.cardNo); });
}

bool decryptCardNoResults(CardNoResListData& list) {
    return std::all_of(list.cardNoResList.begin(), list.cardNoResList.end(),
                       [](CardNoRes& element) { return decryptInPlace(element.cardNo); });
}

}  // namespace personnelcipher
}  // namespace svcbridge
