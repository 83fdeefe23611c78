#pragma once
// Visitor records: a filtered page, the records whose permission download failed, and the error
// records of one visitor record.
#include <string>

#include "JSONStruct/Visitor/VisitorRecord.h"

namespace svcbridge {

class RecordComm {
public:
    static bool getRecord(protocol::QueryVisitorRecordResultListData& result,
                          const protocol::QueryVisitorRecordCondition& condition);
    static bool getVisitorErrorRecord(protocol::VisitorErrorRecordResponseData& result, const std::string& id);
    static bool getDownloadFailRecord(protocol::QueryVisitorRecordResultListData& result);
};

}  // namespace svcbridge
