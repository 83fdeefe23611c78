// The write converter of a converted field runs before the key filter is asked: a field the filter
// leaves out has still passed the calling thread's converter, in key order, and a field written only
// when not empty is neither converted nor written while it is empty.
#include <memory>
#include <string>
#include <vector>

#include "JSONStruct/Personnel/BiometricDataReplies.h"
#include "JSONStruct/Personnel/PersonRecord.h"
#include "Protocol/JSONStruct/FieldConverter.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::writeJson;

namespace {
// Notes every text the calling thread's write converter is given; removed again on exit.
class NotingWriteConverter {
public:
    NotingWriteConverter() : m_seen(std::make_shared<std::vector<std::string>>()) {
        auto seen = m_seen;
        protocol::setFieldConverterForWrite(std::make_shared<protocol::FieldConverter>([seen](const std::string& s) {
            seen->push_back(s);
            return "w:" + s;
        }));
    }
    ~NotingWriteConverter() { protocol::setFieldConverterForWrite(nullptr); }
    NotingWriteConverter(const NotingWriteConverter&) = delete;
    NotingWriteConverter& operator=(const NotingWriteConverter&) = delete;
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(*m_seen);
        return out;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_seen;
};
}  // namespace

TEST(ConvertedFieldsBeforeFilter, LeftOutFieldsAreStillConvertedInKeyOrder) {
    NotingWriteConverter conv;

    PPReturn p;
    p.guid = "g";
    p.ppPicData = "a";
    p.pvPicData = "b";
    p.ppData = "c";
    p.pvData = "d";
    p.mode = 1;
    p.items = {"id"};
    EXPECT_TRUE(JsonEquals(writeJson(p), R"({"id":0})"));
    EXPECT_EQ(conv.take(), (std::vector<std::string>{"g", "a", "b", "c", "d"}));

    Accesscontrol ac;
    ac.password = "pw";
    ac.items = {"password"};
    EXPECT_TRUE(JsonEquals(writeJson(ac),
                           R"({"visitor":false,"visitTimes":0,"superUser":false,"closeDoorDelay":false,)"
                           R"("devOperatePremession":false,"blackList":false,"customType":false,"customTypeID":0,)"
                           R"("onlyVerify":false,"onlyVerifyDeviceGuid":""})"));
    EXPECT_EQ(conv.take(), std::vector<std::string>{"pw"});
    EXPECT_EQ(ac.password, "pw");

    // "email" and "phone" are written only when not empty: the empty phone is not converted.
    Basic b;
    b.email = "e";
    b.items = {"email", "phone"};
    EXPECT_TRUE(JsonEquals(writeJson(b), R"({"guid":"","orgGUID":"","name":"","gender":1,"sn":"","effectiveTime":"",)"
                                         R"("expireTime":"","amount":"0","recharge":"0","remainingTimes":0,"times":0})"));
    EXPECT_EQ(conv.take(), std::vector<std::string>{"e"});

    // A person whose filter leaves out its parts still has their converted texts converted.
    PersonnelInfo person;
    person.basic.phone = "555";
    person.addition.credentialsNo = "ID";
    person.mode = 1;
    person.items = {"ext"};
    EXPECT_TRUE(JsonEquals(writeJson(person), R"({"ext":{"deviceSN":""}})"));
    EXPECT_EQ(conv.take(), (std::vector<std::string>{"555", "", "", "ID"}));  // phone, password, address, credentialsNo
}
