#include "FirmwareUpgradeForNearLink.h"

#include "BurnCtrlHidDfu.h"
#include "DataConvertor.h"
#include "NearLinkLog.h"
#include "NearLinkTiming.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String PackageSuffix("FWPKG");
constexpr int RestartingChip = 10;

// Images the burner leaves alone.
bool isBurned(const BIN_INFO& image)
{
    return image.type != 13 && image.type != 17;
}

using TransferFault = BurnCtrlHidDfu::TransferFault;

// What a burner result tells the user, a failed transfer by what it lacked;
// an unlisted one is a system error.
struct BurnError
{
    unsigned int result;
    TransferFault fault;
    int code;
    const char* message;
};

constexpr BurnError BurnErrors[] = {
    {BurnCtrlHidDfu::FileMissing, TransferFault::None, 2008, "Open Update Bin File Fail!"},
    {DfuImageLoader::CannotOpen, TransferFault::None, 2008, "Open Update Bin File Fail!"},
    {DfuImageLoader::EmptyName, TransferFault::None, 2008, "Open Update Bin File Fail!"},
    {DfuImageLoader::CannotAllocate, TransferFault::None, 2008, "Open Update Bin File Fail!"},
    {DfuImageLoader::ShortRead, TransferFault::None, 2008, "Open Update Bin File Fail!"},
    {BurnCtrlHidDfu::TransferFailed, TransferFault::NotWritten, 2025, "Write Update Data Fail!"},
    {BurnCtrlHidDfu::TransferFailed, TransferFault::NotAnswered, 2026, "Read Update Data Fail!"},
    {BurnCtrlHidDfu::CrcMismatch, TransferFault::None, 20018, "CRC error!"},
    {BurnCtrlHidDfu::Cancelled, TransferFault::None, 1005, "Burn cancelled!"},
};

} // namespace

FirmwareUpgradeForNearLink::FirmwareUpgradeForNearLink(QMap<QString, QVariant> deviceInfo, QString connectType,
                                                       QObject* parent)
    : FirmwareUpgrade(deviceInfo, connectType, parent)
    , usage(deviceInfo.value(QStringLiteral("Usage")).toInt())
    , chipType(deviceInfo.value(QStringLiteral("ChipType")).toInt())
    , connectType(connectType)
{
}

FirmwareUpgradeForNearLink::~FirmwareUpgradeForNearLink()
{
    dropDevice();
}

bool FirmwareUpgradeForNearLink::fileTransfer()
{
    return true;
}

// A worker initialised again forgets the package it read before.
bool FirmwareUpgradeForNearLink::initFirmwareUpgrade()
{
    images.clear();
    burnFlags.clear();
    packageUsable = false;
    const QDir folder(imagePaths.value(QStringLiteral("binPath")));
    if (folder.path().isEmpty() || !folder.exists())
        return false;
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    if (files.size() != 1 || files.first().suffix().toUpper() != PackageSuffix)
        return false;
    packagePath = folder.path() + QLatin1Char('/') + files.first().fileName();
    AnalyseBinFile(packagePath);

    delete burner;
    burner = new BurnCtrlHidDfu(deviceInfo, connectType, this);
    connect(burner, &BurnCtrlHidDfu::SignalSetProgressValue, this, &FirmwareUpgradeForNearLink::SlotSetProgressValue);
    connect(burner, &BurnCtrlHidDfu::SignalSetProgressRange, this, &FirmwareUpgradeForNearLink::SlotSetProgressRange);
    connect(burner, &BurnCtrlHidDfu::SignalBurnFileFinish, this, &FirmwareUpgradeForNearLink::SlotBurnFileFinish);
    burner->SetIsCancel(false);
    if (!QFileInfo::exists(packagePath)) {
        qCCritical(lcNearLink) << "No vaild flash file";
        burner->SetIsCancel(true);
        return false;
    }
    UpdateList();
    burner->SetAutoBurnFlag(true);
    burner->SetLoaderDfu(true);
    return readyToBurn();
}

void FirmwareUpgradeForNearLink::AnalyseBinFile(QString path)
{
    QCArray<BIN_INFO, BIN_INFO&> array;
    QString packageName;
    packageUsable = DataConvertor::AnalysMultifBin(path, array, packageName, encrypted, encBuffer);
    int key = images.isEmpty() ? 0 : images.lastKey() + 1;
    for (const BIN_INFO& image : qAsConst(array))
        images.insert(key++, image);
    for (auto image = images.cbegin(); image != images.cend(); ++image)
        burnFlags.insert(image.key(), isBurned(*image));
}

bool FirmwareUpgradeForNearLink::UpdateList()
{
    if (images.size() > MaxImages)
        return false;
    QStringList paths;
    for (auto image = images.cbegin(); image != images.cend(); ++image) {
        if (burnFlags.value(image.key()) && !paths.contains(image->filePath))
            paths.append(image->filePath);
    }
    bool changed = false;
    for (const QString& path : qAsConst(paths)) {
        QCArray<BIN_INFO, BIN_INFO&> array;
        QString packageName;
        bool wasEncrypted = false;
        ENCRYPT_BUFFER buffer;
        DataConvertor::AnalysMultifBin(path, array, packageName, wasEncrypted, buffer);
        changed = UpdateList(array) || changed;
    }
    if (changed)
        UpdateCmd();
    return changed;
}

// Entries of the same file take the sizes and places the package gives now.
bool FirmwareUpgradeForNearLink::UpdateList(QCArray<BIN_INFO, BIN_INFO&>& array)
{
    bool changed = false;
    for (const BIN_INFO& fresh : qAsConst(array)) {
        if (images.size() > MaxImages)
            break;
        for (auto entry = images.begin(); entry != images.end(); ++entry) {
            if (!burnFlags.value(entry.key()) || entry->filePath != fresh.filePath)
                continue;
            if (!fresh.imageName.isEmpty() && entry->imageName == fresh.imageName
                && (entry->fileIndex != fresh.fileIndex || entry->fileSize != fresh.fileSize
                    || entry->burnAddr != fresh.burnAddr || entry->eraseSize != fresh.eraseSize)) {
                entry->fileIndex = fresh.fileIndex;
                entry->fileSize = fresh.fileSize;
                entry->burnAddr = fresh.burnAddr;
                entry->eraseSize = fresh.eraseSize;
                changed = true;
            } else if (fresh.imageName.isEmpty() && entry->imageName.isEmpty() && entry->fileSize != fresh.fileSize) {
                entry->fileSize = fresh.fileSize;
                changed = true;
            }
        }
        if (burner && !burner->IsBusy())
            UpdateCmd();
    }
    return changed;
}

void FirmwareUpgradeForNearLink::UpdateCmd()
{
    if (!burner || images.size() > MaxImages)
        return;
    QMap<int, BIN_INFO> list;
    GetBinInforArray(list, images.size());
    burner->InitBurnCmdByArray(list);
}

// The list is rebuilt only while the burner is not at the loader: a running
// burn keeps the list it started with.
void FirmwareUpgradeForNearLink::UpdateModelData()
{
    if (burner && !burner->IsBusy())
        UpdateCmd();
}

void FirmwareUpgradeForNearLink::GetBinInforArray(QMap<int, BIN_INFO>& list, int count)
{
    for (int key = 0; key < count; ++key) {
        if (!burnFlags.contains(key))
            burnFlags.insert(key, false);
        else if (burnFlags.value(key))
            list.insert(list.size(), images.value(key));
    }
}

bool FirmwareUpgradeForNearLink::readyToBurn() const
{
    return burner && packageUsable && burner->commandKinds().contains(BurnCtrlHidDfu::ImageCommand);
}

void FirmwareUpgradeForNearLink::run()
{
    if (!running)
        return;
    if (!readyToBurn()) {
        qCCritical(lcNearLink) << "No usable image in the firmware package";
        running = false;
        report(1001, "File error!");
        return;
    }
    if (burner->IsCancel()) {
        // Cancelled before the device was asked anything: it stays as it is.
        running = false;
        reportBurnFailure(BurnCtrlHidDfu::Cancelled);
        return;
    }
    burner->SetRunningFlag(&running);
    bool accepted = false;
    if (sendToLoader(accepted) == Reach::Loader)
        burn(accepted);
    burner->cleanDevice();
}

// Finds the device in its normal mode and asks it into its loader; a device
// found already in its loader is taken as it is.
FirmwareUpgradeForNearLink::Reach FirmwareUpgradeForNearLink::sendToLoader(bool& accepted)
{
    const NearLinkTiming timing = NearLinkTiming::current();
    int absent = 0;
    int openFailures = 0;
    Reach reach = Reach::NotReached;
    while (running) {
        if (!hid) {
            hid = new UHid(nullptr, nullptr, nullptr);
            protocol = new BaseProtocol(hid, deviceInfo, nullptr, nullptr, nullptr);
        }
        const QVariantList devices =
            hid->getDeviceList(quint16(vid), quint16(pid), iface, static_cast<unsigned short>(usage));
        if (devices.size() != 1) {
            if (burner->LoaderPresent()) {
                accepted = true;
                reach = Reach::Loader;
                break;
            }
            if (absent >= timing.deviceRounds - 1) {
                running = false;
                qCCritical(lcNearLink) << "getDeviceList error NearLink !";
                report(1002, "getDeviceList error!");
            }
            msleep(unsigned(timing.deviceRoundPauseMs));
            ++absent;
            continue;
        }
        devicePath = devices.first().toMap().value(QStringLiteral("path")).toString();
        if (!hid->openSingleDevice(devicePath)) {
            if (openFailures >= timing.deviceOpens - 1) {
                running = false;
                qCCritical(lcNearLink) << "openDevice error !";
                report(1003, "openDevice error!");
            }
            msleep(unsigned(timing.deviceOpenPauseMs));
            ++openFailures;
            continue;
        }
        if (chipType == RestartingChip) {
            // The chip restarts into its loader, whatever it answers.
            if (connectType == QLatin1String("wireless"))
                protocol->resetDongle();
            else
                protocol->resetDevice();
            accepted = true;
        } else {
            accepted = protocol->inFirmwareUpgrade(0);
        }
        msleep(unsigned(timing.loaderSwitchPauseMs));
        reach = Reach::Loader;
        break;
    }
    dropDevice();
    return reach;
}

void FirmwareUpgradeForNearLink::burn(bool accepted)
{
    const unsigned int result = burner->Connect();
    if (!running && result == BurnCtrlHidDfu::Stopped)
        return;
    running = false;
    if (result == BurnCtrlHidDfu::Done) {
        emit emitSendUpdateProgress(100);
        emit emitUpdateFinished();
        return;
    }
    // The loader never opened: the same result as a failed transfer, without its fault.
    const bool unreached = result == BurnCtrlHidDfu::LoaderNotFound
        || (result == BurnCtrlHidDfu::OpenGaveUp && burner->transferFault() == TransferFault::None);
    if (unreached) {
        if (accepted)
            report(1002, "getDfuDeviceList error!");
        else
            report(1004, "inFirmwareUpgrade error!");
        return;
    }
    reportBurnFailure(result);
}

void FirmwareUpgradeForNearLink::reportBurnFailure(unsigned int result)
{
    qCCritical(lcNearLink) << "Burn failed with result" << result;
    const TransferFault fault = burner ? burner->transferFault() : TransferFault::None;
    const auto* known =
        std::find_if(std::begin(BurnErrors), std::end(BurnErrors), [result, fault](const BurnError& error) {
            return error.result == result && (error.fault == TransferFault::None || error.fault == fault);
        });
    if (known == std::end(BurnErrors))
        report(1003, "systems error!");
    else
        report(known->code, known->message);
}

void FirmwareUpgradeForNearLink::report(int code, const char* message)
{
    emit updateError(code, QString::fromLatin1(message));
}

void FirmwareUpgradeForNearLink::dropDevice()
{
    if (hid)
        hid->closeDevice();
    delete protocol;
    protocol = nullptr;
    delete hid;
    hid = nullptr;
}

void FirmwareUpgradeForNearLink::cleanDevice()
{
    dropDevice();
    if (burner)
        burner->cleanDevice();
}

void FirmwareUpgradeForNearLink::SlotSetProgressRange(int minimum, int maximum)
{
    qCInfo(lcNearLink) << "min: " << minimum;
    qCInfo(lcNearLink) << "max: " << maximum;
    progressSpan = maximum - minimum;
}

// Before any range (a package without a loader) the burner's own scale holds.
void FirmwareUpgradeForNearLink::SlotSetProgressValue(unsigned int value)
{
    const int span = progressSpan != 0 ? progressSpan : BurnCtrlHidDfu::ProgressMaximum;
    emit emitSendUpdateProgress(int(std::lround(double(value) * 100.0 / span)));
}

// The end is reported once, by run(), after the burner's result is known.
void FirmwareUpgradeForNearLink::SlotBurnFileFinish()
{
    qCInfo(lcNearLink) << IDS_STRING_32880;
}
