/*
 * Sends the requests that query, add, change and delete media groups and their media elements, and
 * that import into a group. Paths nest from the group collection down to a single element; each
 * call pairs one of them with a kMethod constant and a body record, then fills an output record
 * through fetch or reports bare success through send. Several operations share a path, so path and
 * method together decide what is asked, and neither can be changed alone.
 */
#include "Application/Framework/MediaGroupComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const char kMediaGroups[] = "/vireo/v1/framework/mediagroups";

// The unnamed namespace keeps this helper local to its source file. The resource group requests
// have helpers with the same names and signatures but another base path, so the two sources cannot
// be merged into one translation unit as they stand.
std::string groupPath(const std::string& groupGuid) {
    return std::string(kMediaGroups) + "/" + encodePathSegment(groupGuid);
}

// The list query (2), the import (1) and the delete (3) of a group's elements share this path.
std::string elementsPath(const std::string& groupGuid) { return groupPath(groupGuid) + "/mediaelements"; }

// Each guid is encoded on its own before the slashes are added; encoding the joined path would
// escape the separators as well. Guids "g1" and "e1" give
// "/vireo/v1/framework/mediagroups/g1/mediaelements/e1".
std::string elementPath(const std::string& groupGuid, const std::string& elementGuid) {
    return elementsPath(groupGuid) + "/" + encodePathSegment(elementGuid);
}
}  // namespace

bool CGetAllMediaGroupsComm::request(protocol::MediaGroupListData& out,
                                     const protocol::QueryMediaGroupCondition& condition) {
    return ServiceRequest(kMediaGroups, kMethodGet).body(condition).fetch(out);
}

bool CGetSingleMediaGroupComm::request(protocol::MediaGroup& out, const std::string& groupGuid,
                                       const protocol::QueryMediaGroupCondition& condition) {
    return ServiceRequest(groupPath(groupGuid), kMethodGet).body(condition).fetch(out);
}

bool CAddMediaGroupComm::request(protocol::MediaGroupAddData& out, const protocol::MediaGroupAdd& group) {
    return ServiceRequest(kMediaGroups, kMethodSet).body(group).fetch(out);
}

bool CModifyMediaGroupComm::request(const std::string& groupGuid, const protocol::MediaGroupModify& modify) {
    return ServiceRequest(groupPath(groupGuid), kMethodSet).body(modify).send();
}

bool CDeleteMediaGroupsComm::request(const protocol::MediaGroupDelete& groups) {
    return ServiceRequest(kMediaGroups, kMethodDelete).body(groups).send();
}

bool CGetMediaGroupMediaElementsComm::request(protocol::QueryMediaElementsResult& out, const std::string& groupGuid,
                                              const protocol::QueryMediaElementsCondition& condition) {
    return ServiceRequest(elementsPath(groupGuid), kMethodGet).body(condition).fetch(out);
}

bool CGetMediaGroupSingleMediaElementComm::request(protocol::MediaElement& out, const std::string& groupGuid,
                                                   const std::string& elementGuid,
                                                   const protocol::QuerySingleMediaElementCondition& condition) {
    // The element arrives inside a wrapper record. Reading that into a local means `out` changes
    // on success and is left alone when the fetch fails.
    protocol::MediaElementData data;
    if (!ServiceRequest(elementPath(groupGuid, elementGuid), kMethodGet).body(condition).fetch(data)) return false;
    out = data.mediaElement;
    return true;
}

bool CModifyMediaGroupSingleMediaElementComm::request(const std::string& groupGuid, const std::string& elementGuid,
                                                      const protocol::MediaElementModify& modify) {
    return ServiceRequest(elementPath(groupGuid, elementGuid), kMethodSet).body(modify).send();
}

// The path names just the group; which elements to remove is told by the body, and their results
// come back in `out`.
bool CDeleteMediaGroupMediaElementsComm::request(protocol::MediaElementDeleteResultListData& out,
                                                 const std::string& groupGuid,
                                                 const protocol::MediaElementDelete& elements) {
    return ServiceRequest(elementsPath(groupGuid), kMethodDelete).body(elements).fetch(out);
}

// kMethodSet on the elements path imports, while the same method with an element guid appended
// changes that one element.
bool CImportToMediaGroupComm::request(protocol::MediaGroupImportResultData& out, const std::string& groupGuid,
                                      const protocol::MediaGroupImport& elements) {
    return ServiceRequest(elementsPath(groupGuid), kMethodSet).body(elements).fetch(out);
}

}  // namespace svcbridge
