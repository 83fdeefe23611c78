/*
 * Models a week template as nested value structs: a template owns its days and a day owns its
 * periods. Request and reply types are kept apart because they derive from different bases, and
 * their list fields have different names. Listings use a short form without days, while
 * TemplateInfo carries the full tree.
 */
#pragma once
// Recording schedule week templates: days with their time periods.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TemplateQueryCondition : IInboundData {
    int type = 0;
    PROTOCOL_INBOUND_RECORD(TemplateQueryCondition)
};

// The times are text and pass through as sent; no format or order is checked here.
struct TemplatePeriod : IInboundData {
    int periodType = 0;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(TemplatePeriod)
};

struct TemplateDay : IInboundData {
    int weekDay = 0;
    std::vector<TemplatePeriod> templatePeriodList;
    PROTOCOL_INBOUND_RECORD(TemplateDay)
};

struct Template : IInboundData {
    std::string guid;
    int type = 0;
    // Bound to the JSON key "name" by templatekeys::sent, which looks for name_ with the
    // underscore. The reply structs use plain name with templatekeys::returned, so the two helpers
    // are not interchangeable.
    std::string name_;
    bool custom = false;
    std::vector<TemplateDay> templateDayList;
    PROTOCOL_INBOUND_RECORD(Template)
};

// Several templates can be changed by one request, each with its full day list.
struct ModifyTemplates : IInboundData {
    std::vector<Template> templateList;
    PROTOCOL_INBOUND_RECORD(ModifyTemplates)
};

// One template of a listing, without its days.
struct TemplateResponse : IReturnData {
    std::string guid;
    int type = 0;
    std::string name;
    bool custom = false;
    PROTOCOL_RECORD(TemplateResponse)
};

struct TemplateResponseListData : IReturnData {
    std::vector<TemplateResponse> templateResponseList;
    PROTOCOL_RECORD(TemplateResponseListData)
};

struct TemplatePeriodRsp : IReturnData {
    int periodType = 0;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_RECORD(TemplatePeriodRsp)
};

struct TemplateDayRsp : IReturnData {
    int weekDay = 0;
    std::vector<TemplatePeriodRsp> templatePeriodRspList;
    PROTOCOL_RECORD(TemplateDayRsp)
};

struct TemplateInfo : IReturnData {
    std::string guid;
    int type = 0;
    std::string name;
    bool custom = false;
    // The name differs from the request's templateDayList, and so does the JSON key.
    std::vector<TemplateDayRsp> templateDayRspList;
    PROTOCOL_RECORD(TemplateInfo)
};

struct TemplateInfoData : IReturnData {
    TemplateInfo templateInfo;
    PROTOCOL_RECORD(TemplateInfoData)
};

// The platform's result for one stored template ("code" is plain text).
struct TemplateResult : IReturnData {
    std::string guid;
    std::string name;
    bool custom = false;
    // Unlike the other replies, a result has this field and code but no type.
    std::string coverGuid;
    std::string code;
    PROTOCOL_RECORD(TemplateResult)
};

struct TemplateResultListData : IReturnData {
    std::vector<TemplateResult> templateResultList;
    PROTOCOL_RECORD(TemplateResultListData)
};

}  // namespace protocol
