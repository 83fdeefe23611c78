#pragma once
// The platform's full description of one managed device: how it is reached and logged in to, what
// kind of device it is, its login and upgrade state, its capabilities and the lists of its resources.
#include "JSONStruct/DeviceManagement/DeviceResource.h"

namespace protocol {

struct DeviceResponse : IReturnData {
    std::string guid;
    std::string alias;
    int deviceCategory = 0;
    int deviceType = 0;
    int deviceClass = 0;
    int addMode = 0;
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string serialNo;
    std::string remark;  // read, never written
    int loginMode = 0;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0;
    int deviceMode = 0;
    bool encrypt = false;
    std::string streamKey;
    bool isOnline = false;
    bool isAuthenticationSuccess = false;  // read, never written
    std::string code;
    std::string loginIp;
    int loginPort = 0;
    int httpPort = 0;
    LoginFailParam loginFailParam;
    int startChanNo = 0;
    int startDChanNo = 0;
    int startTalkDChan = 0;
    int audioChanNum = 0;
    int encodeType = 0;
    std::string softwareVersion;  // in the local code page when encodeType is 6 at reading
    bool supportWeb = false;
    bool supportWebInsert = false;
    bool showClientRemote = true;
    bool supportClientVCAConfig = false;
    bool securityHasSet = true;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0;
    int multiStreamProto = 0;
    std::string componentId;
    int encryptLevel = 0;
    int sdkLoginMode = 0;
    int supportMOVA = 0;
    bool loginAbnormalEnable = false;
    std::string loginTime;
    std::string ipAddress;
    int failTimes = -1;
    DeviceUpgrade deviceUpgrade;
    std::vector<Channel> channelList;
    std::vector<AlarmInput> alarmInputList;
    std::vector<AlarmOutput> alarmOutputList;
    std::vector<Door> doorList;
    std::vector<CardReader> cardReaderList;
    std::vector<LaneController> laneControllerList;
    std::vector<Relay> relayList;
    std::vector<Partition> partitionList;
    std::vector<Zone> zoneList;
    std::vector<Radar> radarList;
    std::vector<SwitchPort> portList;
    std::vector<Task> taskList;
    std::vector<AudioInput> audioInputList;
    std::vector<Broadcast> broadcastList;
    bool AudioCompliance = false;
    std::string access_key;
    std::string secret_key;
    bool analyzeSupportNewTask = false;
    bool supportTextSearch = false;
    int textSearchMaxNum = 128;
    PROTOCOL_RECORD(DeviceResponse)
};

}  // namespace protocol
