#pragma once
// Smart cabinets: opening one space, the state of every space, the persons downloaded to the cabinets.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The command for one storage space, addressed by position, row and column.
struct CabinetControlInfo : IInboundData {
    std::string position;
    int positionID = 0;
    int row = 0;
    int column = 0;
    std::string cmdType;
    PROTOCOL_INBOUND_RECORD(CabinetControlInfo)
};

// The state of one space.
struct CabinetStatus : IReturnData {
    int row = 0;
    int column = 0;
    std::string spaceStatus;
    bool accessStatus = false;
    bool lockStatus = false;
    bool exceptionStatus = false;
    std::string exceptionInfo;
    std::string openCloseStatus;
    PROTOCOL_RECORD(CabinetStatus)
};

// One position of the cabinet with its spaces.
struct CabinetSt : IReturnData {
    std::string position;
    int positionID = 0;
    std::vector<CabinetStatus> List;
    PROTOCOL_RECORD(CabinetSt)
};

// The cabinet's state document (read from the document's own object).
struct SearchIDData : IReturnData {
    std::string searchID;
    std::string responseStatus;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<CabinetSt> CabinetStatus;
    PROTOCOL_RECORD(SearchIDData)
};

// One person downloaded to one device, with the device's error text.
struct PersonInfo : IReturnData {
    std::string deviceGuid;
    std::string employeeNo;
    std::string errorInfo;
    PROTOCOL_RECORD(PersonInfo)
};

struct DownloadedPersonDatas : IReturnData {
    std::string accessgroupGuid;
    std::vector<PersonInfo> PersonDataList;
    PROTOCOL_RECORD(DownloadedPersonDatas)
};

}  // namespace protocol
