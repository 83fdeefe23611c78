/*
 * Declares the dish records as request and Result pairs with matching fields, plus list types that
 * hold them in vectors. Dishes point to their type through DishTypeGuid, and group entries join a
 * GroupGuid to a DishGuid, so the records are linked by identifier and not by nesting. Field
 * changes have to be made in both twins, because one key table in the source file is instantiated
 * for both.
 */
#pragma once
// The canteen's dish catalogue: dish types, dishes and the dish groups bound to consumption devices.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DishTypeInfo : IInboundData {
    std::string Guid;
    std::string Name;
    int Index = 0;
    PROTOCOL_INBOUND_RECORD(DishTypeInfo)
};

struct DishTypeInfoResult : IReturnData {
    std::string Guid;
    std::string Name;
    int Index = 0;
    PROTOCOL_RECORD(DishTypeInfoResult)
};

struct DishTypeInfoResultList : IReturnData {
    std::vector<DishTypeInfoResult> DishTypeInfo;
    PROTOCOL_RECORD(DishTypeInfoResultList)
};

// A reply record whose elements are request records, so dish types built for sending can be listed
// without first being copied into DishTypeInfoResult.
struct DishTypeInfoList : IReturnData {
    std::vector<protocol::DishTypeInfo> DishTypeInfo;
    PROTOCOL_RECORD(DishTypeInfoList)
};

struct DishDetail : IInboundData {
    std::string Guid;
    std::string Name;
    std::string DishTypeGuid;
    std::string DishName;
    std::string DishContent;
    std::string DishPrice;  // a text, not a number
    std::string QRCode;
    int Index = 0;
    int OperationType = 0;
    std::string PicData;
    // A number of its own next to PicData; it starts at 0 and assigning PicData does not change
    // it.
    int PicSize = 0;
    PROTOCOL_INBOUND_RECORD(DishDetail)
};

struct DishDetailResult : IReturnData {
    std::string Guid;
    std::string Name;
    std::string DishTypeGuid;
    std::string DishName;
    std::string DishContent;
    std::string DishPrice;
    std::string QRCode;
    int Index = 0;
    int OperationType = 0;
    std::string PicData;
    int PicSize = 0;
    PROTOCOL_RECORD(DishDetailResult)
};

struct DishDetailResultList : IReturnData {
    std::vector<DishDetailResult> DishDetail;
    PROTOCOL_RECORD(DishDetailResultList)
};

struct GroupDishInfo : IInboundData {
    std::string GroupGuid;
    std::string DishGuid;
    PROTOCOL_INBOUND_RECORD(GroupDishInfo)
};

struct GroupDishInfoResult : IReturnData {
    std::string GroupGuid;
    std::string DishGuid;
    PROTOCOL_RECORD(GroupDishInfoResult)
};

struct DishGroup : IInboundData {
    std::string Guid;
    std::string Name;
    std::string DeviceGuid;
    // Qualified with protocol:: because the member name hides the type of the same name within
    // this struct.
    std::vector<protocol::GroupDishInfo> GroupDishInfo;
    PROTOCOL_INBOUND_RECORD(DishGroup)
};

struct DishGroupResult : IReturnData {
    std::string Guid;
    std::string Name;
    std::string DeviceGuid;
    // The elements are the Result twin, whose name differs from the member's, so no qualifier is
    // needed here.
    std::vector<GroupDishInfoResult> GroupDishInfo;
    PROTOCOL_RECORD(DishGroupResult)
};

struct DishGroupResultList : IReturnData {
    std::vector<DishGroupResult> DishGroup;
    PROTOCOL_RECORD(DishGroupResultList)
};

}  // namespace protocol
