// Records of resource groups, their elements, resource assignment and the resource overview.
#include <functional>
#include <unordered_set>

#include "JSONStruct/Framework/GroupAssignment.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// Reads the text into a newly built record, so the set it returns holds just the keys this one
// read recorded. The set is copied out before the record goes away. R needs a default constructor
// and a single, unambiguous presentKeys member.
template <class R>
Keys keysAfterReading(const std::string& json) {
    R record;
    sbtest::readJson(record, json);
    return record.presentKeys;
}

// The adjacent literals join into one object that is compared on its own and also spliced into a
// list below, so it must stay a complete JSON object. Two numbers are not zero: batteryPercentage
// starts at 101 and smartRuleEnable at -1. A changed default or a new key has to be entered here
// too.
const char kDefaultElement[] =
    R"({"guid":"","name":"","type":0,"sequence":0,"online":false,"enable":false,"resourceID":"","resourceNo":0,)"
    R"("resourceSubtype":0,"batteryPercentage":101,"resourceGuid":"","deviceGuid":"","componentID":"","extInfo":"",)"
    R"("ip":"","serialNo":"","smartRuleEnable":-1,"childDevID":"","childDevIndex":0,)"
    R"("elementCapData":{"supportTextSearch":false}})";

TEST(ResourceGroupRecords, ADefaultElementWritesAllTwentyKeysWithItsOddDefaults) {
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::Element()), kDefaultElement));

    // The item made by resize has to write the same text inside a list as an Element does alone.
    protocol::GroupImport import;
    import.elementList.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(import), std::string(R"({"guid":"","name":"","deviceGuid":"","elementList":[)") +
                                                                   kDefaultElement + "]}"));

    protocol::Element filtered;
    // With mode left at its default, items names the keys to leave out. The nested object is
    // dropped as a whole, just like the plain number, and keys that are not named stay.
    filtered.items = {"elementCapData", "batteryPercentage"};
    std::string written = sbtest::writeJson(filtered);
    EXPECT_EQ(written.find("elementCapData"), std::string::npos);
    EXPECT_EQ(written.find("batteryPercentage"), std::string::npos);
    EXPECT_NE(written.find("smartRuleEnable"), std::string::npos);
}

TEST(ResourceGroupRecords, ElementReadsEveryKeyWhateverItsCaseAndRecordsIt) {
    protocol::Element e;
    // GUID and guid match the same field, and the first one wins, so guid ends as g and not as
    // second.
    sbtest::readJson(e, R"({"GUID":"g","guid":"second","ONLINE":1,"enable":true,"resourceNo":3.9,)"
                        R"("smartRuleEnable":0,"elementCapData":{"supportTextSearch":true},"serialNo":5})");
    EXPECT_EQ(e.guid, "g");
    EXPECT_TRUE(e.online);
    EXPECT_TRUE(e.enable);
    // The fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(e.resourceNo, 3);
    EXPECT_EQ(e.smartRuleEnable, 0);
    // The key is absent, so the constructor's 101 survives the read.
    EXPECT_EQ(e.batteryPercentage, 101);
    EXPECT_TRUE(e.elementCapData.supportTextSearch);
    // A number in a text field gives an empty string, yet the key still counts as present below.
    // Presence therefore says that the key was there, not that its value was usable.
    EXPECT_EQ(e.serialNo, "");
    // Keys are recorded in the record's own spelling, whatever the case in the input, and the
    // doubled guid appears once.
    EXPECT_EQ(e.presentKeys,
              (Keys{"guid", "online", "enable", "resourceNo", "smartRuleEnable", "elementCapData", "serialNo"}));

    // A switch is on for JSON true or the number 1. The numbers 2 and 0.5 and the text "true" all
    // give false.
    for (const auto& c : std::vector<std::pair<const char*, bool>>{
             {R"({"online":1})", true}, {R"({"online":true})", true}, {R"({"online":2})", false},
             {R"({"online":"true"})", false}, {R"({"online":0.5})", false}}) {
        protocol::Element flag;
        sbtest::readJson(flag, c.first);
        EXPECT_EQ(flag.online, c.second) << c.first;
    }
}

TEST(ResourceGroupRecords, ListsAreReplacedOnEveryReadAndOddItemsGiveDefaults) {
    protocol::GroupListData groups;
    // Three stale groups show that a read without the key still empties the list.
    groups.groupList.resize(3);
    sbtest::readJson(groups, R"({"other":1})");
    EXPECT_TRUE(groups.groupList.empty());

    // The number 5 is no object but still takes a place as a default group, so positions in the
    // list match those in the input.
    sbtest::readJson(groups, R"({"GROUPLIST":[5,{"guid":"g","elementList":[{"guid":"e"}]}]})");
    ASSERT_EQ(groups.groupList.size(), 2u);
    EXPECT_EQ(groups.groupList[0].guid, "");
    EXPECT_EQ(groups.groupList[1].elementList.at(0).guid, "e");
    EXPECT_EQ(groups.groupList[1].elementList.at(0).batteryPercentage, 101);

    // A null node is different from an object without the key: it returns early and keeps the two
    // groups already read.
    groups.fromJson(nullptr);
    EXPECT_EQ(groups.groupList.size(), 2u);

    protocol::QueryGroupCondition condition;
    // Items that are not strings become empty strings instead of being skipped, so three inputs
    // give three entries.
    sbtest::readJson(condition, R"({"additionalFieldList":["a",7,null]})");
    EXPECT_EQ(condition.additionalFieldList, (std::vector<std::string>{"a", "", ""}));
}

TEST(ResourceGroupRecords, RecordedAndUnrecordedListKeys) {
    // The record field is only a label for failure messages. An empty expected set means the list
    // key was in the input but the record did not note it.
    struct Case {
        const char* record;
        Keys keys;
        Keys expected;
    };
    // Recording differs from record to record and has to be kept that way for each: Group notes
    // guid but not elementList, while GroupImport does note its elementList. A caller that looks
    // in presentKeys cannot tell a missing list from an empty one where the set here is empty.
    const std::vector<Case> cases = {
        {"GroupListData", keysAfterReading<protocol::GroupListData>(R"({"groupList":[]})"), {}},
        {"Group", keysAfterReading<protocol::Group>(R"({"guid":"g","elementList":[]})"), {"guid"}},
        {"QueryGroupCondition",
         keysAfterReading<protocol::QueryGroupCondition>(R"({"elementType":1,"additionalFieldList":[]})"),
         {"elementType"}},
        {"QuerySingleElementCondition",
         keysAfterReading<protocol::QuerySingleElementCondition>(R"({"additionalFieldList":[]})"),
         {"additionalFieldList"}},
        {"GroupAddData",
         keysAfterReading<protocol::GroupAddData>(R"({"group":{},"deviceToGroupResultList":[]})"),
         {"group", "deviceToGroupResultList"}},
        {"GroupDelete", keysAfterReading<protocol::GroupDelete>(R"({"groupGuidList":[]})"), {}},
        {"ElementDelete", keysAfterReading<protocol::ElementDelete>(R"({"elementGuidList":[]})"), {}},
        {"ElementDeleteResultListData",
         keysAfterReading<protocol::ElementDeleteResultListData>(R"({"elementDeleteResultList":[]})"), {}},
        {"GroupDeleteResultListData",
         keysAfterReading<protocol::GroupDeleteResultListData>(R"({"groupDeleteResultList":[]})"), {}},
        {"QueryElementsResult",
         keysAfterReading<protocol::QueryElementsResult>(R"({"elementType":2,"elementList":[]})"), {"elementType"}},
        {"ResourceToGroup", keysAfterReading<protocol::ResourceToGroup>(R"({"resourceList":[]})"), {}},
        {"ResourceToGroupResultListData",
         keysAfterReading<protocol::ResourceToGroupResultListData>(R"({"resourceToGroupResultList":[]})"), {}},
        {"GroupImportResult", keysAfterReading<protocol::GroupImportResult>(R"({"elementResultList":[]})"), {}},
        {"SyncElementNameRspListData",
         keysAfterReading<protocol::SyncElementNameRspListData>(R"({"syncElementNameRspList":[]})"),
         {"syncElementNameRspList"}},
        {"SyncElementNameReq", keysAfterReading<protocol::SyncElementNameReq>(R"({"guidList":[]})"), {"guidList"}},
        {"GroupImport", keysAfterReading<protocol::GroupImport>(R"({"elementList":[]})"), {"elementList"}},
        {"ResourceOverviewListData",
         keysAfterReading<protocol::ResourceOverviewListData>(R"({"resourceOverviewList":[]})"),
         {"resourceOverviewList"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.record;
}

TEST(ResourceGroupRecords, RootKeysAndWriterOrderOfTheRequestRecords) {
    protocol::CameraExtInfo camera;
    camera.smsGuid = "s";
    camera.enableAutoSwitchStreamType = true;
    EXPECT_STREQ(camera.name(), "cameraExtInfo");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(camera),
        R"({"streamType":0,"streamTypeEx":0,"protocolType":0,"playbackProtocolType":0,"smsGuid":"s","previewMode":0,)"
        R"("rotateType":0,"playbackStreamType":0,"videoLevel":0,"streamProtocolType":0,"streamTypeDisplay":0,)"
        R"("enableAutoSwitchStreamType":true})"));
    EXPECT_STREQ(protocol::TaskExtInfo().name(), "taskExtInfo");
    EXPECT_STREQ(protocol::DeviceID().name(), "deviceID");
    EXPECT_STREQ(protocol::Resource().name(), "resource");

    protocol::QueryGroupByResourceCondition byResource;
    for (const auto& c : std::vector<std::pair<const char*, bool>>{
             {R"({"queryAll":1})", true}, {R"({"queryAll":true})", true}, {R"({"queryAll":2})", false}}) {
        // The field starts at the opposite of the expected value, so a read that left it alone
        // would fail. This also clears what the previous round left in the shared record.
        byResource.queryAll = !c.second;
        sbtest::readJson(byResource, c.first);
        EXPECT_EQ(byResource.queryAll, c.second) << c.first;
    }
}

TEST(ResourceGroupRecords, ResourceOverviewHasNoRootKeyAndRoundTrips) {
    protocol::ResourceOverview overview;
    // The other records here return a root key; this one returns a null pointer, so it must not be
    // used as a string.
    EXPECT_EQ(overview.name(), nullptr);
    overview.resourceName = "door";
    overview.resourceType = "acs";
    overview.used = 3;
    overview.total = 64;
    const std::string written = sbtest::writeJson(overview);
    EXPECT_TRUE(sbtest::JsonEquals(written, R"({"resourceName":"door","resourceType":"acs","used":3,"total":64})"));

    protocol::ResourceOverviewListData list;
    // The text just written becomes the first item, which closes the round trip. The second item
    // has a single key in capitals.
    sbtest::readJson(list, R"({"resourceOverviewList":[)" + written + R"(,{"USED":2}]})");
    ASSERT_EQ(list.resourceOverviewList.size(), 2u);
    EXPECT_EQ(list.resourceOverviewList[0].resourceName, "door");
    EXPECT_EQ(list.resourceOverviewList[0].total, 64);
    EXPECT_EQ(list.resourceOverviewList[1].used, 2);
    // Only the key that was in the input is recorded, in lower case as the record spells it.
    EXPECT_EQ(list.resourceOverviewList[1].presentKeys, (Keys{"used"}));
}

}  // namespace
