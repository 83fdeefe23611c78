// The radar's point cloud notification writes the device notification's head and its event in their
// order, every key recorded.
#include "JSONStruct/EMap/RadarAreaRecords.h"
#include "support/RecordCases.h"

TEST(PointCloudNotification, EveryKeyRoundTripsInWriterOrder) {
    sbtest::runRecordCases({
        sbtest::roundTrip<protocol::PointCloudStruct>(
            "notification head, then the event",
            R"({"ipAddress":"ip2","ipv6Address":"ip3","portNo":4,"protocol":"pr5","macAddress":"ma6","channelID":7,)"
            R"("dateTime":"da8","activePostCount":9,"eventType":"ev10","eventState":"ev11","eventDescription":"ev12",)"
            R"("deviceID":"de13","PointCloudEvent":{"info":"in15"}})"),
    });
}
