#include "Application/Personnel/PersonFieldCipher.h"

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
    if (reply.plaintextList.empty()) return false;
    out = reply.plaintextList.front().plaintext;
    return true;
}

bool encryptInPlace(std::string& field) {
    std::string cipher;
    if (!encryptField(field, cipher)) return false;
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
    for (std::string* field : fields)
        if (!encryptInPlace(*field)) return false;
    return true;
}

bool decryptAll(const std::vector<std::string*>& fields) {
    for (std::string* field : fields)
        if (!decryptInPlace(*field)) return false;
    return true;
}

bool encryptBasic(Basic& basic) { return encryptAll({&basic.email, &basic.phone}); }
bool decryptBasic(Basic& basic) { return decryptAll({&basic.email, &basic.phone}); }
bool encryptAddition(Addition& addition) { return encryptAll({&addition.address, &addition.credentialsNo}); }
bool decryptAddition(Addition& addition) { return decryptAll({&addition.address, &addition.credentialsNo}); }
bool encryptAccesscontrol(Accesscontrol& access) { return encryptInPlace(access.password); }
bool decryptAccesscontrol(Accesscontrol& access) { return decryptInPlace(access.password); }

bool encryptCards(std::vector<Card>& cards) {
    for (Card& card : cards)
        if (!encryptInPlace(card.no)) return false;
    return true;
}

bool decryptCards(std::vector<Card>& cards) {
    for (Card& card : cards)
        if (!decryptInPlace(card.no)) return false;
    return true;
}

bool encryptCardNos(CardNoList& list) {
    for (CardNo& element : list.cardNoList)
        if (!encryptInPlace(element.cardNo)) return false;
    return true;
}

bool decryptCardNoResults(CardNoResListData& list) {
    for (CardNoRes& element : list.cardNoResList)
        if (!decryptInPlace(element.cardNo)) return false;
    return true;
}

}  // namespace personnelcipher
}  // namespace svcbridge
