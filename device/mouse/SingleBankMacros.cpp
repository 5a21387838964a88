#include "SingleBankMacros.h"

#include "Mouse.h"
#include "MouseTiming.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <QThread>

namespace {

// Images travel in pieces of this size.
constexpr int MacroPiece = 24;

} // namespace

const SingleBankMacros::Family SingleBankMacros::Standard {&MacroCodec::MouseSlot, true, MacroPiece, true, false};
const SingleBankMacros::Family SingleBankMacros::Telink {&MacroCodec::Telink, false, 4, false, false};
const SingleBankMacros::Family SingleBankMacros::NearLink21E {&MacroCodec::NearLink21E, false, 4, true, true};

SingleBankMacros::SingleBankMacros(Mouse& mouse, const Family& family)
    : m_mouse(mouse)
    , m_family(&family)
{
}

void SingleBankMacros::setFamily(const Family& family)
{
    m_family = &family;
}

std::optional<quint32> SingleBankMacros::slot(int id) const
{
    if (id < 0 || id >= m_mouse.m_maxMacroNum) {
        qCDebug(lcDevice) << "No macro" << id;
        return std::nullopt;
    }
    return m_mouse.m_mouseAddresses.macroData + quint32(id) * quint32(m_mouse.m_maxMacroBufLen);
}

// A slot's head at a time, in the link's pieces, the lock freed between
// slots. A failed read answers the macros of the slots below it.
QVariantMap SingleBankMacros::list()
{
    const int listed = m_family->listsOverBle || !m_mouse.isBle() ? m_mouse.m_maxMacroNum : 0;
    QVector<QString> names(listed);
    int unread = listed;
    const auto readHead = [this, &names, &unread](int id) {
        QByteArray head;
        if (!m_mouse.readRecord(*slot(id), MacroPiece, MacroPiece, &head)) {
            unread = id;
            return false;
        }
        const int length = MacroCodec::length(head);
        names[id] =
            length >= 1 && length <= m_mouse.m_maxMacroBufLen ? QStringLiteral("Macro%1").arg(id + 1) : QString();
        return true;
    };
    if (!m_mouse.readList(listed, Mouse::ListScope::Device, readHead)) {
        Mouse::logged(false, "getMacroInfo Fail! ");
        return Mouse::getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::MacroListFailed),
                                       Mouse::namedRows(names, unread));
    }
    return Mouse::getReturnResults(QStringLiteral("1"), QStringLiteral("获取宏信息成功"),
                                   Mouse::namedRows(names, listed));
}

QVariantMap SingleBankMacros::read(int id)
{
    const std::optional<quint32> address = slot(id);
    if (!address)
        return Mouse::failure(DeviceMessages::text(DeviceMessages::MacroMissing));
    const int pauseMs = m_family->pacedReads ? MouseTiming::current().macroReadPauseMs : 0;
    return m_mouse.readMacroAt(*address, id, *m_family->images, pauseMs);
}

bool SingleBankMacros::refreshKeys()
{
    if (!m_family->closesImages)
        return true;
    const quint32 keyBase = m_mouse.m_mouseAddresses.keys[0];
    if (!m_mouse.readMemory(keyBase, 4))
        return false;
    const QByteArray record(reinterpret_cast<const char*>(m_mouse.memoryData()), 4);
    return m_mouse.writeMemory(keyBase, record);
}

// The pause runs without the lock, so no other request waits behind it.
bool SingleBankMacros::store(const QVariantMap& macro)
{
    const std::optional<quint32> address = slot(macro.value(QStringLiteral("ID")).toInt());
    if (!address)
        return false;
    const std::optional<QByteArray> image = MacroCodec::encode(macro, m_mouse.m_maxMacroBufLen, *m_family->images);
    if (!image)
        return false;
    {
        const Mouse::DeviceLock lock(&m_mouse);
        if (!Mouse::logged(m_mouse.writeMacroImage(*address, *image, m_family->closesImages), "setMacro Fail! "))
            return false;
        // The name goes through the class's own operation, which keeps none.
        if (m_family->closesImages)
            m_mouse.setMacroName(macro.value(QStringLiteral("ID")).toInt(),
                                 macro.value(QStringLiteral("Name")).toString());
        if (!Mouse::logged(refreshKeys(), "setMacro Fail! "))
            return false;
    }
    m_mouse.pauseUnlessGone(MouseTiming::current().macroSettleMs);
    return true;
}

bool SingleBankMacros::rename()
{
    qCDebug(lcDevice).noquote() << "setMacroName function is not supported!";
    return true;
}

bool SingleBankMacros::remove(int id)
{
    const std::optional<quint32> address = slot(id);
    if (!address)
        return false;
    // One request of a whole piece, of which the family clears its bytes.
    const Mouse::DeviceLock lock(&m_mouse);
    return Mouse::logged(m_mouse.writeMemory(*address, QByteArray(MacroPiece, '\0'), m_family->clearedBytes),
                         "DeleteMacro Fail! ")
        && Mouse::logged(refreshKeys(), "setMacro Fail! ");
}
