/*
 * Pins down the reading and writing of anti-passback settings, hosts and card readers, including
 * the places where both directions differ. Table cases read a text into a fresh record and compare
 * what is written and which keys were recorded; nested lists are filled from the input but their
 * keys are often not recorded. The last test reuses one record over several reads, because lists
 * are emptied by a read while a null input changes nothing.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/AntiBack.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

namespace {
// A card reader with no values set, spliced into the longer expected texts below. The neighbouring
// literal is wrapped in std::string there because two C strings cannot be joined with +.
const char* const kDefaultReader = R"({"CardReaderId":0,"DeviceId":0,"DeviceGuid":""})";
}

TEST(AntiBackRecords, ReadAndWritten) {
    // The same input value gives different results by field. EnableAntiBack 2 stays 2 in
    // MultiAntiBackParam but becomes 0 in a reader entry, where true gives 1; AntiBackRule keeps 1
    // and turns 2 into 0. A value of the wrong type falls back to 0 or an empty text while its key
    // still counts as recorded: port "8000" is written as 0, and AntiMode 1 as "". The hosts to
    // remove are read under "vecDelHosts" but written under "DelHosts", so a written
    // AntiSubMarineBack read back loses them.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<MultiAntiBackParam>("rule exactly 1, enable unchanged, list not recorded",
            R"({"EnableAntiBack":2,"AntiBackRule":2,"deviceguid":"d","HostDeviceList":["x"],"ReaderInfo":[{"EnableAntiBack":true,"NextReaderList":"r1,r2"}]})",
            R"({"EnableAntiBack":2,"AntiBackMode":0,"AntiBackRule":0,"SectorID":0,"AntiBackGUID":"","DeviceGUID":"d","ReaderGUID":"","HostDeviceList":"","ReaderInfo":[{"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","NextReaderList":"r1,r2","EnableAntiBack":1}]})",
            {"EnableAntiBack", "AntiBackRule", "DeviceGUID", "HostDeviceList"}),
        readWrite<MultiAntiBackParam>("rule 1 stays 1", R"({"AntiBackRule":1})",
            R"({"EnableAntiBack":0,"AntiBackMode":0,"AntiBackRule":1,"SectorID":0,"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","HostDeviceList":"","ReaderInfo":[]})",
            {"AntiBackRule"}),
        readWrite<MultiAntiBackReaderStruct>("reader: enable 2 reads 0", R"({"EnableAntiBack":2})",
            R"({"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","NextReaderList":"","EnableAntiBack":0})",
            {"EnableAntiBack"}),
        readWrite<AntiBackQueryResult>("settings list not recorded", R"({"AntiBackQueryResult":[{"ReaderInfo":[{}]},{}]})",
            R"({"AntiBackQueryResult":[{"EnableAntiBack":0,"AntiBackMode":0,"AntiBackRule":0,"SectorID":0,"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","HostDeviceList":"","ReaderInfo":[{"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","NextReaderList":"","EnableAntiBack":0}]},{"EnableAntiBack":0,"AntiBackMode":0,"AntiBackRule":0,"SectorID":0,"AntiBackGUID":"","DeviceGUID":"","ReaderGUID":"","HostDeviceList":"","ReaderInfo":[]}]})",
            {}),
        readWrite<ClearCardRecord>("clear: lists not recorded", R"({"CurrentSelectPerson":["p1","p2"]})",
            R"({"DeviceGUID":"","CurrentSelectCard":[],"CurrentSelectPerson":["p1","p2"]})", {}),
        readWrite<AntiHost>("host with readers and next readers",
            R"({"port":"8000","CardReaders":[{"Enable":2,"CardReaderNexts":[{"deviceguid":"a"},{}]}]})",
            std::string(R"({"ipAddr":"","port":0,"registrationCode":"","DeviceGuid":"","DeviceId":0,"DeviceSerialNum":"","CardReaders":[{"Enable":false,"DeviceId":0,"CardReaderId":0,"NextConfigureID":0,"CardReaderNexts":[{"CardReaderId":0,"DeviceId":0,"DeviceGuid":"a"},)") +
                kDefaultReader + "]}]}",
            {"port"}),
        readWrite<AntiSubMarineBack>("hosts to remove read from vecDelHosts, written as DelHosts",
            R"({"Enable":2,"AntiMode":1,"Hosts":[],"vecDelHosts":[{"DeviceGuid":"h"}],"FirstCardReader":{}})",
            std::string(R"({"Enable":false,"SectorId":0,"SeverGuid":"","AntiMode":"","AntiRule":"","ConfigureID":0,"FirstCardReader":)") +
                kDefaultReader + R"(,"Hosts":[],"DelHosts":[{"DeviceGuid":"h"}]})",
            {"Enable", "AntiMode", "FirstCardReader"}),
        readWrite<AntiSubMarineBack>("DelHosts is not read", R"({"Enable":1,"DelHosts":[{"DeviceGuid":"h"}]})",
            std::string(R"({"Enable":true,"SectorId":0,"SeverGuid":"","AntiMode":"","AntiRule":"","ConfigureID":0,"FirstCardReader":)") +
                kDefaultReader + R"(,"Hosts":[],"DelHosts":[]})",
            {"Enable"}),
        readWrite<HostInfo>("host information", R"({"IPADDR":"10.0.0.1","port":"80"})",
            R"({"ipAddr":"10.0.0.1","port":0,"registrationCode":""})", {"ipAddr", "port"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(AntiBackRecords, ListsEmptiedByEachReadAndFilter) {
    ClearCardRecord clear;
    sbtest::readJson(clear, R"({"CurrentSelectPerson":["a","b"]})");
    // Reading the same text twice must give two persons, not four: the list is emptied before it
    // is filled, so entries do not pile up when a record is reused.
    sbtest::readJson(clear, R"({"CurrentSelectPerson":["a","b"]})");
    EXPECT_EQ(clear.CurrentSelectPerson.size(), 2u);
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(clear),
        R"({"ClearCardRecord":{"DeviceGUID":"","CurrentSelectCard":[],"CurrentSelectPerson":["a","b"]}})"));

    AntiSubMarineBack back;
    // One host is put in beforehand to tell the two reads apart. A null pointer leaves the record
    // alone and the size stays 1, while an empty object clears the list even though "Hosts" is
    // absent.
    back.Hosts.resize(1);
    back.fromJson(nullptr);
    EXPECT_EQ(back.Hosts.size(), 1u);
    sbtest::readJson(back, "{}");
    EXPECT_TRUE(back.Hosts.empty());
    // Mode 1 turns items into the list of keys to write, so "Enable" is the sole key left under
    // the root. With the default mode the same list would name the keys to drop.
    back.mode = 1;
    back.items = {"Enable"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(back), R"({"AntiSubMarineBack":{"Enable":false}})"));
}
