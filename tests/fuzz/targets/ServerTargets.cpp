// The answers of the maker's servers: the advertisement list, the account
// server's sign-in answer, the firmware version files and the
// software-update answer.

#include "FuzzTargets.h"

#include "account/LoginManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeAdvertisements.h"
#include "shell/http/UpdateManager.h"

namespace FuzzTargets {

void advertisementList(const QByteArray& bytes)
{
    HomeAdvertisements::parse(bytes);
}

void accountReply(const QByteArray& bytes)
{
    LoginManager::readReply(bytes);
}

// [device version][receiver version][screen version] then a version file,
// judged for the device and for its receiver as the check judges a
// downloaded one.
void versionFile(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QVariantMap versions {{QStringLiteral("CurFWVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("CurDongleVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("curScreenVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("isHaveScreen"), true}};
    const QByteArray file = input.rest();
    FirmwareVersionCheck check(nullptr);
    // Without a device the check takes the versions and downloads nothing.
    check.onGetFwVersion(versions);
    check.judgeVersionFile(file, false);
    check.judgeVersionFile(file, true);
}

void softwareUpdateAnswer(const QByteArray& bytes)
{
    UpdateManager::readVersionAnswer(bytes);
}

} // namespace FuzzTargets
