#pragma once
// The alarm centre's picture storage configuration and its pictures. A picture comes back as the
// reply body itself, byte for byte.
#include <string>

#include "JSONStruct/Alarm/AlarmPicStorage.h"

namespace svcbridge {

class CGetAlarmPicSavedPath {
public:
    static bool request(protocol::AlarmPicStorageConfig& result, const protocol::AlarmPicStorageConfigQuery& query);
};

class CSetAlarmPicSavedPath {
public:
    static bool request(const protocol::AlarmPicStorageConfig& config);
};

class CGetPicFromPicStorage {
public:
    static bool request(std::string& picture, const protocol::PicStorageSource& source);
};

class CInternalCGetPicFromPicStorage {
public:
    static bool request(std::string& picture, const protocol::PicStorageSource& source);
};

class CGetAlarmPicByGUID {
public:
    static bool request(std::string& picture, const std::string& guid);
};

}  // namespace svcbridge
