/*
 * Lists, reads and changes views over one collection path, with the view's id appended when a
 * single view is addressed. addView and modifyView send the same method and body type, so the path
 * alone tells the service which is meant.
 */
#include "Application/Video/MainViewRequest.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kViews = "/vireo/v1/video/views";
// An id of 7 gives /vireo/v1/video/views/7.
std::string viewPath(const std::string& id) { return std::string(kViews) + "/" + encodePathSegment(id); }
}  // namespace

bool CMainViewRequest::getAllView(protocol::ViewResoponseListData& result) {
    return ServiceRequest(kViews, kMethodGet).fetch(result);
}

bool CMainViewRequest::getViewByGUID(protocol::ViewResoponse& result, const std::string& guid) {
    return ServiceRequest(viewPath(guid), kMethodGet).fetch(result);
}

bool CMainViewRequest::addView(protocol::ViewResultData& result, const protocol::ViewParam& view) {
    return ServiceRequest(kViews, kMethodSet).body(view).fetch(result);
}

bool CMainViewRequest::modifyView(protocol::ViewResultData& result, const std::string& id,
                                  const protocol::ViewParam& view) {
    return ServiceRequest(viewPath(id), kMethodSet).body(view).fetch(result);
}

bool CMainViewRequest::deleteView(protocol::ViewResultWithCodeListData& result, const protocol::RemoveView& request) {
    // No id is in the path, so the body has to name what is removed.
    return ServiceRequest(kViews, kMethodDelete).body(request).fetch(result);
}

}  // namespace svcbridge
