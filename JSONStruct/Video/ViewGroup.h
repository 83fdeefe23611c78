#pragma once
// View groups: named groups of views, referred to by GUID.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ViewPa : IReturnData {
    std::string guid;
    std::string name;
    PROTOCOL_RECORD(ViewPa)
};

struct Viewgroup : IReturnData {
    std::string guid;
    std::string name;
    std::vector<ViewPa> viewList;
    // Carried along with copies; never read or written.
    std::string spareText;
    int spareNumber = 30;
    PROTOCOL_RECORD(Viewgroup)
};

struct ViewgroupListData : IReturnData {
    std::vector<Viewgroup> viewgroupList;
    PROTOCOL_RECORD(ViewgroupListData)
};

struct ViewGuid : IInboundData {
    std::string viewGuid;
    PROTOCOL_INBOUND_RECORD(ViewGuid)
};

// "viewGuidList" here is an array of {"viewGuid": ...} objects.
struct ViewgroupAdd : IInboundData {
    bool defaultName = false;
    std::string name_;
    std::vector<ViewGuid> viewGuidList;
    // Carried along with copies; never read or written.
    std::string spareText;
    int spareNumber = 0;
    PROTOCOL_INBOUND_RECORD(ViewgroupAdd)
};

struct ViewgroupAddRsp : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(ViewgroupAddRsp)
};

struct ViewgroupAddRspData : IReturnData {
    ViewgroupAddRsp viewgroupAddRsp;
    PROTOCOL_RECORD(ViewgroupAddRspData)
};

struct ViewgroupDelete : IInboundData {
    std::vector<std::string> viewgroupGuidList;
    PROTOCOL_INBOUND_RECORD(ViewgroupDelete)
};

// "viewGuidList" here is an array of plain GUID strings.
struct ViewgroupModify : IInboundData {
    std::string name_;
    std::vector<std::string> viewGuidList;
    // Carried along with copies; never read or written.
    int spareNumber = 0;
    PROTOCOL_INBOUND_RECORD(ViewgroupModify)
};

struct ViewgroupDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(ViewgroupDeleteResult)
};

struct ViewgroupDeleteResultListData : IReturnData {
    std::vector<ViewgroupDeleteResult> viewgroupDeleteResultList;
    PROTOCOL_RECORD(ViewgroupDeleteResultListData)
};

}  // namespace protocol
