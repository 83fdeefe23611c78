#include "JSONStruct/Framework/AutoBackup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AutoBackupParam, "autoBackupParam") {
    return {
        key("enable", &Self::enable),
        key("monday", &Self::monday),
        key("tuesday", &Self::tuesday),
        key("wednesday", &Self::wednesday),
        key("thursday", &Self::thursday),
        key("friday", &Self::friday),
        key("saturday", &Self::saturday),
        key("sunday", &Self::sunday),
        key("RemainTime", &Self::RemainTime),
        key("time", &Self::time),
        key("backupPath", &Self::backupPath),
    };
}

PROTOCOL_REPLY_SCHEMA(AutoBackupConfig) {
    return {
        key("enable", &Self::enable),
        key("monday", &Self::monday),
        key("tuesday", &Self::tuesday),
        key("wednesday", &Self::wednesday),
        key("thursday", &Self::thursday),
        key("friday", &Self::friday),
        key("saturday", &Self::saturday),
        key("sunday", &Self::sunday),
        key("RemainTime", &Self::RemainTime),
        key("time", &Self::time),
        key("backupPath", &Self::backupPath),
    };
}

PROTOCOL_REPLY_SCHEMA(AutoBackupConfigData) { return {key("autoBackupConfig", &Self::autoBackupConfig)}; }

PROTOCOL_REPLY_SCHEMA(AutoBackupFile) {
    return {
        key("name", &Self::name),
        key("size", &Self::size),
        key("time", &Self::time),
    };
}

PROTOCOL_REPLY_SCHEMA(AutoBackupFileListData) { return {key("autoBackupFileList", &Self::autoBackupFileList)}; }

PROTOCOL_INBOUND_SCHEMA(AutoBackupFileInfo, "autoBackupFileInfo") {
    return {
        key("name", &Self::name_),
        key("size", &Self::size),
        key("time", &Self::time),
    };
}

PROTOCOL_INBOUND_SCHEMA(AutoBackupName, "autoBackupName") { return {key("fileName", &Self::fileName)}; }

PROTOCOL_INBOUND_SCHEMA(DeleteAutoBackFile, "deleteAutoBackFile") {
    return {key("autoBackupNameList", &Self::autoBackupNameList)};
}

PROTOCOL_INBOUND_SCHEMA(AutobackupImportFile, "autobackupImportFile") {
    return {key("autoFileName", &Self::autoFileName)};
}

PROTOCOL_INBOUND_SCHEMA(UpgradeDetail, "upgradeDetail") {
    return {
        key("topic", &Self::topic),
        key("sectionList", &Self::sectionList),
    };
}

PROTOCOL_INBOUND_SCHEMA(UpgradeDescriptionInfo, "upgradeDescriptionInfo") {
    return {key("upgradeDetailList", &Self::upgradeDetailList)};
}

}  // namespace protocol
