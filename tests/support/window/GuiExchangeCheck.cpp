#include "GuiExchangeCheck.h"

#include "core/GuiThreadExchanges.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int MaxFrames = 40;
// This function, the recorder and GuiThreadExchanges::check; the transport
// primitive that checked comes first.
constexpr int OwnFrames = 3;
constexpr int CallerFrames = 14;

std::atomic<bool> s_armed {false};
// Only the GUI thread records, so these need no lock.
int s_allowed = 0;
QByteArray s_failedFunction;
QStringList s_outside;

// "lib.so(_ZN3Foo3barEv+0x12) [0x...]" -> "Foo::bar()".
QString frameName(const char* symbol)
{
    const QByteArray line(symbol);
    const int open = line.indexOf('(');
    const int plus = line.indexOf('+', open);
    if (open < 0 || plus <= open + 1)
        return QString::fromLatin1(line);
    const QByteArray mangled = line.mid(open + 1, plus - open - 1);
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), std::free);
    return status == 0 ? QString::fromUtf8(demangled.get()) : QString::fromLatin1(mangled);
}

QString callers()
{
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    QStringList names;
    for (int i = OwnFrames; symbols && i < count && names.size() < CallerFrames; ++i)
        names << QStringLiteral("    ") + frameName(symbols.get()[i]);
    return names.join(QLatin1Char('\n'));
}

void record(const char* exchange)
{
    if (s_allowed > 0)
        return;
    const QString report = QStringLiteral("Device exchange (%1) on the GUI thread, called from:\n%2")
                               .arg(QLatin1String(exchange), callers());
    const char* function = QTest::currentTestFunction();
    if (!function) {
        s_outside << report;
        return;
    }
    // One failure a test function (a row of one) is enough to show where it
    // came from.
    const char* row = QTest::currentDataTag();
    const QByteArray failed = QByteArray(function) + '/' + (row ? row : "");
    if (s_failedFunction == failed)
        return;
    s_failedFunction = failed;
    QTest::qFail(qPrintable(report), __FILE__, __LINE__);
}

} // namespace

void GuiExchangeCheck::arm()
{
    if (!s_armed.exchange(true))
        GuiThreadExchanges::setRecorder(&record);
}

bool GuiExchangeCheck::armed()
{
    return s_armed;
}

int GuiExchangeCheck::verdict(int result)
{
    if (s_outside.isEmpty())
        return result;
    for (const QString& report : qAsConst(s_outside))
        std::fprintf(stderr, "FAIL! outside the test functions: %s\n", qPrintable(report));
    return result == 0 ? 1 : result;
}

GuiExchangeCheck::TestOwnExchanges::TestOwnExchanges()
{
    ++s_allowed;
}

GuiExchangeCheck::TestOwnExchanges::~TestOwnExchanges()
{
    --s_allowed;
}
