/*
 * Defines the value records for the backup schedule, the backup files and the upgrade text, with
 * requests on IInboundData and replies on IReturnData. The schedule and the file entry exist once
 * per direction with matching members, because one key table serves both twins. List requests and
 * replies wrap vectors of the smaller records. std::string and std::vector reach this header
 * through Record.h.
 */
#pragma once
// Automatic backup of the framework service (schedule, backup files) and the upgrade description.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Backup schedule as written to the service.
struct AutoBackupParam : IInboundData {
    // A switch apart from the day flags, so a schedule can be turned off while its chosen days
    // stay in the record.
    bool enable = false;
    // Seven independent flags, so any combination can be held: monday and friday true with the
    // rest false selects two days.
    bool monday = false;
    bool tuesday = false;
    bool wednesday = false;
    bool thursday = false;
    bool friday = false;
    bool saturday = false;
    bool sunday = false;
    int RemainTime = 0;
    std::string time;
    std::string backupPath;
    PROTOCOL_INBOUND_RECORD(AutoBackupParam)
};

// Backup schedule as the service reports it.
struct AutoBackupConfig : IReturnData {
    bool enable = false;
    bool monday = false;
    bool tuesday = false;
    bool wednesday = false;
    bool thursday = false;
    bool friday = false;
    bool saturday = false;
    bool sunday = false;
    int RemainTime = 0;
    std::string time;
    std::string backupPath;
    PROTOCOL_RECORD(AutoBackupConfig)
};

struct AutoBackupConfigData : IReturnData {
    AutoBackupConfig autoBackupConfig;
    PROTOCOL_RECORD(AutoBackupConfigData)
};

struct AutoBackupFile : IReturnData {
    std::string name;
    // Held as text, so it must be converted before sizes are compared or added.
    std::string size;
    std::string time;
    PROTOCOL_RECORD(AutoBackupFile)
};

struct AutoBackupFileListData : IReturnData {
    std::vector<AutoBackupFile> autoBackupFileList;
    PROTOCOL_RECORD(AutoBackupFileListData)
};

struct AutoBackupFileInfo : IInboundData {
    // The trailing underscore avoids a clash with name(), which yields the record's root key; the
    // key for this member is still "name".
    std::string name_;
    std::string size;
    std::string time;
    PROTOCOL_INBOUND_RECORD(AutoBackupFileInfo)
};

struct AutoBackupName : IInboundData {
    std::string fileName;
    PROTOCOL_INBOUND_RECORD(AutoBackupName)
};

struct DeleteAutoBackFile : IInboundData {
    std::vector<AutoBackupName> autoBackupNameList;
    PROTOCOL_INBOUND_RECORD(DeleteAutoBackFile)
};

struct AutobackupImportFile : IInboundData {
    std::string autoFileName;
    PROTOCOL_INBOUND_RECORD(AutobackupImportFile)
};

struct UpgradeDetail : IInboundData {
    std::string topic;
    std::vector<std::string> sectionList;
    PROTOCOL_INBOUND_RECORD(UpgradeDetail)
};

struct UpgradeDescriptionInfo : IInboundData {
    std::vector<UpgradeDetail> upgradeDetailList;
    PROTOCOL_INBOUND_RECORD(UpgradeDescriptionInfo)
};

}  // namespace protocol
