#pragma once
// Views on the platform's video service: list, read one, add, modify and delete.
#include <string>

#include "JSONStruct/Video/View.h"

namespace svcbridge {

class CMainViewRequest {
public:
    static bool getAllView(protocol::ViewResoponseListData& result);
    static bool getViewByGUID(protocol::ViewResoponse& result, const std::string& guid);
    static bool addView(protocol::ViewResultData& result, const protocol::ViewParam& view);
    static bool modifyView(protocol::ViewResultData& result, const std::string& id, const protocol::ViewParam& view);
    static bool deleteView(protocol::ViewResultWithCodeListData& result, const protocol::RemoveView& request);
};

}  // namespace svcbridge
