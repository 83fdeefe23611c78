// Access-control event documents in their three forms (the device's own, the gateway's and the alarm
// centre's event sync) and the event searches write every key they read, in their order, under their
// own options.
#include <string>

#include "JSONStruct/AccessControlParameters/SearchConditions.h"
#include "JSONStruct/Alarm/DeviceEventSync.h"
#include "JSONStruct/DeviceNative/AcsEvents.h"
#include "JSONStruct/Korva/EventDocuments.h"
#include "support/RecordCases.h"

namespace {

// Each value carries a running number, starting at 2 for the first key; text values put the first
// two letters of their key before it. "time" is the third key and holds "ti4". No two keys share a
// value, so a field read into or written from its neighbour changes the text. To add a key,
// renumber what follows.
const std::string kDeviceEvent =
    R"({"major":2,"minor":3,"time":"ti4","netUser":"ne5","remoteHostAddr":"re6","cardNo":"ca7","cardType":8,)"
    R"("whiteListNo":9,"reportChannel":10,"cardReaderKind":11,"cardReaderNo":12,"doorNo":13,"verifyNo":14,)"
    R"("alarmInNo":15,"alarmOutNo":16,"caseSensorNo":17,"RS485No":18,"multiCardGroupNo":19,"accessChannel":20,)"
    R"("deviceNo":21,"distractControlNo":22,"employeeNoString":"em23","localControllerID":24,)"
    R"("InternetAccess":25,"type":26,"MACAddr":"MA27","swipeCardType":28,"serialNo":29,)"
    R"("channelControllerID":30,"channelControllerLampID":31,"channelControllerIRAdaptorID":32,)"
    R"("channelControllerIREmitterID":33,"userType":"us34","currentVerifyMode":"cu35","filename":"fi36",)"
    R"("picture":"pi37","attendanceStatus":38,"statusValue":39,"Mask":40,"ThermometryUnit":41,)"
    R"("IsAbnomalTemperature":42,"fX":43,"fY":44,"FaceTemp":45,"PictureQRCodeInfo":"Pi46",)"
    R"("PictureVisibleLightData":"Pi47","PictureThermalData":"Pi48","RecordStartTime":"Re49",)"
    R"("RecordEndTime":"Re50","RecordStatus":"Re51"})";

// Values that cannot show a number still use one up: isAbnomalTemperature is 40 and the
// RegionCoordinates object is 41, so positionX holds 42. Compared with the device's own form, the
// mask, the thermometry unit and the attendance status are text instead of numbers, the
// abnormal-temperature flag is a boolean, and the recording data sits in a nested RecordInfo
// instead of flat RecordStartTime and RecordEndTime keys.
const std::string kGatewayEvent =
    R"({"major":2,"minor":3,"time":"ti4","netUser":"ne5","remoteHostAddr":"re6","cardNo":"ca7","cardType":8,)"
    R"("name":"na9","whiteListNo":10,"reportChannel":11,"cardReaderKind":12,"cardReaderNo":13,"doorNo":14,)"
    R"("verifyNo":15,"alarmInNo":16,"alarmOutNo":17,"caseSensorNo":18,"RS485No":19,"multiCardGroupNo":20,)"
    R"("accessChannel":21,"deviceNo":22,"distractControlNo":23,"employeeNoString":"em24",)"
    R"("localControllerID":25,"InternetAccess":26,"type":27,"MACAddr":"MA28","swipeCardType":29,"serialNo":30,)"
    R"("channelControllerID":31,"channelControllerLampID":32,"channelControllerIRAdaptorID":33,)"
    R"("channelControllerIREmitterID":34,"userType":"us35","currentVerifyMode":"cu36","QRCodeInfo":"QR37",)"
    R"("thermometryUnit":"th38","currTemperature":39,"isAbnomalTemperature":true,)"
    R"("RegionCoordinates":{"positionX":42,"positionY":43},"mask":"ma44","pictureURL":"pi45",)"
    R"("filename":"fi46","attendanceStatus":"at47","label":"la48","statusValue":49,"helmet":"he50",)"
    R"("visibleLightPicUrl":"vi51","thermalPicUrl":"th52","appType":"ap53","hasRecord":true,)"
    R"("RecordInfo":{"recordStatus":"re56","startTime":"st57","endTime":"en58"}})";

// This form names its event types majorEventType and subEventType instead of major and minor. It
// has both a numeric employeeNo and a text employeeNoString, which must not be merged. The
// numbering runs on through nested objects: alcoholDetectionInfo takes 72, its result is "re73",
// concentrationInfo takes 74, and the innermost members hold 75 and 76.
const std::string kGatewayControllerEvent =
    R"({"deviceName":"de2","majorEventType":3,"subEventType":4,"inductiveEventType":"in5","netUser":"ne6",)"
    R"("remoteHostAddr":"re7","cardNo":"ca8","cardType":9,"name":"na10","whiteListNo":11,"reportChannel":12,)"
    R"("cardReaderKind":13,"cardReaderNo":14,"doorNo":15,"verifyNo":16,"alarmInNo":17,"alarmOutNo":18,)"
    R"("caseSensorNo":19,"RS485No":20,"multiCardGroupNo":21,"accessChannel":22,"deviceNo":23,)"
    R"("distractControlNo":24,"employeeNo":25,"employeeNoString":"em26","employeeName":"em27",)"
    R"("localControllerID":28,"InternetAccess":29,"type":30,"MACAddr":"MA31","swipeCardType":32,"serialNo":33,)"
    R"("channelControllerID":34,"channelControllerLampID":35,"channelControllerIRAdaptorID":36,)"
    R"("channelControllerIREmitterID":37,"userType":"us38","currentVerifyMode":"cu39","currentEvent":true,)"
    R"("QRCodeInfo":"QR41","thermometryUnit":"th42","currTemperature":43,"isAbnomalTemperature":true,)"
    R"("RegionCoordinates":{"positionX":46,"positionY":47},"remoteCheck":true,"mask":"ma49",)"
    R"("frontSerialNo":50,"attendanceStatus":"at51","statusValue":52,"pictureURL":"pi53",)"
    R"("visibleLightURL":"vi54","thermalURL":"th55","picturesNumber":56,"unlockType":"un57",)"
    R"("classroomId":"cl58","classroomName":"cl59","analysisModule":"an60","customInfo":"cu61",)"
    R"("helmet":"he62","purePwdVerifyEnable":true,"appType":"ap64","HealthInfo":{"healthCode":66,"NADCode":67,)"
    R"("travelCode":68,"vaccineStatus":69},"meetingID":"me70","hasRecord":true,)"
    R"("alcoholDetectionInfo":{"result":"re73","concentrationInfo":{"concentrationUnitType":"co75",)"
    R"("concentrationValue":76}}})";

// The card holder's data is nested in IDCardInfo, which takes number 24, so its first member holds
// "na25". There is no top-level cardNo here; the number of the document is IDCardNo inside that
// object. HealthInfo and PhysicalInfo close the document as two further objects.
const std::string kGatewayIdCardEvent =
    R"({"deviceName":"de2","majorEventType":3,"subEventType":4,"inductiveEventType":"in5","netUser":"ne6",)"
    R"("remoteHostAddr":"re7","cardType":8,"cardReaderNo":9,"doorNo":10,"deviceNo":11,"serialNo":12,)"
    R"("currentEvent":true,"QRCodeInfo":"QR14","thermometryUnit":"th15","currTemperature":16,)"
    R"("isAbnomalTemperature":true,"RegionCoordinates":{"positionX":19,"positionY":20},"remoteCheck":true,)"
    R"("mask":"ma22","frontSerialNo":23,"IDCardInfo":{"name":"na25","sex":"se26","birth":"bi27","addr":"ad28",)"
    R"("IDCardNo":"ID29","issuingAuthority":"is30","startDate":"st31","endDate":"en32","nation":33,)"
    R"("isLongTermEffective":true,"passNo":"pa35","issueNumber":36,"permanentResidenceCardNo":"pe37",)"
    R"("nationalityOrAreaCode":"na38","passportNum":"pa39","englishName":"en40","pastVersion":"pa41"},)"
    R"("capturePicUrl":"ca42","IDCardPic":"ID43","visibleLightPicUrl":"vi44","thermalPicUrl":"th45",)"
    R"("helmet":"he46","dateTime":"da47","HealthInfo":{"healthCode":49,"NADCode":50,"travelCode":51,)"
    R"("vaccineStatus":52},"PhysicalInfo":{"weight":54,"height":55}})";

// The pictures are named by keys ending in Url here. The alarm centre's form of the same record
// uses keys ending in Data, and the rest of the keys agree.
const std::string kGatewayTemperature =
    R"({"deviceName":"de2","serialNo":3,"thermometryUnit":"th4","currTemperature":5,)"
    R"("isAbnomalTemperature":true,"mask":"ma7","capturePicUrl":"ca8","visibleLightPicUrl":"vi9",)"
    R"("thermalPicUrl":"th10","helmet":"he11","dateTime":"da12"})";

// "mask" and "Mask" both hold 39, since the second repeats the first. It still uses up number 42,
// which is why ThermometryUnit goes on with 43. This form spells internetAccess with a small i,
// while the device's own event writes InternetAccess, so the two records need separate key names.
const std::string kSyncEvent =
    R"({"major":2,"minor":3,"time":"ti4","netUser":"ne5","remoteHostAddr":"re6","cardNo":"ca7","cardType":8,)"
    R"("whiteListNo":9,"reportChannel":10,"cardReaderKind":11,"cardReaderNo":12,"doorNo":13,"verifyNo":14,)"
    R"("alarmInNo":15,"alarmOutNo":16,"caseSensorNo":17,"RS485No":18,"multiCardGroupNo":19,"accessChannel":20,)"
    R"("deviceNo":21,"distractControlNo":22,"employeeNoString":"em23","localControllerID":24,)"
    R"("internetAccess":25,"type":26,"MACAddr":"MA27","swipeCardType":28,"serialNo":29,)"
    R"("channelControllerID":30,"channelControllerLampID":31,"channelControllerIRAdaptorID":32,)"
    R"("channelControllerIREmitterID":33,"userType":"us34","currentVerifyMode":"cu35","filename":"fi36",)"
    R"("attendanceStatus":37,"statusValue":38,"mask":39,"helmet":40,"picture":"pi41","Mask":39,)"
    R"("ThermometryUnit":43,"IsAbnomalTemperature":44,"fX":45,"fY":46,"FaceTemp":47,)"
    R"("PictureQRCodeInfo":"Pi48","PictureVisibleLightData":"Pi49","PictureThermalData":"Pi50",)"
    R"("RecordStartTime":"Re51","RecordEndTime":"Re52","RecordUrl":"Re53"})";

// Compared with the gateway's ID card event, this one has no RegionCoordinates, HealthInfo or
// PhysicalInfo, and its IDCardInfo ends at isLongTermEffective, without the seven passport and
// residence members that follow there. The missing coordinates account for the shift by three:
// mask is "ma19" here and "ma22" there.
const std::string kSyncIdCardEvent =
    R"({"deviceName":"de2","majorEventType":3,"subEventType":4,"inductiveEventType":"in5","netUser":"ne6",)"
    R"("remoteHostAddr":"re7","cardType":8,"cardReaderNo":9,"doorNo":10,"deviceNo":11,"serialNo":12,)"
    R"("currentEvent":true,"QRCodeInfo":"QR14","thermometryUnit":"th15","currTemperature":16,)"
    R"("isAbnomalTemperature":true,"remoteCheck":true,"mask":"ma19","frontSerialNo":20,)"
    R"("IDCardInfo":{"name":"na22","sex":"se23","birth":"bi24","addr":"ad25","IDCardNo":"ID26",)"
    R"("issuingAuthority":"is27","startDate":"st28","endDate":"en29","nation":30,"isLongTermEffective":true},)"
    R"("capturePicUrl":"ca32","IDCardPic":"ID33","visibleLightPicUrl":"vi34","thermalPicUrl":"th35",)"
    R"("helmet":"he36","dateTime":"da37"})";

// Only the three picture keys differ from the gateway's temperature record. The numbers are the
// same in both, so a reader that mixed up the two key sets would lose exactly values 8 to 10.
const std::string kSyncTemperature =
    R"({"deviceName":"de2","serialNo":3,"thermometryUnit":"th4","currTemperature":5,)"
    R"("isAbnomalTemperature":true,"mask":"ma7","capturePicData":"ca8","visibleLightPicData":"vi9",)"
    R"("thermalPicData":"th10","helmet":"he11","dateTime":"da12"})";

// One text serves as both input and expected output, so a key that is skipped, renamed or moved by
// either side breaks the comparison. The record types have similar names but distinct key sets;
// each must be paired with the constant for its own form.
TEST(AccessEventDocuments, EveryKeyRoundTripsInWriterOrder) {
    using sbtest::roundTrip;
    // The optional last argument names the exceptions of a record. The device event lists
    // userType, while none of the gateway records has any.
    sbtest::runRecordCases({
        roundTrip<protocol::Info>("device event", kDeviceEvent, {"userType"}),
        roundTrip<protocol::Korva_AcsEventUnit>("gateway event", kGatewayEvent),
        roundTrip<protocol::Korva_AccessControllerEventRsp>("gateway controller event", kGatewayControllerEvent),
        roundTrip<protocol::KORVA_IDCardInfoEvent>("gateway ID card event", kGatewayIdCardEvent),
        roundTrip<protocol::KORVA_TemperatureInfo>("gateway temperature", kGatewayTemperature),
        // "Mask" is written again from "mask" and never read.
        roundTrip<protocol::EventSyncInfo>("synced event", kSyncEvent, {"Mask"}),
        roundTrip<protocol::IDCardInfoEvent>("synced ID card event", kSyncIdCardEvent),
        roundTrip<protocol::TemperatureInfo>("synced temperature", kSyncTemperature),
    });
}

// The count condition and the search condition share their keys from major to employeeNoString.
// The search adds searchID, searchResultPosition and maxResults in front, which moves major from 2
// to 5, and these three are also its exceptions.
TEST(AccessEventDocuments, SearchConditionsRoundTripInWriterOrder) {
    using sbtest::roundTrip;
    // The first case passes input and output separately, though they are the same text, and ends
    // with an empty key list, matching its label. In the capability, each range object uses up a
    // number before its members: searchID is 2, so its min is 3 and its max 4. maxResults and
    // endTime spell their limits "@min" and "@max", unlike the ranges around them, and must be
    // written back that way. picEnable is text there but a boolean in both conditions.
    sbtest::runRecordCases({
        sbtest::readWrite<protocol::AcsEventTotalNumCond>(
            "event count condition, nothing recorded",
            R"({"major":2,"minor":3,"startTime":"st4","endTime":"en5","cardNo":"ca6","name":"na7","picEnable":true,)"
            R"("beginSerialNo":9,"endSerialNo":10,"employeeNoString":"em11"})",
            R"({"major":2,"minor":3,"startTime":"st4","endTime":"en5","cardNo":"ca6","name":"na7","picEnable":true,)"
            R"("beginSerialNo":9,"endSerialNo":10,"employeeNoString":"em11"})",
            {}),
        roundTrip<protocol::AcsEventCond>(
            "event search condition",
            R"({"searchID":"se2","searchResultPosition":3,"maxResults":4,"major":5,"minor":6,"startTime":"st7",)"
            R"("endTime":"en8","cardNo":"ca9","name":"na10","picEnable":true,"beginSerialNo":12,"endSerialNo":13,)"
            R"("employeeNoString":"em14"})",
            {"searchID", "searchResultPosition", "maxResults"}),
        roundTrip<protocol::AcsEventCondCap>(
            "event search capability",
            R"({"searchID":{"min":3,"max":4},"searchResultPosition":{"min":6,"max":7},)"
            R"("maxResults":{"@min":9,"@max":10},"startTime":{"min":12,"max":13},"endTime":{"@min":15,"@max":16},"cardNo":{"min":18,"max":19},)"
            R"("name":{"min":21,"max":22},"picEnable":"pi23","beginSerialNo":{"min":25,"max":26},)"
            R"("endSerialNo":{"min":28,"max":29},"employeeNoString":{"min":31,"max":32}})"),
    });
}

}  // namespace
