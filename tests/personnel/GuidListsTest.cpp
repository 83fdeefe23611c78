/*
 * Runs one shared set of checks over the records that hold nothing but a list of texts. The
 * template receives the list as a pointer to member together with its root key and list key, then
 * writes, reads, empties and filters it.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/GuidLists.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

namespace {
// Round trip, body, filter and emptying for one record of the family.
template <class R>
void checkGuidList(std::vector<std::string> R::*list, const char* root, const std::string& listKey) {
    // The records share the same assertions, so the root key in the trace tells which one failed.
    SCOPED_TRACE(root);
    R r;
    (r.*list) = {"g1", "g2"};
    EXPECT_STREQ(r.name(), root);
    EXPECT_TRUE(JsonEquals(writeJson(r), "{\"" + listKey + "\":[\"g1\",\"g2\"]}"));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(r),
                           std::string("{\"") + root + "\":{\"" + listKey + "\":[\"g1\",\"g2\"]}}"));

    std::string upper = listKey;
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    R back;
    readJson(back, "{\"" + upper + "\":[\"a\",5,\"b\"]}");
    // The number 5 is not skipped but becomes an empty text, so "b" keeps its position.
    EXPECT_EQ(back.*list, (std::vector<std::string>{"a", "", "b"}));
    // The JSON key was upper case, yet the set holds the record's own spelling.
    EXPECT_EQ(back.presentKeys, std::unordered_set<std::string>{listKey});

    // back still holds three entries here; a read without the list key has to clear them.
    readJson(back, R"({"other":[]})");
    EXPECT_TRUE((back.*list).empty());

    // Dropping the single key leaves an empty object, whereas an unfiltered empty list is still
    // written as [].
    r.items = {listKey};
    EXPECT_TRUE(JsonEquals(writeJson(r), "{}"));
    EXPECT_TRUE(JsonEquals(writeJson(R{}), "{\"" + listKey + "\":[]}"));
}
}  // namespace

TEST(GuidLists, EveryRecordOfTheFamily) {
    checkGuidList(&DeletePersonnelInfo::guidList, "deletePersonnelInfo", "guidList");
    checkGuidList(&DeleteFaceInfo::guidList, "deleteFaceInfo", "guidList");
    checkGuidList(&FingerGuidLists::fingerData, "fingerGuidLists", "fingerData");
    checkGuidList(&IrisGuidLists::irisData, "irisGuidLists", "irisData");
    checkGuidList(&VoiceprintGuidLists::voiceprintData, "voiceprintGuidLists", "voiceprintData");
    checkGuidList(&PPGuidLists::ppData, "PPGuidLists", "ppData");
}
