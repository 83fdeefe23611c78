// QIRA models of the devices: all models, one device's models after a refresh, one model and the
// label description of one model.
#include "Application/DeviceManagement/QIRAModelComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

// A GUID of the usual form: it travels in paths unchanged.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Both prefixes end in a slash, so the expected paths append "qiramodel" or the GUID directly.
const std::string kDevices = "/vireo/v1/deviceManagement/devices/";
const std::string kInternalDevices = "/vireo/v1/internal/deviceManagement/devices/";

// Most tests here read back what was recorded: a call goes out through the base fixture's
// transport, and its URL and body are then compared with literals.
class QIRAModelComm : public sbtest::RequestTableTest {};

// Covers the public and internal forms side by side. Where a class has both, the rows differ only
// in the path prefix.
TEST_F(QIRAModelComm, EachRequestSendsItsPathMethodTimeoutAndBody) {
    // These records are shared by several rows through reference captures, so the check functions
    // reset them after use.
    protocol::DeviceQIRAModelData models;
    protocol::QIRAModelParam model;
    protocol::SingleQIRADescription description;
    const char* modelsData =
        R"J({"QIRAModelParamList":[{"MPID":"m1","status":2}],"QIRACoordinationModelParamList":[{"MPID":"c1"}]})J";
    // Resets the record at the end so the next row cannot pass on leftovers. A failing ASSERT
    // leaves only this lambda, skips the reset and lets the table go on.
    auto checkModels = [&] {
        ASSERT_EQ(models.QIRAModelParamList.size(), 1u);
        EXPECT_EQ(models.QIRAModelParamList[0].status, 2);
        ASSERT_EQ(models.QIRACoordinationModelParamList.size(), 1u);
        models = protocol::DeviceQIRAModelData();
    };
    const char* modelData = R"J({"MPID":"m1","MPName":"people","version":"1.2"})J";
    // Same scheme for the single model: check, then clear for the internal row that follows.
    auto checkModel = [&] {
        EXPECT_EQ(model.MPName, "people");
        model = protocol::QIRAModelParam();
    };
    // The model id travels in the body, while the device GUID is part of the path.
    const char* modelBody = R"J({"modelIDReq":{"modelID":"model-9"}})J";

    // The GUID's place differs between requests: the refresh puts it after "qiramodel/", the
    // single-model reads put it directly after the prefix.
    const std::vector<RequestCase> cases = {
        {"CGetAllDeviceQIRAModel", [&] { return svcbridge::CGetAllDeviceQIRAModel::request(models); },
         kDevices + "qiramodel", 2, "", reads(modelsData, checkModels)},
        {"CGetAllDeviceQIRAModel internal", [&] { return svcbridge::CGetAllDeviceQIRAModel::requestInternal(models); },
         kInternalDevices + "qiramodel", 2, "", reads(modelsData, checkModels)},
        {"CGetQIRAModelRefresh", [&] { return svcbridge::CGetQIRAModelRefresh::request(models, kGuid); },
         kDevices + "qiramodel/" + kGuid + "/refresh", 2, "", reads(modelsData, checkModels)},
        {"CGetSingleDeviceQIRAModel",
         [&] { return svcbridge::CGetSingleDeviceQIRAModel::request(model, kGuid, "model-9"); },
         kDevices + kGuid + "/singleQIRAmodelGet", 0, modelBody, reads(modelData, checkModel)},
        {"CGetSingleDeviceQIRAModel internal",
         [&] { return svcbridge::CGetSingleDeviceQIRAModel::requestInternal(model, kGuid, "model-9"); },
         kInternalDevices + kGuid + "/singleQIRAmodelGet", 0, modelBody, reads(modelData, checkModel)},
        {"CGetSingleDeviceQIRAModelDesc internal",
         [&] {
             // The two ids are neighbouring strings that the compiler cannot tell apart. The
             // different values show a swap: "mp-1" must arrive as MPID and "model-9" as modelID.
             return svcbridge::CGetSingleDeviceQIRAModelDesc::requestInternal(description, kGuid, "mp-1", "model-9");
         },
         kInternalDevices + kGuid + "/singleQIRAmodelDescGet", 0,
         R"J({"modelIDDescReq":{"MPID":"mp-1","modelID":"model-9"}})J",
         reads(R"J({"deviceGUID":"d1","MPID":"mp-1","model":"yolo","type":3})J").check([&] {
             // No reset is needed here, as this is the only row that fills the description.
             EXPECT_EQ(description.model, "yolo");
             EXPECT_EQ(description.type, 3);
         })},
    };
    runTable(cases, sbtest::kFailurePaths | sbtest::kScriptedEncryption);
}

TEST_F(QIRAModelComm, DeviceIdsThatAreNoPlainSegmentArePercentEncoded) {
    protocol::DeviceQIRAModelData models;
    protocol::QIRAModelParam model;
    // The results are ignored on purpose: no reply is scripted and only the recorded requests
    // matter.
    svcbridge::CGetQIRAModelRefresh::request(models, "a/b");
    svcbridge::CGetSingleDeviceQIRAModel::request(model, "a b", "m/1");
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].params.url, kDevices + "qiramodel/a%2Fb/refresh");
    EXPECT_EQ(requests()[1].params.url, kDevices + "a%20b/singleQIRAmodelGet");
    // Encoding applies to path segments alone: the model id "m/1" keeps its slash inside the JSON
    // body.
    EXPECT_TRUE(sbtest::JsonEquals(requests()[1].params.body, R"J({"modelIDReq":{"modelID":"m/1"}})J"));
}

// The public description request has no road of its own: it sends nothing and reports no success.
TEST_F(QIRAModelComm, PublicDescriptionRequestSendsNothingAndFails) {
    protocol::SingleQIRADescription description;
    // A marker showing that the refused call also leaves the caller's record untouched.
    description.model = "kept";
    EXPECT_FALSE(svcbridge::CGetSingleDeviceQIRAModelDesc::request(description, kGuid, "mp-1", "model-9"));
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(description.model, "kept");
}

}  // namespace
