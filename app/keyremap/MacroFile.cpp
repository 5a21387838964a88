#include "MacroFile.h"

#include "MacroMapKeys.h"
#include "MacroModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

const QString MacroKey = QStringLiteral("Macro");
const QString PlatformKey = QStringLiteral("Platform");

const QStringList ElementKeys = {MacroMapKeys::Type,  MacroMapKeys::KeyCode, MacroMapKeys::Action,
                                 MacroMapKeys::Delay, MacroMapKeys::X,       MacroMapKeys::Y};

// The limits of what a device stores.
constexpr int MinPlayType = MacroModel::PlayTimes;
constexpr int MaxPlayType = MacroModel::PlayWhilePressed;
constexpr int MaxCycleNumber = 65533;
constexpr int MaxCoordinate = 999;
constexpr int FirstButtonCode = 0xF0;
constexpr int LastButtonCode = 0xF4;
// Key codes the device's macro record reads as something else: 0 a delay,
// 0xF0-0xF4 a mouse button, 0xF7 a mouse movement.
constexpr int DelayRecordCode = 0x00;
constexpr int MoveRecordCode = 0xF7;
constexpr int MaxKeyCode = 0xFF;
constexpr int MinWheelStep = -128;
constexpr int MaxWheelStep = 127;

// A whole number, else 0.
int wholeNumber(const QJsonValue& value)
{
    const double number = value.toDouble(0.5);
    const bool whole = value.isDouble() && std::floor(number) == number && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
    return whole ? int(number) : 0;
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool isButtonCode(int code)
{
    return within(code, FirstButtonCode, LastButtonCode);
}

bool isKeyCode(int code)
{
    return within(code, DelayRecordCode + 1, MaxKeyCode) && !isButtonCode(code) && code != MoveRecordCode;
}

bool isValidElement(const QVariantMap& element)
{
    const int code = element.value(MacroMapKeys::KeyCode).toInt();
    const bool action = within(element.value(MacroMapKeys::Action).toInt(), 0, 1);
    switch (element.value(MacroMapKeys::Type).toInt()) {
    case MacroModel::Key:
        return action && isKeyCode(code);
    case MacroModel::MouseButton:
        return action && isButtonCode(code);
    case MacroModel::Delay:
        return element.value(MacroMapKeys::Delay).toInt() >= 0;
    case MacroModel::Movement:
        return within(element.value(MacroMapKeys::X).toInt(), -MaxCoordinate, MaxCoordinate)
            && within(element.value(MacroMapKeys::Y).toInt(), -MaxCoordinate, MaxCoordinate);
    case MacroModel::HorizontalWheel:
    case MacroModel::VerticalWheel:
        return code != 0 && within(code, MinWheelStep, MaxWheelStep);
    default:
        return false;
    }
}

QVariantMap elementOf(const QJsonObject& object)
{
    QVariantMap element;
    for (const QString& key : ElementKeys)
        element.insert(key, wholeNumber(object.value(key)));
    return element;
}

QJsonObject elementObject(const QVariantMap& element)
{
    QJsonObject object;
    for (const QString& key : ElementKeys)
        object.insert(key, element.value(key, 0).toInt());
    return object;
}

int byteCount(const QVariantList& elements)
{
    QVector<MacroModel::MacroListElement> list;
    for (const QVariant& element : elements) {
        MacroModel::MacroListElement row;
        row.type = element.toMap().value(MacroMapKeys::Type).toInt();
        list.append(row);
    }
    return MacroModel::byteCountOf(list);
}

} // namespace

const QString MacroFile::Platform = QStringLiteral("ORvel");
const QString MacroFile::Suffix = QStringLiteral(".json");

QJsonDocument MacroFile::document(const QVariantMap& macro, const QString& name)
{
    QJsonArray elements;
    for (const QVariant& element : macro.value(MacroMapKeys::InfoList).toList())
        elements.append(elementObject(element.toMap()));
    const QJsonObject macroObject {
        {MacroMapKeys::Id, macro.value(MacroMapKeys::Id).toInt()},
        {MacroMapKeys::Name, name},
        {MacroMapKeys::PlayType, macro.value(MacroMapKeys::PlayType).toInt()},
        {MacroMapKeys::CycleNumber, macro.value(MacroMapKeys::CycleNumber).toInt()},
        {MacroMapKeys::IgnoreDelay, macro.value(MacroMapKeys::IgnoreDelay).toBool()},
        {MacroMapKeys::InfoList, elements},
    };
    return QJsonDocument(QJsonObject {{PlatformKey, Platform}, {MacroKey, macroObject}});
}

MacroFile::Reading MacroFile::read(const QByteArray& content, int maximumBytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (!document.isObject())
        return {{}, tr("Invalid JSON format and cannot be parsed")};
    const QJsonObject root = document.object();
    if (root.value(PlatformKey) != Platform)
        return {{}, tr("This JSON file is not exported from Orvel")};
    if (!root.contains(MacroKey))
        return {{}, tr("\"Macro\" key is not included")};
    const QJsonObject object = root.value(MacroKey).toObject();
    for (const QString& key : {MacroMapKeys::Id, MacroMapKeys::Name, MacroMapKeys::PlayType, MacroMapKeys::CycleNumber,
                               MacroMapKeys::IgnoreDelay, MacroMapKeys::InfoList}) {
        if (!object.contains(key))
            return {{}, tr("\"%1\" key is not included in \"Macro\" object").arg(key)};
    }

    QVariantList elements;
    for (const QJsonValue& element : object.value(MacroMapKeys::InfoList).toArray())
        elements.append(elementOf(element.toObject()));
    const QVariantMap macro {
        {MacroMapKeys::Name, object.value(MacroMapKeys::Name).toString()},
        {MacroMapKeys::PlayType, wholeNumber(object.value(MacroMapKeys::PlayType))},
        {MacroMapKeys::CycleNumber, wholeNumber(object.value(MacroMapKeys::CycleNumber))},
        {MacroMapKeys::IgnoreDelay, object.value(MacroMapKeys::IgnoreDelay).toBool()},
        {MacroMapKeys::InfoList, elements},
    };

    // What the device would store wrongly, or only in part, is refused here.
    if (macro.value(MacroMapKeys::Name).toString().trimmed().isEmpty())
        return {{}, tr("The macro in the file has no name")};
    if (!within(macro.value(MacroMapKeys::PlayType).toInt(), MinPlayType, MaxPlayType))
        return {{}, tr("The macro in the file has an invalid playback mode")};
    if (!within(macro.value(MacroMapKeys::CycleNumber).toInt(), 0, MaxCycleNumber))
        return {{}, tr("The macro in the file has an invalid number of cycles")};
    for (const QVariant& element : elements) {
        if (!isValidElement(element.toMap()))
            return {{}, tr("The macro in the file has an invalid element")};
    }
    if (byteCount(elements) > maximumBytes)
        return {{}, tr("The macro in the file is too long for this device")};
    return {macro, QString()};
}

QString MacroFile::fileBaseName(const QString& macroName)
{
    QString name = macroName;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // No hidden file, and neither "." nor "..".
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("_") : name;
}
