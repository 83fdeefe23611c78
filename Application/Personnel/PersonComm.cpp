/*
 * Handles persons, their cards and their organisation on the platform. Public calls that write
 * persons encipher a copy first and send that; public calls that read them decipher the reply
 * before reporting success. Internal calls use a separate path prefix and leave the fields
 * untouched in both directions. Person pages share fetchPersons, which ties reading and
 * deciphering together so that a page with an undecipherable person is not taken for a good one.
 */
#include "Application/Personnel/PersonComm.h"

#include <algorithm>

#include "Application/Core/ServiceRequest.h"
#include "Application/Personnel/PersonFieldCipher.h"

namespace svcbridge {

using namespace protocol::personnelcommon;

namespace {

const std::string kPersonnels = "/vireo/v1/personalManagement/personnels";
// Ends in a slash, unlike kPersonnels, so an id is appended directly here but needs "/" before it
// there.
const std::string kOrganizations = "/vireo/v1/personalManagement/organizations/";
const std::string kInternal = "/vireo/v1/internal/personalManagement/";

// Stops at the first person that fails: if the second of three does, the third is never deciphered
// and the result is false. An empty page succeeds.
bool decryptPersons(TotalData& out, bool withPersonalFields = true) {
    return std::all_of(out.personnelResponse.begin(), out.personnelResponse.end(), [&](PersonnelResp& person) {
        return personnelcipher::decryptPerson(person, withPersonalFields);
    });
}

// A page of persons read, then deciphered.
bool fetchPersons(ServiceRequest&& request, TotalData& out, bool withPersonalFields = true) {
    return personnelcipher::fetchDeciphered(request, out,
                                            [&](TotalData& page) { return decryptPersons(page, withPersonalFields); });
}

}  // namespace

// Sent with kMethodZero and no body.
bool GetDefaultSNComm::request(DefaultSnData& out) {
    return ServiceRequest("/vireo/v1/personalManagement/defaultSn", kMethodZero).fetch(out);
}

bool AddPersonComm::request(PersonnelResultListData& out, const AddPersonnel& in, std::string) {
    AddPersonnel sent;
    for (const PersonnelInfo& person : in.personnelInfoList) {
        PersonnelInfo copy = person;
        // One person that cannot be enciphered ends the whole call, so nothing is sent, not even
        // the persons already prepared.
        if (!personnelcipher::encryptPerson(copy)) return false;
        sent.personnelInfoList.push_back(std::move(copy));
    }
    return ServiceRequest(kPersonnels, kMethodSet).body(sent).fetchWhenPresent(out);
}

bool DelPersonComm::request(PersonnelResultListData& out, const DeletePersonnelInfo& in, std::string) {
    return ServiceRequest(kPersonnels, kMethodDelete).body(in).timeout(120000).fetch(out);
}

bool FindMultiPersonComm::request(TotalData& out, const QueryMultiPersons& in, std::string) {
    // The std::move is needed because fetchPersons takes an rvalue, while the chained body call
    // does not yield one by itself.
    return fetchPersons(std::move(ServiceRequest(kPersonnels, kMethodGet).body(in)), out);
}

// Same path as the page query above; kMethodZero and the reply type make it the request for the
// number of persons.
bool FindMultiPersonComm::request(NumberPersonnelData& out) {
    return ServiceRequest(kPersonnels, kMethodZero).fetch(out);
}

bool FindPersonComm::request(PersonnelResp& out, const QueryPerson& in, std::string id, std::string) {
    return personnelcipher::fetchDeciphered(
        ServiceRequest(kPersonnels + "/" + encodePathSegment(id), kMethodGet).body(in).timeout(3000), out,
        [](PersonnelResp& person) { return personnelcipher::decryptPerson(person); });
}

// Enciphers a copy, since `in` must stay readable for the caller, and gives up before sending if
// that fails.
bool ModifyPersonComm::request(const PersonnelInfo& in, std::string id, std::string) {
    PersonnelInfo sent = in;
    if (!personnelcipher::encryptPerson(sent)) return false;
    return ServiceRequest(kPersonnels + "/" + encodePathSegment(id), kMethodSet).body(sent).timeout(5000).send();
}

bool FindPersonByOtherComm::request(TotalData& out, const QueryPerson& in, std::string) {
    return fetchPersons(std::move(ServiceRequest(kPersonnels + "/search", kMethodGet).body(in)), out);
}

bool GetOrgOfPersonnelComm::request(OrganizationInfo& out, const QueryCondition& in, std::string id, std::string) {
    std::string body;
    if (!ServiceRequest(kPersonnels + "/" + encodePathSegment(id) + "/organization", kMethodGet).body(in).fetchBody(body))
        return false;
    // The organisation lies inside a wrapper record, so the body is fetched as text, parsed into
    // the wrapper and the inner record copied out.
    protocol::personnelcommon::OrganizationInfoData wrapper;
    const bool parsed = ParseReturnData(wrapper, body);
    // Copied whatever the parse result, so after a failed parse `out` no longer holds its earlier
    // value. After a failed exchange it is untouched.
    out = wrapper.organizationInfo;
    return parsed;
}

// The id names the organisation, not a person: the request goes to
// "organizations/<id>/personnels".
bool ModifyOrgOfPersonnelComm::request(OrganizationInfo& out, const ParentModification& in, std::string orgId) {
    return ServiceRequest(kOrganizations + encodePathSegment(orgId) + "/personnels", kMethodSet).body(in).fetch(out);
}

bool FindPersonsComm::request(TotalData& out, const QueryMultiPersons& in, std::string) {
    return fetchPersons(std::move(ServiceRequest(kPersonnels, kMethodGet).body(in)), out);
}

// With decipherAll false, decryptPerson is told to leave out the personal fields, so a true result
// then does not mean that every field is readable.
bool FindPersonsOfOrgComm::request(TotalData& out, const QueryMultiPersons& in, const std::string& orgId,
                                   std::string, bool decipherAll) {
    return fetchPersons(
        std::move(ServiceRequest(kOrganizations + encodePathSegment(orgId) + "/personnels", kMethodGet)
                      .body(in)
                      .timeout(180000)),
        out, decipherAll);
}

// Uses the same path as FindPersonsOfOrgComm; the method kMethodZero sets it apart. The basic
// records are handed on without a deciphering step.
bool FindPersonsOfOrgExComm::request(TotalPersonBasicData& out, const QueryMultiPersons& in, const std::string& orgId) {
    return ServiceRequest(kOrganizations + encodePathSegment(orgId) + "/personnels", kMethodZero).body(in).fetch(out);
}

bool FindPersonbyCardNoComm::request(CardInfowithPguidData& out, const CardQueryCondition& in,
                                     const std::string& cardNo) {
    return personnelcipher::fetchDeciphered(
        ServiceRequest("/vireo/v1/personalManagement/cards/" + encodePathSegment(cardNo), kMethodGet).body(in), out,
        [](CardInfowithPguidData& holder) {
            // Both the card that was found and the holder's own card list carry card numbers, so
            // both must be deciphered. If the first fails, the list is not tried.
            return personnelcipher::decryptInPlace(holder.cardInfowithPguid.card.no) &&
                   personnelcipher::decryptCards(holder.personnelResp.cardList);
        });
}

// Card numbers are converted in both directions: enciphered in a copy for the request and
// deciphered again in the results.
bool CardNoCheckComm::request(CardNoResListData& out, const CardNoList& in) {
    CardNoList sent = in;
    if (!personnelcipher::encryptCardNos(sent)) return false;
    return personnelcipher::fetchDeciphered(ServiceRequest("/vireo/v1/personalManagement/cards", kMethodSet).body(sent),
                                            out, &personnelcipher::decryptCardNoResults);
}

// The internal finds from here on call fetch directly, so persons and cards arrive as the service
// sent them.
bool InternalFindPersonComm::request(PersonnelResp& out, const QueryPerson& in, std::string id) {
    return ServiceRequest(kInternal + "personnels/" + encodePathSegment(id), kMethodGet).body(in).fetch(out);
}

bool InternalFindPersonByOtherComm::request(TotalData& out, const QueryPerson& in) {
    return ServiceRequest(kInternal + "personnels/search", kMethodGet).body(in).fetch(out);
}

// The card is chosen by the query condition in the body, whereas the public lookup puts the card
// number in the path.
bool InternalFindPersonbyCardNoComm::request(CardInfowithPguidData& out, const CardQueryCondition& in) {
    return ServiceRequest(kInternal + "cards", kMethodGet).body(in).fetch(out);
}

bool InternalFindPersonsOfOrgComm::request(TotalData& out, const QueryMultiPersons& in, const std::string& orgId) {
    return ServiceRequest(kInternal + "organizations/" + encodePathSegment(orgId) + "/personnels", kMethodGet)
        .body(in)
        .fetch(out);
}

bool InternalFindMultiPersonComm::request(TotalData& out, const QueryMultiPersons& in) {
    return ServiceRequest(kInternal + "personnels", kMethodGet).body(in).fetch(out);
}

// Sends the person as given, without the enciphering that ModifyPersonComm does.
bool CInternalModifyPersonComm::request(const PersonnelInfo& in, const std::string& id) {
    return ServiceRequest(kInternal + "personnels/" + encodePathSegment(id), kMethodSet).body(in).send();
}

bool CInternalModifyCardComm::request(const CardInfo& in, const std::string& id) {
    // The path always ends in "/cards/1", and only the person's id varies; the card's details
    // travel in the body.
    return ServiceRequest(kInternal + "personnels/" + encodePathSegment(id) + "/cards/1", kMethodSet).body(in).send();
}

// The device GUID in the path is the whole message; there is no body.
bool CInternalModifyDeviceComm::request(const std::string& deviceGuid) {
    return ServiceRequest(kInternal + "personnels/device/" + encodePathSegment(deviceGuid), kMethodSet).send();
}

}  // namespace svcbridge
