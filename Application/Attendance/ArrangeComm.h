/*
 * Offers the reads and writes of arrangements as static functions, so no object is needed. Reads
 * fill the result passed first from a query condition; writes take the arrangement and report
 * nothing but success. The subject is chosen by an id argument, except in the status query and the
 * list form of the personnel write.
 */
#pragma once
// Shift arrangements of organisations and persons, temporary arrangements, and arrangement status.
#include <string>

#include "JSONStruct/Attendance/Arrangements.h"

namespace svcbridge {

class ArrangeComm {
public:
    static bool getOrgArrange(protocol::DepartArrangeResponse& result, const protocol::QueryArrangeCondition& condition,
                              const std::string& organizationId);
    static bool setOrgArrange(const protocol::DepartArrange& arrangement, const std::string& organizationId);
    static bool getOrgTmpArrange(protocol::DepartTempArrangeResponse& result,
                                 const protocol::QueryArrangeCondition& condition, const std::string& organizationId);
    static bool setOrgTmpArrange(const protocol::DepartTempArrange& arrangement, const std::string& organizationId);
    static bool getPersonnelArrange(protocol::PersonnelArrangeResponse& result,
                                    const protocol::QueryArrangeCondition& condition, const std::string& personId);
    // Writes for the one person whose id goes into the path. The arguments choose between this and
    // the list overload, which has no id and sets its own timeout.
    static bool setPersonnelArrange(const protocol::Arrange& arrangement, const std::string& personId);
    // One arrangement for a list of persons; the service is given five minutes.
    static bool setPersonnelArrange(const protocol::PersonArrange& arrangement);
    static bool getPersonnelTmpArrange(protocol::PersonnelTempArrangeResponse& result,
                                       const protocol::QueryArrangeCondition& condition, const std::string& personId);
    static bool setPersonnelTmpArrange(const protocol::TempArrange& arrangement, const std::string& personId);
    static bool getArrangeStatus(protocol::ArrangeStatusResponseData& result,
                                 const protocol::QueryArrangeCondition& condition);
};

}  // namespace svcbridge
