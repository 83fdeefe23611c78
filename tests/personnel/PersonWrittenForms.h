#pragma once
// The written forms of default person parts, spelled key by key for the person record tests.
#include <string>

namespace pertest {

inline const char* const kDefaultBasic =
    R"({"guid":"","orgGUID":"","name":"","gender":1,"sn":"","effectiveTime":"","expireTime":"","amount":"0","recharge":"0","remainingTimes":0,"times":0})";
inline const char* const kDefaultAccess =
    R"({"password":"","visitor":false,"visitTimes":0,"superUser":false,"closeDoorDelay":false,"devOperatePremession":false,"blackList":false,"customType":false,"customTypeID":0,"onlyVerify":false,"onlyVerifyDeviceGuid":""})";
inline const char* const kDefaultResident = R"({"roomNo":"","floorNo":"","bindDevType":0,"bindDevGUID":""})";
inline const char* const kDefaultAddition =
    R"({"birthDate":"","address":"","credentials":0,"credentialsNo":"","post":"","hireDate":"","hireDuration":0})";

// A default person as a query returns it: the person's parts, its organisation path and card bindings.
inline std::string defaultPersonResp() {
    return std::string("{\"basic\":") + kDefaultBasic + ",\"accesscontrol\":" + kDefaultAccess +
           ",\"resident\":" + kDefaultResident +
           R"(,"cardList":[],"fingerprintList":[],"faceList":[],"irisList":[],"voiceprintList":[],"pPAndPVList":[],)"
           R"("addition":)" + kDefaultAddition +
           R"(,"privateDataList":[],"personnelOrgInfo":{"path":""},"cardBindingList":[],"ext":{"deviceSN":""}})";
}

}  // namespace pertest
