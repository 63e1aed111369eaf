#include "logic/RequestFrame.h"

#include "logic/QORLogic.h"

std::string RequestFrame::lengthField(std::string_view body) {
    return QORLogic::convertDecToHex(QORLogic::textLength(body), 4);
}

std::string RequestFrame::assemble(std::string_view commandId, std::string_view timeStamp, std::string_view hash,
                                   std::string_view body) {
    const std::string length = lengthField(body);
    std::string frame;
    frame.reserve(commandId.size() + timeStamp.size() + hash.size() + length.size() + body.size());
    frame.append(commandId).append(timeStamp).append(hash).append(length).append(body);
    return frame;
}

std::string RequestFrame::build() const {
    std::string hash;
    std::string timeStamp;
    if (hashArgument && hashArgument->empty()) {
        timeStamp = QORLogic::getTimeStampByHex();
        hash = "001";
    } else if (hashOfEarlierTimeStamp) {
        hash = QORLogic::createHash(QORLogic::getTimeStampByHex(), hashKey);
        timeStamp = QORLogic::getTimeStampByHex();
    } else {
        timeStamp = QORLogic::getTimeStampByHex();
        hash = QORLogic::createHash(timeStamp, hashKey);
    }
    std::string body;
    if (!withoutIdentity) body = callerIdentity.empty() ? realmId + pCharId : callerIdentity;
    body += payload;
    return assemble(commandId, timeStamp, hash, body);
}
