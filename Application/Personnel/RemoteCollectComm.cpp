/*
 * Sends batch requests to a device through BatchPassThrough and turns the JSON text in each answer
 * into result records. collect runs the exchange and the parsing, and each public method supplies
 * a lambda that copies one device record into its own output. Face and fingerprint take only the
 * first answer and decipher it; iris, voiceprint and palm append every answer as received. The
 * task's guid and finish flag come back beside the data.
 */
#include "Application/Personnel/RemoteCollectComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Personnel/PersonFieldCipher.h"
#include "JSONStruct/DeviceBiometric/FaceRecords.h"
#include "JSONStruct/DeviceBiometric/FingerprintRecords.h"
#include "JSONStruct/DeviceBiometric/IrisRecords.h"
#include "JSONStruct/DeviceBiometric/PalmRecords.h"
#include "JSONStruct/DeviceBiometric/VoiceprintRecords.h"
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"

namespace svcbridge {

namespace {

// One exchange; each answer (all, or only the first) is read into a fresh device record and handed to
// `take`, which may refuse it. The task's state is handed out only when every answer taken was used.
template <class Device, class Take>
bool collect(bool& isFinish, std::string& taskGuid, const protocol::BatchPassThroughReq& in,
             const std::string& deviceGuid, bool firstOnly, Take take, PathForm form = PathForm::Public) {
    protocol::BatchPassThroughRspData reply;
    if (!BatchPassThrough(deviceGuid, form, in).fetchReply(reply)) return false;
    const protocol::BatchPassThroughRsp& rsp = reply.batchPassThroughRsp;
    // With no answers the loop is skipped and the call still succeeds: the finish flag and guid
    // are set while the output stays as it was. Callers must therefore not take true as proof that
    // data arrived.
    for (const protocol::BatchReturnData& answer : rsp.batchReturnDataList) {
        // A new record for each answer, so a field absent from one answer cannot keep the value of
        // the answer before it.
        Device device;
        // Stopping here does not undo earlier answers. If the second of three does not parse, the
        // first is already in the caller's output although the result is false.
        if (!protocol::TParseJSONStr(device, answer.outBuffer) || !take(device)) return false;
        // Later answers are not even parsed, so a malformed second one cannot fail a face or
        // fingerprint collection.
        if (firstOnly) break;
    }
    // Set last, so after a failure the caller still holds the earlier flag and guid.
    isFinish = rsp.isFinish;
    taskGuid = rsp.guid;
    return true;
}

bool checkFaces(std::map<int, std::string>& statuses, bool& isFinish, std::string& taskGuid,
                const protocol::BatchPassThroughReq& in, const std::string& deviceGuid, PathForm form) {
    return collect<protocol::CheckPictureStatus>(
        isFinish, taskGuid, in, deviceGuid, false,
        [&](const protocol::CheckPictureStatus& d) {
            // emplace keeps an existing entry: if the map already holds picture 1, a further
            // status for picture 1 is ignored. Start with an empty map to get only this reply's
            // statuses.
            statuses.emplace(d.pictureNo, d.checkStatus);
            return true;
        },
        form);
}

}  // namespace

bool FaceCheckCom::request(std::map<int, std::string>& statuses, bool& isFinish, std::string& taskGuid,
                           const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    // Works on a copy because the request is const and the caller's picture must stay in plain
    // form.
    protocol::BatchPassThroughReq sent = in;
    if (!sent.batchSendDataList.empty()) {
        std::string& first = sent.batchSendDataList.front().inBuffer;
        protocol::CheckPictureCfg picture;
        // The picture sits inside a JSON text, so that text has to be parsed, its buffer
        // enciphered and the whole written back as JSON. If enciphering fails, nothing is sent to
        // the device.
        if (protocol::TParseJSONStr(picture, first) && !personnelcipher::encryptInPlace(picture.pictureBuffer))
            return false;
        first = StructToJSONString(picture);
    }
    return checkFaces(statuses, isFinish, taskGuid, sent, deviceGuid, PathForm::Public);
}

bool InternalFaceCheckCom::request(std::map<int, std::string>& statuses, bool& isFinish, std::string& taskGuid,
                                   const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    // The internal path form carries the pictures exactly as the caller supplied them, without the
    // enciphering done in FaceCheckCom.
    return checkFaces(statuses, isFinish, taskGuid, in, deviceGuid, PathForm::Internal);
}

bool RemoteIrisCollectCom::request(pc::IrisReturnDataData& out, bool& isFinish, std::string& taskGuid,
                                   const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    return collect<protocol::Irisinfo>(isFinish, taskGuid, in, deviceGuid, false, [&](const protocol::Irisinfo& d) {
        pc::IrisReturn element;
        element.id = d.id;
        // The picture wins over the model. With an empty picture and model "abc", data becomes
        // "abc" and type 1; with a picture present, type keeps its default. When both are empty,
        // an element holding just the id is still appended.
        if (!d.irisPicData.empty()) {
            element.data = d.irisPicData;
        } else if (!d.irisModelData.empty()) {
            element.data = d.irisModelData;
            element.type = 1;
        }
        out.irisReturnData.push_back(std::move(element));
        return true;
    });
}

bool RemoteFaceCollectCom::request(pc::FaceReturn& out, bool& isFinish, std::string& taskGuid,
                                   const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    return collect<protocol::FaceConfigForCard>(
        isFinish, taskGuid, in, deviceGuid, true, [&](const protocol::FaceConfigForCard& d) {
            std::string data;
            std::string infrared;
            // Both texts are deciphered into locals before out is touched, so a failure on the
            // infrared one does not leave a half-filled result. A missing infrared picture is an
            // empty text and passes.
            if (!personnelcipher::decryptField(d.faceData, data) ||
                !personnelcipher::decryptField(d.InfraredfaceData, infrared))
                return false;
            // The sizes are the device's own figures, not measured from the deciphered text.
            out.size = d.faceDataLength;
            out.data = std::move(data);
            out.infraredSize = d.infraredfaceDataLength;
            out.infraredData = std::move(infrared);
            return true;
        });
}

bool RemoteFingerCollectCom::request(pc::FingerprintData& out, bool& isFinish, std::string& taskGuid,
                                     const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    return collect<protocol::FingerPrintConfigForDag>(
        isFinish, taskGuid, in, deviceGuid, true, [&](const protocol::FingerPrintConfigForDag& d) {
            std::string data;
            // Refusing the answer makes collect return false before any member of out or the task
            // state changes.
            if (!personnelcipher::decryptField(d.fingerData, data)) return false;
            out.fingerData = std::move(data);
            out.size = d.fingerDataLenth;
            return true;
        });
}

bool RemoteVoiceprintCollectCom::request(pc::VoiceprintReturnDataData& out, bool& isFinish, std::string& taskGuid,
                                         const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    return collect<protocol::VPDataInfo>(isFinish, taskGuid, in, deviceGuid, false, [&](const protocol::VPDataInfo& d) {
        pc::VoiceprintReturn element;
        element.id = d.id;
        element.type = d.type;
        element.data = d.vpData;
        // Appends without clearing, so reusing one output object over several calls accumulates
        // their elements.
        out.voiceprintReturnData.push_back(std::move(element));
        return true;
    });
}

bool RemotePPAndPVCollectCom::request(pc::PPReturnData& out, bool& isFinish, std::string& taskGuid,
                                      const protocol::BatchPassThroughReq& in, const std::string& deviceGuid) {
    return collect<protocol::PPAndPVDataInfo>(
        isFinish, taskGuid, in, deviceGuid, false, [&](const protocol::PPAndPVDataInfo& d) {
            // Palm data and pictures are copied side by side, and ones the device left empty stay
            // empty; type is passed on as reported.
            pc::PPReturn element;
            element.id = d.id;
            element.type = d.type;
            element.ppData = d.pPData;
            element.pvData = d.pVData;
            element.ppPicData = d.pPPicData;
            element.pvPicData = d.pVPicData;
            out.PPReturnData_.push_back(std::move(element));
            return true;
        });
}

}  // namespace svcbridge
