/*
 * Sends processing information and model nicknames to the alarm centre, each as the body of one
 * request whose outcome is a plain bool.
 */
#include "Application/Alarm/AlarmProcessingComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CAddAlarmProcessing::request(const protocol::ProcessingAlarmData& processing) {
    return ServiceRequest("/vireo/v1/alarmCenter/logs/processinginfos", kMethodSet).body(processing).send();
}

bool CSetQIRAModelNickName::request(protocol::QIRANickNameInData& nickNames) {
    return ServiceRequest("/vireo/v1/alarmCenter/qiraNickName", kMethodSet).body(nickNames).send();
}

}  // namespace svcbridge
