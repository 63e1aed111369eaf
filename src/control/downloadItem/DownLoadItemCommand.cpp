#include "control/downloadItem/DownLoadItemCommand.h"

#include "control/OpenOperation.h"

void DownLoadItemCommand::getTempHelmId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempHelmId"); }
void DownLoadItemCommand::getTempBodyAmourId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempBodyAmourId"); }
void DownLoadItemCommand::getTempGauntletId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempGauntletId"); }
void DownLoadItemCommand::getTempLeggingId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempLeggingId"); }
void DownLoadItemCommand::getTempBootsId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempBootsId"); }
void DownLoadItemCommand::getTempLeftRingId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempLeftRingId"); }
void DownLoadItemCommand::getTempRightRingId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempRightRingId"); }
void DownLoadItemCommand::getTempNeckLaceId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempNeckLaceId"); }
void DownLoadItemCommand::getTempLeftWeaponId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempLeftWeaponId"); }
void DownLoadItemCommand::getTempRightWeaponId(const std::string&) { OPEN_OPERATION("DownLoadItemCommand::getTempRightWeaponId"); }
void DownLoadItemCommand::getDownloadInventoryItem() { OPEN_OPERATION("DownLoadItemCommand::getDownloadInventoryItem"); }
