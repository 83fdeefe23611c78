// Access-controller parameters, card-reader authentication, interlock and anti-passback: each member's
// command, condition, payload, path form and reply form; the door credentials through the cipher.
#include "Application/AccessController/AcsParamConfigComm.h"
#include "Application/AccessController/AntiBackComm.h"
#include "DeviceCommandRows.h"

using acstest::documentRead;
using acstest::documentWrite;
using acstest::kGuid;
using acstest::kInternal;
using acstest::kPublic;
using acstest::Reply;
using acstest::withoutRoot;
using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using svcbridge::AcsParamConfig;
using svcbridge::AntiBack;
using svcbridge::CardReaderAuth;
using svcbridge::CGetMultiDoorInterLock;
namespace p = protocol;

namespace {

// Both table tests run on this fixture, which adds nothing to its base. A row joins one member
// call to the path, command, condition and payload its request must carry, and to the device
// answer scripted for it; runTable takes the rows together with kFailurePaths.
class ControllerParameterCommands : public sbtest::RequestTableTest {};

// The device id as a std::string at namespace scope. Because it has static storage, the
// captureless lambdas in the rows can name it; a local of the test would have to be captured.
const std::string g = kGuid;

// A read row scripts {"v":1} under its root key and expects the record to hold just the inner
// object: for "face mode" the device answers {"faceRecognizeMode":{"v":1}} and document() must
// equal {"v":1}. A write row goes the other way, with {"v":2} wrapped under the root in the
// payload. A wrong root key therefore fails the row even when path and command are right.
TEST_F(ControllerParameterCommands, EachParameterMemberSendsItsCommand) {
    // The arguments of a row are label, root, call, path and command, then the condition, which
    // defaults to empty. When a member takes a number, the same number must stand as text in the
    // condition: getCardReaderParamRequest with -1 expects "-1". Two rows may share a command and
    // differ only in the path, as both "face mode" reads do with 2215.
    runTable(
        {
            documentRead<p::VisitorEventConfirmCap>(
                "QR code capability", "visitorEventConfirmCap",
                [](p::VisitorEventConfirmCap& o) { return AcsParamConfig::getQRCodeEncryptionCap(o, g); }, kInternal,
                248),
            documentRead<p::FaceRecognizeModeAbility>(
                "face mode capability", "faceRecognizeModeAbility",
                [](p::FaceRecognizeModeAbility& o) { return AcsParamConfig::getFaceReModeAbilityRequest(o, g); },
                kPublic, 116),
            documentRead<p::FaceRecognizeMode>(
                "face mode", "faceRecognizeMode",
                [](p::FaceRecognizeMode& o) { return AcsParamConfig::getFaceReModeParamRequest(o, g); }, kPublic, 2215),
            documentRead<p::FaceRecognizeMode>(
                "face mode inside", "faceRecognizeMode",
                [](p::FaceRecognizeMode& o) { return AcsParamConfig::getFaceReModeParamRequestINTERNAL(o, g); },
                kInternal, 2215),
            documentWrite<p::FaceRecognizeMode>(
                "set face mode", "faceRecognizeMode",
                [](const p::FaceRecognizeMode& i) { return AcsParamConfig::setFaceReModeParamRequest(i, g); }, kPublic,
                4136),
            documentRead<p::AcsHostParamCfg>(
                "host", "acsHostParamCfg",
                [](p::AcsHostParamCfg& o) { return AcsParamConfig::getAcsHostParamRequest(o, g); }, kPublic, 2101),
            documentWrite<p::AcsHostParamCfg>(
                "set host", "acsHostParamCfg",
                [](const p::AcsHostParamCfg& i) { return AcsParamConfig::setAcsHostParamRequest(i, g); }, kPublic,
                4101),
            documentWrite<p::AcsHostCollectionResultAcknowledgmentCfg>(
                "collection acknowledgment", withoutRoot,
                [](const p::AcsHostCollectionResultAcknowledgmentCfg& i) {
                    // The payload here is the bare {"v":2} with no key around it, and the request
                    // goes to the internal path. Giving this row a root key would make the
                    // expected body differ from what the member sends.
                    return AcsParamConfig::setAcsHostCollectionResultAcknowledgmentRequest(i, g);
                },
                kInternal, 4103),
            documentRead<p::AcsCardReaderParamCfg>(
                "card reader", "acsCardReaderParamCfg",
                [](p::AcsCardReaderParamCfg& o) { return AcsParamConfig::getCardReaderParamRequest(o, g, -1); },
                kPublic, 2105, "-1"),
            documentRead<p::AcsCardReaderParamCfg>(
                "card reader, second pair", "acsCardReaderParamCfg",
                [](p::AcsCardReaderParamCfg& o) { return AcsParamConfig::getCardReaderParam(o, g, 2); }, kPublic, 2225,
                "2"),
            documentWrite<p::AcsCardReaderParamCfg>(
                "set card reader", "acsCardReaderParamCfg",
                [](const p::AcsCardReaderParamCfg& i) { return AcsParamConfig::setCardReaderParamRequest(i, g, 1); },
                kPublic, 4105, "1"),
            documentWrite<p::AcsCardReaderParamCfg>(
                "set card reader, second pair", "acsCardReaderParamCfg",
                [](const p::AcsCardReaderParamCfg& i) { return AcsParamConfig::setCardReaderParam(i, g, 1); }, kPublic,
                4147, "1"),
            documentRead<p::AlarmOutAbilityCfg>(
                "alarm out capability", "alarmOutAbilityCfg",
                [](p::AlarmOutAbilityCfg& o) { return AcsParamConfig::getAcsAlarmOutAbilityRequest(o, g, 3); }, kPublic,
                107, "3"),
            documentRead<p::AcsAlarmOutParamCfg>(
                "alarm out", "acsAlarmOutParamCfg",
                [](p::AcsAlarmOutParamCfg& o) { return AcsParamConfig::getAcsAlarmOutParamRequest(o, g, 3); }, kPublic,
                2121, "3"),
            documentWrite<p::AcsAlarmOutParamCfg>(
                "set alarm out", "acsAlarmOutParamCfg",
                [](const p::AcsAlarmOutParamCfg& i) { return AcsParamConfig::setAcsAlarmOutParamRequest(i, g, 3); },
                kPublic, 4121, "3"),
            documentRead<p::AlarmInAbilityCfg>(
                "alarm in capability", "alarmInAbilityCfg",
                [](p::AlarmInAbilityCfg& o) { return AcsParamConfig::getAcsAlarmInAbilityRequest(o, g, 4); }, kPublic,
                106, "4"),
            documentRead<p::AcsAlarmInParamCfg>(
                "alarm in", "acsAlarmInParamCfg",
                [](p::AcsAlarmInParamCfg& o) { return AcsParamConfig::getAcsAlarmInParamRequest(o, g, 4); }, kPublic,
                2120, "4"),
            documentWrite<p::AcsAlarmInParamCfg>(
                "set alarm in", "acsAlarmInParamCfg",
                [](const p::AcsAlarmInParamCfg& i) { return AcsParamConfig::setAcsAlarmInParamRequest(i, g, 4); },
                kPublic, 4120, "4"),
            documentRead<p::ChannelControllerAbilityCfg>(
                "channel controller capability", "channelControllerAbilityCfg",
                [](p::ChannelControllerAbilityCfg& o) {
                    // The third argument picks the channel and travels in the condition, not in
                    // the path or payload, so 5 must come out as "5". The three channel controller
                    // rows use the same number, which leaves the command as the main difference
                    // between their requests.
                    return AcsParamConfig::getAcsChannelControlAbilityRequest(o, g, 5);
                },
                kPublic, 243, "5"),
            documentRead<p::AcsChannelControllerParamCfg>(
                "channel controller", "acsChannelControllerParamCfg",
                [](p::AcsChannelControllerParamCfg& o) {
                    // Read and write commands can't be derived from each other. The host pair is
                    // 2101 and 4101, 2000 apart, but this read is 2208 while its write is 4206,
                    // and the face mode pair is 2215 and 4136. A new row needs both numbers
                    // spelled out.
                    return AcsParamConfig::getAcsChannelControlParamRequest(o, g, 5);
                },
                kPublic, 2208, "5"),
            documentWrite<p::AcsChannelControllerParamCfg>(
                "set channel controller", "acsChannelControllerParamCfg",
                [](const p::AcsChannelControllerParamCfg& i) {
                    // A write row carries its number twice over in effect: the record goes into
                    // the payload under the root, while the channel goes only into the condition.
                    // The record itself holds just {"v":2}, so the "5" can only come from the
                    // argument.
                    return AcsParamConfig::setAcsChannelControlParamRequest(i, g, 5);
                },
                kPublic, 4206, "5"),
            documentRead<p::NFCCfgCap>(
                "NFC capability", "nFCCfgCap",
                [](p::NFCCfgCap& o) { return AcsParamConfig::getNFCAbilityRequest(o, g); }, kPublic, 1201),
            documentRead<p::NFCCfg>(
                "NFC", "nFCCfg", [](p::NFCCfg& o) { return AcsParamConfig::getNFCConfigRequest(o, g); }, kPublic, 2223),
            documentWrite<p::NFCCfg>(
                "set NFC", "nFCCfg", [](const p::NFCCfg& i) { return AcsParamConfig::setNFCConfigRequest(i, g); },
                kPublic, 4141),
            documentRead<p::RFCardCfgCap>(
                "RF card capability", "rFCardCfgCap",
                [](p::RFCardCfgCap& o) { return AcsParamConfig::getRFCardAbilityRequest(o, g); }, kPublic, 1202),
            documentRead<p::RFCardCfgData>(
                "RF card", withoutRoot,
                [](p::RFCardCfgData& o) { return AcsParamConfig::getRFCardConfigRequest(o, g); }, kPublic, 2224),
            documentWrite<p::RFCardCfgData>(
                "set RF card", withoutRoot,
                [](const p::RFCardCfgData& i) { return AcsParamConfig::setRFCardConfigRequest(i, g); }, kPublic, 4142),
            documentRead<p::Korva_RecognitionModeCap>(
                "fingerprint mode capability", "korva_RecognitionModeCap",
                [](p::Korva_RecognitionModeCap& o) { return AcsParamConfig::getFPRecognitionModeCap(o, g); }, kPublic,
                250),
            documentRead<p::FPRecognitionModeCfg>(
                "fingerprint mode", withoutRoot,
                [](p::FPRecognitionModeCfg& o) { return AcsParamConfig::getFPRecognitionMode(o, g); }, kPublic, 4310),
            documentRead<p::FPRecognitionModeCfg>(
                "fingerprint mode inside", withoutRoot,
                [](p::FPRecognitionModeCfg& o) { return AcsParamConfig::getFPRecognitionModeInter(o, g); }, kInternal,
                4310),
            documentWrite<p::FPRecognitionModeCfg>(
                "set fingerprint mode", withoutRoot,
                [](const p::FPRecognitionModeCfg& i) {
                    // The lambda sees the row's record as const. The setter gets a local copy, so
                    // nothing it does to its argument can reach the record that the row keeps for
                    // later calls.
                    p::FPRecognitionModeCfg copy = i;
                    // The result is held back instead of returned at once, so that the comparison
                    // below runs after the call and on failed calls too.
                    const bool ok = AcsParamConfig::setFPRecognitionMode(copy, g);
                    // The setter must leave the document it was given as it was. If it wrapped or
                    // rewrote the caller's record in place, the copy would no longer match the
                    // record it was made from.
                    EXPECT_EQ(copy.document(), i.document());
                    return ok;
                },
                kPublic, 4311),
        },
        sbtest::kFailurePaths);
}

// These rows follow the same scheme for CardReaderAuth, CGetMultiDoorInterLock and AntiBack. Most
// of the setters are called with a local copy of the row's record, because the row hands that
// record over as const. Unlike the fingerprint mode row above, they don't compare the copy
// afterwards; only the request and the result count.
TEST_F(ControllerParameterCommands, EachAuthenticationAndAntiPassbackMemberSendsItsCommand) {
    runTable(
        {
            documentRead<p::CardReaderVerifyPlanTemplateNo>(
                "plan template number", "cardReaderVerifyPlanTemplateNo",
                [](p::CardReaderVerifyPlanTemplateNo& o) {
                    // The number 3 selects what is read and must appear as the condition "3". The
                    // write row after it uses the same 3, so the pair shows that reading and
                    // writing address the same entry.
                    return CardReaderAuth::getAuthPlanTemplateNoRequest(o, g, 3);
                },
                kPublic, 2136, "3"),
            documentWrite<p::CardReaderVerifyPlanTemplateNo>(
                "set plan template number", "cardReaderVerifyPlanTemplateNo",
                [](const p::CardReaderVerifyPlanTemplateNo& i) {
                    // The copy lives only for this call. The row can be run several times from the
                    // same unchanged {"v":2} because each run starts with a fresh copy.
                    p::CardReaderVerifyPlanTemplateNo copy = i;
                    return CardReaderAuth::setAuthPlanTemplateNoRequest(copy, g, 3);
                },
                kPublic, 4144, "3"),
            documentRead<p::VerifyPlanTemplateParam>(
                "plan template", "verifyPlanTemplateParam",
                [](p::VerifyPlanTemplateParam& o) { return CardReaderAuth::getPlanTemplateParamRequest(o, g, 1); },
                kPublic, 2127, "1"),
            documentWrite<p::VerifyPlanTemplateParam>(
                "set plan template", "verifyPlanTemplateParam",
                [](const p::VerifyPlanTemplateParam& i) {
                    // The expected payload is built once, when the row is made, from {"v":2}.
                    // Passing a copy keeps the row's record in step with that fixed text however
                    // often the call is repeated.
                    p::VerifyPlanTemplateParam copy = i;
                    return CardReaderAuth::setPlanTemplateParamRequest(copy, g, 1);
                },
                kPublic, 4127, "1"),
            documentRead<p::VerifyWeekPlanCfgData>(
                "week plan", "verifyWeekPlanCfgData",
                [](p::VerifyWeekPlanCfgData& o) { return CardReaderAuth::getCardReaderAuthParamRequest(o, g, 2); },
                kPublic, 2130, "2"),
            documentWrite<p::VerifyWeekPlanCfgData>(
                "set week plan", "verifyWeekPlanCfgData",
                [](const p::VerifyWeekPlanCfgData& i) {
                    // This row expects a timeout of 60000 where the others rely on the default of
                    // 15000. Reply::sent equals the default too, but has to be written out because
                    // the timeout comes after it in the parameter list.
                    return CardReaderAuth::setCardReaderAuthParamRequest(i, g, 2);
                },
                kPublic, 4130, "2", Reply::sent, 60000),
            documentRead<p::MultiDoorInterLockParam>(
                "interlock", "multiDoorInterLockParam",
                [](p::MultiDoorInterLockParam& o) { return CGetMultiDoorInterLock::getMultiDoorInterLockInfo(o, g); },
                kPublic, 2111),
            documentWrite<p::MultiDoorInterLockParam>(
                "set interlock", "multiDoorInterLockParam",
                [](const p::MultiDoorInterLockParam& i) {
                    // The interlock members take no number besides the device id, so both rows
                    // leave the condition at its empty default and the device is told apart by the
                    // path alone.
                    p::MultiDoorInterLockParam copy = i;
                    return CGetMultiDoorInterLock::setMultiDoorInterLockInfo(copy, g);
                },
                kPublic, 4111),
            documentRead<p::ClearAntiSneak>(
                "clear capability", "clearAntiSneak",
                [](p::ClearAntiSneak& o) { return AntiBack::getClearRecordCapRequest(o, g); }, kPublic, 301),
            documentRead<p::AcsAntiSneakParamCfg>(
                "anti-passback", "acsAntiSneakParamCfg",
                [](p::AcsAntiSneakParamCfg& o) { return AntiBack::getAntiBackParamRequest(o, g); }, kPublic, 2109),
            documentWrite<p::AcsAntiSneakParamCfg>(
                "set anti-passback", "acsAntiSneakParamCfg",
                [](const p::AcsAntiSneakParamCfg& i) {
                    // Anti-passback has two levels with separate commands: 2109 and 4109 for the
                    // device, without a condition, and 2110 and 4110 for a single reader, with the
                    // reader number as the condition.
                    p::AcsAntiSneakParamCfg copy = i;
                    return AntiBack::setAntiBackParamRequest(copy, g);
                },
                kPublic, 4109),
            documentRead<p::AcsCardReaderAntiSneakParamCfg>(
                "reader anti-passback", "acsCardReaderAntiSneakParamCfg",
                [](p::AcsCardReaderAntiSneakParamCfg& o) {
                    return AntiBack::getCardReaderAntiBackParamRequest(o, g, 3);
                },
                kPublic, 2110, "3"),
            documentWrite<p::AcsCardReaderAntiSneakParamCfg>(
                "set reader anti-passback", "acsCardReaderAntiSneakParamCfg",
                [](const p::AcsCardReaderAntiSneakParamCfg& i) {
                    p::AcsCardReaderAntiSneakParamCfg copy = i;
                    // A negative number must be passed on as it is, giving the condition "-1".
                    // Clamping it or treating it as unsigned would break this row; the read above
                    // covers an ordinary positive number.
                    return AntiBack::setCardReaderAntiBackParamRequest(copy, g, -1);
                },
                kPublic, 4110, "-1"),
            documentWrite<p::AcsClearAntiSneakParamCfg>(
                "clear parameters", "acsClearAntiSneakParamCfg",
                [](const p::AcsClearAntiSneakParamCfg& i) {
                    // Clearing counts as a write, since the record that says what to clear is sent
                    // as payload. This command, 4154, and the record clearing below, 4168, take
                    // different types and root keys and can't stand in for each other.
                    p::AcsClearAntiSneakParamCfg copy = i;
                    return AntiBack::clearAntiBackParamRequest(copy, g);
                },
                kPublic, 4154),
            documentWrite<p::AcsClearAntiSneakRecord>(
                "clear records", "acsClearAntiSneakRecord",
                [](const p::AcsClearAntiSneakRecord& i) {
                    p::AcsClearAntiSneakRecord copy = i;
                    return AntiBack::clearAntiBackRecordRequest(copy, g);
                },
                kPublic, 4168),
            documentRead<p::AntiPassbackrestRulesCapability>(
                "reset rules capability", withoutRoot,
                [](p::AntiPassbackrestRulesCapability& o) { return AntiBack::getAntiBackRestRulesCapRequest(o, g); },
                kPublic, 1305),
            documentRead<p::AntiBackResetRuleConfig>(
                "reset rules", withoutRoot,
                [](p::AntiBackResetRuleConfig& o) { return AntiBack::getAntiBackResetRuleParamRequest(o, g); }, kPublic,
                2145),
            documentWrite<p::AntiBackResetRuleConfig>(
                "set reset rules", withoutRoot,
                [](const p::AntiBackResetRuleConfig& i) {
                    // The reset rule and schedule documents have no root key in either direction:
                    // the answer is read as {"v":1} itself and the payload is {"v":2} itself.
                    // Their capability reads, 1305 and 1306, follow the same form.
                    p::AntiBackResetRuleConfig copy = i;
                    return AntiBack::setAntiBackResetRuleParamRequest(copy, g);
                },
                kPublic, 4145),
            documentRead<p::AntiBackNTScheduleCap>(
                "schedule capability", withoutRoot,
                [](p::AntiBackNTScheduleCap& o) { return AntiBack::getAntiBackNTScheduleCapRequest(o, g); }, kPublic,
                1306),
            documentRead<p::AntiBackNTScheduleConfig>(
                "schedule", withoutRoot,
                [](p::AntiBackNTScheduleConfig& o) { return AntiBack::getAntiBackNTScheduleParamRequest(o, g); },
                kPublic, 2146),
            documentWrite<p::AntiBackNTScheduleConfig>(
                "set schedule", withoutRoot,
                [](const p::AntiBackNTScheduleConfig& i) {
                    p::AntiBackNTScheduleConfig copy = i;
                    return AntiBack::setAntiBackNTScheduleParamRequest(copy, g);
                },
                kPublic, 4146),
        },
        sbtest::kFailurePaths);
}

// Fixture for the door record, whose three password texts pass through the cipher on their way in
// and out. The scripted cipher turns "a" into "enc(a)" and back, and it records each batch it is
// given, so a test can check the order of the texts as well as the outcome.
class DoorCredentials : public sbtest::RequestTableTest {
protected:
    void SetUp() override {
        // The base is set up first and the scripted cipher is put in place after it. Both must be
        // done before a test body runs, because the tests reach straight into encryption.
        RequestTableTest::SetUp();
        useScriptedEncryption();
    }
};

// The raw string needs the delimiter J: the text contains a closing parenthesis followed by a
// quote, as in "enc(a)", which would end a plain raw string early. The answer's root key starts
// with a capital A, whereas the payload of a write uses acsDoorParamCfg.
const char kDoorAnswer[] =
    R"J({"AcsDoorParamCfg":{"name":"d1","doorPassword":"enc(a)","superPassword":"enc(b)","duressPassword":"enc(c)"}})J";

// One read must lead to one decipher call with all three texts in the order door, super, duress.
// The plain texts are put back by position, so a changed order would give a door the wrong
// password.
TEST_F(DoorCredentials, AReadDeciphersTheThreeTextsInOrder) {
    p::AcsDoorParamCfg door;
    replyData(dagData(kDoorAnswer));
    ASSERT_TRUE(AcsParamConfig::getAcsDoorParamRequest(door, kGuid, -4));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(2102, "-4")));
    EXPECT_EQ(door.doorPassword, "a");
    EXPECT_EQ(door.superPassword, "b");
    EXPECT_EQ(door.duressPassword, "c");
    // The size is asserted, not just expected, because the next line indexes the first entry and
    // would read past an empty list.
    ASSERT_EQ(encryption->decryptCalls.size(), 1u);
    EXPECT_EQ(encryption->decryptCalls[0], (std::vector<std::string>{"enc(a)", "enc(b)", "enc(c)"}));
    EXPECT_EQ(encryption->sessionIds, std::vector<std::string>{""});
}

TEST_F(DoorCredentials, AFailedDecipherKeepsTheCiphertextsAndIsLogged) {
    for (const bool dropOne : {true, false}) {
        // Exactly one of the two flags is set on each pass: dropOne alone first, then fail alone.
        // Both kinds of trouble must end the same way, with false and the texts still enciphered.
        encryption->dropOne = dropOne;
        encryption->fail = !dropOne;
        p::AcsDoorParamCfg door;
        sbtest::CapturingLog log;
        replyData(dagData(kDoorAnswer));
        EXPECT_FALSE(AcsParamConfig::getAcsDoorParamRequest(door, kGuid, 1));
        // The record is filled from the answer before deciphering, so after a failure it holds the
        // texts as the device sent them. A caller has to go by the result, since the fields aren't
        // empty.
        EXPECT_EQ(door.doorPassword, "enc(a)");
        EXPECT_EQ(door.duressPassword, "enc(c)");
        EXPECT_TRUE(log.contains("AESDecryption failed!"));
        // The log names the failure but must not carry the texts, not even in their enciphered
        // form.
        EXPECT_FALSE(log.contains("enc(a)"));
    }

    // The list is emptied so that the check at the end speaks only about the read that follows,
    // not about the two passes above.
    encryption->decryptCalls.clear();
    p::AcsDoorParamCfg door;
    // A bare status document has no door in it. The read must fail on that before it reaches the
    // cipher.
    replyData(dagData(R"({"statusCode":1})"));
    EXPECT_FALSE(AcsParamConfig::getAcsDoorParamRequest(door, kGuid, 1));
    EXPECT_TRUE(encryption->decryptCalls.empty());
}

// The write enciphers a copy of its own, so the caller's record stays in plain text and can be
// sent again. On the wire the document set beforehand and the three fields come together:
// {"name":"d1"} gains doorPassword, superPassword and duressPassword inside the same object.
TEST_F(DoorCredentials, AWriteEnciphersItsOwnCopyAndSendsNothingWhenThatFails) {
    p::AcsDoorParamCfg door;
    door.setDocument(R"({"name":"d1"})");
    door.doorPassword = "a";
    door.superPassword = "b";
    door.duressPassword = "c";
    EXPECT_TRUE(AcsParamConfig::setAcsDoorParamRequest(door, kGuid, 2));
    EXPECT_TRUE(sbtest::JsonEquals(
        last().params.body,
        dagBody(4102, "2",
                formatted(R"J({"acsDoorParamCfg":{"name":"d1","doorPassword":"enc(a)","superPassword":"enc(b)",)J"
                          R"J("duressPassword":"enc(c)"}})J"))));
    // If the setter enciphered the caller's record in place, a second write of that record would
    // encipher "enc(a)" once more.
    EXPECT_EQ(door.doorPassword, "a");
    EXPECT_EQ(door.superPassword, "b");
    ASSERT_EQ(encryption->encryptCalls.size(), 1u);
    EXPECT_EQ(encryption->encryptCalls[0], (std::vector<std::string>{"a", "b", "c"}));

    encryption->fail = true;
    sbtest::CapturingLog log;
    // One write has already gone out in this test, so the failed one is judged by the count
    // staying the same instead of by an empty list.
    const std::size_t before = requests().size();
    EXPECT_FALSE(AcsParamConfig::setAcsDoorParamRequest(door, kGuid, 2));
    EXPECT_EQ(requests().size(), before);
    EXPECT_TRUE(log.contains("AESEncryption failed!"));
    EXPECT_EQ(door.doorPassword, "a");
}

}  // namespace
