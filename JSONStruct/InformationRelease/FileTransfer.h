#pragma once
// Device tasks on a publish server: the conditions that start a file transfer, an upgrade or a progress
// report, and the progress the server answers with.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FileUpload : IInboundData {
    int uploadCmd = 0;
    std::string inputData;
    std::string inputDataFormat;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(FileUpload)
};

// Root key "FileDownload", with a capital F.
struct FileDownload : IInboundData {
    int downloadCmd = 0;
    int fileNo = 0;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(FileDownload)
};

struct DeviceUpgradeCon : IInboundData {
    int upgradeType = 0;
    int terminalCount = 0;
    std::vector<int> terminalList;
    int terminalGroupNo = 0;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(DeviceUpgradeCon)
};

struct InsertPlayProgressCon : IInboundData {
    int insertType = 0;
    int insertNo = 0;
    int progressType = 0;
    int terminalNo = 0;
    PROTOCOL_INBOUND_RECORD(InsertPlayProgressCon)
};

struct ScheduleReleaseProgressCon : IInboundData {
    int scheduleNo = 0;
    int progressType = 0;
    int terminalNo = 0;
    PROTOCOL_INBOUND_RECORD(ScheduleReleaseProgressCon)
};

struct SubProgressValue : IReturnData {
    int terminalNo = 0;
    int terminalProgress = 0;
    PROTOCOL_RECORD(SubProgressValue)
};

struct BatchProgressValue : IReturnData {
    int mainProgress = 0;
    int state = 0;
    std::vector<SubProgressValue> subProgressValueList;
    PROTOCOL_RECORD(BatchProgressValue)
};

struct BatchProgressValueData : IReturnData {
    BatchProgressValue batchProgressValue;
    PROTOCOL_RECORD(BatchProgressValueData)
};

struct ProgressValue : IReturnData {
    int progress = 0;
    int state = 0;
    PROTOCOL_RECORD(ProgressValue)
};

struct ProgressValueData : IReturnData {
    ProgressValue progressValue;
    PROTOCOL_RECORD(ProgressValueData)
};

}  // namespace protocol
