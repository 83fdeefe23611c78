#pragma once
// Writing, searching and backing up the client's operation log. User and element names travel
// enciphered: they are enciphered before a search and deciphered in its reply, one text per request to
// the framework's encryption service.
#include <string>

#include "JSONStruct/Framework/ClientLog.h"

namespace svcbridge {

class CLogComm {
public:
    // Writes one entry: the transport's result.
    static bool request(const protocol::Log& entry);
    // Writes one entry given as a ready body text, sent unchanged: the transport's result.
    static bool request(const std::string& body);
};

class CSearchFilterLogsComm {
public:
    // Searches one page of the log. The filter's element and user names are enciphered in a copy of
    // `condition`, which is left as it was; when a name cannot be enciphered nothing is searched and the
    // result is false. The names in the reply are deciphered.
    static bool request(protocol::LogFilterConditionSupportedData& out, protocol::LogCodition& condition);
    // The plain text of `text`, or `text` itself when the service gives none.
    static std::string decryption(const std::string& text);
};

class CLogBackupComm {
public:
    // The log backup; its reply has the form of the search reply. The entries' names and the offered
    // element names are deciphered, the offered user names are left as received.
    static bool request(protocol::LogFilterConditionSupportedData& out);
};

}  // namespace svcbridge
