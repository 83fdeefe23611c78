/*
 * Defines value types for both directions of a capture search and for the rule and clearing
 * documents. The one include has to bring in DataCollect, the record base and macro, and the
 * string and vector types. Rule comes before EnStationRuleInfo and SearchTaskResponse before
 * SearchCaptureData, since the later types hold the earlier ones.
 */
#pragma once
// Enrolment-station records: the capture-data search and its response, the capture rules, and the
// clearing of captured data.
#include "JSONStruct/DeviceBiometric/OfflineCaptureRecords.h"

namespace protocol {

struct SearchTaskCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    std::vector<std::string> captureNoList;
    std::string searchType;
    PROTOCOL_INBOUND_RECORD(SearchTaskCond)
};

struct SearchTaskResponse : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    // A plain number that nothing here ties to DataCollections.size(); code that builds a response
    // by hand sets both.
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<DataCollect> DataCollections;
    PROTOCOL_INBOUND_RECORD(SearchTaskResponse)
};

// The search response stands under the key "SearchTaskCond".
struct SearchCaptureData : IInboundData {
    std::string faceData;
    std::string infraredFaceData;
    // Inside this struct the member hides the type of the same name, so the type would have to be
    // written protocol::SearchTaskCond.
    SearchTaskResponse SearchTaskCond;
    PROTOCOL_INBOUND_RECORD(SearchCaptureData)
};

struct CaptureRule : IInboundData {
    bool enableCardNoLenAuto = false;
    int cardNoLen = 0;
    int cardTimeout = 0;
    PROTOCOL_INBOUND_RECORD(CaptureRule)
};

struct Rule : IInboundData {
    std::string dataType;
    bool enable = false;
    bool uniqueCheck = false;
    int len = 0;
    int num = 0;
    std::vector<int> fingerprintIDs;
    PROTOCOL_INBOUND_RECORD(Rule)
};

// Travels under "RuleInfo".
struct EnStationRuleInfo : IInboundData {
    bool reqAdminRights = false;
    // Separate from the flag of the same name in CaptureRule; setting one does not change the
    // other.
    bool enableCardNoLenAuto = false;
    std::vector<Rule> RuleList;
    PROTOCOL_INBOUND_RECORD(EnStationRuleInfo)
};

struct ClearData : IInboundData {
    bool checkAll = false;
    bool checkFingerprint = false;
    // Not linked to checkFingerprint: filling this list leaves that flag false until it is set
    // too.
    std::vector<int> fingerprints;
    bool checkFacePicture = false;
    bool checkCustom = false;
    PROTOCOL_INBOUND_RECORD(ClearData)
};

struct ClearDataRes : IInboundData {
    std::string status;
    int cardErrorCode = 0;
    PROTOCOL_INBOUND_RECORD(ClearDataRes)
};

}  // namespace protocol
