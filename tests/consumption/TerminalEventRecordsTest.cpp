// A terminal's transaction, balance-query, record, top-up and refund documents and the answers to them.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Consumption/ConsumptionEvent.h"
#include "JSONStruct/Consumption/TopUp.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Reads and writes the documents a terminal exchanges about payments, balances, records, top-ups
// and refunds, and pins how loosely typed values are taken. Fields are given a known value before
// some reads, so that a value which was ignored can be told from one that was emptied. Keys match
// without regard to case, but are recorded and written in the record's own spelling. The tables
// check whole documents, including the common header that comes before a nested record, and the
// last test covers the answers' names and validation.
TEST(TerminalEventRecords, ChannelAndQueryTypeReadNumbersAsTheirDecimalText) {
    struct Case {
        const char* value;
        // The text expected in both channelID and queryType; "old" means the value was not taken.
        const char* text;
    };
    // A number is cut to its whole part and limited to the int range before it becomes text: 7.9
    // gives "7" and 1e20 gives "2147483647". Texts are taken as they are, while true, null and an
    // array leave the earlier text in place.
    const Case cases[] = {{"7", "7"},     {"-3", "-3"},       {"7.9", "7"},   {R"("ch2")", "ch2"},
                          {"true", "old"}, {"null", "old"},   {"[1]", "old"}, {"1e20", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ConsuEventData event;
        event.channelID = "old";
        // The key is sent in capitals on purpose; the record must still find it and, as checked
        // below, record it as channelID.
        readJson(event, std::string(R"({"CHANNELID":)") + c.value + "}");
        EXPECT_EQ(event.channelID, c.text);
        // The key is recorded even in the rows where the value was refused and "old" remains.
        EXPECT_EQ(event.presentKeys.count("channelID"), 1u);
        ConsumptionQuery query;
        query.queryType = "old";
        readJson(query, std::string(R"({"queryType":)") + c.value + "}");
        EXPECT_EQ(query.queryType, c.text);
    }
    // A channel read from the number 5 is written as the text "5", so its JSON type changes
    // between reading and writing. The search looks for the exact characters and so also relies on
    // the writer putting no blank after the colon.
    ConsuEventData event;
    readJson(event, R"({"channelID":5})");
    EXPECT_NE(writeJson(event).find(R"("channelID":"5")"), std::string::npos);
}

// Each field type has its own reading rule. In the first row the amount 3.5 is refused because it
// is a number, while "1.0" is kept character for character; serial 12.9 is cut to 12, but the text
// "12" gives 0; cancel accepts 1, while localCheck stays false for the text "true". The keys of
// refused values are still expected among the recorded ones.
TEST(TerminalEventRecords, ReadingAndWriting) {
    runRecordCases({
        readWrite<ConsumptionEvent>(
            "amounts only from texts, serials truncated, bools true or 1",
            R"({"totalPayment":3.5,"refundPayment":"1.0","serialNo":12.9,"refundSerialNo":"12","cancel":1,
                "localCheck":"true","Mode":"m"})",
            R"({"minor":"","cancel":true,"serialNo":12,"name":"","employeeNoString":"","cardNo":"","QRCodeType":"",
                "type":"","refundSerialNo":0,"mode":"m","totalPayment":"","refundPayment":"1.0","times":0,
                "localCheck":false})",
            {"totalPayment", "refundPayment", "serialNo", "refundSerialNo", "cancel", "localCheck", "mode"}),
        readWrite<ConsuEventData>("a nested event that is no object stays, its key counts",
                                  R"({"consumptionevent":[1],"portNo":8000})", "", {"ConsumptionEvent", "portNo"},
                                  [](ConsuEventData& r) { r.ConsumptionEvent.minor = "kept"; },
                                  [](const ConsuEventData& r) { EXPECT_EQ(r.ConsumptionEvent.minor, "kept"); }),
        readWrite<ConsumerRecordEventConfirm>("the misspelt device key only", R"({"deviceID":"x","DIVECEID":"d"})",
                                              R"({"serialNo":0,"result":"","diveceID":"d"})", {"diveceID"}),
        writes<ConsumptionQueryData>("header first, the query under its key", nullptr,
                                     R"({"ipAddress":"","ipv6Address":"","portNo":0,"protocol":"","macAddress":"",
                                         "channelID":"","dateTime":"","activePostCount":0,"eventType":"",
                                         "eventState":"","eventDescription":"",
                                         "ConsumptionQuery":{"queryUUID":"","employeeNo":"","cardNo":"",
                                         "queryType":""}})"),
        readWrite<ConsRecordsData>(
            "record notification: a numeric channel as its text, the record and the picture count after the header",
            R"({"channelID":12.9,"TransactionRecordEvent":{"serialNo":3,"RecordImage":{"resourcesContentType":"jpg"}},
                "PICTURESNUMBER":2})",
            R"({"ipAddress":"","ipv6Address":"","portNo":0,"protocol":"","macAddress":"","channelID":"12",
                "dateTime":"","activePostCount":0,"eventType":"","eventState":"","eventDescription":"",
                "TransactionRecordEvent":{"remoteHostAddr":"","serialNo":3,"frontSerialNo":0,"name":"",
                "employeeNoString":"","cardNo":"","modeType":"","localCheck":false,"type":"","refundSerialNo":0,
                "verifyMode":"","mode":"","totalPayment":"","refundPayment":"","actualPayment":"",
                "balanceAfterDeduct":"","times":0,"remainingTimes":0,
                "RecordImage":{"resourcesContentType":"jpg","resourcesContent":""},"paymentMethod":"",
                "paymentOrderNo":""},"picturesNumber":2})",
            {"channelID", "TransactionRecordEvent", "picturesNumber"}),
        writes<TransactionRecordEvent>("filter mode 0 listing the picture leaves it out", [](TransactionRecordEvent& r) {
            // Mode 0 treats items as a list of keys to leave out, so everything but RecordImage is
            // written.
            r.mode = 0;
            r.items = {"RecordImage"};
        }, R"({"remoteHostAddr":"","serialNo":0,"frontSerialNo":0,"name":"","employeeNoString":"","cardNo":"",
               "modeType":"","localCheck":false,"type":"","refundSerialNo":0,"verifyMode":"","mode":"",
               "totalPayment":"","refundPayment":"","actualPayment":"","balanceAfterDeduct":"","times":0,
               "remainingTimes":0,"paymentMethod":"","paymentOrderNo":""})"),
        writes<TransactionRecordEvent>("filter mode 1 listing the serial keeps it alone", [](TransactionRecordEvent& r) {
            // Mode 1 turns the meaning of items round: what is listed is written and the rest is
            // dropped.
            r.mode = 1;
            r.items = {"serialNo"};
        }, R"({"serialNo":0})"),
        readWrite<TopUpRequest>("serial from text is 0, true is 1; amounts only from texts",
                                R"({"serialNo":"5","topUpPayment":5,"QRCODE":"q"})", "",
                                {"serialNo", "topUpPayment", "QRCode"}, nullptr, [](const TopUpRequest& r) {
                                    // The serial takes no digits from a text: "5" ends as 0,
                                    // unlike the set-meal amount, which does read numbers from
                                    // text.
                                    EXPECT_EQ(r.serialNo, 0);
                                    // The payment was sent as the number 5, and an amount accepts
                                    // text only, so the field stays empty although its key is
                                    // recorded.
                                    EXPECT_EQ(r.topUpPayment, "");
                                    EXPECT_EQ(r.QRCode, "q");
                                }),
        readWrite<ConsulogOffRefundRequest>("no MAC address", R"({"macAddress":"m","channelID":2.5})",
                                            R"({"ipAddress":"","ipv6Address":"","portNo":0,"protocol":"",
                                                "channelID":2,"dateTime":"","activePostCount":0,"eventType":"",
                                                "eventState":"","eventDescription":"",
                                                "logOffRefundRequest":{"serialNo":0,"name":"",
                                                "authenticationMode":"","employeeNo":"","cardNo":"","QRCode":""}})",
                                            {"channelID"}),
        readWrite<TopUpStatusConfirmResult>("the misspelt recharge key only", R"({"recharge":4,"rechange":3})",
                                            R"({"serialNo":0,"confirmStatus":"","employeeNo":"","topUpPayment":"",
                                                "topUpBalance":"","reason":"","deviceGuid":"","rechange":3,
                                                "diveceID":""})",
                                            {"rechange"}),
        writes<LogOffRefundStatusResult>("no device key", nullptr,
                                         R"({"serialNo":0,"queryStatus":"","employeeNo":"","balance":"","reason":""})"),
    });
    // Here the header's channelID is a number, written as 0, whereas the event header above holds
    // it as text. The query itself follows the header under topUpStatusQuery, and the type's name
    // is the outer key.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(ConsuTopUpQuery()),
                           R"({"ConsuTopUpQuery":{"ipAddress":"","ipv6Address":"","portNo":0,"protocol":"",
                               "macAddress":"","channelID":0,"dateTime":"","activePostCount":0,"eventType":"",
                               "eventState":"","eventDescription":"","topUpStatusQuery":{"serialNo":0}}})"));
}

// Every text in a document is different, so a key that is read into one member but written from
// another shows up. topUpPayment and topUpBalance, for example, carry "to5" and "to6". The
// literals join without blanks into one compact line, with the keys in the order the record writes
// them.
TEST(TerminalEventRecords, TopUpDocumentsWriteEveryKeyTheyReadInOrder) {
    runRecordCases({
        roundTrip<TopUpRequest>("request",
                                R"({"serialNo":2,"topUpType":"to3","topUpPayment":"to4","name":"na5",)"
                                R"("authenticationMode":"au6","employeeNo":"em7","cardNo":"ca8","QRCode":"QR9"})"),
        roundTrip<TopUpStatusResult>("status",
                                     R"({"serialNo":2,"queryStatus":"qu3","employeeNo":"em4","topUpPayment":"to5",)"
                                     R"("topUpBalance":"to6","reason":"re7","diveceID":"di8"})"),
        roundTrip<TopUpStatusConfirm>("confirmation",
                                      R"({"serialNo":2,"confirmStatus":"co3","employeeNo":"em4","topUpPayment":"to5",)"
                                      R"("topUpBalance":"to6","reason":"re7","diveceID":"di8"})"),
    });
}

TEST(TerminalEventRecords, AnswersValidateWhateverTheyHold) {
    // The error starts with a text so that the final comparison can tell that validate neither
    // cleared nor replaced it.
    std::string error = "kept";
    // The answers are freshly built and hold nothing, and still count as valid, so a true result
    // says nothing about whether a serial number or result was filled in.
    EXPECT_TRUE(ConsumerTransactionEventConfirm().validate(error));
    EXPECT_TRUE(ConsumerRecordEventConfirm().validate(error));
    EXPECT_TRUE(RequestConfirm().validate(error));
    EXPECT_EQ(error, "kept");
    // name() is not the C++ type name: both types drop the Consumer prefix and use the name of the
    // event they answer. Renaming a type must leave these strings alone.
    EXPECT_STREQ(ConsumerTransactionEventConfirm().name(), "ConsumptionEventConfirm");
    EXPECT_STREQ(ConsumerRecordEventConfirm().name(), "TransactionRecordEventConfirm");
}
