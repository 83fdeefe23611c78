/*
 * Checks how the ladder-control relay records are read from JSON and written back. A table pairs
 * an input text with the text expected on writing and the keys expected to be recorded, and one
 * loop runs its rows. Direct checks follow on a single entry's recorded keys and on whole
 * requests, whose bodies are written under a root key.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/LadderControl.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(LadderControlRecords, ReadAndWritten) {
    const char* const emptyEntry = R"({"guid":"","deviceguid":"","floorguid":"","relayguid":"","relaytype":0})";
    // A row holds a label, the JSON to read, the JSON expected back and the keys expected in
    // presentKeys. A value of the wrong kind leaves the default but its key still counts as
    // present: the text "2" gives relaytype 0 and the number 0 gives an empty code, while 2.7 is
    // cut to 2.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<LadderControlRelaydQueryResultListData>("keys in any case, written lower case",
            R"({"ladderControlRelaydQueryResultList":[{"GUID":"g","deviceGuid":"d","floorGuid":"f","relayGuid":"r","relayType":2.7}]})",
            R"({"ladderControlRelaydQueryResultList":[{"guid":"g","deviceguid":"d","floorguid":"f","relayguid":"r","relaytype":2}]})",
            {"ladderControlRelaydQueryResultList"}),
        readWrite<ModifyladderControlRelayReq>("relay type from a text", R"({"relaytype":"2"})", emptyEntry, {"relaytype"}),
        readWrite<AddLadderControlRelayResultRspData>("empty add reply", R"({"addLadderControlRelayResultRsp":[]})",
            R"({"addLadderControlRelayResultRsp":[]})", {"addLadderControlRelayResultRsp"}),
        readWrite<AddLadderControlRelayResultRspData>("add reply absent", "{}", R"({"addLadderControlRelayResultRsp":[]})", {}),
        readWrite<AddLadderControlRelayResul>("numeric code", R"({"guid":"g","code":0})", R"({"guid":"g","code":""})",
                                              {"guid", "code"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    LadderControlRelaydQueryResult entry;
    sbtest::readJson(entry, R"({"GUID":"g","deviceGuid":"d","floorGuid":"f","relayGuid":"r","relayType":1})");
    // Keys are recorded in the spelling the record writes, not as they arrived, so GUID in the
    // input is found here as guid.
    EXPECT_EQ(entry.presentKeys,
              (std::unordered_set<std::string>{"guid", "deviceguid", "floorguid", "relayguid", "relaytype"}));

    AddLadderControlRelayReq add;
    add.addladderControlRelayList.resize(2);
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(add),
        std::string(R"({"addLadderControlRelayReq":{"addladderControlRelayList":[)") + emptyEntry + "," + emptyEntry + "]}}"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(LadderControlRelayReq{}),
                                   R"({"ladderControlRelayReq":{"deviceGuid":""}})"));
}
