/*
 * Binds the JSON keys of device events and event searches to the record members, one schema per
 * record. Where several records share a run of keys, the run comes from a template that finds
 * members by name, and join puts it between the record's own keys. List order is the order in
 * which keys are written, so moving an entry changes the outgoing document. The capability nests
 * from AcsEventData through AcsEvent to AcsEventCondCap, while a search result holds a list of
 * Info.
 */
#include "JSONStruct/DeviceNative/AcsEvents.h"

#include "JSONStruct/DeviceNative/AcsEventKeyTables.h"
#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"

namespace protocol {

using namespace acseventkeys;

// The value of "userType" still reaches its member, but code that checks presentKeys cannot tell
// that the device sent it.
PROTOCOL_INBOUND_SCHEMA(Info, "Info") {
    // The device head gives 7 + 9 + 1 + 6 = 23 keys, then come 3, 6 and 18 more, which makes 50,
    // one for each data member of Info.
    return Schema(join({
        deviceEventHead<Self>(&Self::rS485No),
        {
            key("InternetAccess", &Self::internetAccess),
            key("type", &Self::type),
            key("MACAddr", &Self::mACAddr),
        },
        channelControllerKeys<Self>(),
        {
            key("userType", &Self::userType).notRecorded(),
            key("currentVerifyMode", &Self::currentVerifyMode),
            key("filename", &Self::filename),
            key("picture", &Self::picture),
            key("attendanceStatus", &Self::attendanceStatus),
            key("statusValue", &Self::statusValue),
            key("Mask", &Self::mask),
            key("ThermometryUnit", &Self::thermometryUnit),
            key("IsAbnomalTemperature", &Self::isAbnomalTemperature),
            key("fX", &Self::fX),  // the face position goes out before the temperature
            key("fY", &Self::fY),
            key("FaceTemp", &Self::faceTemp),
            key("PictureQRCodeInfo", &Self::pictureQRCodeInfo),
            key("PictureVisibleLightData", &Self::pictureVisibleLightData),
            key("PictureThermalData", &Self::pictureThermalData),
            key("RecordStartTime", &Self::recordStartTime),
            key("RecordEndTime", &Self::recordEndTime),
            key("RecordStatus", &Self::recordStatus),
        },
    }));
}

// This root key is also that of the capability below, so the record type chosen by the caller
// decides whether "InfoList" or "AcsEventCond" is looked for.
PROTOCOL_INBOUND_SCHEMA(AcsEventSearch, "AcsEvent") {
    return searchresultkeys::withList("InfoList", &Self::infoList);
}

// The shared filter run fits here because these range records carry the same member names as the
// plain values in AcsEventCond.
PROTOCOL_INBOUND_SCHEMA(AcsEventCondCap, "AcsEventCond") {
    return Schema(join({
        {
            key("searchID", &Self::searchID),
            key("searchResultPosition", &Self::searchResultPosition),
            key("maxResults", &Self::maxResults),
        },
        searchFilter<Self>(),
    }));
}

PROTOCOL_INBOUND_SCHEMA(AcsEvent, "AcsEvent") { return {key("AcsEventCond", &Self::acsEventCond)}; }

PROTOCOL_INBOUND_SCHEMA(AcsEventData, "AcsEventData") { return {key("AcsEvent", &Self::acsEvent)}; }

// A document holding "searchID", "maxResults" and "major" leaves only "major" in presentKeys, so
// that set shows the filters and not the paging.
PROTOCOL_INBOUND_SCHEMA(AcsEventCond, "AcsEventCond") {
    return Schema(join({
        {
            key("searchID", &Self::searchID).notRecorded(),
            key("searchResultPosition", &Self::searchResultPosition).notRecorded(),
            key("maxResults", &Self::maxResults).notRecorded(),
            key("major", &Self::major),
            key("minor", &Self::minor),
        },
        searchFilter<Self>(),
    }));
}

// The keys of a time-span event search, shared by the face-temperature and QR-code searches.
template <class R>
static schema::Schema timeSpanCond() {
    using D = schema::Def<R>;
    // A record can use this list only if it has all five members under these names.
    return {
        D::key("searchID", &R::searchID),
        D::key("searchResultPosition", &R::searchResultPosition),
        D::key("maxResults", &R::maxResults),
        D::key("startTime", &R::startTime),
        D::key("endTime", &R::endTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceTemperatureEventCond, "FaceTemperatureEventCond") { return timeSpanCond<Self>(); }

PROTOCOL_INBOUND_SCHEMA(QRCodeEventCond, "QRCodeEventCond") { return timeSpanCond<Self>(); }

// The two event type keys sit between paging and time span, so this list is spelled out to keep
// that order.
PROTOCOL_INBOUND_SCHEMA(IDCardInfoEventCond, "IDCardInfoEventCond") {
    return {
        key("searchID", &Self::searchID),
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("majorEventType", &Self::majorEventType),
        key("subEventType", &Self::subEventType),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

}  // namespace protocol
