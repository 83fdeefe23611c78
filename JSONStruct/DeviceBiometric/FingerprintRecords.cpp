/*
 * Binds the fingerprint records to JSON keys: configuration, change, deletion, search and capture.
 * Several operations come in a card form and a person form, told apart by cardNo and employeeNo,
 * and the two forms often share one schema name. That name alone therefore does not tell which C++
 * type a document belongs to; the caller has to pick the type.
 */
#include "JSONStruct/DeviceBiometric/FingerprintRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// One of three records named "FingerPrintCfg". This one has keys for both cardNo and employeeNo.
PROTOCOL_INBOUND_SCHEMA(FingerPrintConfigForDag, "FingerPrintCfg") {
    // The length key is spelled "fingerDataLenth" here but "fingerDataLength" in
    // FingerPrintCfgForCard, so the entries cannot be copied between the two tables.
    return {
        key("cardNo", &Self::cardNo),
        key("employeeNo", &Self::employeeNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
        key("fingerDataLenth", &Self::fingerDataLenth),
        key("leaderFP", &Self::leaderFP),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintCfgForCard, "FingerPrintCfg") {
    return {
        key("cardNo", &Self::cardNo),
        key("fingerDataLength", &Self::fingerDataLength),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintCfgForPerson, "FingerPrintCfg") {
    // Identified by employeeNo, with no cardNo and no length key; checkEmployeeNo occurs in this
    // table and in none of the others here.
    return {
        key("employeeNo", &Self::employeeNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
        key("leaderFP", &Self::leaderFP),
        key("checkEmployeeNo", &Self::checkEmployeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintModifyForPerson, "FingerPrintModify") {
    // Uses cardReaderNo where the configuration records use enableCardReader, and has no entry for
    // fingerData.
    return {
        key("employeeNo", &Self::employeeNo),
        key("cardReaderNo", &Self::cardReaderNo),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("leaderFP", &Self::leaderFP),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderDetail, "CardReaderDetail") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("clearAllCard", &Self::clearAllCard),
        key("cardNo", &Self::cardNo),
    };
}

// Same schema name and first two keys as the record above; the third key is employeeNo instead of
// cardNo.
PROTOCOL_INBOUND_SCHEMA(CardReaderDetailPass, "CardReaderDetail") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("clearAllCard", &Self::clearAllCard),
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(CredNoDetail, "credNoDetail") {
    // In spite of the type's name the table takes employeeNo as well as cardNo, and nothing here
    // requires exactly one of them to be filled.
    return {
        key("cardNo", &Self::cardNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(EmployeeNoDetail, "EmployeeNoDetail") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintDelete, "FingerPrintDelete") {
    // The key "mode" fills mode_. The next key starts with a small c and the last with a capital;
    // the case is part of the JSON names.
    return {
        key("mode", &Self::mode_),
        key("credNoDetail", &Self::credNoDetail),
        key("CardReaderDetail", &Self::CardReaderDetail),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintDeletePass, "FingerPrintDelete") {
    // Differs from FingerPrintDelete in the middle entry, which selects by employee. The outer
    // name and the "CardReaderDetail" key are the same in both forms.
    return {
        key("mode", &Self::mode_),
        key("EmployeeNoDetail", &Self::EmployeeNoDetail),
        key("CardReaderDetail", &Self::CardReaderDetail),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintSearchCond, "FingerPrintSearchCond") {
    // fingerPrintNum and fingerPrintID are separate entries, as faceNum and faceID are in
    // FaceSearchCond.
    return {
        key("cardNo", &Self::cardNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintNum", &Self::fingerPrintNum),
        key("fingerPrintID", &Self::fingerPrintID),
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintCond, "FingerPrintCond") {
    // The last two keys are marked for reading only, unlike searchID and employeeNo. Keep the
    // marks when entries are moved or copied, or the four keys would be handled alike.
    return {
        key("searchID", &Self::searchID),
        key("employeeNo", &Self::employeeNo),
        key("cardReaderNo", &Self::cardReaderNo).readOnly(),
        key("fingerPrintID", &Self::fingerPrintID).readOnly(),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintForFarlink, "FingerPrint") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
        key("leaderFP", &Self::leaderFP),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintInfoForFarlink, "FingerPrintInfo") {
    // "FingerPrintList" is the outer key; the keys of a single fingerprint do not belong in this
    // table. searchID is also a key of FingerPrintCond.
    return {
        key("searchID", &Self::searchID),
        key("status", &Self::status),
        key("FingerPrintList", &Self::FingerPrintList),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureFingerPrintData, "CaptureFingerPrint") {
    // The finger is given under "fingerNo" here, not under "fingerPrintID" as in the configuration
    // records.
    return {
        key("fingerData", &Self::fingerData),
        key("fingerNo", &Self::fingerNo),
        key("fingerPrintQuality", &Self::fingerPrintQuality),
    };
}

}  // namespace protocol
