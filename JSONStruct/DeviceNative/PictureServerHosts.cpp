/*
 * Maps the settings for where a device sends pictures and event notifications, with the matching
 * capabilities, to document keys. Cloud storage is nested inside the picture-server record. For
 * these two, the settings and their capability use the same keys, so one template serves both
 * types and the member types of each record make the difference. The notification host and its
 * capability differ in their keys and have separate schemas.
 */
#include "JSONStruct/DeviceNative/PictureServerHosts.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The cloud-storage keys, shared by the parameters and their capability.
template <class R>
static schema::Schema cloudStorageKeys() {
    using D = schema::Def<R>;
    // Three keys are spelt "clould". The text is what is looked up in the document, so tidying the
    // spelling would change the keys read and written. R must declare all eleven members under
    // these names.
    return {
        D::key("cloudManageHttpPort", &R::cloudManageHttpPort),
        D::key("cloudTransDataPort", &R::cloudTransDataPort),
        D::key("cloudCmdPort", &R::cloudCmdPort),
        D::key("cloudHeartBeatPort", &R::cloudHeartBeatPort),
        D::key("cloudStorageHttpPort", &R::cloudStorageHttpPort),
        D::key("cloudUsername", &R::cloudUsername),
        D::key("cloudPassword", &R::cloudPassword),
        D::key("cloudPoolId", &R::cloudPoolId),
        D::key("clouldProtocolVersion", &R::clouldProtocolVersion),
        D::key("clouldAccessKey", &R::clouldAccessKey),
        D::key("clouldSecretKey", &R::clouldSecretKey),
    };
}

// The picture-server keys, shared by the parameters and their capability.
template <class R>
static schema::Schema pictureServerKeys() {
    using D = schema::Def<R>;
    // cloudStorage is handled by whichever record type R declares for it.
    return {
        D::key("pictureServerType", &R::pictureServerType),
        D::key("addressingFormatType", &R::addressingFormatType),
        D::key("hostName", &R::hostName),
        D::key("ipv4Address", &R::ipv4Address),
        D::key("ipv6Address", &R::ipv6Address),
        D::key("portNo", &R::portNo),
        D::key("cloudStorage", &R::cloudStorage),
    };
}

// Settings and capability share a root name here and in the picture-server pair below, so the name
// alone doesn't tell which one a document holds.
PROTOCOL_INBOUND_SCHEMA(CloudStorage, "cloudStorage") { return cloudStorageKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(CloudStorageCap, "cloudStorage") { return cloudStorageKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PictureServerInformation, "PictureServerInformation") { return pictureServerKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PictureServerInformationCap, "PictureServerInformation") { return pictureServerKeys<Self>(); }

// The address has a single key, ipAddress, unlike the picture server with its separate ipv4Address
// and ipv6Address.
PROTOCOL_INBOUND_SCHEMA(HttpHostNotification, "HttpHostNotification") {
    return {
        key("id", &Self::id),
        key("url", &Self::url),
        key("protocolType", &Self::protocolType),
        key("parameterFormatType", &Self::parameterFormatType),
        key("addressingFormatType", &Self::addressingFormatType),
        key("ipAddress", &Self::ipAddress),
        key("portNo", &Self::portNo),
        key("userName", &Self::userName),
        key("password", &Self::password),
        key("httpAuthenticationMethod", &Self::httpAuthenticationMethod),
    };
}

PROTOCOL_INBOUND_SCHEMA(FarlinkEventHosts, "HttpHostNotificationList") {
    // whole() takes the place of key() because hosts stands for the document's entire content, not
    // for one key among several; writeWhole() does the same for writing. The name repeats the
    // schema's root.
    return {whole("HttpHostNotificationList", &Self::hosts).writeWhole()};
}

// Only the upper limit is mapped; a minimum sent by the device would not reach this record.
PROTOCOL_INBOUND_SCHEMA(UrlLen, "urlLen") { return {key("max", &Self::max)}; }

// Limits replace values here: urlLen, userNameLen and passwordLen stand where a host has url,
// userName and password.
PROTOCOL_INBOUND_SCHEMA(HttpHostNotificationCap, "HttpHostNotificationCap") {
    return {
        key("hostNumber", &Self::hostNumber),
        key("urlLen", &Self::urlLen),
        key("protocolType", &Self::protocolType),
        key("parameterFormatType", &Self::parameterFormatType),
        key("addressingFormatType", &Self::addressingFormatType),
        key("hostName", &Self::hostName),
        key("ipAddress", &Self::ipAddress),
        key("portNo", &Self::portNo),
        key("userNameLen", &Self::userNameLen),
        key("passwordLen", &Self::passwordLen),
        key("httpAuthenticationMethod", &Self::httpAuthenticationMethod),
    };
}

}  // namespace protocol
