#pragma once
// Views: a split of the display into grid cells and the cameras placed into its numbered windows.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct CameraLayout : IInboundData {
    std::string cameraGuid;
    int windowNo = 0;
    PROTOCOL_INBOUND_RECORD(CameraLayout)
};

struct SplitGrid : IInboundData {
    int startRow = 0;
    int startColumn = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    PROTOCOL_INBOUND_RECORD(SplitGrid)
};

// A view as sent by the add and modify requests.
struct ViewParam : IInboundData {
    std::string viewName;
    int layout = 0;
    std::vector<CameraLayout> cameraLayoutList;
    std::string splitGuid;
    int splitGridNum = 0;
    int splitRowStretch = 0;
    int splitColumnStretch = 0;
    std::vector<SplitGrid> splitGridList;
    // Carried along with copies; never read or written.
    int spareNumber = 0;
    std::string spareText;
    PROTOCOL_INBOUND_RECORD(ViewParam)
};

struct CameraLayoutRsp : IReturnData {
    std::string cameraGuid;
    int windowNo = 0;
    PROTOCOL_RECORD(CameraLayoutRsp)
};

struct SplitGridRsp : IReturnData {
    int startRow = 0;
    int startColumn = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    PROTOCOL_RECORD(SplitGridRsp)
};

// A view as received (the reply side names its lists "...RspList").
struct ViewResoponse : IReturnData {
    std::string viewGuid;
    std::string viewName;
    int layout = 0;
    std::vector<CameraLayoutRsp> cameraLayoutRspList;
    std::string splitGuid;
    int splitGridNum = 0;
    int splitRowStretch = 0;
    int splitColumnStretch = 0;
    std::vector<SplitGridRsp> splitGridRspList;
    // Carried along with copies; never read or written.
    int spareNumber = 0;
    std::string spareText;
    PROTOCOL_RECORD(ViewResoponse)
};

struct ViewResoponseListData : IReturnData {
    std::vector<ViewResoponse> viewResoponseList;
    PROTOCOL_RECORD(ViewResoponseListData)
};

struct ViewResult : IReturnData {
    std::string guid;
    std::string name;
    PROTOCOL_RECORD(ViewResult)
};

struct ViewResultData : IReturnData {
    ViewResult viewResult;
    PROTOCOL_RECORD(ViewResultData)
};

struct RemoveView : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(RemoveView)
};

// The outcome for one view of a delete request ("code" is plain text).
struct ViewResultWithCode : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(ViewResultWithCode)
};

struct ViewResultWithCodeListData : IReturnData {
    std::vector<ViewResultWithCode> viewResultWithCodeList;
    PROTOCOL_RECORD(ViewResultWithCodeListData)
};

}  // namespace protocol
