#include "BatteryLife.h"

#include "BatteryLifeTables.h"

using namespace BatteryLifeTables;

namespace {

// Edition words of a model name, found as case-sensitive substrings.
enum Word { Max = 1, Air = 2, V2 = 4, Pro = 8, Ace = 16 };

struct WordText
{
    Word word;
    const char* text;
};

constexpr WordText Words[] = {{Max, "MAX"}, {Air, "Air"}, {V2, "V2"}, {Pro, "PRO"}, {Ace, "ACE"}};

int wordsIn(const QString& name)
{
    int found = 0;
    for (const WordText& entry : Words) {
        if (name.contains(QLatin1String(entry.text), Qt::CaseSensitive))
            found |= entry.word;
    }
    return found;
}

// A model picks the first choice of its chip type whose words it has and
// whose excluded words it lacks; the package type picks one of the twins.
struct Choice
{
    int chipType;
    int needs;
    int lacks;
    const BatteryLifeTable* twins[2];
    bool scanIgnored; // those models estimate at key-scan index 3 whatever is set
};

const Choice NordicChoices[] = {
    {6, 0, Max | Air | V2, {&l15_pt0_3398_kt0_rt0_800, &l15_pt1_3398_kt0_rt0_800}, true},
    {6, Max, Air | V2, {&l15_pt0_3950_kt1_rt0_800, &l15_pt1_3950_kt1_rt0_800}, false},
    {6, Max | Air, 0, {&l15_pt0_3950_kt1_rt1_300, &l15_pt1_3950_kt1_rt1_300}, false},
    {6, V2, 0, {&l15_pt0_3950_kt1_rt0_800, &l15_pt1_3950_kt1_rt0_800}, false},
    {3, Max, Air, {&h20_pt0_3950_kt1_rt1_800, &h20_pt1_3950_kt1_rt1_800}, false},
    {3, Max | Air, 0, {&h20_pt0_3950_kt1_rt1_300, &h20_pt1_3950_kt1_rt1_300}, false},
    {17, Max, Air, {&l15_pt0_3950_kt1_rt0_800, &l15_pt1_3950_kt1_rt0_800}, false},
    {17, Max | Air, 0, {&l15_pt0_3950_kt1_rt1_300, &l15_pt1_3950_kt1_rt1_300}, false},
};

const Choice InternetChoices[] = {
    {11, Pro, 0, {&l05_pt0_3398_kt0_rt0_800, &l05_pt1_3398_kt0_rt0_800}, false},
    {11, Max, 0, {&l05_pt0_3950_kt1_rt0_800, &l05_pt1_3950_kt1_rt0_800}, false},
    {11, Ace, 0, {&l05_pt0_3950_kt1_rt0_800, &l05_pt1_3950_kt1_rt0_800}, false},
};

constexpr int FirstScan = 3;

QString lookup(const BatteryLifeTable& table, int reportRate, int modeId, int rfSwitch, int keyScanRate)
{
    const int scan = keyScanRate - FirstScan;
    if (rfSwitch < 0 || rfSwitch > 1 || scan < 0 || scan >= table.scanCount)
        return {};
    for (std::size_t i = 0; i < table.rowCount; ++i) {
        const BatteryLifeRow& row = table.rows[i];
        if (row.reportRate == reportRate && row.modeId == modeId)
            return QString::fromLatin1(row.texts[rfSwitch * table.scanCount + scan]);
    }
    return {};
}

template<std::size_t N>
QString estimate(const Choice (&choices)[N], int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                 int chipType, const QString& name)
{
    if (packageType != 0 && packageType != 1)
        return {};
    const int words = wordsIn(name);
    for (const Choice& choice : choices) {
        if (choice.chipType != chipType || (words & choice.needs) != choice.needs || (words & choice.lacks))
            continue;
        return lookup(*choice.twins[packageType], reportRate, modeId, rfSwitch,
                      choice.scanIgnored ? FirstScan : keyScanRate);
    }
    return {};
}

} // namespace

QString BatteryLife::getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                                    int chipType, QString deviceName)
{
    return estimate(NordicChoices, reportRate, modeId, rfSwitch, keyScanRate, packageType, chipType, deviceName);
}

QString BatteryLife::getBatteryLifeForInternet(int reportRate, int modeId, int rfSwitch, int keyScanRate,
                                               int packageType, int chipType, QString name)
{
    return estimate(InternetChoices, reportRate, modeId, rfSwitch, keyScanRate, packageType, chipType, name);
}

// Each table's own operation: its exact-key lookup.
#define BATTERY_LIFE_TABLE(table)                                                                                      \
    QString BatteryLife::table(int reportRate, int modeId, int rfSwitch, int keyScanRate)                              \
    {                                                                                                                  \
        return lookup(BatteryLifeTables::table, reportRate, modeId, rfSwitch, keyScanRate);                            \
    }

BATTERY_LIFE_TABLE(l15_pt0_3398_kt0_rt0_800)
BATTERY_LIFE_TABLE(l15_pt1_3398_kt0_rt0_800)
BATTERY_LIFE_TABLE(l15_pt0_3950_kt1_rt0_800)
BATTERY_LIFE_TABLE(l15_pt1_3950_kt1_rt0_800)
BATTERY_LIFE_TABLE(l15_pt0_3950_kt1_rt1_300)
BATTERY_LIFE_TABLE(l15_pt1_3950_kt1_rt1_300)
BATTERY_LIFE_TABLE(h20_pt0_3950_kt1_rt1_800)
BATTERY_LIFE_TABLE(h20_pt1_3950_kt1_rt1_800)
BATTERY_LIFE_TABLE(h20_pt0_3950_kt1_rt1_300)
BATTERY_LIFE_TABLE(h20_pt1_3950_kt1_rt1_300)
BATTERY_LIFE_TABLE(l05_pt0_3398_kt0_rt0_800)
BATTERY_LIFE_TABLE(l05_pt1_3398_kt0_rt0_800)
BATTERY_LIFE_TABLE(l05_pt0_3950_kt1_rt0_800)
BATTERY_LIFE_TABLE(l05_pt1_3950_kt1_rt0_800)
