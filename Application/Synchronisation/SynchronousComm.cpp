/*
 * Turns each device synchronisation call into one sync::run; the calls differ in the record type
 * read, the path form, the int for the transport and what an unreadable answer does. The card
 * overload that fills employeeNoText and the palm sync call run directly to rework what was read,
 * and the others go through appendAll, which pushes each record as it is. Nothing is kept between
 * calls, so the caller carries the task GUID and the finished flag.
 */
#include "Application/Synchronisation/SynchronousComm.h"

#include "Application/Synchronisation/SyncExchange.h"

namespace svcbridge {

namespace {
// Only the card overload with internalPath and the card password sync let the caller choose the
// form; the other entries fix it to Internal.
PathForm formOf(bool internalPath) { return internalPath ? PathForm::Internal : PathForm::Public; }
}  // namespace

bool SynchronousPersonComm::request(protocol::UserInfoSearch& out, const protocol::BatchPassThroughReq& in,
                                    const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                    std::string& errorText) {
    // The braces fill Exchange by position. It holds references, which is enough because run
    // finishes before this statement ends.
    return sync::appendAll(out.userInfo, {in, deviceGuid, PathForm::Internal, 0, taskGuid, isFinish, &errorText},
                           false);
}

bool SynchronousPersonComm::requestEx(protocol::UserInfoConsumeSearch& out, const protocol::BatchPassThroughReq& in,
                                      const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                      std::string& errorText) {
    return sync::appendAll(out.userInfo, {in, deviceGuid, PathForm::Internal, 0, taskGuid, isFinish, &errorText},
                           false);
}

bool SynchronousCardComm::request(std::vector<protocol::CardInfoCfg>& out, const protocol::BatchPassThroughReq& in,
                                  const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                  std::string& errorText) {
    // A failed exchange or an unreadable reply envelope returns before taskGuid and isFinish are
    // set, so both keep what the caller passed in.
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, false);
}

bool SynchronousCardComm::request(std::vector<protocol::CardConfigParam>& out, const protocol::BatchPassThroughReq& in,
                                  const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                  std::string& errorText, bool internalPath) {
    const sync::Exchange x{in, deviceGuid, formOf(internalPath), 1, taskGuid, isFinish, &errorText};
    return sync::run<protocol::CardConfigParam>(x, false, [&](protocol::CardConfigParam&& card) {
        // An employeeNo of 1024 becomes "1024", without padding. An answer that did not read
        // passes here as well, so its text is made from the record's initial employeeNo.
        card.employeeNoText = std::to_string(card.employeeNo);
        out.push_back(std::move(card));
    });
}

bool SynchronousCardPWDComm::request(std::vector<protocol::CardPasswdInfo>& out,
                                     const protocol::BatchPassThroughReq& in, const std::string& deviceGuid,
                                     std::string& taskGuid, bool& isFinish, bool internalPath) {
    // The null pointer tells run that there is no error text to fill, so a failed exchange shows
    // only in the false result.
    return sync::appendAll(out, {in, deviceGuid, formOf(internalPath), 1, taskGuid, isFinish, nullptr}, false);
}

bool SynchronousOffLinePersonComm::request(protocol::SearchCaptureData& out, const protocol::BatchPassThroughReq& in,
                                           const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                           std::string& errorText) {
    return sync::appendAll(out.SearchTaskCond.DataCollections,
                           {in, deviceGuid, PathForm::Internal, 0, taskGuid, isFinish, &errorText}, false);
}

bool SynchronousFingerComm::request(std::vector<protocol::FingerPrintConfigForDag>& out,
                                    const protocol::BatchPassThroughReq& in, const std::string& deviceGuid,
                                    std::string& taskGuid, bool& isFinish, std::string& errorText) {
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, false);
}

bool SynchronousIrisComm::request(std::vector<protocol::Irisinfo>& out, const protocol::BatchPassThroughReq& in,
                                  const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                  std::string& errorText) {
    // With the flag true, the first unreadable answer ends the loop but not the call. If the
    // second of three does not read, out gains one record, errorText takes the second answer's
    // code, the third is not looked at, and the result is still true with taskGuid and isFinish
    // set. A full read does not clear errorText, so it has to be empty on entry to tell the two
    // cases apart.
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, true);
}

bool SynchronousVoiceprintComm::request(std::vector<protocol::Voiceprintinfo>& out,
                                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid,
                                        std::string& taskGuid, bool& isFinish, std::string& errorText) {
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, true);
}

bool SynchronousPPAndPVComm::request(std::vector<protocol::PPAndPVInfo>& out, const protocol::BatchPassThroughReq& in,
                                     const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                     std::string& errorText) {
    const sync::Exchange x{in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText};
    return sync::run<protocol::SearchPPAndPVRetrunDataList>(x, true, [&](protocol::SearchPPAndPVRetrunDataList&& list) {
        // One answer holds a list, so two entries give two records and an empty list gives none.
        for (const protocol::PPAndPVBasicInfo& entry : list.PPAndPVList) {
            protocol::PPAndPVInfo palm;
            palm.id = entry.PPID;
            // PPData and PVData take the file path of the image, not the picture itself, while the
            // model fields take the model info held in the answer.
            palm.PPData = entry.basicInfo.PPData.PPImage.filePath;
            palm.PPModelData = entry.basicInfo.PPData.PPModelData.PPModelDataInfo;
            palm.PVData = entry.basicInfo.PVData.PVImage.filePath;
            palm.PVModelData = entry.basicInfo.PVData.PVModelData.PVModelDataInfo;
            out.push_back(std::move(palm));
        }
    });
}

bool SynchronousFaceComm::request(std::vector<protocol::FaceConfigForPer>& out, const protocol::BatchPassThroughReq& in,
                                  const std::string& deviceGuid, std::string& taskGuid, bool& isFinish,
                                  std::string& errorText) {
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, false);
}

// The element type of out picks between the two face overloads; the exchange is set up the same
// way in both.
bool SynchronousFaceComm::request(std::vector<protocol::FaceConfigForCard>& out,
                                  const protocol::BatchPassThroughReq& in, const std::string& deviceGuid,
                                  std::string& taskGuid, bool& isFinish, std::string& errorText) {
    return sync::appendAll(out, {in, deviceGuid, PathForm::Internal, 1, taskGuid, isFinish, &errorText}, false);
}

}  // namespace svcbridge
