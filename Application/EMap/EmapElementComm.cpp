/*
 * Reads and edits electronic maps with their hot spots and hot zones, and moves map pictures in
 * slices. Paths nest: a spot or zone is addressed below its map, so its calls need the map's GUID
 * too. Each setter builds a record limited by onlyKeys to the fields it changes and hands it to
 * the modify helper of its kind. Reading a map also downloads its picture into the configured
 * folder, while adding a map or changing its path also uploads the picture file. The methods keep
 * no state between calls.
 */
#include "Application/EMap/EmapElementComm.h"

#include <cstdint>
#include <cstring>

#include "Application/Core/Multipart.h"
#include "Application/Core/ServiceRequest.h"
#include "Keel/Error.h"
#include "Keel/StringUtil.h"
#include "Private/ConfigManager.h"
#include "Private/Logging.h"
#include "qrt/File.h"

namespace svcbridge {

namespace {

const std::string kMaps = "/vireo/v1/electronicMap/maps";

// Every other path here is built on this one, so the map GUID is encoded in this one place and
// callers pass it raw.
std::string mapPath(const std::string& mapGuid) { return kMaps + "/" + encodePathSegment(mapGuid); }
std::string hotSpotsPath(const std::string& mapGuid) { return mapPath(mapGuid) + "/hotSpotInfos"; }
std::string hotZonesPath(const std::string& mapGuid) { return mapPath(mapGuid) + "/hotZoneInfos"; }
std::string picturePath(const std::string& mapGuid) { return mapPath(mapGuid) + "/pictures"; }

// A modify record whose key filter lets only `keys` through.
template <class R>
R onlyKeys(std::initializer_list<const char*> keys) {
    R record;
    // Mode 1 makes `items` the list of keys that are sent. A setter must therefore name each field
    // it assigns: an assigned but unlisted field stays behind, and a listed but unassigned one
    // goes out with its default.
    record.mode = 1;
    record.items.assign(keys.begin(), keys.end());
    return record;
}

bool modifyMap(const protocol::MapModify& record, const std::string& mapGuid) {
    return ServiceRequest(mapPath(mapGuid), kMethodSet).body(record).send();
}
bool modifyHotSpot(const protocol::HotSpotModify& record, const std::string& hotSpotGuid, const std::string& mapGuid) {
    return ServiceRequest(hotSpotsPath(mapGuid) + "/" + encodePathSegment(hotSpotGuid), kMethodSet).body(record).send();
}
bool modifyHotZone(const protocol::HotZoneModify& record, const std::string& hotZoneGuid, const std::string& mapGuid) {
    return ServiceRequest(hotZonesPath(mapGuid) + "/" + encodePathSegment(hotZoneGuid), kMethodSet).body(record).send();
}

// The colour's 32 bits as the signed number the service stores.
int colorBits(unsigned int color) {
    int bits = 0;
    // Copying the bytes keeps the bit pattern without relying on a conversion of values above
    // INT_MAX. For example, 0xFF0000FF becomes -16776961 where int is 32 bits in two's complement.
    std::memcpy(&bits, &color, sizeof(bits));
    return bits;
}

// The last name component of a path the service gives, or empty when it names no file of its own.
std::string lastNameComponent(const std::string& path) {
    // Both separators count, because the path may come from either kind of system:
    // "maps\site/plan.jpg" gives "plan.jpg". A path ending in a separator gives an empty name.
    const std::size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // These two names mean directories; joined to the picture folder they would point at the
    // folder itself or its parent instead of a file in it.
    if (name == "." || name == "..") name.clear();
    return name;
}

// Counts failed writes in a row for one piece, so a piece is requested at most three times before
// the download is given up.
constexpr int kWriteAttempts = 3;

}  // namespace

bool CEmapElementComm::getAllMaps(protocol::MapQueryAllListData& result) {
    return ServiceRequest(kMaps, kMethodGet).fetch(result);
}

bool CEmapElementComm::getMap(protocol::MapQueryData& result, const std::string& mapGuid) {
    // The map data decides the result. Once it has been fetched, getMap returns true whether or
    // not the picture can be stored.
    if (!ServiceRequest(mapPath(mapGuid), kMethodGet).fetch(result)) return false;
    const CConfigManager* context = CConfigManager::instance();
    // Without a configuration instance the folder stays empty, and the picture step below is
    // skipped.
    const std::string folder = context != nullptr ? context->mapPictureFolder() : std::string();
    const std::string name = lastNameComponent(result.mapQuery.mapFilePath);
    if (!folder.empty() && !name.empty()) {
        const char last = folder.back();
        // The separator is added only where the folder lacks one, so "pics" and "pics/" both give
        // "pics/plan.jpg". The picture is requested with the GUID from the reply, not the
        // argument, and the outcome of the download is dropped on purpose of the result above.
        getMapPicture(folder + (last == '/' || last == '\\' ? "" : "/") + name, result.mapQuery.mapGuid);
    }
    return true;
}

bool CEmapElementComm::getAllHotspots(protocol::HotSpotGetListData& result, const std::string& mapGuid) {
    return ServiceRequest(hotSpotsPath(mapGuid), kMethodGet).fetch(result);
}

bool CEmapElementComm::getHotspot(protocol::HotSpotGetSingleData& result, const std::string& hotSpotGuid,
                                  const std::string& mapGuid) {
    return ServiceRequest(hotSpotsPath(mapGuid) + "/" + encodePathSegment(hotSpotGuid), kMethodGet).fetch(result);
}

bool CEmapElementComm::getAllHotzones(protocol::HotZoneGetListData& result, const std::string& mapGuid) {
    return ServiceRequest(hotZonesPath(mapGuid), kMethodGet).fetch(result);
}

bool CEmapElementComm::getHotzone(protocol::HotZoneGetSingleData& result, const std::string& hotZoneGuid,
                                  const std::string& mapGuid) {
    return ServiceRequest(hotZonesPath(mapGuid) + "/" + encodePathSegment(hotZoneGuid), kMethodGet).fetch(result);
}

bool CEmapElementComm::putMap(const protocol::MapAdd& map, std::string& newMapGuid) {
    protocol::MapAddResultData added;
    if (!ServiceRequest(kMaps, kMethodSet).body(map).fetch(added)) return false;
    // The new GUID is handed out before the upload, which needs it for its path. When the upload
    // fails the method returns false although the map already exists on the service, and
    // newMapGuid then tells the caller which map that is.
    newMapGuid = added.mapAddResult;
    return putMapPicture(map.mapFilePath, newMapGuid);
}

bool CEmapElementComm::putHotspot(const protocol::HotSpot& hotSpot, const std::string& mapGuid,
                                  std::string& newHotSpotGuid) {
    protocol::HotSpotAdd body;
    // The service takes a list, so the single hot spot is sent as a list of one, and the first
    // entry of the reply belongs to it.
    body.hotSpotList.push_back(hotSpot);
    protocol::HotSpotAddedListData added;
    if (!ServiceRequest(hotSpotsPath(mapGuid), kMethodSet).body(body).fetch(added)) return false;
    // A reply that parses but lists nothing counts as a failure; front() on an empty list would be
    // undefined behaviour.
    if (added.hotSpotAddedList.empty()) return false;
    newHotSpotGuid = added.hotSpotAddedList.front().hotSpotGuid;
    return true;
}

bool CEmapElementComm::putHotzone(const protocol::HotZone& hotZone, const std::string& mapGuid,
                                  std::string& newHotZoneGuid) {
    protocol::hotZoneAdd body;
    // The zone body names its map in addition to the path, which the hot spot body in putHotspot
    // does not do.
    body.locationMapGuid = mapGuid;
    body.hotZoneList.push_back(hotZone);
    protocol::HotZoneAddedListData added;
    if (!ServiceRequest(hotZonesPath(mapGuid), kMethodSet).body(body).fetch(added)) return false;
    // Same guard as in putHotspot: newHotZoneGuid keeps its old value when the reply names no
    // added zone.
    if (added.hotZoneAddedList.empty()) return false;
    newHotZoneGuid = added.hotZoneAddedList.front().hotZoneGuid;
    return true;
}

bool CEmapElementComm::deleteMaps(const std::vector<std::string>& mapGuids) {
    // An empty list is refused before anything is sent, so false here does not mean that the
    // service was asked. The two other delete methods do the same.
    if (mapGuids.empty()) return false;
    protocol::MapDelete body;
    for (const std::string& guid : mapGuids) {
        protocol::MapGuid entry;
        entry.mapGuid = guid;
        // Maps are listed as records that each hold a GUID, whereas hot spots and hot zones are
        // listed as plain strings.
        body.mapGuidList.push_back(entry);
    }
    return ServiceRequest(kMaps, kMethodDelete).body(body).send();
}

bool CEmapElementComm::deleteHOtspots(const std::vector<std::string>& hotSpotGuids, const std::string& mapGuid) {
    if (hotSpotGuids.empty()) return false;
    protocol::HotSpotDelete body;
    body.hotSpotGuidList = hotSpotGuids;
    return ServiceRequest(hotSpotsPath(mapGuid), kMethodDelete).body(body).send();
}

bool CEmapElementComm::deleteHotzones(const std::vector<std::string>& hotZoneGuids, const std::string& mapGuid) {
    if (hotZoneGuids.empty()) return false;
    protocol::HotZoneDelete body;
    body.hotZoneGuidList = hotZoneGuids;
    return ServiceRequest(hotZonesPath(mapGuid), kMethodDelete).body(body).send();
}

bool CEmapElementComm::setMapName(const std::string& name, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::MapModify>({"mapName"});
    record.mapName = name;
    return modifyMap(record, mapGuid);
}

bool CEmapElementComm::setMapPath(const std::string& path, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::MapModify>({"mapFilePath"});
    record.mapFilePath = path;
    // The path is changed first, and the picture is uploaded only if that succeeded. If the upload
    // then fails, the result is false but the map already carries the new path.
    return modifyMap(record, mapGuid) && putMapPicture(path, mapGuid);
}

bool CEmapElementComm::setMapPos(double x, double y, const std::string& mapGuid) {
    // Both coordinates travel in one request, so the map is not left with a new x and an old y
    // between two calls.
    auto record = onlyKeys<protocol::MapModify>({"dXPos", "dYPos"});
    record.dXPos = x;
    record.dYPos = y;
    return modifyMap(record, mapGuid);
}

bool CEmapElementComm::setMapScale(double scale, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::MapModify>({"dScale"});
    record.dScale = scale;
    return modifyMap(record, mapGuid);
}

bool CEmapElementComm::setMapProportionScale(double proportionalScale, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::MapModify>({"dProportionalScale"});
    record.dProportionalScale = proportionalScale;
    return modifyMap(record, mapGuid);
}

// The eight values are all doubles, so the compiler does not notice a swapped pair. The order is
// both latitudes, both longitudes, both x positions, then both y positions, with point one before
// point two in each pair.
bool CEmapElementComm::setLonlatCaliInfo(double latOne, double latTwo, double lonOne, double lonTwo, double xPosOne,
                                         double xPosTwo, double yPosOne, double yPosTwo, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::MapModify>(
        {"dLatOne", "dLatTwo", "dLonOne", "dLonTwo", "dXPosOne", "dXPosTwo", "dYPosOne", "dYPosTwo"});
    record.dLatOne = latOne;
    record.dLatTwo = latTwo;
    record.dLonOne = lonOne;
    record.dLonTwo = lonTwo;
    record.dXPosOne = xPosOne;
    record.dXPosTwo = xPosTwo;
    record.dYPosOne = yPosOne;
    record.dYPosTwo = yPosTwo;
    return modifyMap(record, mapGuid);
}

bool CEmapElementComm::setHotspotColor(unsigned int color, const std::string& hotSpotGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotSpotModify>({"color"});
    record.color = colorBits(color);
    return modifyHotSpot(record, hotSpotGuid, mapGuid);
}

bool CEmapElementComm::setHotspotPos(double x, double y, const std::string& hotSpotGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotSpotModify>({"dXPos", "dYPos"});
    record.dXPos = x;
    record.dYPos = y;
    return modifyHotSpot(record, hotSpotGuid, mapGuid);
}

bool CEmapElementComm::setHotspotName(const std::string& name, const std::string& hotSpotGuid,
                                      const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotSpotModify>({"name"});
    // The member is called name_, but the key in the filter is "name"; the filter goes by the key.
    // Hot zones follow the same pattern.
    record.name_ = name;
    return modifyHotSpot(record, hotSpotGuid, mapGuid);
}

bool CEmapElementComm::setHotspotSector(double startAngle, double spanAngle, int radius, const std::string& hotSpotGuid,
                                        const std::string& mapGuid) {
    // The three values describe one sector and are sent together; changing just one of them means
    // passing the current values of the other two.
    auto record = onlyKeys<protocol::HotSpotModify>({"startAngle", "spanAngle", "sectorRadius"});
    record.startAngle = startAngle;
    record.spanAngle = spanAngle;
    record.sectorRadius = radius;
    return modifyHotSpot(record, hotSpotGuid, mapGuid);
}

bool CEmapElementComm::setHotspotPicIndex(int picIndex, const std::string& hotSpotGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotSpotModify>({"picIndex"});
    record.picIndex = picIndex;
    return modifyHotSpot(record, hotSpotGuid, mapGuid);
}

bool CEmapElementComm::setHotzoneColor(unsigned int color, const std::string& hotZoneGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotZoneModify>({"color"});
    // Uses the same conversion as hot spots, so a given colour is stored as the same signed number
    // for both.
    record.color = colorBits(color);
    return modifyHotZone(record, hotZoneGuid, mapGuid);
}

bool CEmapElementComm::setHotzonePos(double x, double y, const std::string& hotZoneGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotZoneModify>({"dXPos", "dYPos"});
    record.dXPos = x;
    record.dYPos = y;
    return modifyHotZone(record, hotZoneGuid, mapGuid);
}

bool CEmapElementComm::setHotzoneName(const std::string& name, const std::string& hotZoneGuid,
                                      const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotZoneModify>({"name"});
    record.name_ = name;
    return modifyHotZone(record, hotZoneGuid, mapGuid);
}

bool CEmapElementComm::setHotzonePicIndex(int picIndex, const std::string& hotZoneGuid, const std::string& mapGuid) {
    auto record = onlyKeys<protocol::HotZoneModify>({"picIndex"});
    record.picIndex = picIndex;
    return modifyHotZone(record, hotZoneGuid, mapGuid);
}

// Downloads the picture by byte ranges and writes each piece to the file as it arrives. It returns
// true only after the piece that reaches the end of the picture has been written; every other way
// out of the loop removes the file.
bool CEmapElementComm::getMapPicture(const std::string& localPath, const std::string& mapGuid) {
    if (localPath.empty() || mapGuid.empty()) return false;
    const QRT_HANDLE file = QRT_OpenFile(localPath.c_str(), 0x36, 0x2000);
    if (file == QRT_INVALID_HANDLE) return false;
    // One parameter object serves all requests; only its Range header is replaced on each pass.
    RequestParams params(picturePath(mapGuid), kMethodGet);
    params.headers["Content-Type"] = multipartContentType();
    // Each piece must start at the next byte wanted, state a positive total and carry exactly the bytes
    // of its range (an inverted range has none), so the loop ends: every piece moves the next byte
    // forward. A range that ends at or past the stated total's last byte completes the picture.
    std::uint64_t next = 0;
    unsigned int first = 0;
    // Both ends of a range are inclusive, hence the minus one: the first request asks for exactly
    // kSliceSize bytes.
    unsigned int last = kSliceSize - 1;
    bool complete = false;
    int attempts = 0;
    for (;;) {
        params.headers["Range"] = buildRangeHeader(first, last);
        RspInfos rsp;
        if (!sendThroughTransport(rsp, params, 1)) break;
        unsigned int total = 0;
        const auto header = rsp.headers.find("Content-Range");
        // Parsing replaces first and last with the range the service states, which may differ from
        // the one requested. A missing header is parsed as an empty string.
        if (!parseContentRange(first, last, total, header != rsp.headers.end() ? header->second : std::string())) break;
        // A range of 1000 to 1999 must come with 1000 bytes. The size is computed in 64 bits,
        // since for 0 to 0xFFFFFFFF a 32-bit sum would wrap to 0.
        if (total == 0 || first != next || last < first ||
            rsp.body.size() != static_cast<std::uint64_t>(last) - first + 1) {
            break;
        }
        if (QRT_WriteFile(file, rsp.body.data(), static_cast<unsigned int>(rsp.body.size()), nullptr) != 0) {
            if (++attempts >= kWriteAttempts) break;
            continue;  // the same piece again, as the reply stated it
        }
        attempts = 0;
        // The total is known to be positive here, so subtracting one cannot wrap. With a total of
        // 2500, a piece ending at 2499 is the last one, while one ending at 1999 leads to another
        // request starting at 2000.
        if (last >= total - 1) {
            complete = true;
            break;
        }
        next = static_cast<std::uint64_t>(last) + 1;
        first = last + 1;
        // An unsigned sum that wraps comes out smaller than first; the end is then held at the
        // largest 32-bit value, so the range cannot turn inverted near the limit.
        last = first + (kSliceSize - 1) < first ? 0xFFFFFFFFu : first + (kSliceSize - 1);
    }
    // A partial picture is not left behind under the final name, where it could be taken for a
    // whole one.
    if (!complete) QRT_DeleteFile(localPath.c_str());
    QRT_CloseFile(file);
    return complete;
}

// Uploads the file slice by slice, one request per slice, and returns true once nextSlice has no
// more to give. Slices sent before a failure are not taken back here.
bool CEmapElementComm::putMapPicture(const std::string& localPath, const std::string& mapGuid) {
    if (localPath.empty() || mapGuid.empty()) return false;
    RequestParams params(picturePath(mapGuid), kMethodSet);
    params.headers["Content-Type"] = multipartContentType();
    // The path arrives as UTF-8 and is converted to the local encoding for opening the file.
    MultipartFileUpload upload(Keel::UTF8ToLocal(localPath), "image/jpeg");
    // The length of the whole file, not of the slice, is stated, and it accompanies every request
    // because the parameters are reused.
    params.query["query"] = "totalBytes=" + std::to_string(upload.fileLength());
    for (MultipartFileUpload* slice = upload.nextSlice(); slice != nullptr; slice = upload.nextSlice()) {
        // Data that holds the boundary line would end the part early.
        if (holdsBoundaryLine(slice->data, slice->length, slice->boundary)) {
            SB_LOG_ERROR("Failed to upload the map picture: a slice holds the multipart boundary.");
            // The error code lets a caller tell this refusal from a failed exchange, as both
            // return false.
            Keel::Error::SetLastError(kUploadNotPossible);
            return false;
        }
        params.body = buildMultipartBody(slice, 0);
        RspInfos rsp;
        // The first failed slice ends the upload; unlike a failed write in getMapPicture, it is
        // not tried again here.
        if (!sendThroughTransport(rsp, params, 1)) return false;
    }
    return true;
}

}  // namespace svcbridge
