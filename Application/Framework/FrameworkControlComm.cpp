/*
 * Issues one request per call to the framework service and returns its outcome. Commands use the
 * set method and end in send(), so the caller learns only whether they went through; the two
 * window queries use the get method and end in fetch(), which fills a result record. Reboot,
 * close, language and skin go to the public framework path, the rest to the internal one.
 */
#include "Application/Framework/FrameworkControlComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CAlarmCenterAlarmUI::request(const protocol::AlarmUI& settings) {
    return ServiceRequest("/vireo/v1/internal/framework/alarmUI", kMethodSet).body(settings).send();
}

bool CJumpUiToComm::request(const protocol::JumpUiTo& target) {
    return ServiceRequest("/vireo/v1/internal/framework/jumpUiTo", kMethodSet).body(target).send();
}

bool CFrameworkServerReboot::request(const protocol::Reboot& reboot) {
    return ServiceRequest("/vireo/v1/framework/reboot", kMethodSet).body(reboot).send();
}

// The only command here without a body; the path alone says what to do.
bool CFrameworkServerClose::request() { return ServiceRequest("/vireo/v1/framework/close", kMethodSet).send(); }

bool CSetServerLang::request(const protocol::Setserverlang& language) {
    return ServiceRequest("/vireo/v1/framework/serverlang", kMethodSet).body(language).send();
}

bool CFrameworkServerSkinInfo::request(const protocol::SkinInfo& skin) {
    return ServiceRequest("/vireo/v1/framework/serverSkinInfo", kMethodSet).body(skin).send();
}

bool CFrameworkResize::request(const protocol::FrameworkResize& resize) {
    return ServiceRequest("/vireo/v1/internal/framework/resize", kMethodSet).body(resize).send();
}

bool CAppMaximize::request(protocol::AppMaximizeResultData& result, const protocol::AppIsMaximize& query) {
    // The query record travels as a body even though this is a get request.
    return ServiceRequest("/vireo/v1/internal/framework/appMaximize", kMethodGet).body(query).fetch(result);
}

// The path segment begins with a capital letter, unlike its neighbours; keep the spelling when
// editing.
bool CAlarmCenertSize::request(protocol::AlarmCenertSizeResultData& result, const protocol::AlarmCenertSize& query) {
    return ServiceRequest("/vireo/v1/internal/framework/AlarmCenterSize", kMethodGet).body(query).fetch(result);
}

}  // namespace svcbridge
