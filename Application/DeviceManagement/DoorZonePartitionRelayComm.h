/*
 * Groups stateless operations, one class to each, behind static methods that return true on
 * success. Where there is a reply, it fills the first parameter, and the request record, if there
 * is one, comes next. The device GUID is needed throughout; single resources are picked by a
 * further GUID or by number. GUIDs and numbers are not interchangeable, since they lead to
 * different operations with different reply records.
 */
#pragma once
// Doors, zones, partitions and relays of a managed device: read, control and rename them, take a
// manual picture at an access-control device and read an access-control device's state through the
// device command pass-through.
#include <string>

#include "JSONStruct/DeviceManagement/AcsDeviceState.h"
#include "JSONStruct/DeviceManagement/DeviceResource.h"
#include "JSONStruct/DeviceManagement/Door.h"
#include "JSONStruct/DeviceManagement/IntercomControl.h"
#include "JSONStruct/DeviceManagement/Partition.h"
#include "JSONStruct/DeviceManagement/RelayControl.h"
#include "JSONStruct/DeviceManagement/ResourceQuery.h"
#include "JSONStruct/DeviceManagement/Zone.h"

namespace svcbridge {

// ---- doors ----
class CGetDoorInfoComm {
public:
    // `doorGuid` names the door itself and `deviceGuid` the device it belongs to; both are
    // strings, so the compiler will not notice them swapped.
    static bool request(protocol::DoorInfoData& out, const std::string& deviceGuid, const std::string& doorGuid);
};

class CDoorControlComm {
public:
    // The path names only the device, so what to do and to which doors has to be in `in`.
    static bool request(protocol::DoorControlRspData& out, const protocol::DoorControl& in,
                        const std::string& deviceGuid);
};

class CGetDoorStatusComm {
public:
    // Takes a request record, whereas the zone, partition and relay status calls need only the
    // device GUID.
    static bool request(protocol::DoorStatusRspData& out, const protocol::DoorStatusReq& in,
                        const std::string& deviceGuid);
};

// `out` takes the whole reply text as it came.
class CDoorCaptureComm {
public:
    static bool request(std::string& out, const protocol::AcsManualCaptureParam& in, const std::string& deviceGuid);
};

class CGetDoorByNoComm {
public:
    // `needDeviceResponse` is forwarded to the service in the request body and has no effect on
    // this side.
    static bool request(protocol::DoorAndDeviceInfoRspData& out, const std::string& deviceGuid, unsigned int doorNo,
                        bool needDeviceResponse);
};

class CModifyDoorComm {
public:
    // Nothing but success or failure comes back; CGetDoorInfoComm with the same two GUIDs reads
    // the door again.
    static bool request(const protocol::DoorModification& in, const std::string& deviceGuid,
                        const std::string& doorGuid);
};

// ---- device state ----
class AcsDeviceStateConfig {
public:
    // The one method here that is not called `request`, so code that relies on that common name
    // cannot use this class.
    static bool getAcsDeviceStateRequest(protocol::DeviceStatusResponse& out, const std::string& deviceGuid);
};

// ---- zones ----
class CGetZoneInfoComm {
public:
    static bool request(protocol::ZoneInfoData& out, const std::string& deviceGuid, const std::string& zoneGuid);
};

class CZoneControlComm {
public:
    // As with doors, the zones concerned are not in the path and have to come from `in`.
    static bool request(protocol::ZoneControlRspData& out, const protocol::ZoneControl& in,
                        const std::string& deviceGuid);
};

class CGetZoneStatusComm {
public:
    static bool request(protocol::ZoneStatusRspData& out, const std::string& deviceGuid);
};

class CGetZoneByNoComm {
public:
    // Fills a record of zone and device together, not the ZoneInfoData that the lookup by GUID
    // gives.
    static bool request(protocol::ZoneAndDeviceInfoRspData& out, const std::string& deviceGuid, unsigned int zoneNo,
                        bool needDeviceResponse);
};

// The bool is accepted for callers of the by-number family and not used.
class CGetChannelStatusByZoneNo {
public:
    static bool request(protocol::RelativeChannel& out, const std::string& deviceGuid, unsigned int zoneNo,
                        bool unused);
};

// ---- partitions ----
class CPartitionControlComm {
public:
    // `in` has to say which partitions are meant, since the path stops at the device.
    static bool request(protocol::PartitionControlRspData& out, const protocol::PartitionControl& in,
                        const std::string& deviceGuid);
};

class CGetPartitionStatusComm {
public:
    static bool request(protocol::PartitionStatusRspData& out, const std::string& deviceGuid);
};

class CGetPartitionInfoComm {
public:
    static bool request(protocol::PartitionInfoData& out, const std::string& deviceGuid,
                        const std::string& partitionGuid);
};

class CGetZoneOfPartitionComm {
public:
    // Shares its signature with CFreshZoneOfPartitionComm, so one can replace the other without a
    // compile error although the service address differs.
    static bool request(protocol::PartitionZoneInfoData& out, const std::string& deviceGuid,
                        const std::string& partitionGuid);
};

class CFreshZoneOfPartitionComm {
public:
    static bool request(protocol::PartitionZoneInfoData& out, const std::string& deviceGuid,
                        const std::string& partitionGuid);
};

// ---- relays ----
class CRelayControlComm {
public:
    // May wait longer or shorter than its neighbours, because it sets its own time limit.
    static bool request(protocol::RelayControlRspData& out, const protocol::RelayControl& in,
                        const std::string& deviceGuid);
};

class CGetRelayStatusComm {
public:
    static bool request(protocol::RelayStatusRspData& out, const std::string& deviceGuid);
};

}  // namespace svcbridge
