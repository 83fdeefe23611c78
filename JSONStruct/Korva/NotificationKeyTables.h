#pragma once
// Key runs of the head of a device's event notification, shared by the gateway's event documents, the
// radar's point cloud and the consumption terminals' events. Source-side only: a header that includes
// the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace notificationkeys {

// Where the notification comes from: "ipAddress" to "protocol".
template <class R>
std::vector<schema::Field> address() {
    using D = schema::Def<R>;
    return {
        D::key("ipAddress", &R::ipAddress),
        D::key("ipv6Address", &R::ipv6Address),
        D::key("portNo", &R::portNo),
        D::key("protocol", &R::protocol),
    };
}

// When and what: "dateTime" to "eventDescription".
template <class R>
std::vector<schema::Field> event() {
    using D = schema::Def<R>;
    return {
        D::key("dateTime", &R::dateTime),
        D::key("activePostCount", &R::activePostCount),
        D::key("eventType", &R::eventType),
        D::key("eventState", &R::eventState),
        D::key("eventDescription", &R::eventDescription),
    };
}

// The whole head as devices send it: "ipAddress" to "deviceID".
template <class R>
std::vector<schema::Field> head() {
    using D = schema::Def<R>;
    return schema::join({address<R>(),
                         {D::key("macAddress", &R::macAddress), D::key("channelID", &R::channelID)},
                         event<R>(),
                         {D::key("deviceID", &R::deviceID)}});
}

}  // namespace notificationkeys
}  // namespace protocol
