// Media groups and media elements: records and requests.
#include <unordered_set>

#include "Application/Framework/MediaGroupComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Reads the text into a fresh R, so keys recorded by an earlier read cannot mix in, and returns a
// copy of the set that outlives the record. R must be default constructible and expose presentKeys
// as a set of strings.
template <class R>
Keys keysAfterReading(const std::string& json) {
    R record;
    sbtest::readJson(record, json);
    return record.presentKeys;
}

// A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would give -3.
// 8589934592 is 2 to the power 33, so it survives only if no step narrows it to 32 bits.
TEST(MediaGroupRecords, ElementSizesReadAsTruncated64BitNumbersAndWriteBackWhole) {
    struct Case {
        const char* json;
        std::int64_t fileSize;
    };
    for (const Case& c : std::vector<Case>{{R"({"fileSize":2.9})", 2},
                                           {R"({"fileSize":-2.9})", -2},
                                           {R"({"fileSize":8589934592})", 8589934592LL},
                                           {R"({"fileSize":"12"})", 0}}) {
        // The element is new for each case, so no size carries over. The 0 expected for the quoted
        // "12" therefore shows that text is not parsed as a number.
        protocol::MediaElement e;
        sbtest::readJson(e, c.json);
        EXPECT_EQ(e.fileSize, c.fileSize) << c.json;
    }
    protocol::MediaElement e;
    e.guid = "m";
    // Narrowed to 32 bits this value would become 0, so the expected text below also catches a
    // writer that casts to int.
    e.fileSize = 8589934592LL;
    e.duration = 90;
    // Fields that were not set still appear, as an empty string or 0; the writer does not drop
    // defaults.
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(e),
        R"({"guid":"m","name":"","type":0,"sequence":0,"filePath":"","fileSize":8589934592,"duration":90})"));
}

// presentKeys holds the keys a reader noted while reading. Plain values and single nested objects
// are noted in these records, but a list key is noted by MediaGroupImport and
// QuerySingleMediaElementCondition alone. Code that asks presentKeys whether a list arrived gets
// no answer from the other records here.
TEST(MediaGroupRecords, OnlyTheImportAndSingleElementListsAreRecorded) {
    // The same text is read as MediaGroup and as MediaGroupImport, so the different key sets
    // further down come from the readers and not from the input.
    const std::string group = R"({"guid":"g","mediaElementList":[{"guid":"m"}]})";
    protocol::MediaGroup read;
    sbtest::readJson(read, group);
    ASSERT_EQ(read.mediaElementList.size(), 1u);
    // Each element keeps its own key set: the inner guid is noted here although the group does not
    // note the list that holds it.
    EXPECT_EQ(read.mediaElementList[0].presentKeys, (Keys{"guid"}));

    struct Case {
        const char* record;
        Keys keys;
        Keys expected;
    };
    // All reads happen while this vector is built, before the first comparison. The list keys are
    // present in the texts even where the list is empty, so an expected {} means that the reader
    // skips the key, not that the key was missing.
    const std::vector<Case> cases = {
        {"MediaGroup", read.presentKeys, {"guid"}},
        {"MediaGroupImport", keysAfterReading<protocol::MediaGroupImport>(group), {"guid", "mediaElementList"}},
        {"MediaGroupListData", keysAfterReading<protocol::MediaGroupListData>(R"({"mediaGroupList":[]})"), {}},
        {"MediaGroupDelete", keysAfterReading<protocol::MediaGroupDelete>(R"({"mediaGroupGuidList":[]})"), {}},
        {"MediaElementDelete", keysAfterReading<protocol::MediaElementDelete>(R"({"mediaElementGuidList":[]})"), {}},
        {"MediaGroupDeleteResultListData",
         keysAfterReading<protocol::MediaGroupDeleteResultListData>(R"({"mediaGroupDeleteResultList":[]})"), {}},
        {"MediaElementDeleteResultListData",
         keysAfterReading<protocol::MediaElementDeleteResultListData>(R"({"mediaElementDeleteResultList":[]})"), {}},
        {"MediaGroupImportResult",
         keysAfterReading<protocol::MediaGroupImportResult>(R"({"mediaElementResultList":[]})"), {}},
        {"QueryMediaElementsResult",
         keysAfterReading<protocol::QueryMediaElementsResult>(R"({"mediaElementType":1,"mediaElementList":[]})"),
         {"mediaElementType"}},
        {"QueryMediaGroupCondition",
         keysAfterReading<protocol::QueryMediaGroupCondition>(R"({"containElements":1,"additionalFieldList":[]})"),
         {"containElements"}},
        {"QueryMediaElementsCondition",
         keysAfterReading<protocol::QueryMediaElementsCondition>(R"({"additionalFieldList":[]})"), {}},
        {"QuerySingleMediaElementCondition",
         keysAfterReading<protocol::QuerySingleMediaElementCondition>(R"({"additionalFieldList":[]})"),
         {"additionalFieldList"}},
        {"MediaGroupAddData", keysAfterReading<protocol::MediaGroupAddData>(R"({"mediaGroup":{}})"), {"mediaGroup"}},
        {"MediaGroupImportResultData",
         keysAfterReading<protocol::MediaGroupImportResultData>(R"({"mediaGroupImportResult":{}})"),
         {"mediaGroupImportResult"}},
        {"QueryMediaElementsResultData",
         keysAfterReading<protocol::QueryMediaElementsResultData>(R"({"queryMediaElementsResult":{}})"),
         {"queryMediaElementsResult"}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run names every record whose keys
    // differ.
    for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.record;
}

// Reading an object replaces a list even when its key is absent, while reading null changes
// nothing. On the writing side, a key named in items is left out.
TEST(MediaGroupRecords, ListsEmptyOnEveryReadAndFilteredListsVanish) {
    protocol::MediaGroup group;
    group.mediaElementList.resize(2);
    // With a null node the reader returns before it clears the list, so the two elements stay.
    group.fromJson(nullptr);
    EXPECT_EQ(group.mediaElementList.size(), 2u);
    // Here the object exists but lacks "mediaElementList". The list is emptied all the same, so a
    // reused group does not mix old elements with a new reply.
    sbtest::readJson(group, R"({"guid":"g"})");
    EXPECT_TRUE(group.mediaElementList.empty());

    protocol::MediaGroupListData list;
    // The entry 1 is not an object, yet it still takes a place in the list. Dropping it would give
    // size 1 and move "n" from index 1 to index 0.
    sbtest::readJson(list, R"({"mediaGroupList":[1,{"name":"n"}]})");
    ASSERT_EQ(list.mediaGroupList.size(), 2u);
    EXPECT_EQ(list.mediaGroupList[1].name, "n");

    protocol::MediaGroupDelete del;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(del), R"({"mediaGroupGuidList":[]})"));
    // items names the keys to leave out, not the ones to keep. Naming the record's single key
    // therefore leaves an empty object.
    del.items = {"mediaGroupGuidList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(del), "{}"));

    protocol::QueryMediaGroupCondition condition;
    // A number counts as true only when it is 1, so 2 reads as false rather than as "not zero".
    // The next read, of 1 into the same record, turns the flag on.
    sbtest::readJson(condition, R"({"containElements":2})");
    EXPECT_FALSE(condition.containElements);
    sbtest::readJson(condition, R"({"containElements":1})");
    EXPECT_TRUE(condition.containElements);
    // The flag was read from the number 1 but is written as the JSON literal true, so reading and
    // writing back does not reproduce the input text.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(condition), R"({"containElements":true,"additionalFieldList":[]})"));
}

// Adds nothing to its base; it gives the request tests below their suite name, and the unnamed
// namespace keeps the class local to this translation unit.
class MediaGroupComm : public sbtest::RequestTableTest {};

// Each row holds a label, the call, the path, the method number, the expected body and what to do
// with the reply. Rows with command() have no record to fill; rows with reads() give the reply
// data and a check on the filled record. The method number is 2 for the queries, 1 for add, modify
// and import, and 3 for the deletes.
TEST_F(MediaGroupComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::QueryMediaGroupCondition groupQuery;
    groupQuery.containElements = true;
    groupQuery.additionalFieldList = {"x"};
    const std::string groupQueryBody =
        R"({"queryMediaGroupCondition":{"containElements":true,"additionalFieldList":["x"]}})";
    protocol::MediaGroupAdd add;
    // The member is name_, but its JSON key is "name", as the expected body of the add row shows.
    add.name_ = "Ads";
    protocol::MediaGroupModify modify;
    modify.name_ = "Ads 2";
    modify.insertSequence = 4;
    protocol::MediaGroupDelete del;
    del.mediaGroupGuidList = {"g1"};
    protocol::QueryMediaElementsCondition elementsQuery;
    elementsQuery.mediaElementType = 2;
    // Left at its defaults on purpose: the query is still sent, wrapped under its own key and with
    // an empty additionalFieldList.
    protocol::QuerySingleMediaElementCondition singleQuery;
    protocol::MediaElementModify elementModify;
    elementModify.name_ = "clip";
    protocol::MediaElementDelete elementDelete;
    elementDelete.mediaElementGuidList = {"m1", "m2"};
    protocol::MediaGroupImport import;
    import.guid = "g1";
    import.name_ = "Ads";
    // Only guid and fileSize are set; the import row expects the element's other fields in the
    // body as empty strings and zeros.
    protocol::MediaElement clip;
    clip.guid = "m1";
    clip.fileSize = 10;
    import.mediaElementList.push_back(clip);

    // The request and the check of a row are separate lambdas that share these records by
    // reference, so the records are declared outside the table and must live until runTable
    // returns.
    protocol::MediaGroupListData groups;
    protocol::MediaGroup group;
    protocol::MediaGroupAddData added;
    protocol::QueryMediaElementsResult elements;
    protocol::MediaElement element;
    protocol::MediaElementDeleteResultListData deleted;
    protocol::MediaGroupImportResultData imported;

    std::vector<RequestCase> cases = {
        {"all groups",
         [&] { return svcbridge::CGetAllMediaGroupsComm::request(groups, groupQuery); },
         "/vireo/v1/framework/mediagroups", 2, groupQueryBody,
         reads(R"({"mediaGroupList":[{"guid":"g1"}]})", [&] {
             // at() throws when the list is empty, so a reply that was not read fails the test
             // instead of reading past the end.
             EXPECT_EQ(groups.mediaGroupList.at(0).guid, "g1");
         })},
        {"single group",
         [&] { return svcbridge::CGetSingleMediaGroupComm::request(group, "g1", groupQuery); },
         "/vireo/v1/framework/mediagroups/g1", 2, groupQueryBody,
         reads(R"({"guid":"g1","name":"Ads"})", [&] {
             // A single group comes directly as the reply's data, without a wrapping key, unlike
             // the single element further down.
             EXPECT_EQ(group.name, "Ads");
         })},
        {"add group",
         [&] { return svcbridge::CAddMediaGroupComm::request(added, add); },
         "/vireo/v1/framework/mediagroups", 1, R"({"mediaGroupAdd":{"name":"Ads"}})",
         reads(R"({"mediaGroup":{"guid":"g2","sequence":3}})", [&] {
             EXPECT_EQ(added.mediaGroup.sequence, 3);
         })},
        {"modify group", [&] { return svcbridge::CModifyMediaGroupComm::request("g1", modify); },
         "/vireo/v1/framework/mediagroups/g1", 1, R"({"mediaGroupModify":{"name":"Ads 2","insertSequence":4}})",
         command()},
        {"delete groups", [&] { return svcbridge::CDeleteMediaGroupsComm::request(del); },
         "/vireo/v1/framework/mediagroups", 3, R"({"mediaGroupDelete":{"mediaGroupGuidList":["g1"]}})", command()},
        {"group elements",
         [&] { return svcbridge::CGetMediaGroupMediaElementsComm::request(elements, "g1", elementsQuery); },
         "/vireo/v1/framework/mediagroups/g1/mediaelements", 2,
         R"({"queryMediaElementsCondition":{"mediaElementType":2,"additionalFieldList":[]}})",
         reads(R"({"mediaElementType":2,"mediaElementList":[{"guid":"m1"}]})", [&] {
             EXPECT_EQ(elements.mediaElementList.size(), 1u);
         })},
        {"single element",
         [&] { return svcbridge::CGetMediaGroupSingleMediaElementComm::request(element, "g1", "m1", singleQuery); },
         "/vireo/v1/framework/mediagroups/g1/mediaelements/m1", 2,
         R"({"querySingleMediaElementCondition":{"additionalFieldList":[]}})",
         reads(R"({"mediaElement":{"guid":"m1","duration":12}})", [&] {
             EXPECT_EQ(element.duration, 12);
             // The reply wraps the element in "mediaElement", but the caller receives the inner
             // record: its key set holds the inner keys and not the wrapper's name.
             EXPECT_EQ(element.presentKeys, (Keys{"guid", "duration"}));
         })},
        {"modify element",
         [&] { return svcbridge::CModifyMediaGroupSingleMediaElementComm::request("g1", "m1", elementModify); },
         "/vireo/v1/framework/mediagroups/g1/mediaelements/m1", 1,
         R"({"mediaElementModify":{"name":"clip","insertSequence":0}})", command()},
        {"delete elements",
         [&] { return svcbridge::CDeleteMediaGroupMediaElementsComm::request(deleted, "g1", elementDelete); },
         "/vireo/v1/framework/mediagroups/g1/mediaelements", 3,
         R"({"mediaElementDelete":{"mediaElementGuidList":["m1","m2"]}})",
         reads(R"({"mediaElementDeleteResultList":[{"guid":"m1","code":"0"},{"guid":"m2"}]})", [&] {
             // The second result has no "code" and still counts as an entry.
             EXPECT_EQ(deleted.mediaElementDeleteResultList.size(), 2u);
         })},
        {"import",
         [&] { return svcbridge::CImportToMediaGroupComm::request(imported, "g1", import); },
         "/vireo/v1/framework/mediagroups/g1/mediaelements", 1,
         R"({"mediaGroupImport":{"guid":"g1","name":"Ads","mediaElementList":[{"guid":"m1","name":"","type":0,)"
         R"("sequence":0,"filePath":"","fileSize":10,"duration":0}]}})",
         reads(R"({"mediaGroupImportResult":{"mediaElementResultList":[{"guid":"m1","mediaName":"clip"}]}})", [&] {
             EXPECT_EQ(imported.mediaGroupImportResult.mediaElementResultList.at(0).mediaName, "clip");
         })},
    };
    // None of the lambdas above has run before this call; building the table only stores them.
    runTable(cases, sbtest::kFailurePaths);
}

// Every id is encoded by itself as one path segment, while the slashes that belong to the path
// stay. The return values are ignored because only the recorded URL matters here.
TEST_F(MediaGroupComm, PathsKeepTheirSlashesAndEncodeIds) {
    protocol::MediaGroup group;
    svcbridge::CGetSingleMediaGroupComm::request(group, "", protocol::QueryMediaGroupCondition());
    // An empty id is not rejected: the path keeps its final slash, which is the one difference
    // from the path that asks for all groups.
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/mediagroups/");
    protocol::MediaElement element;
    svcbridge::CGetMediaGroupSingleMediaElementComm::request(element, "a b", "", protocol::QuerySingleMediaElementCondition());
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/mediagroups/a%20b/mediaelements/");
    svcbridge::CModifyMediaGroupSingleMediaElementComm::request("g", "../x", protocol::MediaElementModify());
    // Dots need no encoding and stay, but the slash inside the id becomes %2F, so "../x" remains
    // one segment and does not climb a level.
    EXPECT_EQ(last().params.url, "/vireo/v1/framework/mediagroups/g/mediaelements/..%2Fx");
}

// The reader takes the element only from under "mediaElement". A valid reply without that key
// succeeds and replaces the caller's record with an empty one, whereas a failed request leaves the
// record alone.
TEST_F(MediaGroupComm, SingleElementHandsOverOnlyTheWrappedElement) {
    protocol::MediaElement element;
    element.name = "kept";
    replyData(R"({"guid":"m1","name":"unwrapped"})");
    EXPECT_TRUE(svcbridge::CGetMediaGroupSingleMediaElementComm::request(element, "g", "m",
                                                                       protocol::QuerySingleMediaElementCondition()));
    // Neither "kept" nor "unwrapped" may be here: the old value is overwritten, and fields outside
    // the wrapper are not picked up.
    EXPECT_EQ(element.name, "");
    EXPECT_TRUE(element.presentKeys.empty());

    // Set again because the successful read above cleared it. It is not reset between the two
    // failures below, so the final check covers both.
    element.name = "kept";
    fail();
    EXPECT_FALSE(svcbridge::CGetMediaGroupSingleMediaElementComm::request(element, "g", "m",
                                                                        protocol::QuerySingleMediaElementCondition()));
    // This time the transport succeeds and the failure comes from the text, which is not JSON.
    reply("<html>");
    EXPECT_FALSE(svcbridge::CGetMediaGroupSingleMediaElementComm::request(element, "g", "m",
                                                                        protocol::QuerySingleMediaElementCondition()));
    EXPECT_EQ(element.name, "kept");
}

// For a read, success means that the transport worked and the reply parsed; the envelope's code
// plays no part. For a command the transport's result alone counts.
TEST_F(MediaGroupComm, ErrorCodesDoNotDecideAndCommandsIgnoreTheReply) {
    protocol::MediaGroupListData groups;
    replyData(R"({"mediaGroupList":[]})", "5-1");
    EXPECT_TRUE(svcbridge::CGetAllMediaGroupsComm::request(groups, protocol::QueryMediaGroupCondition()));
    // An empty text is not JSON, but a delete does not parse its reply, so it still returns true.
    reply("");
    EXPECT_TRUE(svcbridge::CDeleteMediaGroupsComm::request(protocol::MediaGroupDelete()));
    replyData("{}", "1-1");
    EXPECT_TRUE(svcbridge::CModifyMediaGroupComm::request("g", protocol::MediaGroupModify()));
    fail();
    EXPECT_FALSE(svcbridge::CModifyMediaGroupComm::request("g", protocol::MediaGroupModify()));
}

}  // namespace
