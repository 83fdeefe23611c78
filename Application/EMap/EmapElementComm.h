#pragma once
// Electronic maps and the elements placed on them: maps, hot spots and hot zones, and the transfer of
// a map's picture (ranged download into a local file, upload in 10 MiB slices).
#include <string>
#include <vector>

#include "JSONStruct/EMap/HotSpotRecords.h"
#include "JSONStruct/EMap/HotZoneRecords.h"
#include "JSONStruct/EMap/MapRecords.h"

namespace svcbridge {

class CEmapElementComm {
public:
    static bool getAllMaps(protocol::MapQueryAllListData& result);
    // Also downloads the map's picture into the host's map picture folder, under the last name
    // component of the path the service gives (ServiceBridgeSetMapPictureFolder); the download's
    // outcome does not change the result.
    static bool getMap(protocol::MapQueryData& result, const std::string& mapGuid);
    static bool getAllHotspots(protocol::HotSpotGetListData& result, const std::string& mapGuid);
    static bool getHotspot(protocol::HotSpotGetSingleData& result, const std::string& hotSpotGuid,
                           const std::string& mapGuid);
    static bool getAllHotzones(protocol::HotZoneGetListData& result, const std::string& mapGuid);
    static bool getHotzone(protocol::HotZoneGetSingleData& result, const std::string& hotZoneGuid,
                           const std::string& mapGuid);

    // Adds the map, then uploads the picture file its "mapFilePath" names; the upload decides the result.
    static bool putMap(const protocol::MapAdd& map, std::string& newMapGuid);
    static bool putHotspot(const protocol::HotSpot& hotSpot, const std::string& mapGuid, std::string& newHotSpotGuid);
    static bool putHotzone(const protocol::HotZone& hotZone, const std::string& mapGuid, std::string& newHotZoneGuid);

    // False without sending for an empty list.
    static bool deleteMaps(const std::vector<std::string>& mapGuids);
    static bool deleteHOtspots(const std::vector<std::string>& hotSpotGuids, const std::string& mapGuid);
    static bool deleteHotzones(const std::vector<std::string>& hotZoneGuids, const std::string& mapGuid);

    static bool setMapName(const std::string& name, const std::string& mapGuid);
    // Changes the path, then uploads the picture at it; true when both went through.
    static bool setMapPath(const std::string& path, const std::string& mapGuid);
    static bool setMapPos(double x, double y, const std::string& mapGuid);
    static bool setMapScale(double scale, const std::string& mapGuid);
    static bool setMapProportionScale(double proportionalScale, const std::string& mapGuid);
    static bool setLonlatCaliInfo(double latOne, double latTwo, double lonOne, double lonTwo, double xPosOne,
                                  double xPosTwo, double yPosOne, double yPosTwo, const std::string& mapGuid);
    static bool setHotspotColor(unsigned int color, const std::string& hotSpotGuid, const std::string& mapGuid);
    static bool setHotspotPos(double x, double y, const std::string& hotSpotGuid, const std::string& mapGuid);
    static bool setHotspotName(const std::string& name, const std::string& hotSpotGuid, const std::string& mapGuid);
    static bool setHotspotSector(double startAngle, double spanAngle, int radius, const std::string& hotSpotGuid,
                                 const std::string& mapGuid);
    static bool setHotspotPicIndex(int picIndex, const std::string& hotSpotGuid, const std::string& mapGuid);
    static bool setHotzoneColor(unsigned int color, const std::string& hotZoneGuid, const std::string& mapGuid);
    static bool setHotzonePos(double x, double y, const std::string& hotZoneGuid, const std::string& mapGuid);
    static bool setHotzoneName(const std::string& name, const std::string& hotZoneGuid, const std::string& mapGuid);
    static bool setHotzonePicIndex(int picIndex, const std::string& hotZoneGuid, const std::string& mapGuid);

    // Downloads the map's picture into `localPath` in ranged pieces of at most 10 MiB; true when the
    // whole picture was written. On failure no file is left at the path.
    static bool getMapPicture(const std::string& localPath, const std::string& mapGuid);
    // Uploads the file at `localPath` (UTF-8) in 10 MiB slices; true when every slice was sent.
    static bool putMapPicture(const std::string& localPath, const std::string& mapGuid);
};

}  // namespace svcbridge
