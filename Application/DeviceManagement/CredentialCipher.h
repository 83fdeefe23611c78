#pragma once
// The credential step of the device requests: the named text fields go through the context's
// encryption object in one call, and come back replaced by what it answered.
//
//   protocol::DeviceAddReq sent = devices;          // the caller's record stays as given
//   if (!encipherFields({&sent.username, &sent.password})) {
//       SB_LOG_ERROR("AESEncryption failed!");      // logged by the caller, at the caller's location
//       return false;
//   }
#include <string>
#include <vector>

namespace svcbridge {

// One AESEncryption call over the fields' texts, in order, with an empty session id. True when the
// call succeeded and answered exactly one text per field; only then is each field overwritten.
bool encipherFields(const std::vector<std::string*>& fields);
// The same with AESDecryption.
bool decipherFields(const std::vector<std::string*>& fields);

}  // namespace svcbridge
