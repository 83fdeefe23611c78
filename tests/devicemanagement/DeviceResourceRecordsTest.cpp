/*
 * Checks which JSON the device resource records accept and what they write back. The table test
 * reads a text into a default record, writes the record out and compares the result with an
 * expected text; each row points at the template instance for its record type, so one loop serves
 * them. The second test covers what written JSON can't show: the recorded present keys, a read
 * from a null source, and the name and validate members.
 */
#include <string>

#include "JSONStruct/DeviceManagement/DeviceResource.h"
#include "support/TestSupport.h"

namespace {

// Builds a new record on each call, so a key absent from the input shows up with its default and
// no row can influence another.
template <class T>
std::string readThenWrite(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

// A plain function pointer is enough for run: each readThenWrite instance has the same signature,
// whatever record type it is made for.
struct ReadWriteCase {
    const char* label;
    std::string (*run)(const std::string&);
    const char* read;
    const char* written;
};

}  // namespace

// A list element of the wrong kind still takes its place. In the port list the bare 5 becomes a
// default port, and in the channel status the text "3" becomes 0 while true becomes 1, so
// positions in the list stay the same.
TEST(DeviceResourceRecords, ReadAndWrittenForms) {
    using namespace protocol;
    // The rows fix the conversions. A bool is true for true or the number 1, but not for 2 or the
    // text "true". A fraction is cut, so no given as 1.9 becomes 1. A number where text is
    // expected gives empty text. Keys are found in any letter case: "TYPE" fills type, and "id"
    // fills ID, which is then written in the record's spelling.
    const ReadWriteCase cases[] = {
        {"channel bools", &readThenWrite<Channel>, R"({"enable":true,"online":1,"enablePicture":"true","no":1.9})",
         R"({"type":0,"guid":"","name":"","no":1,"enable":true,"online":true,"enablePicture":false})"},
        {"alarm input", &readThenWrite<AlarmInput>, R"({"TYPE":2,"name":"in"})",
         R"({"type":2,"guid":"","name":"in","no":0,"online":false})"},
        {"alarm output", &readThenWrite<AlarmOutput>, "{}", R"({"guid":"","name":"","no":0,"online":false})"},
        {"radar", &readThenWrite<Radar>, R"({"online":2})", R"({"guid":"","name":"","no":0,"online":false})"},
        {"door", &readThenWrite<Door>, R"({"location":"hall"})",
         R"({"guid":"","name":"","no":0,"online":false,"location":"hall"})"},
        {"card reader", &readThenWrite<CardReader>, R"({"doorNo":3})",
         R"({"guid":"","name":"","no":0,"online":false,"doorNo":3})"},
        {"lane controller", &readThenWrite<LaneController>, "{}", R"({"guid":"","name":"","no":0,"online":false})"},
        {"relay: type after no", &readThenWrite<Relay>, R"({"type":1,"distractNo":4})",
         R"({"guid":"","name":"","no":0,"type":1,"online":false,"distractNo":4})"},
        {"partition", &readThenWrite<Partition>, "{}", R"({"guid":"","name":"","no":0,"online":false})"},
        {"zone keeps its detector text", &readThenWrite<Zone>, R"({"detectorType":"smoke","partitionNo":2})",
         R"({"guid":"","name":"","no":0,"online":false,"partitionNo":2,"detectorType":"smoke"})"},
        {"zone detector given as number", &readThenWrite<Zone>, R"({"detectorType":5})",
         R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0,"detectorType":""})"},
        {"switch port", &readThenWrite<SwitchPort>, R"({"type":7})", R"({"guid":"","name":"","no":0,"type":7})"},
        {"task id in any case", &readThenWrite<Task>, R"({"id":"t-1","monitorPointIndex":"3"})",
         R"({"guid":"","name":"","ID":"t-1","monitorPointIndex":"3","channelNo":0,"enable":false,"online":false})"},
        {"audio input", &readThenWrite<AudioInput>, R"({"online":true,"no":4})",
         R"({"guid":"","name":"","no":4,"online":true})"},
        {"audio input online as text", &readThenWrite<AudioInput>, R"({"online":"true"})",
         R"({"guid":"","name":"","no":0,"online":false})"},
        {"broadcast", &readThenWrite<Broadcast>, R"({"online":1,"no":7,"childDevID":"c","childDevIndex":2})",
         R"({"guid":"","name":"","no":7,"online":true,"childDevID":"c","childDevIndex":2})"},
        {"port list", &readThenWrite<PortListData>, R"({"portList":[{"no":1},5]})",
         R"({"portList":[{"guid":"","name":"","no":1,"type":0},{"guid":"","name":"","no":0,"type":0}]})"},
        {"relative channel status", &readThenWrite<RelativeChannel>,
         R"({"relativechannelstatus":[1,0,2.7,"3",true]})", R"({"RelativeChannelStatus":[1,0,2,0,1]})"},
        {"relative channel without its key", &readThenWrite<RelativeChannel>, "{}", R"({"RelativeChannelStatus":[]})"},
        {"login fail", &readThenWrite<LoginFailParam>, R"({"lock":true,"retryTimes":3,"lockTime":60})",
         R"({"lock":true,"retryTimes":3,"lockTime":60})"},
        {"device upgrade defaults", &readThenWrite<DeviceUpgrade>, "{}",
         R"({"state":0,"progress":0,"code":"","version":"","newVersion":"","content":""})"},
    };
    for (const ReadWriteCase& c : cases) {
        EXPECT_TRUE(sbtest::JsonEquals(c.run(c.read), c.written)) << c.label;
    }
}

TEST(DeviceResourceRecords, PresentKeysUseTheRecordsSpelling) {
    protocol::Task task;
    sbtest::readJson(task, R"({"id":"t-1","GUID":5})");
    // Presence means that the key was found, not that its value was usable: GUID was sent as 5, so
    // it is recorded as guid while the member stays empty.
    EXPECT_EQ(task.presentKeys, (std::unordered_set<std::string>{"ID", "guid"}));
    EXPECT_EQ(task.guid, "");

    protocol::RelativeChannel status;
    status.RelativeChannelStatus = {9};
    // A null source leaves the record as it was, so the 9 survives. An object without the key is
    // different: the next read empties the list.
    status.fromJson(nullptr);
    EXPECT_EQ(status.RelativeChannelStatus, std::vector<int>{9});
    sbtest::readJson(status, R"({"other":1})");
    EXPECT_TRUE(status.RelativeChannelStatus.empty());

    protocol::DeviceUpgrade upgrade;
    EXPECT_STREQ(upgrade.name(), "deviceUpgrade");
    // The text is set beforehand to show that this validate passes without touching it.
    std::string error = "kept";
    EXPECT_TRUE(upgrade.validate(error));
    EXPECT_EQ(error, "kept");
}
