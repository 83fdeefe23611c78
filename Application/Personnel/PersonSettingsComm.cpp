/*
 * Builds one service request per call for person settings and returns whether it succeeded. Method
 * and path together select the operation: on privateProperties, kMethodGet lists, kMethodSet adds
 * and kMethodDelete removes, while kMethodSet with a guid appended renames one entry. Calls that
 * hand back data end in a fetch into the caller's object; the others end in send and report only
 * the bool. No state is kept between calls.
 */
#include "Application/Personnel/PersonSettingsComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
// Ends with a slash, so suffixes are appended without one. It is built during static
// initialisation, so these requests must not be called from another source file's static
// initialiser, which may run first.
const std::string kPersonal = "/vireo/v1/personalManagement/";
}

bool FindPrivatePropertyComm::request(pc::PrivatePropertyResultListData& out) {
    return ServiceRequest(kPersonal + "privateProperties", kMethodGet).fetch(out);
}

bool AddPrivatePropertyComm::request(pc::PrivatePropertyResultListData& out, const pc::PrivatePropertyList& in,
                                     std::string sessionId) {
    // The reply is a result list, so the caller should read the entries in out as well as the
    // returned bool.
    return ServiceRequest(kPersonal + "privateProperties", kMethodSet).body(in).sid(sessionId).fetch(out);
}

bool DeletePrivatePropertyComm::request(pc::PrivatePropertyResultListData& out,
                                        const pc::PrivatePropertyDeleteList& in, std::string sessionId) {
    return ServiceRequest(kPersonal + "privateProperties", kMethodDelete).body(in).sid(sessionId).fetch(out);
}

bool ModifyPrivatePropertyComm::request(std::string guid, std::string name, std::string sessionId) {
    pc::PrivateProperty property;
    property.name_ = std::move(name);
    // The guid travels only in the path and the new name only in the body. Encoding keeps a
    // character such as "/" in the guid from adding a path level.
    return ServiceRequest(kPersonal + "privateProperties/" + encodePathSegment(guid), kMethodSet)
        .body(property)
        .sid(sessionId)
        .send();
}

bool FindCustomTypeComm::request(pc::CustomTypeListData& out) {
    return ServiceRequest(kPersonal + "customType", kMethodGet).fetch(out);
}

bool FindCustomTypeComm::requestInternal(pc::CustomTypeListData& out) {
    // The internal path does not start with kPersonal, so it is written out in full; the reply is
    // read into the same type as in request.
    return ServiceRequest("/vireo/v1/internal/personalManagement/customType", kMethodGet).fetch(out);
}

bool ModifyCustomTypeComm::request(std::string guid, std::string name, std::string sessionId) {
    pc::CustomTypeName type;
    type.name_ = std::move(name);
    return ServiceRequest(kPersonal + "customType/" + encodePathSegment(guid), kMethodSet)
        .body(type)
        .sid(sessionId)
        .send();
}

// Sent without a body to the path that FindCustomTypeComm reads; with a guid appended, the same
// method renames a single type instead.
bool initCustomTypeComm::request() { return ServiceRequest(kPersonal + "customType", kMethodSet).send(); }

bool CPersonSNRuleComm::setRules(const pc::PersonnelSNRule& in) {
    return ServiceRequest(kPersonal + "personnels/snRule", kMethodSet).body(in).send();
}

bool CPersonSNRuleComm::getRules(pc::PersonnelSNRule& out) {
    // Uses fetchUnderRoot where the list reads use fetch; the two are not interchangeable, because
    // they expect the data at different places in the reply.
    return ServiceRequest(kPersonal + "personnels/snRule", kMethodGet).fetchUnderRoot(out);
}

bool CPersonCustomAttributeComm::setCustomAttribute(const pc::PersonnelCustomAttribute& in) {
    return ServiceRequest(kPersonal + "personnels/customAttribute", kMethodSet).body(in).send();
}

bool CPersonCustomAttributeComm::getCustomAttribute(pc::PersonnelCustomAttribute& out) {
    return ServiceRequest(kPersonal + "personnels/customAttribute", kMethodGet).fetchUnderRoot(out);
}

bool CAutoGenPersonPwd::getPersonPasswordRepeat(pc::PersonPasswordRepeatListData& out) {
    return ServiceRequest(kPersonal + "personnels/autoGenPersonPwd", kMethodGet).fetch(out);
}

bool CAutoGenPersonPwd::genPensonPassword(pc::PersonPwdResultListData& out, const pc::AutoGenPersonList& in) {
    // Shares its path with getPersonPasswordRepeat; only the method and the body distinguish
    // generating from reading.
    return ServiceRequest(kPersonal + "personnels/autoGenPersonPwd", kMethodSet).body(in).fetch(out);
}

bool PersonPwdCheckComm::request(pc::PersonPwdRes& out, const pc::PersonPwd& in) {
    // The outcome of the check arrives in out; the bool alone does not tell whether the password
    // was accepted.
    return ServiceRequest(kPersonal + "personpassword", kMethodSet).body(in).fetch(out);
}

bool PersonPwdStatusChange::request(pc::PersonPasswordStatusChange& in) {
    return ServiceRequest("/vireo/v1/internal/personalManagement/personpasswordStatusChange", kMethodSet)
        .body(in)
        .send();
}

bool PersonJumpToAccess::request() { return ServiceRequest("/vireo/v1/internal/framework/access", kMethodSet).send(); }

bool PersonJumpToAccess::requestAccess() {
    return ServiceRequest("/vireo/v1/internal/framework/accessrun", kMethodSet).send();
}

}  // namespace svcbridge
