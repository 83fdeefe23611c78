#pragma once
// Downloaded persons and cards, access-group notices and the picture cache of the platform.
#include <string>

#include "JSONStruct/AccessController/AccessGroup.h"
#include "JSONStruct/AccessController/PersonnelConfig.h"

namespace svcbridge {

class personDownloadedComm {
public:
    static bool getDownloadedPerson(protocol::DownloadedPersonData& result, const std::string& guid);
    static bool getDownloadedCard(protocol::DownloadedCardListData& result, const std::string& guid);
};

class AccessGroupStatusChange {
public:
    static bool request(const protocol::AccessGroupStatusChange& notice);
};

class AccessGroupStatusDownload {
public:
    static bool request(const protocol::AccessGroupStatusDownload& notice);
};

class CClearDAGPictureCache {
public:
    static bool request();
};

}  // namespace svcbridge
