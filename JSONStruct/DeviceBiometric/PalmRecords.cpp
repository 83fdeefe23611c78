/*
 * Maps the JSON keys of the palm print and palm vein documents to record members. Pictures and
 * models form the lowest level, PPData and PVData pair them, and BasicInfo and the search and
 * person documents are built on those pairs. PPAndPVInfo and PPAndPVDataInfo stand apart: they are
 * flat and hold their data as plain texts.
 */
#include "JSONStruct/DeviceBiometric/PalmRecords.h"

#include "JSONStruct/DeviceBiometric/SharedKeys.h"

namespace protocol {

// PPData and PVData are texts here, not the records of the same names. Only the two model keys are
// left out when empty; the other keys have no such rule.
PROTOCOL_INBOUND_SCHEMA(PPAndPVInfo, "PPAndPV") {
    return {
        key("id", &Self::id),
        key("type", &Self::type),
        key("PPData", &Self::PPData),
        key("PPModelData", &Self::PPModelData).skipEmpty(),
        key("PVData", &Self::PVData),
        key("PVModelData", &Self::PVModelData).skipEmpty(),
    };
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVDataInfo, "PPAndPVDataInfo") {
    return {
        key("id", &Self::id),
        key("type", &Self::type),
        key("pPPicData", &Self::pPPicData),
        key("pVPicData", &Self::pVPicData),
        key("pPData", &Self::pPData),
        key("pVData", &Self::pVData),
    };
}

PROTOCOL_INBOUND_SCHEMA(PPPicData, "PPImage") { return biometrickeys::filePath<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PVPicData, "PVImage") { return biometrickeys::filePath<Self>(); }

// Its second key is PPModelDataInfo, not filePath, so the key helper of the picture records does
// not fit.
PROTOCOL_INBOUND_SCHEMA(PPModelData, "PPModelData") {
    return {key("filePathType", &Self::filePathType), key("PPModelDataInfo", &Self::PPModelDataInfo)};
}

PROTOCOL_INBOUND_SCHEMA(PVModelData, "PVModelData") {
    return {key("filePathType", &Self::filePathType), key("PVModelDataInfo", &Self::PVModelDataInfo)};
}

// The Schema is built by name because readOrder has to be called on it, which a bare brace list
// would not allow. The read order repeats the keys as text, so a renamed key has to be changed in
// both places.
PROTOCOL_INBOUND_SCHEMA(PPData, "PPData") {
    return Schema{
        key("PPImage", &Self::PPImage),
        key("PPModelData", &Self::PPModelData),
    }
        .readOrder({"PPModelData", "PPImage"});
}

// Sets no separate read order, unlike PPData.
PROTOCOL_INBOUND_SCHEMA(PVData, "PVData") {
    return {key("PVImage", &Self::PVImage), key("PVModelData", &Self::PVModelData)};
}

PROTOCOL_INBOUND_SCHEMA(BasicInfo, "basicInfo") {
    return {key("PPType", &Self::PPType), key("PPData", &Self::PPData), key("PVData", &Self::PVData)};
}

// Has the root name of PPAndPVInfo but nests its data:
// {"PPID":1,"basicInfo":{"PPType":...,"PPData":{...},"PVData":{...}}}.
PROTOCOL_INBOUND_SCHEMA(PPAndPVBasicInfo, "PPAndPV") {
    return {key("PPID", &Self::PPID), key("basicInfo", &Self::basicInfo)};
}

PROTOCOL_INBOUND_SCHEMA(SearchPPAndPVRetrunDataList, "SearchPPAndPVRetrunDataList") {
    return {key("isLinkagePPAndPV", &Self::isLinkagePPAndPV), key("PPAndPVList", &Self::PPAndPVList)};
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVInfoSingleSearch, "PPAndPVInfoSingleSearch") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("filePathType", &Self::filePathType),
        key("searchResultPosition", &Self::searchResultPosition),
    };
}

PROTOCOL_INBOUND_SCHEMA(PPAccessControl, "accessControl") { return {key("leaderPPAndPV", &Self::leaderPPAndPV)}; }

// PPAndPVData is a single flat PPAndPVInfo, not a list, so one document carries one palm record.
PROTOCOL_INBOUND_SCHEMA(PPAndPVDataForPerReturn, "PPAndPVInfoDataReturn") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("dataType", &Self::dataType),
        key("PPAndPVData", &Self::PPAndPVData),
        key("accessControl", &Self::accessControl),
    };
}

// Puts the person and the access control beside the same PPID and basicInfo pair that
// PPAndPVBasicInfo has.
PROTOCOL_INBOUND_SCHEMA(PPAndPVRightInfo, "PPAndPVRightInfo") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("PPID", &Self::PPID),
        key("basicInfo", &Self::basicInfo),
        key("accessControl", &Self::accessControl),
    };
}

PROTOCOL_INBOUND_SCHEMA(PPAndPVSearchData, "PPAndPVSearchData") {
    return {key("readerID", &Self::readerID), key("PPData", &Self::PPData), key("PVData", &Self::PVData)};
}

}  // namespace protocol
