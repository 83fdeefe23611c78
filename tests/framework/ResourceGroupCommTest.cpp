// Requests on resource groups, their elements, resource assignment and element lookups.
#include <memory>

#include "Application/Framework/GroupAssignmentComm.h"
#include "Application/Framework/GroupComm.h"
#include "support/RequestTable.h"

using sbtest::RequestCase;

namespace {

// Adds nothing to its base; it only names the suite for the request tests on resource groups.
class ResourceGroupComm : public sbtest::RequestTableTest {};

// The element sits under "element", the wrapper that the element readers unpack. Three rows of the
// table below share this reply.
const char kElementData[] = R"({"element":{"guid":"e1","name":"Door 1","batteryPercentage":40}})";

// Each row gives the label, the call, the path, the method number and the body, and then the reply
// data where the call reads something. The request records are declared before the table because
// the lambdas capture them by reference and run only inside runTable.
TEST_F(ResourceGroupComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::QueryGroupCondition groupQuery;
    groupQuery.containElements = true;
    groupQuery.elementType = 3;
    groupQuery.additionalFieldList = {"ip"};
    const std::string groupQueryBody =
        R"({"queryGroupCondition":{"containElements":true,"elementType":3,"additionalFieldList":["ip"]}})";

    protocol::GroupAdd add;
    add.name_ = "Lobby";
    protocol::DeviceID device;
    device.deviceGuid = "d1";
    // Written in the order and under the names of the members; the add row expects this pair
    // inside deviceIDList.
    device.componentID = "acs";
    add.deviceIDList.push_back(device);

    protocol::GroupModify modify;
    modify.name_ = "Hall";
    modify.insertSequence = 2;

    protocol::GroupDelete del;
    del.groupGuidList = {"g1", "g2"};

    protocol::QueryElementsCondition elementsQuery;
    elementsQuery.elementType = 5;

    protocol::QuerySingleElementCondition singleQuery;
    singleQuery.additionalFieldList = {"extInfo"};

    protocol::ElementModify elementModify;
    elementModify.name_ = "Gate";
    elementModify.insertSequence = 1;
    // extInfo is a string that happens to contain JSON. It is sent as the quoted text "{}" and not
    // as a nested object.
    elementModify.extInfo = "{}";
    elementModify.enableSmartRule = 1;

    protocol::ElementDelete elementDelete;
    elementDelete.elementGuidList = {"e1"};

    protocol::Resource resource;
    resource.guid = "r1";
    resource.type = 7;
    resource.deviceGuid = "d1";
    resource.componentID = "vms";
    protocol::ResourceToGroup toGroup;
    toGroup.resourceList.push_back(resource);

    // elementList is left empty and still appears in the expected body as [].
    protocol::GroupImport import;
    import.guid = "g9";
    import.name_ = "Device 9";
    import.deviceGuid = "d9";

    // deviceGuid and componentID are not set, and the body carries them as empty strings instead
    // of leaving them out.
    protocol::QueryGroupByResourceCondition byResource;
    byResource.resourceGuid = "r1";
    byResource.queryAll = true;

    protocol::ModifyGroupCondition modifyAll;
    modifyAll.allSmartRule = 1;

    // The internal element lookups take no condition from the caller but still send this default
    // one as their body.
    const std::string defaultSingleQuery = R"({"querySingleElementCondition":{"additionalFieldList":[]}})";

    std::vector<RequestCase> cases = {
        {"all groups",
         [&] {
             // The reply record is local to the call, so its checks run here, before it goes out
             // of scope. The request's own result is returned separately for the runner to judge.
             protocol::GroupListData out;
             bool ok = svcbridge::CGetAllGroupsComm::request(out, groupQuery);
             EXPECT_EQ(out.groupList.size(), 2u);
             EXPECT_EQ(out.groupList.front().name, "A");
             return ok;
         },
         "/vireo/v1/framework/groups", 2, groupQueryBody, R"({"groupList":[{"guid":"g1","name":"A"},{"guid":"g2"}]})"},
        {"single group",
         [&] {
             protocol::Group out;
             bool ok = svcbridge::CGetSingleGroupComm::request(out, "g1", groupQuery);
             EXPECT_EQ(out.guid, "g1");
             EXPECT_EQ(out.elementList.size(), 1u);
             return ok;
         },
         "/vireo/v1/framework/groups/g1", 2, groupQueryBody, R"({"guid":"g1","elementList":[{"guid":"e1"}]})"},
        {"add group",
         [&] {
             protocol::GroupAddData out;
             bool ok = svcbridge::CAddGroupComm::request(out, add);
             EXPECT_EQ(out.group.guid, "g3");
             // at() throws on an empty list, so a reply whose results were not read cannot pass
             // unnoticed.
             EXPECT_EQ(out.deviceToGroupResultList.at(0).code, "0x0");
             return ok;
         },
         "/vireo/v1/framework/groups", 1,
         R"({"groupAdd":{"defaultName":false,"name":"Lobby","deviceIDList":[{"deviceGuid":"d1","componentID":"acs"}]}})",
         R"({"group":{"guid":"g3"},"deviceToGroupResultList":[{"deviceGuid":"d1","code":"0x0"}]})"},
        {"modify group", [&] { return svcbridge::CModifyGroupComm::request("g1", modify); },
         "/vireo/v1/framework/groups/g1", 1, R"({"groupModify":{"name":"Hall","insertSequence":2}})"},
        {"delete groups", [&] { return svcbridge::CDeleteGroupsComm::request(del); }, "/vireo/v1/framework/groups", 3,
         R"({"groupDelete":{"groupGuidList":["g1","g2"]}})"},
        {"group elements",
         [&] {
             protocol::QueryElementsResult out;
             bool ok = svcbridge::CGetGroupElementsComm::request(out, "g1", elementsQuery);
             // The element type is read from the reply, not copied from the query, although both
             // are 5 in this row.
             EXPECT_EQ(out.elementType, 5);
             EXPECT_EQ(out.elementList.size(), 2u);
             return ok;
         },
         "/vireo/v1/framework/groups/g1/elements", 2,
         R"({"queryElementsCondition":{"elementType":5,"additionalFieldList":[]}})",
         R"({"elementType":5,"elementList":[{"guid":"e1"},{"guid":"e2"}]})"},
        {"single element",
         [&] {
             protocol::Element out;
             bool ok = svcbridge::CGetGroupSingleElementComm::request(out, "g1", "e1", singleQuery);
             EXPECT_EQ(out.name, "Door 1");
             EXPECT_EQ(out.batteryPercentage, 40);
             // The key set belongs to the unpacked element: "guid" comes from inside the "element"
             // wrapper.
             EXPECT_EQ(out.presentKeys.count("guid"), 1u);
             return ok;
         },
         "/vireo/v1/framework/groups/g1/elements/e1", 2,
         R"({"querySingleElementCondition":{"additionalFieldList":["extInfo"]}})", kElementData},
        {"modify element", [&] { return svcbridge::CModifyGroupSingleElementComm::request("g1", "e1", elementModify); },
         "/vireo/v1/framework/groups/g1/elements/e1", 1,
         R"({"elementModify":{"name":"Gate","insertSequence":1,"extInfo":"{}","enableSmartRule":1}})"},
        {"delete elements",
         [&] {
             protocol::ElementDeleteResultListData out;
             bool ok = svcbridge::CDeleteGroupElementsComm::request(out, "g1", elementDelete);
             EXPECT_EQ(out.elementDeleteResultList.at(0).name, "Door 1");
             return ok;
         },
         "/vireo/v1/framework/groups/g1/elements", 3, R"({"elementDelete":{"elementGuidList":["e1"]}})",
         R"({"elementDeleteResultList":[{"guid":"e1","name":"Door 1","code":"0x0"}]})"},
        {"resources to group",
         [&] {
             protocol::ResourceToGroupResultListData out;
             bool ok = svcbridge::CResourceToGroupComm::request(out, "g1", toGroup);
             EXPECT_EQ(out.resourceToGroupResultList.at(0).elementGuid, "e7");
             return ok;
         },
         "/vireo/v1/framework/groups/g1/elements", 1,
         R"({"resourceToGroup":{"resourceList":[{"guid":"r1","type":7,"deviceGuid":"d1","componentID":"vms"}]}})",
         R"({"resourceToGroupResultList":[{"guid":"r1","elementGuid":"e7","code":"0"}]})"},
        {"sync names",
         [&] {
             protocol::SyncElementNameRspListData out;
             // This call takes the type and the guids as plain arguments and builds the request
             // record itself; the body shows them under syncElementNameReq.
             bool ok = svcbridge::CSyncGroupElementName::request(out, "g1", 4, {"e1", "e2"});
             EXPECT_EQ(out.syncElementNameRspList.at(0).guid, "e1");
             return ok;
         },
         "/vireo/v1/framework/groups/g1/elements/names", 1,
         R"({"syncElementNameReq":{"elementType":4,"guidList":["e1","e2"]}})",
         R"({"syncElementNameRspList":[{"guid":"e1","code":"0"}]})"},
        {"sync no names",
         [&] {
             // With type 0 and no guids the request is still sent, and both fields appear in the
             // body. The row gives no reply data, so there is nothing to check in the record.
             protocol::SyncElementNameRspListData out;
             return svcbridge::CSyncGroupElementName::request(out, "g1", 0, {});
         },
         "/vireo/v1/framework/groups/g1/elements/names", 1,
         R"({"syncElementNameReq":{"elementType":0,"guidList":[]}})"},
        {"device to group",
         [&] {
             protocol::GroupImportResultData out;
             bool ok = svcbridge::CDevice2GroupComm::request(out, import);
             // The result list lies two levels deep, in groupImportResult and then
             // elementResultList.
             EXPECT_EQ(out.groupImportResult.elementResultList.at(0).resourceGuid, "r1");
             return ok;
         },
         "/vireo/v1/internal/framework/groups", 1,
         R"({"groupImport":{"guid":"g9","name":"Device 9","deviceGuid":"d9","elementList":[]}})",
         R"({"groupImportResult":{"elementResultList":[{"guid":"e1","resourceGuid":"r1"}]}})"},
        {"groups of a resource",
         [&] {
             // Same path as the import row above; the method number, 2 here and 1 there, tells the
             // two requests apart.
             protocol::GroupListData out;
             bool ok = svcbridge::CGetGroupInfo::request(out, byResource);
             EXPECT_EQ(out.groupList.size(), 1u);
             return ok;
         },
         "/vireo/v1/internal/framework/groups", 2,
         R"({"queryGroupByResourceCondition":{"resourceGuid":"r1","deviceGuid":"","componentID":"","queryAll":true}})",
         R"({"groupList":[{"guid":"g1"}]})"},
        {"element by guid",
         [&] {
             // The overload with one id looks the element up directly, without a group in the
             // path.
             protocol::Element out;
             bool ok = svcbridge::CQueryElementInfoInternal::request(out, "e1");
             EXPECT_EQ(out.guid, "e1");
             return ok;
         },
         "/vireo/v1/internal/framework/elements/e1", 2, defaultSingleQuery, kElementData},
        {"element by group and guid",
         [&] {
             protocol::Element out;
             // With two ids the first is the group and the second the element. Both are strings,
             // so swapping them would compile and only show up in the path.
             bool ok = svcbridge::CQueryElementInfoInternal::request(out, "g1", "e1");
             EXPECT_EQ(out.name, "Door 1");
             return ok;
         },
         "/vireo/v1/internal/framework/groups/g1/elements/e1", 2, defaultSingleQuery, kElementData},
        {"modify all elements",
         [&] {
             // The body key "ModifyGroupCondition" starts with a capital, unlike the other wrapper
             // keys in this table. The reply is a plain group list.
             protocol::GroupListData out;
             bool ok = svcbridge::CModifyAllGroupsComm::request(out, modifyAll);
             EXPECT_EQ(out.groupList.size(), 2u);
             return ok;
         },
         "/vireo/v1/framework/modifyAllElements", 1, R"({"ModifyGroupCondition":{"allSmartRule":1}})",
         R"({"groupList":[{"guid":"g1"},{"guid":"g2"}]})"},
    };
    runTable(cases);
}

// Ids are percent-encoded before they enter the path, so characters with a meaning in URLs cannot
// change its structure. An empty id is accepted and leaves its segment empty.
TEST_F(ResourceGroupComm, IdsArePercentEncodedAndAnEmptyIdLeavesAnEmptySegment) {
    protocol::Element out;
    // The slash and the question mark in the id become %2F and %3F; left as they are, they would
    // add a segment and start a query string. The empty element id leaves the path ending in a
    // slash.
    svcbridge::CGetGroupSingleElementComm::request(out, "g/1?x", "", protocol::QuerySingleElementCondition());
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/groups/g%2F1%3Fx/elements/");
    // The dots stay, while the slash and the space are encoded, so the whole id remains one
    // segment.
    svcbridge::CQueryElementInfoInternal::request(out, "../e 1");
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/framework/elements/..%2Fe%201");
    // An unencoded # would start a fragment and cut the id off after "a".
    svcbridge::CModifyGroupComm::request("a#b", protocol::GroupModify());
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/groups/a%23b");
    protocol::SyncElementNameRspListData names;
    svcbridge::CSyncGroupElementName::request(names, "a&b", 0, {});
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/groups/a%26b/elements/names");
}

// Goes through the ways a read can fail: no answer from the transport, text that is not JSON, an
// empty text and a cut-off object. In each case the call returns false and the caller's record
// keeps its content.
TEST_F(ResourceGroupComm, ReadsFailOnTransportFailureOrNonJsonAndLeaveTheRecordAsItWas) {
    protocol::Element element;
    element.name = "kept";
    fail();
    EXPECT_FALSE(svcbridge::CGetGroupSingleElementComm::request(element, "g", "e", protocol::QuerySingleElementCondition()));
    reply("not json");
    EXPECT_FALSE(svcbridge::CQueryElementInfoInternal::request(element, "e"));
    // An empty reply counts as a failure for a read, although the transport itself succeeded.
    reply("");
    EXPECT_FALSE(svcbridge::CQueryElementInfoInternal::request(element, "g", "e"));
    // One check after three failed calls is enough, since a change made by any of them would still
    // be visible here.
    EXPECT_EQ(element.name, "kept");

    protocol::GroupListData groups;
    // Two entries are put in beforehand, so a reader that cleared the list before it knew the
    // outcome would be noticed.
    groups.groupList.resize(2);
    fail();
    EXPECT_FALSE(svcbridge::CGetAllGroupsComm::request(groups, protocol::QueryGroupCondition()));
    reply("{");
    EXPECT_FALSE(svcbridge::CModifyAllGroupsComm::request(groups, protocol::ModifyGroupCondition()));
    EXPECT_EQ(groups.groupList.size(), 2u);
}

// A reply that parses is a success, even with an error code and no data. Callers cannot tell from
// the return value that the service refused; they get a record reset to its defaults.
TEST_F(ResourceGroupComm, AReplyWithoutDataOrWithAnErrorCodeStillCounts) {
    protocol::Element element;
    element.name = "old";
    // The envelope has no "data" at all, and the element is still replaced, so "old" disappears.
    reply(R"({"code":"1-2","msg":"failed"})");
    EXPECT_TRUE(svcbridge::CGetGroupSingleElementComm::request(element, "g", "e", protocol::QuerySingleElementCondition()));
    EXPECT_EQ(element.name, "");
    // The defaults are not all zero: an element that was never filled has a battery percentage of
    // 101 and smartRuleEnable of -1, which sets them apart from a real 0.
    EXPECT_EQ(element.batteryPercentage, 101);
    EXPECT_EQ(element.smartRuleEnable, -1);

    protocol::ResourceToGroupResultListData assigned;
    assigned.resourceToGroupResultList.resize(1);
    // Here the data exists but lacks the list, and the entry added above is removed.
    replyData("{}", "3-4");
    EXPECT_TRUE(svcbridge::CResourceToGroupComm::request(assigned, "g", protocol::ResourceToGroup()));
    EXPECT_TRUE(assigned.resourceToGroupResultList.empty());
}

// Commands have no record to fill, so the reply text and its code are ignored and only a transport
// failure gives false.
TEST_F(ResourceGroupComm, CommandsReturnTheTransportsResultWithoutReadingTheReply) {
    reply("not json");
    EXPECT_TRUE(svcbridge::CModifyGroupComm::request("g", protocol::GroupModify()));
    replyData("{}", "9-9");
    EXPECT_TRUE(svcbridge::CDeleteGroupsComm::request(protocol::GroupDelete()));
    fail();
    EXPECT_FALSE(svcbridge::CModifyGroupSingleElementComm::request("g", "e", protocol::ElementModify()));
}

// A plain TEST, so the transport fixture does not set anything up for it. Both a read and a
// command must return false once the library is shut down.
TEST(ResourceGroupCommUninitialised, NothingIsSentWithoutTheLibrary) {
    // Called explicitly so that the result does not depend on what earlier tests left initialised.
    svcbridge::ServiceBridgeUnInit();
    protocol::GroupListData groups;
    groups.groupList.resize(1);
    EXPECT_FALSE(svcbridge::CGetAllGroupsComm::request(groups, protocol::QueryGroupCondition()));
    EXPECT_FALSE(svcbridge::CDeleteGroupsComm::request(protocol::GroupDelete()));
    // The refused read must not touch the output either; the entry put in before the call is still
    // there.
    EXPECT_EQ(groups.groupList.size(), 1u);
}

}  // namespace
