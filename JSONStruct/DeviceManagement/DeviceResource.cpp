/*
 * Gives each resource of a device, and its login-lock and upgrade states, a table from JSON keys
 * to record members. Most tables are written out here, while four resource kinds take theirs from
 * shared templates. Many share guid, name, no and online, but the exceptions matter when code
 * treats resources alike. A key missing from a table has no link to its member, so a new field
 * needs an entry here as well as in the struct.
 */
#include "JSONStruct/DeviceManagement/DeviceResource.h"

#include "JSONStruct/DeviceManagement/ResourceKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(Channel) {
    return {
        key("type", &Self::type),
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("enable", &Self::enable),
        key("online", &Self::online),
        key("enablePicture", &Self::enablePicture),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmInput) {
    return {
        key("type", &Self::type),
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmOutput) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(Radar) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

// The keys for this record and the next three come from function templates in ResourceKeyTables.h,
// instantiated with the record type. Change keys there, bearing in mind that other records may
// instantiate the same template.
PROTOCOL_REPLY_SCHEMA(Door) { return resourcekeys::door<Self>(); }

PROTOCOL_REPLY_SCHEMA(CardReader) { return resourcekeys::cardReader<Self>(); }

PROTOCOL_REPLY_SCHEMA(LaneController) { return resourcekeys::laneController<Self>(); }

PROTOCOL_REPLY_SCHEMA(Relay) { return resourcekeys::relay<Self>(); }

PROTOCOL_REPLY_SCHEMA(Partition) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

// partitionNo is a number like the partition's own no, whereas detectorType is text.
PROTOCOL_REPLY_SCHEMA(Zone) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
        key("partitionNo", &Self::partitionNo),
        key("detectorType", &Self::detectorType),
    };
}

// Has no online key, unlike the other numbered resources written out in this table set, so a
// port's link state cannot be read from this record.
PROTOCOL_REPLY_SCHEMA(SwitchPort) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("type", &Self::type),
    };
}

// Has no "no" key: a task is identified by the text "ID", and channelNo is a separate number.
PROTOCOL_REPLY_SCHEMA(Task) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("ID", &Self::ID),
        key("monitorPointIndex", &Self::monitorPointIndex),
        key("channelNo", &Self::channelNo),
        key("enable", &Self::enable),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(AudioInput) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

// childDevID is text and childDevIndex a number, so the two cannot be swapped.
PROTOCOL_REPLY_SCHEMA(Broadcast) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
        key("childDevID", &Self::childDevID),
        key("childDevIndex", &Self::childDevIndex),
    };
}

PROTOCOL_REPLY_SCHEMA(PortListData) { return {key("portList", &Self::portList)}; }

// The key begins with a capital, and its value is a plain array of integers, not of records.
PROTOCOL_REPLY_SCHEMA(RelativeChannel) { return {key("RelativeChannelStatus", &Self::RelativeChannelStatus)}; }

PROTOCOL_REPLY_SCHEMA(LoginFailParam) {
    return {
        key("lock", &Self::lock),
        key("retryTimes", &Self::retryTimes),
        key("lockTime", &Self::lockTime),
    };
}

// The one inbound schema among reply schemas here: it carries a name of its own, "deviceUpgrade",
// and its struct derives from IInboundData.
PROTOCOL_INBOUND_SCHEMA(DeviceUpgrade, "deviceUpgrade") {
    return {
        key("state", &Self::state),
        key("progress", &Self::progress),
        key("code", &Self::code),
        key("version", &Self::version),
        key("newVersion", &Self::newVersion),
        key("content", &Self::content),
    };
}

}  // namespace protocol
