#pragma once
// Protection of the sensitive person fields: each non-empty text is sent on its own to the framework's
// encryption or decryption service and replaced by its answer. The host's encryption object takes no
// part here. Internal to the personnel requests: nothing of it is exported and the header is not
// installed.
//
// A text that cannot be enciphered must not travel as an empty field, and a text that cannot be
// deciphered must not be handed out as an empty one: every routine reports failure, and a walker stops
// at the first field that failed (the fields treated before it keep their new values).
#include <string>
#include <vector>

#include "Application/Core/ServiceRequest.h"
#include "JSONStruct/Personnel/CredentialInfo.h"
#include "JSONStruct/Personnel/PersonRecord.h"

namespace svcbridge {
namespace personnelcipher __attribute__((visibility("hidden"))) {

// `out` takes the cipher text of `in` (an empty text stays empty and costs no request). False when the
// request failed or answered no cipher text.
bool encryptField(const std::string& in, std::string& out);
// `out` takes the plain text of `in` (an empty text stays empty and costs no request).
bool decryptField(const std::string& in, std::string& out);

// Replaces one text in place.
bool encryptInPlace(std::string& field);
bool decryptInPlace(std::string& field);
// Each text in order, stopping at the first failure.
bool encryptAll(const std::vector<std::string*>& fields);
bool decryptAll(const std::vector<std::string*>& fields);

bool encryptBasic(protocol::personnelcommon::Basic& basic);                  // "email", "phone"
bool decryptBasic(protocol::personnelcommon::Basic& basic);
bool encryptAddition(protocol::personnelcommon::Addition& addition);         // "address", "credentialsNo"
bool decryptAddition(protocol::personnelcommon::Addition& addition);
bool encryptAccesscontrol(protocol::personnelcommon::Accesscontrol& access); // "password"
bool decryptAccesscontrol(protocol::personnelcommon::Accesscontrol& access);
bool encryptCards(std::vector<protocol::personnelcommon::Card>& cards);      // "no" of each card
bool decryptCards(std::vector<protocol::personnelcommon::Card>& cards);
bool encryptCardNos(protocol::personnelcommon::CardNoList& list);             // "cardNo" of each element
bool decryptCardNoResults(protocol::personnelcommon::CardNoResListData& list);

// A person's sensitive fields: basic, addition, access password, then every card number.
template <class Person>
bool encryptPerson(Person& person) {
    return encryptBasic(person.basic) && encryptAddition(person.addition) &&
           encryptAccesscontrol(person.accesscontrol) && encryptCards(person.cardList);
}
// The same for a person read from a reply; `withPersonalFields` false deciphers only the card numbers.
template <class Person>
bool decryptPerson(Person& person, bool withPersonalFields = true) {
    if (withPersonalFields &&
        !(decryptBasic(person.basic) && decryptAddition(person.addition) && decryptAccesscontrol(person.accesscontrol)))
        return false;
    return decryptCards(person.cardList);
}

// A reply read and deciphered in a fresh record: `out` takes it only when the exchange, the parse and
// every decipher succeeded, so that a failed find leaves the caller's record as it was.
template <class T, class Decipher>
bool fetchDeciphered(ServiceRequest& request, T& out, Decipher decipher) {
    T fresh;
    if (!request.fetch(fresh) || !decipher(fresh)) return false;
    out = std::move(fresh);
    return true;
}

}  // namespace personnelcipher
}  // namespace svcbridge
