#include "CharacterPalette.h"

#include "core/ModelData.h"
#include "keyremap/KeyBoardDataHandler.h"

#include <QStringList>

namespace {

const QString CommonFile = QStringLiteral("kb_common.json");
// The panels of kb_common.json by tab.
const QStringList PanelIds {QStringLiteral("mouseBasic"), QStringLiteral("mouseMultimedia"), QStringLiteral("basic"),
                            QStringLiteral("ai")};

struct TabLook
{
    const char* style;
    int cellSize;
};

const QVector<TabLook> Looks {{"basic", CharacterPalette::BasicCellSize},
                              {"multimedia", CharacterPalette::MultimediaCellSize},
                              {"keyboard", CharacterPalette::KeyboardCellSize}};

const QString Diy = QStringLiteral("DIY");
const QString DpiUp = QStringLiteral("DPI+");
const QString Fn = QStringLiteral("Fn");
const QString DongleCycle = QStringLiteral("Dongle cycle");
const QStringList ChipThirteenSkips {QStringLiteral("Sniper button"), QStringLiteral("Fire button")};
constexpr int NoDiyChip = 13;
const QVector<int> DongleCycleChips {1, 3, 6, 11};

bool offered(const QString& keyword, const KeyCodeConfigInfo& entry, const QString& deviceName, int chipType)
{
    if (keyword == Fn || (keyword == Diy && deviceName == ModelData::noDiyPaletteMouse()))
        return false;
    if (entry.name == Diy) {
        const bool officeWithoutDiy =
            deviceName.contains(ModelData::officeSeriesPrefix()) && !deviceName.contains(ModelData::officeAiMouse());
        if (chipType == NoDiyChip || officeWithoutDiy)
            return false;
    }
    if (chipType == NoDiyChip && ChipThirteenSkips.contains(keyword))
        return false;
    return entry.name != DongleCycle || DongleCycleChips.contains(chipType);
}

} // namespace

QVector<CharacterPalette::Button> CharacterPalette::buttons(int tab, const KeyCodeTable& keyCodes,
                                                            const QString& deviceName, int chipType)
{
    if (tab < 0 || tab >= Looks.size())
        return {};
    QVector<Button> offer;
    for (const KeyButtonConfigInfo& key :
         KeyBoardDataHandler::loadDefultKeyBoardConfig(PanelIds.at(tab), CommonFile).keys) {
        const KeyCodeConfigInfo entry = keyCodes.value(key.keywords);
        if (offered(key.keywords, entry, deviceName, chipType))
            offer.append({entry, QRectF(key.x, key.y, key.w, key.h), key.keywords == DpiUp});
    }
    return offer;
}

QString CharacterPalette::style(int tab)
{
    return tab >= 0 && tab < Looks.size() ? QString::fromLatin1(Looks.at(tab).style) : QString();
}

QRectF CharacterPalette::geometry(int tab, const Button& button, int cell)
{
    if (tab < 0 || tab >= Looks.size())
        return {};
    const int size = Looks.at(tab).cellSize;
    const QRectF& unit = button.unit;
    if (tab == Basic)
        return QRectF(cell % BasicColumns * (3 * size + 1), cell / BasicColumns * size, size * unit.width(),
                      size * unit.height());
    return QRectF(size * unit.x(), size * unit.y(), size * unit.width(), size * unit.height());
}

int CharacterPalette::nextCell(int cell, const Button& button)
{
    const int rowStart = (cell + BasicColumns - 1) / BasicColumns * BasicColumns;
    return button.restartsColumns ? rowStart : cell;
}
