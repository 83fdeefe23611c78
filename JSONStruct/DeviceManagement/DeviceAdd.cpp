/*
 * Binds the JSON keys of the add request, the device list and the per-device results to record
 * members, and checks an add request before use. The check first settles the add mode, then the
 * name or serial number, the login, the address list, and last the port and deviceInfo. It stops
 * at the first failure, so later steps can rely on what earlier ones established. A false result
 * can come with an empty error text, so callers must test the return value, not the text.
 */
#include "JSONStruct/DeviceManagement/DeviceAdd.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(DeviceAddReq, "deviceAddReq") {
    return {
        key("alias", &Self::alias),
        key("addMode", &Self::addMode),
        key("addressList", &Self::addressList),
        key("port", &Self::port),
        key("deviceInfo", &Self::deviceInfo),
        key("username", &Self::username),
        key("password", &Self::password),
        key("isOffline", &Self::isOffline),
        key("importGroup", &Self::importGroup),
        key("offlineCameras", &Self::offlineCameras),
        key("offlineAlarmInputs", &Self::offlineAlarmInputs),
        key("timeSynchronization", &Self::timeSynchronization),
        key("shortSerialNo", &Self::shortSerialNo),
        key("verificationCode", &Self::verificationCode),
        key("enableDDNS", &Self::enableDDNS),
        key("upnpMappingMode", &Self::upnpMappingMode),
        key("useTls", &Self::useTls),
        key("remark", &Self::remark),
        key("zeltoAddType", &Self::zeltoAddType),
    };
}

// Add modes: 0 by address, 3 by address on port 80, 6 and 9 by device text, 7 by short serial
// number (with an optional domain), 8 by address.
bool DeviceAddReq::validate(std::string& error) const {
    error.clear();
    // A missing key has to be caught through presentKeys, because addMode defaults to 0, which is
    // itself a valid mode. The error stays empty here.
    if (presentKeys.count("addMode") == 0) return false;
    if (!checkInSet(error, "addMode", addMode, {0, 3, 6, 7, 8, 9})) return false;

    const bool severalAddresses = addressList.size() > 1;
    // Mode 7 checks the serial number in place of the alias. Mode 0 with two or more addresses
    // skips the alias limit, while one address keeps it.
    if (addMode == 7) {
        if (!checkFormat(error, "shortSerialNo", shortSerialNo, "^[a-zA-Z0-9]{1,9}$")) return false;
        if (!checkInSet(error, "upnpMappingMode", upnpMappingMode, {0, 1})) return false;
    } else if (!(addMode == 0 && severalAddresses)) {
        if (!checkMaxLength(error, "alias", alias, 32)) return false;
    }

    // Mode 7 needs a login just when enableDDNS is set; modes 6 and 9 never do.
    const bool withoutLogin = addMode == 6 || addMode == 9 || (addMode == 7 && !enableDDNS);
    if (!withoutLogin) {
        if (!checkNotEmpty(error, "username", username)) return false;
        if (!checkNotEmpty(error, "password", password)) return false;
    }

    if (addMode == 0 || addMode == 3) {
        if (!checkListNotEmpty(error, "addressList", addressList)) return false;
        // Mode 3 takes exactly one address: the empty list failed above, and two or more fail here
        // with no error text.
        if (addMode == 3 && severalAddresses) {
            error.clear();
            return false;
        }
        if (isOffline) {
            if (!checkRange(error, "offlineCameras", offlineCameras, 0, 32)) return false;
            if (!checkRange(error, "offlineAlarmInputs", offlineAlarmInputs, 0, 32)) return false;
        }
    }

    switch (addMode) {
        case 0:
        case 8:
            return checkRange(error, "port", port, 1, 65535);
        case 3:
            // port defaults to 0, so a mode 3 request that omits it fails here too.
            if (port != 80) {
                error = "port is not match.";
                return false;
            }
            return checkFormat(error, "deviceInfo", deviceInfo, kFormatUpTo64Chars);
        case 6:
        case 9:
            return checkFormat(error, "deviceInfo", deviceInfo, kFormatUpTo64Chars);
        case 7:
            if (!enableDDNS) return true;
            // The port matters in mode 7 just when upnpMappingMode is 1; with 0 it goes unchecked.
            if (upnpMappingMode == 1 && !checkRange(error, "port", port, 1, 65535)) return false;
            // Equality is tested before the domain pattern, since a serial such as "AB12" would
            // fail that pattern on its capitals and length.
            if (deviceInfo == shortSerialNo) return true;
            // Otherwise deviceInfo is a domain: lower-case letters, digits and '-', starting with a letter.
            if (!checkFormat(error, "deviceInfo", deviceInfo, "^[a-z0-9-]{6,32}$")) return false;
            // The pattern has ensured at least six characters, so back() and front() have
            // something to read. "camera-" matches the pattern but ends here.
            if (deviceInfo.back() == '-') {
                error.clear();
                return false;
            }
            // Compares the character code of the first letter: "1camera" passes the pattern, but
            // '1' is 49 and lies below 'a' at 97.
            return checkRange(error, "deviceInfo", deviceInfo.front(), 'a', 'z');
        default:
            return true;
    }
}

PROTOCOL_INBOUND_SCHEMA(DeviceList, "deviceList") {
    return {
        key("guidList", &Self::guidList),
        key("password", &Self::password),
        key("filepath", &Self::filepath),
    };
}

// deviceCategory starts at -1, so a result without that key differs from one that reports 0.
PROTOCOL_REPLY_SCHEMA(DeviceResult) {
    return {
        key("alias", &Self::alias),
        key("guid", &Self::guid),
        key("deviceCategory", &Self::deviceCategory),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceResultListData) { return {key("deviceResultList", &Self::deviceResultList)}; }

}  // namespace protocol
