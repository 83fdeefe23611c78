/*
 * Pins how the card reader, lane controller and relay records turn JSON text into members and
 * back. Each table row names a record type through readWrite and gives a title, the input, the
 * expected output and the key names the record should note as read; the closing loop hands every
 * row to expectCase.
 */
#include "JSONStruct/DeviceManagement/CardReaderLaneRelayInfo.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(CardReaderLaneRelayInfo, ReadAndWrite) {
    // The last argument lists keys of the outermost record only, in the record's own spelling: a
    // wrapper notes cardReaderInfo but not the guid inside it, and an input NAME is noted as name.
    // An online of 1 gives true; 2 and the text "true" give false, yet the key still counts as
    // read.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<CardReaderInfoData>(
            "card reader with online true", R"({"cardReaderInfo":{"guid":"c","name":"R1","no":1,"online":true,"doorNo":4}})",
            R"({"cardReaderInfo":{"guid":"c","name":"R1","no":1,"online":true,"doorNo":4}})", {"cardReaderInfo"}),
        readWrite<CardReaderInfoData>("without its key the wrapped record stays default and is not recorded",
                                      R"({"cardReader":{"guid":"c"}})",
                                      R"({"cardReaderInfo":{"guid":"","name":"","no":0,"online":false,"doorNo":0}})",
                                      {}),
        readWrite<CardReaderInfo>("online 2 is false", R"({"online":2})",
                                  R"({"guid":"","name":"","no":0,"online":false,"doorNo":0})", {"online"}),
        readWrite<LaneControllerInfo>("online as text is false", R"({"online":"true","NAME":"L"})",
                                      R"({"guid":"","name":"L","no":0,"online":false})", {"online", "name"}),
        readWrite<LaneControllerInfoData>("lane controller wrapper",
                                          R"({"laneControllerInfo":{"guid":"l","no":3,"online":1}})",
                                          R"({"laneControllerInfo":{"guid":"l","name":"","no":3,"online":true}})",
                                          {"laneControllerInfo"}),
        readWrite<RelayInfoData>(
            "relay keys in table order, type before online and distractNo last",
            R"({"relayInfo":{"distractNo":6,"online":true,"type":2,"no":5,"name":"K","guid":"r"}})",
            R"({"relayInfo":{"guid":"r","name":"K","no":5,"type":2,"online":true,"distractNo":6}})", {"relayInfo"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}
