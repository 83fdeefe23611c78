/*
 * Declares the media group requests as classes with a single static call that keep no state and
 * return false on failure. Group guids and element guids become parts of the request path,
 * condition and change records become its body, and an `out` record takes the reply. Callers that
 * address an element have to supply the guid of its group too, because an element's path lies
 * below that of its group.
 */
#pragma once
// Requests on the framework service's media groups and their media elements.
#include <string>

#include "JSONStruct/Framework/MediaGroup.h"

namespace svcbridge {

class CGetAllMediaGroupsComm {
public:
    static bool request(protocol::MediaGroupListData& out, const protocol::QueryMediaGroupCondition& condition);
};

class CGetSingleMediaGroupComm {
public:
    static bool request(protocol::MediaGroup& out, const std::string& groupGuid,
                        const protocol::QueryMediaGroupCondition& condition);
};

class CAddMediaGroupComm {
public:
    static bool request(protocol::MediaGroupAddData& out, const protocol::MediaGroupAdd& group);
};

class CModifyMediaGroupComm {
public:
    static bool request(const std::string& groupGuid, const protocol::MediaGroupModify& modify);
};

class CDeleteMediaGroupsComm {
public:
    static bool request(const protocol::MediaGroupDelete& groups);
};

class CGetMediaGroupMediaElementsComm {
public:
    static bool request(protocol::QueryMediaElementsResult& out, const std::string& groupGuid,
                        const protocol::QueryMediaElementsCondition& condition);
};

// Hands back the bare element; the wrapper record that the service answers with stays inside the
// implementation.
class CGetMediaGroupSingleMediaElementComm {
public:
    static bool request(protocol::MediaElement& out, const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::QuerySingleMediaElementCondition& condition);
};

class CModifyMediaGroupSingleMediaElementComm {
public:
    static bool request(const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::MediaElementModify& modify);
};

class CDeleteMediaGroupMediaElementsComm {
public:
    static bool request(protocol::MediaElementDeleteResultListData& out, const std::string& groupGuid,
                        const protocol::MediaElementDelete& elements);
};

// Imports into an existing group, named by its guid, and returns a result record, so the group has
// to be added beforehand.
class CImportToMediaGroupComm {
public:
    static bool request(protocol::MediaGroupImportResultData& out, const std::string& groupGuid,
                        const protocol::MediaGroupImport& elements);
};

}  // namespace svcbridge
