#include "MacroModel.h"

#include "core/BaseDevice.h"
#include "shell/AssignIfChanged.h"
#include "shell/PromptManager.h"

#include <QDebug>
#include <QPoint>

#include <algorithm>
#include <array>
#include <limits>

namespace {

using Element = MacroModel::MacroListElement;

constexpr int HeaderBytes = 4;
// A delay takes room in the buffer only when the macro starts with it.
constexpr int FirstDelayBytes = 3;
// Bytes per element, by type.
constexpr std::array<int, 6> ElementBytes = {3, 3, 0, 6, 0, 0};

constexpr int KeyboardDeviceType = 0;
constexpr int MouseDeviceType = 1;
// What a mouse in toggle playback needs between its last button and what follows.
constexpr int ToggleTrailingDelayMs = 20;

const RoleTable<Element>& elementRoles()
{
    static const RoleTable<Element> roles = {
        field<&Element::type>("type"),
        field<&Element::name>("name"),
        field<&Element::keyCode>("keyCode"),
        field<&Element::keyPressed>("keyPressed"),
        field<&Element::delay>("delay"),
        field<&Element::coordinateX>("coordinateX"),
        field<&Element::coordinateY>("coordinateY"),
        field<&Element::changed>("changed"),
    };
    return roles;
}

int elementBytes(const Element& element)
{
    const bool known = element.type >= 0 && element.type < int(ElementBytes.size());
    return known ? ElementBytes[element.type] : 0;
}

bool isDelay(const Element& element)
{
    return element.type == MacroModel::Delay;
}

bool isWheel(int type)
{
    return type == MacroModel::HorizontalWheel || type == MacroModel::VerticalWheel;
}

bool sameStep(const Element& a, const Element& b)
{
    return a.type == b.type && a.name == b.name && a.keyCode == b.keyCode && a.keyPressed == b.keyPressed
        && a.delay == b.delay && a.coordinateX == b.coordinateX && a.coordinateY == b.coordinateY;
}

int clampToInt(qint64 value, qint64 low, qint64 high)
{
    return int(std::clamp(value, low, high));
}

// Folds the delays that follow the one at i into it.
void mergeDelays(QVector<Element>& list, int i, int maxDelay)
{
    qint64 delay = list[i].delay;
    while (i + 1 < list.size() && isDelay(list[i + 1])) {
        delay += list[i + 1].delay;
        list.remove(i + 1);
    }
    list[i].delay = clampToInt(delay, std::numeric_limits<int>::min(), maxDelay);
}

// Folds the movements that follow the one at i into it.
void mergeMovements(QVector<Element>& list, int i, const QPoint& low, const QPoint& high)
{
    qint64 x = list[i].coordinateX;
    qint64 y = list[i].coordinateY;
    while (i + 1 < list.size() && list[i + 1].type == MacroModel::Movement) {
        x += list[i + 1].coordinateX;
        y += list[i + 1].coordinateY;
        list.remove(i + 1);
    }
    list[i].coordinateX = clampToInt(x, low.x(), high.x());
    list[i].coordinateY = clampToInt(y, low.y(), high.y());
}

// Removes a press and its release, each with the recorded pause before it;
// an element without a partner goes with the pause before it.
void removeWithPartner(QVector<Element>& list, int index, int partner)
{
    const auto removeDelayAt = [&list](int i) {
        if (i >= 0 && i < list.size() && isDelay(list.at(i)))
            list.remove(i);
    };
    const int later = std::max(index, partner);
    const int earlier = std::min(index, partner);
    list.remove(later);
    removeDelayAt(later - 1);
    if (earlier != later) {
        list.remove(earlier);
        removeDelayAt(earlier - 1);
    }
}

// Tracks the open presses; a release without one gets a press put before it.
// Gives the number of elements put in.
int pressMissingPress(QVector<Element>& list, int i, QStringList& openPresses)
{
    const Element& element = list.at(i);
    if (element.keyPressed) {
        openPresses.append(element.name);
        return 0;
    }
    const int open = openPresses.lastIndexOf(element.name);
    if (open >= 0) {
        openPresses.removeAt(open);
        return 0;
    }
    Element press = element;
    press.keyPressed = true;
    list.insert(i, press);
    return 1;
}

// What a mouse in toggle playback needs at the end: a short delay after its
// last button, so switching playback off is not swallowed by what follows.
struct ToggleEnding
{
    int lastKey = 0;
    bool lastKeyPressed = false;
    // A movement or wheel step follows the last key or button.
    bool nonKeyAfter = false;

    void shape(QVector<Element>& list) const
    {
        Element trailing;
        trailing.type = MacroModel::Delay;
        trailing.delay = ToggleTrailingDelayMs;
        trailing.changed = true;
        if (nonKeyAfter) {
            if (!isDelay(list.at(lastKey + 1)))
                list.insert(lastKey + 1, trailing);
        } else if (!lastKeyPressed) {
            if (!isDelay(list.last()))
                list.append(trailing);
        } else if (isDelay(list.last())) {
            list.removeLast();
        }
    }
};

QVariantMap elementMap(const Element& element)
{
    const auto entry = [&](std::initializer_list<std::pair<const char*, QVariant>> values) {
        QVariantMap map {{QStringLiteral("Type"), element.type}};
        for (const auto& [key, value] : values)
            map.insert(QLatin1String(key), value);
        return map;
    };
    switch (element.type) {
    case MacroModel::Key:
    case MacroModel::MouseButton:
        return entry({{"KeyCode", element.keyCode}, {"Action", element.keyPressed ? 1 : 0}});
    case MacroModel::Delay:
        return entry({{"Delay", element.delay}});
    case MacroModel::Movement:
        return entry({{"X", element.coordinateX}, {"Y", element.coordinateY}});
    case MacroModel::HorizontalWheel:
    case MacroModel::VerticalWheel:
        return entry({{"KeyCode", element.keyCode}});
    default:
        qDebug() << "MacroModel::getMacroList(): Invalid type.";
        return {};
    }
}

} // namespace

MacroModel::MacroModel(BaseDevice* device, PromptManager* prompts, QObject* parent)
    : RecordListModel(elementRoles(), {RolesFromZero, true, Edit::Always}, parent)
    , m_device(device)
    , m_prompts(prompts)
{
    setMaximumByteCount();
}

int MacroModel::byteCountOf(const QVector<MacroListElement>& list)
{
    int bytes = HeaderBytes;
    for (const MacroListElement& element : list)
        bytes += elementBytes(element);
    if (!list.isEmpty() && isDelay(list.first()))
        bytes += FirstDelayBytes;
    return bytes;
}

// The buffer's size is read where the device's requests run; until it
// arrives nothing fits.
void MacroModel::setMaximumByteCount()
{
    if (!m_device)
        return;
    m_device->askRequest(
        this, [](BaseDevice& device) { return device.getSupportParaInfo(); },
        [this](const QVariantMap& reply) {
            if (reply.value(QStringLiteral("code")).toInt() == 0)
                qDebug().noquote() << reply.value(QStringLiteral("msg")).toString();
            m_maximumByteCount =
                reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("MaxMacroBufLen")).toInt();
        },
        RequestEffect::readDevice());
}

bool MacroModel::fitsInBuffer(const QVector<MacroListElement>& list)
{
    if (byteCountOf(list) <= m_maximumByteCount)
        return true;
    if (m_prompts)
        m_prompts->showPromptPopup(QStringLiteral("normal"), tr("Recording reaches the maximum length"), ToastMs);
    return false;
}

bool MacroModel::pairingMode() const
{
    const int deviceType = m_device ? m_device->getDeviceInfo().value(QStringLiteral("DeviceType"), -1).toInt() : -1;
    return deviceType == KeyboardDeviceType || (deviceType == MouseDeviceType && m_macroPlaybackMode != ToggleOnKey);
}

template<typename Value>
void MacroModel::setSetting(Value& stored, Value value, void (MacroModel::*changed)())
{
    if (stored == value)
        return;
    stored = value;
    setUnsaved(isUnsaved());
    emit(this->*changed)();
}

void MacroModel::setIgnored(bool ignored)
{
    setSetting(m_ignored, ignored, &MacroModel::ignoredChanged);
}

void MacroModel::setMacroPlaybackMode(int mode)
{
    setSetting(m_macroPlaybackMode, mode, &MacroModel::macroPlaybackModeChanged);
}

void MacroModel::setTimesOfCycle(int times)
{
    setSetting(m_timesOfCycle, times, &MacroModel::timesOfCycleChanged);
}

void MacroModel::setUnsaved(bool unsaved)
{
    if (assignIfChanged(m_unsaved, unsaved))
        emit unsavedChanged();
}

void MacroModel::setMinX(int value)
{
    if (assignIfChanged(m_minX, value))
        emit minXChanged();
}

void MacroModel::setMaxX(int value)
{
    if (assignIfChanged(m_maxX, value))
        emit maxXChanged();
}

void MacroModel::setMinY(int value)
{
    if (assignIfChanged(m_minY, value))
        emit minYChanged();
}

void MacroModel::setMaxY(int value)
{
    if (assignIfChanged(m_maxY, value))
        emit maxYChanged();
}

void MacroModel::setMaxDelay(int value)
{
    if (assignIfChanged(m_maxDelay, value))
        emit maxDelayChanged();
}

bool MacroModel::append(int type, const QString& name, int keyCode, bool keyPressed, int delay, int coordinateX,
                        int coordinateY)
{
    const MacroListElement element {type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true};
    if (!fitsInBuffer(withInserted(count(), element)))
        return false;
    appendRow(element, [this] {
        refreshCount();
        setUnsaved(true);
    });
    return true;
}

bool MacroModel::insertAtIndex(int type, const QString& name, int keyCode, bool keyPressed, int delay, int coordinateX,
                               int coordinateY, int index)
{
    if (index < 0 || index > count()) {
        logInvalidIndex("insertAtIndex", index);
        return false;
    }
    const MacroListElement element {type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true};
    const QVector<MacroListElement> grown = withInserted(index, element);
    if (!fitsInBuffer(grown))
        return false;
    changeUnderReset([&](QVector<MacroListElement>& list) {
        list = grown;
        refreshCount();
    });
    setUnsaved(true);
    return true;
}

QVector<MacroModel::MacroListElement> MacroModel::withInserted(int index, const MacroListElement& element) const
{
    QVector<MacroListElement> grown = rows();
    grown.insert(index, element);
    return grown;
}

int MacroModel::getMatchingIndex(int index) const
{
    if (!isRow(index)) {
        logInvalidIndex("getMatchingIndex", index);
        return -1;
    }
    const QVector<MacroListElement>& list = rows();
    const MacroListElement& element = list.at(index);
    if (element.type == Delay || element.type == Movement)
        return index;
    const auto partnerOf = [&](int i) {
        return list.at(i).name == element.name && list.at(i).keyPressed != element.keyPressed;
    };
    if (element.keyPressed) {
        for (int i = index + 1; i < list.size(); ++i) {
            if (partnerOf(i))
                return i;
        }
    } else {
        for (int i = index - 1; i >= 0; --i) {
            if (partnerOf(i))
                return i;
        }
    }
    return index;
}

void MacroModel::modifyAtIndex(int type, const QString& name, int keyCode, bool keyPressed, int delay, int coordinateX,
                               int coordinateY, int index)
{
    if (!isRow(index)) {
        logInvalidIndex("modifyAtIndex", index);
        return;
    }
    const MacroListElement element {type, name, keyCode, keyPressed, delay, coordinateX, coordinateY, true};
    const int partner = getMatchingIndex(index);
    changeUnderReset([&](QVector<MacroListElement>& list) {
        int target = index;
        if (partner != index && isWheel(type)) {
            // A wheel step has no release.
            list.remove(partner);
            if (partner < index)
                --target;
        } else if (partner != index) {
            MacroListElement otherSide = element;
            otherSide.keyPressed = !keyPressed;
            list[partner] = otherSide;
        }
        list[target] = element;
        refreshCount();
    });
    setUnsaved(true);
}

void MacroModel::deleteAtIndex(int index)
{
    if (!isRow(index)) {
        logInvalidIndex("deleteAtIndex", index);
        return;
    }
    const int partner = getMatchingIndex(index);
    const bool pairing = pairingMode();
    changeUnderReset([&](QVector<MacroListElement>& list) {
        if (pairing)
            removeWithPartner(list, index, partner);
        else
            list.remove(index);
        refreshCount();
    });
    setUnsaved(isUnsaved());
}

void MacroModel::clearAll()
{
    changeUnderReset([this](QVector<MacroListElement>& list) {
        list.clear();
        refreshCount();
    });
    setUnsaved(isUnsaved());
}

void MacroModel::setMacroList(const QVector<MacroListElement>& list)
{
    changeUnderReset([&](QVector<MacroListElement>& rows) {
        rows = list;
        refreshCount();
    });
    setUnsaved(false);
}

void MacroModel::undo()
{
    changeUnderReset([this](QVector<MacroListElement>& list) {
        setIgnored(m_original.ignored);
        setMacroPlaybackMode(m_original.macroPlaybackMode);
        setTimesOfCycle(m_original.timesOfCycle);
        list = m_original.list;
        refreshCount();
    });
    setUnsaved(false);
}

void MacroModel::resetModel()
{
    setMacroList(m_original.list);
    setIgnored(m_original.ignored);
    setMacroPlaybackMode(m_original.macroPlaybackMode);
    setTimesOfCycle(m_original.timesOfCycle);
}

void MacroModel::removeLast4Elements()
{
    changeUnderReset([this](QVector<MacroListElement>& list) {
        list.resize(std::max(0, list.size() - 4));
        refreshCount();
    });
}

bool MacroModel::isUnsaved() const
{
    if (m_ignored != m_original.ignored || m_macroPlaybackMode != m_original.macroPlaybackMode
        || m_timesOfCycle != m_original.timesOfCycle)
        return true;
    const QVector<MacroListElement>& list = rows();
    return !std::equal(list.cbegin(), list.cend(), m_original.list.cbegin(), m_original.list.cend(), sameStep);
}

bool MacroModel::pressedAtIndex(int index) const
{
    if (isRow(index))
        return rows().at(index).keyPressed;
    qDebug() << "[ERROR]MacroModel::pressed(): Invalid index.";
    return false;
}

MacroModel::MacroListElement MacroModel::elementAtIndex(int index) const
{
    if (isRow(index))
        return rows().at(index);
    qDebug() << "[ERROR]MacroModel::getMacroListElement(): Invalid index.";
    return {};
}

QVariantList MacroModel::getMacroList() const
{
    QVariantList maps;
    for (const MacroListElement& element : rows())
        maps.append(elementMap(element));
    return maps;
}

void MacroModel::filterThenUpdateView()
{
    changeUnderReset([this](QVector<MacroListElement>& list) {
        macroFilter(list);
        refreshCount();
    });
}

bool MacroModel::saveMacroList()
{
    if (count() > 0)
        filterThenUpdateView();
    if (byteCount() > m_maximumByteCount) {
        if (m_prompts)
            m_prompts->showPromptPopup(QStringLiteral("error"),
                                       tr("Recording reaches the maximum length, please delete elements"), ToastMs);
        return false;
    }
    changeUnderReset([](QVector<MacroListElement>& list) {
        for (MacroListElement& element : list)
            element.changed = false;
    });
    setUnsaved(false);
    return true;
}

// Merges runs of delays and of movements and keeps them within bounds. A
// keyboard, or a mouse outside toggle playback, gets a press for every
// release that lacks one; a mouse in toggle playback gets the ending that
// switching playback off needs.
void MacroModel::macroFilter(QVector<MacroListElement>& list) const
{
    const bool pairing = pairingMode();
    QStringList openPresses;
    ToggleEnding ending;
    for (int i = 0; i < list.size(); ++i) {
        switch (list.at(i).type) {
        case Delay:
            mergeDelays(list, i, m_maxDelay);
            break;
        case Movement:
            mergeMovements(list, i, {m_minX, m_minY}, {m_maxX, m_maxY});
            [[fallthrough]];
        case HorizontalWheel:
        case VerticalWheel:
            ending.nonKeyAfter = ending.nonKeyAfter || i > ending.lastKey;
            break;
        case Key:
        case MouseButton:
            if (pairing)
                i += pressMissingPress(list, i, openPresses);
            else
                ending = {i, list.at(i).keyPressed, false};
            break;
        default:
            break;
        }
    }
    if (!pairing && !list.isEmpty())
        ending.shape(list);
}
