#include "FakeGsettings.h"

#include "TestAppEnvironment.h"

#include "shell/HostPointerSettings.h"

namespace {

const QString Script = QStringLiteral(R"(store="$1"; fail="$2"; shift 2
echo "$*" >> "$store.log"
case "$1" in
get) if [ -f "$store" ]; then cat "$store"; else echo 0.0; fi ;;
set) [ "$fail" = 0 ] || exit "$fail"; printf '%s\n' "$4" > "$store" ;;
*) exit 1 ;;
esac)");

} // namespace

FakeGsettings::FakeGsettings(int setExitCode)
{
    HostPointerSettings::setCommand(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), Script, QStringLiteral("gsettings"),
                                     m_dir.filePath(QStringLiteral("speed")), QString::number(setExitCode)});
}

FakeGsettings::~FakeGsettings()
{
    HostPointerSettings::setCommand(QString(), {});
}

QStringList FakeGsettings::asked() const
{
    return QString::fromUtf8(TestAppEnvironment::readFile(m_dir.filePath(QStringLiteral("speed.log"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray FakeGsettings::held() const
{
    return TestAppEnvironment::readFile(m_dir.filePath(QStringLiteral("speed"))).trimmed();
}

void FakeGsettings::hang()
{
    HostPointerSettings::setCommand(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("sleep 30"), QStringLiteral("gsettings")});
}

void FakeGsettings::absent()
{
    HostPointerSettings::setCommand(QStringLiteral("/nonexistent/gsettings"), {});
}
