/*
 * Reaches stream-platform devices in two ways. Preview, voice, push, recorded-file search and
 * playback are service calls under the device's "/farlink/" path; the search profile, the picture
 * and file search and the channel status are numbered commands passed through to the device. The
 * record type picks the overload of `request`, and with it the operation. Starting a preview,
 * voice or playback yields a SessionIDData, which is handed to the caller and not kept here.
 */
#include "Application/DeviceManagement/FarlinkCMSComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {

constexpr int kSearchProfileCommand = 8500;
constexpr int kSearchRecPicFileCommand = 8501;
constexpr int kChannelStatusCommand = 2280;

// `action` comes without a leading slash: "startVoice" gives the suffix "/farlink/startVoice".
std::string farlinkPath(const std::string& deviceGuid, const char* action) {
    return deviceResourcePath(PathForm::Public, deviceGuid, std::string("/farlink/") + action);
}

}  // namespace

bool CFarlinkCMSComm::request(protocol::FarlinkSMSPort& out) {
    return ServiceRequest("/vireo/v1/deviceManagement/estream/port", kMethodGet).fetch(out);
}

bool CFarlinkCMSComm::request(const protocol::FarlinkPreview& in, protocol::SessionIDData& out,
                              const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "startPreview"), kMethodSet).body(in).fetch(out);
}

bool CFarlinkCMSComm::request(const protocol::FarlinkVoice& in, protocol::SessionIDData& out,
                              const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "startVoice"), kMethodSet).body(in).fetch(out);
}

// A PushStream given to `request` stops the push. Starting takes the same two parameter types, so
// it cannot be another overload and has its own name, requestPushStream; mixing them up compiles
// and does the opposite.
bool CFarlinkCMSComm::request(const protocol::PushStream& in, const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "stopPush"), kMethodSet).body(in).send();
}

bool CFarlinkCMSComm::request(const protocol::FarlinkFindRecFileParam& in, protocol::FarlinkRecFindResult& out,
                              const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "findFile"), kMethodSet).body(in).fetch(out);
}

// The service's path pieces read "Palyback".
bool CFarlinkCMSComm::request(const protocol::FarlinkPlayBackParam& in, protocol::SessionIDData& out,
                              const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "startPalyback"), kMethodSet).body(in).fetch(out);
}

bool CFarlinkCMSComm::request(const protocol::FarlinkPlayBackOperateParam& in, const std::string& deviceGuid) {
    // Shares the odd spelling of the start call; it is part of the address and has to stay.
    return ServiceRequest(farlinkPath(deviceGuid, "operatePalyback"), kMethodSet).body(in).send();
}

bool CFarlinkCMSComm::requestPushStream(const protocol::PushStream& in, const std::string& deviceGuid) {
    return ServiceRequest(farlinkPath(deviceGuid, "pushStream"), kMethodSet).body(in).send();
}

bool CFarlinkCMSComm::request(protocol::CMSearchProfile& out, std::string deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(kSearchProfileCommand, "1")).fetch(out);
}

bool CFarlinkCMSComm::request(const protocol::SearchRecPicFileParam& in, protocol::CMSearchResult& out,
                              const std::string& deviceGuid) {
    // The search parameters are turned into JSON text first, because they travel inside the
    // command and not as a separate request body.
    return DagPassThrough(deviceGuid, PathForm::Public,
                          dagCommand(kSearchRecPicFileCommand, "1", StructToJSONString(in)))
        .fetch(out);
}

bool CFarlinkCMSComm::request(protocol::ChanStatusList& out, std::string deviceGuid) {
    // Unlike the two search commands, this one passes the command number alone.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(kChannelStatusCommand)).fetch(out);
}

}  // namespace svcbridge
