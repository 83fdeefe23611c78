#pragma once
// Device palm print (PP) and palm vein (PV) documents: the palm records of a person and of a
// collection, the synchronisation batch with its entries, their picture and model sub-records, and the
// search and person documents. The device's own spellings ("Retrun") are kept.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PPAndPVInfo : IInboundData {
    int id = 0;
    int type = 0;
    std::string PPData;
    std::string PPModelData;  // written only when not empty
    std::string PVData;
    std::string PVModelData;  // written only when not empty
    PROTOCOL_INBOUND_RECORD(PPAndPVInfo)
};

struct PPAndPVDataInfo : IInboundData {
    int id = 0;
    int type = 0;
    std::string pPPicData;
    std::string pVPicData;
    std::string pPData;
    std::string pVData;
    PROTOCOL_INBOUND_RECORD(PPAndPVDataInfo)
};

struct PPPicData : IInboundData {
    std::string filePathType;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(PPPicData)
};

struct PVPicData : IInboundData {
    std::string filePathType;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(PVPicData)
};

struct PPModelData : IInboundData {
    std::string filePathType;
    std::string PPModelDataInfo;
    PROTOCOL_INBOUND_RECORD(PPModelData)
};

struct PVModelData : IInboundData {
    std::string filePathType;
    std::string PVModelDataInfo;
    PROTOCOL_INBOUND_RECORD(PVModelData)
};

// Written picture first; read model first.
struct PPData : IInboundData {
    PPPicData PPImage;
    protocol::PPModelData PPModelData;
    PROTOCOL_INBOUND_RECORD(PPData)
};

struct PVData : IInboundData {
    PVPicData PVImage;
    protocol::PVModelData PVModelData;
    PROTOCOL_INBOUND_RECORD(PVData)
};

struct BasicInfo : IInboundData {
    std::string PPType;
    protocol::PPData PPData;
    protocol::PVData PVData;
    PROTOCOL_INBOUND_RECORD(BasicInfo)
};

struct PPAndPVBasicInfo : IInboundData {
    int PPID = 0;
    BasicInfo basicInfo;
    PROTOCOL_INBOUND_RECORD(PPAndPVBasicInfo)
};

struct SearchPPAndPVRetrunDataList : IInboundData {
    bool isLinkagePPAndPV = false;
    std::vector<PPAndPVBasicInfo> PPAndPVList;
    PROTOCOL_INBOUND_RECORD(SearchPPAndPVRetrunDataList)
};

struct PPAndPVInfoSingleSearch : IInboundData {
    std::string employeeNo;
    std::string filePathType;
    int searchResultPosition = 0;
    PROTOCOL_INBOUND_RECORD(PPAndPVInfoSingleSearch)
};

struct PPAccessControl : IInboundData {
    std::vector<int> leaderPPAndPV;
    PROTOCOL_INBOUND_RECORD(PPAccessControl)
};

struct PPAndPVDataForPerReturn : IInboundData {
    std::string employeeNo;
    int dataType = 0;
    PPAndPVInfo PPAndPVData;
    PPAccessControl accessControl;
    PROTOCOL_INBOUND_RECORD(PPAndPVDataForPerReturn)
};

struct PPAndPVRightInfo : IInboundData {
    std::string employeeNo;
    int PPID = 0;
    BasicInfo basicInfo;
    PPAccessControl accessControl;
    PROTOCOL_INBOUND_RECORD(PPAndPVRightInfo)
};

struct PPAndPVSearchData : IInboundData {
    int readerID = 0;
    protocol::PPData PPData;
    protocol::PVData PVData;
    PROTOCOL_INBOUND_RECORD(PPAndPVSearchData)
};

}  // namespace protocol
