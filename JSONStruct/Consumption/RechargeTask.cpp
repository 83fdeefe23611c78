/*
 * Lists the keys of a recharge task and of its persons once, as templates, and uses each list for
 * an inbound record and for its reply twin. The templates bind by member name, so a member renamed
 * in one struct must be renamed in its twin.
 */
#include "JSONStruct/Consumption/RechargeTask.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema personKeys() {
    using D = schema::Def<R>;
    return {D::key("TaskGuid", &R::TaskGuid), D::key("PersonGuid", &R::PersonGuid)};
}

// RechargePerson may differ in type between the twins: the inbound task holds inbound persons, the
// result holds reply persons.
template <class R>
schema::Schema taskKeys() {
    using D = schema::Def<R>;
    return {
        D::key("Guid", &R::Guid),
        D::key("Name", &R::Name),
        D::key("RechargeTime", &R::RechargeTime),
        D::key("RechargeMoneyoney", &R::RechargeMoneyoney),
        D::key("RechargeTimes", &R::RechargeTimes),
        D::key("RechargeCycle", &R::RechargeCycle),
        D::key("BalanceEmpty", &R::BalanceEmpty),
        D::key("TimesEmpty", &R::TimesEmpty),
        D::key("RechargePerson", &R::RechargePerson),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(RechargePerson, "RechargePerson") { return personKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(RechargePersonResult) { return personKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(RechargeTask, "RechargeTask") { return taskKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(RechargeTaskResult) { return taskKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(RechargeTaskResultList) { return {key("RechargeTask", &Self::RechargeTask)}; }

PROTOCOL_INBOUND_SCHEMA(RechargeTaskDelete, "RechargeTaskDelete") {
    // Reading ["b"] into a record that already holds ["a"] leaves ["a", "b"], so a reused record
    // must be cleared first.
    return {key("taskDeleteList", &Self::taskDeleteList).append()};
}

// Schema is named here because recordNone() is called on it, which a bare braced list does not
// allow.
PROTOCOL_REPLY_SCHEMA(RechargeAddResult) { return Schema{key("TaskGuid", &Self::TaskGuid)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(RechargeDeleteResult) { return {key("deleteErrorList", &Self::deleteErrorList).append()}; }

}  // namespace protocol
