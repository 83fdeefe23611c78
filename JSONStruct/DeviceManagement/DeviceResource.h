#pragma once
// The resources of a managed device as a device description lists them (channels, tasks, alarm
// inputs and outputs, radars, doors, card readers, lane controllers, relays, partitions, zones,
// switch ports, audio inputs, broadcast points), and the login-lock and upgrade states of a device.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Channel : IReturnData {
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0;
    bool enable = false;
    bool online = false;
    bool enablePicture = false;
    PROTOCOL_RECORD(Channel)
};

struct AlarmInput : IReturnData {
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(AlarmInput)
};

struct AlarmOutput : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(AlarmOutput)
};

struct Radar : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(Radar)
};

struct Door : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    std::string location;
    PROTOCOL_RECORD(Door)
};

struct CardReader : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int doorNo = 0;
    PROTOCOL_RECORD(CardReader)
};

struct LaneController : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(LaneController)
};

struct Relay : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;
    PROTOCOL_RECORD(Relay)
};

struct Partition : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(Partition)
};

struct Zone : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int partitionNo = 0;
    std::string detectorType;
    PROTOCOL_RECORD(Zone)
};

struct SwitchPort : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    PROTOCOL_RECORD(SwitchPort)
};

// An analysis task of a device; its identifier key is "ID".
struct Task : IReturnData {
    std::string guid;
    std::string name;
    std::string ID;
    std::string monitorPointIndex;
    int channelNo = 0;
    bool enable = false;
    bool online = false;
    PROTOCOL_RECORD(Task)
};

struct AudioInput : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(AudioInput)
};

// A broadcast point, carried by the child device childDevID / childDevIndex.
struct Broadcast : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    std::string childDevID;
    int childDevIndex = 0;
    PROTOCOL_RECORD(Broadcast)
};

struct PortListData : IReturnData {
    std::vector<SwitchPort> portList;
    PROTOCOL_RECORD(PortListData)
};

// Channel states of a zone.
struct RelativeChannel : IReturnData {
    std::vector<int> RelativeChannelStatus;
    PROTOCOL_RECORD(RelativeChannel)
};

// The login lock of a device after failed logins.
struct LoginFailParam : IReturnData {
    bool lock = false;
    int retryTimes = 0;
    int lockTime = 0;
    PROTOCOL_RECORD(LoginFailParam)
};

// The upgrade state of a device; travels as a member of the device record.
struct DeviceUpgrade : IInboundData {
    int state = 0;
    int progress = 0;
    std::string code;
    std::string version;
    std::string newVersion;
    std::string content;
    PROTOCOL_INBOUND_RECORD(DeviceUpgrade)
};

}  // namespace protocol
