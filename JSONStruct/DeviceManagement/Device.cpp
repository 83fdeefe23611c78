/*
 * Binds the full device description to its JSON keys in one long table covering address and login
 * data, state, capabilities and resource lists. Nested records and list elements bring tables of
 * their own, so this one names just the outer key for them. Two keys are taken in on reading but
 * left out on writing, and the software version passes through a hook that may change its code
 * page. That hook depends on another field of the same record, which makes the order of those two
 * keys part of the contract.
 */
#include "JSONStruct/DeviceManagement/Device.h"

#include "Keel/StringUtil.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Devices that report encode type 6 send their software version in UTF-8; it is kept in the local
// code page. The encode type is looked up before the version, so this read's value counts.
void softwareVersionToLocal(DeviceResponse& r) {
    // Any other encode type, the default 0 included, leaves the text as it came. The text is
    // replaced in place, so this must run once per value read: a second pass would treat local
    // text as UTF-8.
    if (r.encodeType == 6) r.softwareVersion = Keel::UTF8ToLocal(r.softwareVersion);
}

}  // namespace

// Writer order. The reader looks up the same keys with "upnpMappingMode" before "useTls"; the two
// lookups do not depend on each other.
PROTOCOL_REPLY_SCHEMA(DeviceResponse) {
    // Keep encodeType ahead of softwareVersion, because the version's hook looks at the encode
    // type already stored in the record; with the two swapped it would see the value from before
    // this read, which is 0 in a fresh record. Because remark and isAuthenticationSuccess are
    // read-only, a record that is written and read into a new one loses both. A fresh record is
    // not all zeros: failTimes starts at -1, textSearchMaxNum at 128, and showClientRemote and
    // securityHasSet at true.
    return {
        key("guid", &Self::guid),
        key("alias", &Self::alias),
        key("deviceCategory", &Self::deviceCategory),
        key("deviceType", &Self::deviceType),
        key("deviceClass", &Self::deviceClass),
        key("addMode", &Self::addMode),
        key("address", &Self::address),
        key("port", &Self::port),
        key("deviceInfo", &Self::deviceInfo),
        key("username", &Self::username),
        key("password", &Self::password),
        key("serialNo", &Self::serialNo),
        key("remark", &Self::remark).readOnly(),
        key("loginMode", &Self::loginMode),
        key("enableDDNS", &Self::enableDDNS),
        key("useTls", &Self::useTls),
        key("upnpMappingMode", &Self::upnpMappingMode),
        key("deviceMode", &Self::deviceMode),
        key("encrypt", &Self::encrypt),
        key("streamKey", &Self::streamKey),
        key("isOnline", &Self::isOnline),
        key("isAuthenticationSuccess", &Self::isAuthenticationSuccess).readOnly(),
        key("code", &Self::code),
        key("loginIp", &Self::loginIp),
        key("loginPort", &Self::loginPort),
        key("httpPort", &Self::httpPort),
        key("loginFailParam", &Self::loginFailParam),
        key("startChanNo", &Self::startChanNo),
        key("startDChanNo", &Self::startDChanNo),
        key("startTalkDChan", &Self::startTalkDChan),
        key("audioChanNum", &Self::audioChanNum),
        key("encodeType", &Self::encodeType),
        key("softwareVersion", &Self::softwareVersion).whenRead(&softwareVersionToLocal),
        key("supportWeb", &Self::supportWeb),
        key("supportWebInsert", &Self::supportWebInsert),
        key("showClientRemote", &Self::showClientRemote),
        key("supportClientVCAConfig", &Self::supportClientVCAConfig),
        key("securityHasSet", &Self::securityHasSet),
        key("support", &Self::support),
        key("support1", &Self::support1),
        key("support2", &Self::support2),
        key("support4", &Self::support4),
        key("multiStreamProto", &Self::multiStreamProto),
        key("componentId", &Self::componentId),
        key("encryptLevel", &Self::encryptLevel),
        key("sdkLoginMode", &Self::sdkLoginMode),
        key("supportMOVA", &Self::supportMOVA),
        key("loginAbnormalEnable", &Self::loginAbnormalEnable),
        key("loginTime", &Self::loginTime),
        key("ipAddress", &Self::ipAddress),
        key("failTimes", &Self::failTimes),
        key("deviceUpgrade", &Self::deviceUpgrade),
        key("access_key", &Self::access_key),
        key("secret_key", &Self::secret_key),
        key("channelList", &Self::channelList),
        key("taskList", &Self::taskList),
        key("alarmInputList", &Self::alarmInputList),
        key("alarmOutputList", &Self::alarmOutputList),
        key("radarList", &Self::radarList),
        key("doorList", &Self::doorList),
        key("cardReaderList", &Self::cardReaderList),
        key("laneControllerList", &Self::laneControllerList),
        key("relayList", &Self::relayList),
        key("partitionList", &Self::partitionList),
        key("zoneList", &Self::zoneList),
        key("portList", &Self::portList),
        key("audioInputList", &Self::audioInputList),
        key("broadcastList", &Self::broadcastList),
        key("AudioCompliance", &Self::AudioCompliance),
        key("analyzeSupportNewTask", &Self::analyzeSupportNewTask),
        key("supportTextSearch", &Self::supportTextSearch),
        key("textSearchMaxNum", &Self::textSearchMaxNum),
    };
}

}  // namespace protocol
