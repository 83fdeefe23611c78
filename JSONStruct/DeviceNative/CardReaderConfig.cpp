/*
 * Connects the reader configuration and credential download records to their JSON keys. The
 * capability and the value record share key runs from cardreaderkeys, so a key added to a run
 * reaches both and needs a member of the same name in each. Both also use the root key
 * "CardReaderCfg", so the root key alone does not tell which record a document belongs to.
 */
#include "JSONStruct/DeviceNative/CardReaderConfig.h"

#include "JSONStruct/DeviceNative/CardReaderKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(CardReaderCfgCap, "CardReaderCfg") {
    using namespace cardreaderkeys;
    // join puts the runs together in the order given: 1 + 14 + 12 + 2 + 14 + 6 = 49 keys. The
    // description and offline permission stand between recognition and middle, so moving a run
    // changes the table's order.
    return Schema(join({{key("cardReaderNo", &Self::cardReaderNo)},
                        head<Self>(),
                        recognition<Self>(),
                        {key("cardReaderDescription", &Self::cardReaderDescription),
                         key("isSupportOfflineSendPermission", &Self::isSupportOfflineSendPermission)
                             .bools(BoolRead::TextTrue, BoolWrite::TextTrueOrFalse)},
                        middle<Self>(),
                        {
                            key("FPAlgorithmVersionCap", &Self::fpAlgorithmVersionCap),
                            key("cardReaderVersion", &Self::cardReaderVersion),
                            key("faceRecogizeEnable", &Self::faceRecogizeEnable),
                            key("enableReverseCardNo", &Self::enableReverseCardNo),
                            key("independSwipeIntervals", &Self::independSwipeIntervals),
                            key("maskFaceMatchThresholdN", &Self::maskFaceMatchThresholdN),
                        }}));
}

PROTOCOL_INBOUND_SCHEMA(CardReaderCfgPer, "CardReaderCfg") {
    return cardreaderkeys::configuration<Self>(&Self::fpAlgorithmVersion);
}

// The root key and one inner key are the same word, so the status text lies at
// cardReaderStatus.cardReaderStatus in a document.
PROTOCOL_INBOUND_SCHEMA(CardReaderStatus, "cardReaderStatus") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("cardReaderStatus", &Self::cardReaderStatus),
        key("credentialsNo", &Self::credentialsNo),
        key("credentialsType", &Self::credentialsType),
    };
}

PROTOCOL_INBOUND_SCHEMA(CredDownloadStatus, "CredDownloadStatus") {
    return {key("cardReaderStatusList", &Self::cardReaderStatusList), key("recvStatus", &Self::recvStatus)};
}

}  // namespace protocol
