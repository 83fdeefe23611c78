// A controller's work status in its three forms (the device's own document, the gateway's and the
// status capability) writes every key it reads, in its order, under its own options.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"
#include "JSONStruct/Korva/AcsWorkStatus.h"
#include "support/RecordCases.h"

namespace {

// The values differ from key to key and rise in writer order, such as [17,117] for
// "alarmOutStatus" and 19 for "cardNum", so a value read into or written from the wrong field
// shows up. The booleans are true because false could not be told from a field that was never
// read.
const std::string kDeviceStatus =
    R"({"doorLockStatus":[1,101],"doorStatus":[2,102],"magneticStatus":[3,103],"caseStatus":[4,104],)"
    R"("batteryVoltage":true,"batteryLowVoltage":true,"powerSupplyStatus":"po8",)"
    R"("multiDoorInterlockStatus":"mu9","antiSneakStatus":"an10","hostAntiDismantleStatus":"ho11",)"
    R"("indicatorLightStatus":"in12","cardReaderOnlineStatus":[12,112],"cardReaderAntiDismantleStatus":[13,)"
    R"(113],"cardReaderVerifyMode":[14,114],"setupAlarmStatus":[15,115],"alarmInStatus":[16,116],)"
    R"("alarmOutStatus":[17,117],"cardNum":19,"fireAlarmStatus":"fi20","batteryChargeStatus":"ba21",)"
    R"("masterChannelControllerStatus":"ma22","slaveChannelControllerStatus":"sl23",)"
    R"("antiSneakServerStatus":"an24"})";

// "batteryVoltage" is a number in this form and a boolean in the device's. The gateway also adds
// "netReaderOnlineStatus" and "POEPortList" in the middle of the order, where each port holds a
// list of reader numbers, and a run of network states at the end.
const std::string kGatewayStatus =
    R"({"doorLockStatus":[1,101],"doorStatus":[2,102],"magneticStatus":[3,103],"caseStatus":[4,104],)"
    R"("batteryVoltage":6,"batteryLowVoltage":true,"powerSupplyStatus":"po8","multiDoorInterlockStatus":"mu9",)"
    R"("antiSneakStatus":"an10","hostAntiDismantleStatus":"ho11","indicatorLightStatus":"in12",)"
    R"("cardReaderOnlineStatus":[12,112],"netReaderOnlineStatus":[13,113],"POEPortList":[{"port":14,)"
    R"("readerID":[15]}],"cardReaderAntiDismantleStatus":[15,115],"cardReaderVerifyMode":[16,116],)"
    R"("setupAlarmStatus":[17,117],"alarmInStatus":[18,118],"alarmOutStatus":[19,119],"cardNum":21,)"
    R"("fireAlarmStatus":"fi22","batteryChargeStatus":"ba23","masterChannelControllerStatus":"ma24",)"
    R"("slaveChannelControllerStatus":"sl25","antiSneakServerStatus":"an26","netStatus":"ne27",)"
    R"("signalStatus":"si28","sipStatus":"si29","zeltoStatus":"ze30","voipStatus":"vo31","wifiStatus":"wi32",)"
    R"("TFCardStatus":"TF33","acrossHostInterlockStatus":"ac34"})";

// Here the keys describe what is supported, so the arrays of the other two forms become plain
// texts or records with an "opt" text. "BatteryVoltage", "BatteryLowVoltage" and
// "PowerSupplyStatus" start with a capital in this form only, and the writer has to keep that
// spelling.
const std::string kStatusCapability =
    R"({"doorLogicalStatus":"do2","doorStatus":{"opt":"op4"},"magneticStatus":"ma5","relayStatus":"re6",)"
    R"("caseSensorStatus":"ca7","BatteryVoltage":"Ba8","BatteryLowVoltage":"Ba9","PowerSupplyStatus":"Po10",)"
    R"("multiDoorInterlockStatus":"mu11","antiSneakStatus":"an12","hostAntiDismantleStatus":"ho13",)"
    R"("indicatorLightStatus":"in14","cardReaderOnlineStatus":"ca15","netReaderOnlineStatus":"ne16",)"
    R"("cardReaderAntiDismantleStatus":"ca17","cardReaderVerifyMode":{"opt":"op19"},"setupAlarmStatus":"se20",)"
    R"("alarmInStatus":"al21","alarmOutStatus":"al22","cardNum":"ca23","fireAlarmStatus":{"opt":"op25"},)"
    R"("batteryChargeStatus":{"opt":"op27"},"masterChannelControllerStatus":"ma28",)"
    R"("slaveChannelControllerStatus":"sl29","antiSneakServerStatus":{"opt":"op31"},"whiteFaceNum":"wh32",)"
    R"("blackFaceNum":"bl33"})";

// Each case passes a single text that serves as both input and expected output, so the texts must
// list their keys in writer order. Changing a record's keys or their order means changing its text
// as well.
TEST(WorkStatusDocuments, EveryKeyRoundTripsInWriterOrder) {
    sbtest::runRecordCases({
        sbtest::roundTrip<protocol::AcsWorkStatus>("device status", kDeviceStatus),
        sbtest::roundTrip<protocol::Korva_AcsWorkStatus>("gateway status", kGatewayStatus),
        sbtest::roundTrip<protocol::AcsWorkStatusCap>("status capability", kStatusCapability),
    });
}

}  // namespace
