/*
 * Takes the whole key table from a shared template, handing it the version member explicitly.
 */
#include "JSONStruct/Korva/CardReaderConfig.h"

#include "JSONStruct/DeviceNative/CardReaderKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_CardReaderCfgReq, "CardReaderCfg") {
    return cardreaderkeys::configuration<Self>(&Self::FPAlgorithmVersion);
}

}  // namespace protocol
