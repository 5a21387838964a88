#include "AreaMoves.h"

#include "GuiExchangeCheck.h"

#include <QTest>

namespace {

const QVariantList Own0 {400, 800, 1600};
const QVariantList Own1 {500, 1000, 2000};
const QVariantList Copy0 {600, 1200, 2400};

QVariantMap levels(const QVariantList& dpi)
{
    return {{"DPIListX", dpi}, {"DPIListY", dpi}, {"CurDpiGear", 1}, {"Size", dpi.size()}};
}

} // namespace

void AreaMoves::addRows()
{
    QTest::addColumn<int>("move");
    QTest::newRow("the device's own switch decoded") << int(OwnSwitch);
    QTest::newRow("the program's switch") << int(ProgramSwitch);
    QTest::newRow("a sign-in that moves to the account's copy") << int(SignIn);
}

bool AreaMoves::open()
{
    if (!m_mouse.open())
        return false;
    const GuiExchangeCheck::TestOwnExchanges setUp;
    BaseDevice& mouse = device();
    const bool set = mouse.setCurConfig(1) && mouse.setDPIListInfo(levels(Own1)) && mouse.setCurConfig(0)
        && mouse.setDPIListInfo(levels(Own0));
    mouse.useAccountCopies(true);
    const bool copied = mouse.worksInAccountCopies() && mouse.setDPIListInfo(levels(Copy0));
    mouse.useAccountCopies(false);
    return set && copied && levelsOf(mouse.getDPIListInfo()) == Own0;
}

void AreaMoves::apply(int move)
{
    const GuiExchangeCheck::TestOwnExchanges moving;
    switch (Move(move)) {
    case OwnSwitch:
        device().receiveReport(ownSwitchReport(1));
        break;
    case ProgramSwitch:
        device().setCurConfig(1);
        break;
    case SignIn:
        device().useAccountCopies(true);
        break;
    }
}

// The button's press as this variant reports it: configuration selected,
// then its status report.
QByteArray AreaMoves::ownSwitchReport(int configuration)
{
    SimFirmware& memory = m_mouse.firmware();
    QByteArray word = memory.memory(SimNordic54Mouse::ConfigWord, 4);
    word[0] = char(configuration);
    memory.writeMemory(SimNordic54Mouse::ConfigWord, word);
    return SimInternetMouse::nordic54Status(configuration, 1, 50, 0, 0x01, MousePid);
}

QVariantList AreaMoves::levelsAfter(int move)
{
    return move == SignIn ? Copy0 : Own1;
}

QVariantList AreaMoves::levelsBefore()
{
    return Own0;
}

QVariantList AreaMoves::levelsOf(const QVariantMap& answer)
{
    return answer.value("DataMap").toMap().value("DPIListX").toList().mid(0, 3);
}
