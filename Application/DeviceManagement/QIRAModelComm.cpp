/*
 * Fetches device QIRA model data: for all devices, refreshed for one device, or for one model with
 * its description. The lists are plain reads at fixed paths; single-model queries put the device
 * in the path and the model id in the body. Public and internal variants differ in the path
 * prefix, except for the description, which can be fetched only through requestInternal.
 */
#include "Application/DeviceManagement/QIRAModelComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {
namespace {

// Ends in a slash, so pieces are appended without one. Both prefixes are std::string objects built
// at program start, so these requests must not run from the initialiser of a global in another
// source file.
const std::string kDevicesSlash = "/vireo/v1/deviceManagement/devices/";
const std::string kInternalDevicesSlash = "/vireo/v1/internal/deviceManagement/devices/";

protocol::ModelIDReq modelQuery(const std::string& modelId) {
    protocol::ModelIDReq query;
    query.modelID = modelId;
    return query;
}

}  // namespace

bool CGetAllDeviceQIRAModel::request(protocol::DeviceQIRAModelData& out) {
    return ServiceRequest(kDevicesSlash + "qiramodel", kMethodGet).fetch(out);
}

bool CGetAllDeviceQIRAModel::requestInternal(protocol::DeviceQIRAModelData& out) {
    return ServiceRequest(kInternalDevicesSlash + "qiramodel", kMethodGet).fetch(out);
}

bool CGetQIRAModelRefresh::request(protocol::DeviceQIRAModelData& out, const std::string& deviceGuid) {
    // The GUID follows "qiramodel/" instead of "devices/": for "g1" the path ends in
    // "devices/qiramodel/g1/refresh".
    return ServiceRequest(kDevicesSlash + "qiramodel/" + encodePathSegment(deviceGuid) + "/refresh", kMethodGet)
        .fetch(out);
}

bool CGetSingleDeviceQIRAModel::request(protocol::QIRAModelParam& out, const std::string& deviceGuid,
                                        const std::string& modelId) {
    // Sent with kMethodZero, not the get code of the list calls, and with the model id as its
    // body.
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/singleQIRAmodelGet"), kMethodZero)
        .body(modelQuery(modelId))
        .fetch(out);
}

bool CGetSingleDeviceQIRAModel::requestInternal(protocol::QIRAModelParam& out, const std::string& deviceGuid,
                                                const std::string& modelId) {
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, "/singleQIRAmodelGet"), kMethodZero)
        .body(modelQuery(modelId))
        .fetch(out);
}

// Callers get false and an untouched `out` whatever they pass.
bool CGetSingleDeviceQIRAModelDesc::request(protocol::SingleQIRADescription& out, const std::string& deviceGuid,
                                            const std::string& mpid, const std::string& modelId) {
    (void)out;
    (void)deviceGuid;
    (void)mpid;
    (void)modelId;
    return false;  // no public road: nothing was fetched, so nothing is reported as done
}

bool CGetSingleDeviceQIRAModelDesc::requestInternal(protocol::SingleQIRADescription& out,
                                                    const std::string& deviceGuid, const std::string& mpid,
                                                    const std::string& modelId) {
    // Needs the MPID beside the model id, so modelQuery does not fit here.
    protocol::ModelIDDescReq query;
    query.MPID = mpid;
    query.modelID = modelId;
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, "/singleQIRAmodelDescGet"),
                          kMethodZero)
        .body(query)
        .fetch(out);
}

}  // namespace svcbridge
