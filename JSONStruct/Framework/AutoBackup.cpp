/*
 * Maps the backup and upgrade records to their keys. Two templates hold the tables that a request
 * and its reply have in common, and the schema definitions below either instantiate one of them
 * with Self or list their own keys. Inbound schemas also name a root key, while reply schemas do
 * not; a reply's outer key comes from a wrapper record such as AutoBackupConfigData.
 */
#include "JSONStruct/Framework/AutoBackup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Key tables shared by a request record and its reply twin, in writer order.
template <class R>
schema::Schema backupScheduleKeys() {
    using D = schema::Def<R>;
    // The members are looked up by name in R, so both schedule records must declare all eleven;
    // leaving one out of either stops the build. Moving a line changes the written order for both.
    return {
        D::key("enable", &R::enable),
        D::key("monday", &R::monday),
        D::key("tuesday", &R::tuesday),
        D::key("wednesday", &R::wednesday),
        D::key("thursday", &R::thursday),
        D::key("friday", &R::friday),
        D::key("saturday", &R::saturday),
        D::key("sunday", &R::sunday),
        D::key("RemainTime", &R::RemainTime),
        D::key("time", &R::time),
        D::key("backupPath", &R::backupPath),
    };
}

// The request twin calls its name member name_ (name() is its root key).
template <class R>
schema::Schema backupFileKeys(std::string R::*fileName) {
    using D = schema::Def<R>;
    // Only the name member is passed in, since its identifier differs between the twins; the key
    // stays "name" for both.
    return {
        D::key("name", fileName),
        D::key("size", &R::size),
        D::key("time", &R::time),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(AutoBackupParam, "autoBackupParam") { return backupScheduleKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(AutoBackupConfig) { return backupScheduleKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(AutoBackupConfigData) { return {key("autoBackupConfig", &Self::autoBackupConfig)}; }

PROTOCOL_REPLY_SCHEMA(AutoBackupFile) { return backupFileKeys<Self>(&Self::name); }

PROTOCOL_REPLY_SCHEMA(AutoBackupFileListData) { return {key("autoBackupFileList", &Self::autoBackupFileList)}; }

// Passing name_ here and name for AutoBackupFile lets one table serve both records.
PROTOCOL_INBOUND_SCHEMA(AutoBackupFileInfo, "autoBackupFileInfo") { return backupFileKeys<Self>(&Self::name_); }

PROTOCOL_INBOUND_SCHEMA(AutoBackupName, "autoBackupName") { return {key("fileName", &Self::fileName)}; }

PROTOCOL_INBOUND_SCHEMA(DeleteAutoBackFile, "deleteAutoBackFile") {
    // The list elements are AutoBackupName records, not bare strings, so an entry's text sits
    // under its own "fileName" key.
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
