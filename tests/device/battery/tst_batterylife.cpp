#include "TestMain.h"

#include "OpenedNordic54Mouse.h"
#include "battery/BatteryLife.h"
#include "mouse/cybercafe/MouseForInternetNordic54.h"
#include "station/BaseStation.h"
#include "station/BaseStationForInternet.h"

#include <QRegularExpression>

namespace {

using TableLookup = QString (*)(int, int, int, int);
using Estimate = QString (*)(int, int, int, int, int, int, QString);

struct Key
{
    int reportRate;
    int modeId;
    int rfSwitch;
    int keyScanRate;
};

// Wider than any table on every axis, so a key just outside one is tried.
template<typename Visit>
void forEachKey(Visit visit)
{
    for (int rate = -1; rate <= 7; ++rate)
        for (int mode = -1; mode <= 6; ++mode)
            for (int rf = -1; rf <= 2; ++rf)
                for (int scan = 1; scan <= 8; ++scan)
                    visit(Key {rate, mode, rf, scan});
}

int lowerBound(const QString& text)
{
    return text.section(QLatin1Char('-'), 0, 0).toInt();
}

// The measured table: per (report rate, mode), RF 0 scan 3-6 then RF 1 scan 3-6.
const struct
{
    int rate;
    int mode;
    const char* texts;
} Measured[] = {
    {0, 0, "990-1010 820-840 630-650 420-440 930-950 760-780 595-615 410-430"},
    {0, 1, "950-970 790-810 610-630 415-435 900-920 730-750 580-600 405-425"},
    {1, 0, "940-960 750-770 590-610 400-420 805-825 655-675 540-560 390-410"},
    {1, 1, "895-915 730-750 580-600 395-415 765-785 640-660 525-545 380-400"},
    {2, 0, "890-910 720-740 575-595 390-410 745-765 630-650 510-530 370-390"},
    {2, 1, "860-880 710-730 560-580 385-405 730-750 615-635 500-520 355-375"},
    {2, 2, "800-820 670-690 525-545 370-390 700-720 580-600 460-480 345-365"},
    {3, 1, "750-770 650-670 510-530 360-380 595-615 545-565 440-460 330-350"},
    {3, 2, "700-720 600-620 490-510 350-370 570-590 515-535 400-420 310-330"},
    {3, 3, "170-190 160-180 150-170 130-150 160-180 150-170 140-160 125-145"},
    {3, 4, "165-185 155-175 145-165 125-145 155-175 145-165 135-155 120-140"},
    {3, 5, "115-125 110-120 105-115 95-105 110-120 105-115 105-115 95-105"},
    {4, 2, "540-560 490-510 400-420 305-325 370-390 355-375 310-330 260-280"},
    {4, 3, "155-175 145-165 140-160 120-140 135-155 130-150 125-145 115-125"},
    {4, 4, "150-170 140-160 135-155 115-135 130-150 125-145 120-140 110-120"},
    {4, 5, "110-120 105-115 100-110 95-105 100-110 100-110 95-105 90-100"},
    {5, 3, "140-150 135-145 130-140 115-125 115-125 115-125 100-110 100-110"},
    {5, 4, "135-145 130-140 125-135 110-120 110-120 110-120 95-105 95-105"},
    {5, 5, "100-110 100-110 95-105 90-100 90-100 85-95 80-90 75-85"},
    {6, 3, "115-125 110-120 105-115 100-110 85-95 80-90 80-90 75-85"},
    {6, 4, "110-120 105-115 100-110 95-105 80-90 75-85 75-85 70-80"},
    {6, 5, "90-100 85-95 80-90 75-85 70-80 70-80 65-75 65-75"},
};

} // namespace

Q_DECLARE_METATYPE(TableLookup)
Q_DECLARE_METATYPE(Estimate)

// The runtime estimates: the tables, the choice of table by chip type and
// edition words, and the device classes that ask for them.
class TestBatteryLife : public QObject
{
    Q_OBJECT

    int m_allRows = 0;

private slots:
    void measuredTable()
    {
        int cells = 0;
        forEachKey([&](const Key& key) {
            QString expected;
            for (const auto& row : Measured) {
                if (row.rate == key.reportRate && row.mode == key.modeId && key.rfSwitch >= 0 && key.rfSwitch <= 1
                    && key.keyScanRate >= 3 && key.keyScanRate <= 6)
                    expected = QString::fromLatin1(row.texts)
                                   .split(QLatin1Char(' '))
                                   .at(key.rfSwitch * 4 + key.keyScanRate - 3)
                        + QLatin1Char('h');
            }
            cells += !expected.isEmpty();
            QCOMPARE(BatteryLife::l15_pt0_3950_kt1_rt0_800(key.reportRate, key.modeId, key.rfSwitch, key.keyScanRate),
                     expected);
        });
        QCOMPARE(cells, 176);
    }

    // Each table: its keys and nothing else, bands of hours that fall as the
    // report rate or the mode rises, and its first and last estimates.
    void tables_data()
    {
        QTest::addColumn<TableLookup>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastScan");
        QTest::addColumn<bool>("fastOnly"); // from 1000 Hz and mode 3 on

        const auto row = [](const char* name, TableLookup table, int rows, const char* first, const char* last) {
            const QByteArray tag(name);
            QTest::newRow(name) << table << rows << QString(first) << QString(last) << (tag.contains("kt0") ? 3 : 6)
                                << tag.startsWith("l05");
        };
        row("l15_pt0_3398_kt0_rt0_800", &BatteryLife::l15_pt0_3398_kt0_rt0_800, 44, "990-1010h", "70-80h");
        row("l15_pt1_3398_kt0_rt0_800", &BatteryLife::l15_pt1_3398_kt0_rt0_800, 44, "980-1000h", "50-60h");
        row("l15_pt0_3950_kt1_rt0_800", &BatteryLife::l15_pt0_3950_kt1_rt0_800, 176, "990-1010h", "65-75h");
        row("l15_pt1_3950_kt1_rt0_800", &BatteryLife::l15_pt1_3950_kt1_rt0_800, 176, "980-1000h", "50-60h");
        row("l15_pt0_3950_kt1_rt1_300", &BatteryLife::l15_pt0_3950_kt1_rt1_300, 176, "320-340h", "20-30h");
        row("l15_pt1_3950_kt1_rt1_300", &BatteryLife::l15_pt1_3950_kt1_rt1_300, 176, "315-335h", "15-25h");
        row("h20_pt0_3950_kt1_rt1_800", &BatteryLife::h20_pt0_3950_kt1_rt1_800, 176, "540-560h", "50-60h");
        row("h20_pt1_3950_kt1_rt1_800", &BatteryLife::h20_pt1_3950_kt1_rt1_800, 176, "520-540h", "40-50h");
        row("h20_pt0_3950_kt1_rt1_300", &BatteryLife::h20_pt0_3950_kt1_rt1_300, 176, "195-215h", "15-25h");
        row("h20_pt1_3950_kt1_rt1_300", &BatteryLife::h20_pt1_3950_kt1_rt1_300, 176, "190-210h", "15-20h");
        row("l05_pt0_3398_kt0_rt0_800", &BatteryLife::l05_pt0_3398_kt0_rt0_800, 24, "175-195h", "75-85h");
        row("l05_pt1_3398_kt0_rt0_800", &BatteryLife::l05_pt1_3398_kt0_rt0_800, 24, "165-185h", "60-70h");
        row("l05_pt0_3950_kt1_rt0_800", &BatteryLife::l05_pt0_3950_kt1_rt0_800, 96, "165-185h", "80-90h");
        row("l05_pt1_3950_kt1_rt0_800", &BatteryLife::l05_pt1_3950_kt1_rt0_800, 96, "155-175h", "65-75h");
    }
    void tables()
    {
        QFETCH(TableLookup, table);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, lastScan);
        QFETCH(bool, fastOnly);
        const QRegularExpression band(QStringLiteral("^(\\d+)-(\\d+)h$"));
        const auto at = [&](const Key& key) {
            return table(key.reportRate, key.modeId, key.rfSwitch, key.keyScanRate);
        };

        int found = 0;
        forEachKey([&](const Key& key) {
            const QString text = at(key);
            if (text.isEmpty())
                return;
            ++found;
            const QRegularExpressionMatch match = band.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const int width = match.captured(2).toInt() - match.captured(1).toInt();
            QVERIFY2(width == 10 || width == 20 || text == last, qPrintable(text));
            QVERIFY(key.keyScanRate >= 3 && key.keyScanRate <= lastScan);
            QVERIFY(!fastOnly || (key.reportRate >= 3 && key.modeId >= 3));
            for (const Key& next : {Key {key.reportRate + 1, key.modeId, key.rfSwitch, key.keyScanRate},
                                    Key {key.reportRate, key.modeId + 1, key.rfSwitch, key.keyScanRate}}) {
                const QString slower = at(next);
                QVERIFY2(slower.isEmpty() || lowerBound(slower) <= lowerBound(text), qPrintable(text + " " + slower));
            }
        });
        QCOMPARE(found, rows);
        m_allRows += found;
        QCOMPARE(at(fastOnly ? Key {3, 3, 0, 3} : Key {0, 0, 0, 3}), first);
        QCOMPARE(at(Key {6, 5, 1, lastScan}), last);
    }
    void allTablesTogether() { QCOMPARE(m_allRows, 1736); }

    // A model's chip type and edition words choose the table; a model with
    // none of them, or the wrong operation, gets no estimate.
    void choices_data()
    {
        QTest::addColumn<Estimate>("estimate");
        QTest::addColumn<QList<int>>("key"); // rate, mode, RF, key scan, package
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        const Estimate nordic = &BatteryLife::getBatteryLife;
        const Estimate internet = &BatteryLife::getBatteryLifeForInternet;
        const QList<int> slow {0, 0, 0, 4, 0}; // answered by every kt1 table, not by kt0
        const QList<int> fast {3, 3, 0, 3, 0};
        const auto row = [](const char* tag, Estimate estimate, const QList<int>& key, int chip, const char* name,
                            const char* expected) {
            QTest::newRow(tag) << estimate << key << chip << QString(name) << QString(expected);
        };
        row("chip 6 plain, key scan 3", nordic, {0, 0, 0, 3, 0}, 6, "Oskel X1", "990-1010h");
        row("chip 6 plain, key scan 6 read as 3", nordic, {0, 0, 0, 6, 0}, 6, "Oskel X1", "990-1010h");
        row("chip 6 plain, package 1", nordic, {0, 0, 0, 6, 1}, 6, "Oskel X1", "980-1000h");
        row("chip 6 lower-case max is plain", nordic, slow, 6, "Oskel X12 max", "990-1010h");
        row("chip 6 MAX", nordic, slow, 6, "Oskel X12 MAX", "820-840h");
        row("chip 6 MAX, package 1", nordic, {0, 0, 0, 4, 1}, 6, "Oskel X12 MAX", "810-830h");
        row("chip 6 MAX Air", nordic, slow, 6, "Oskel X12 MAX Air", "265-285h");
        row("chip 6 MAX Air V2", nordic, {0, 0, 0, 3, 0}, 6, "MAX Air V2", "320-340h");
        row("chip 6 V2", nordic, slow, 6, "Oskel X12 V2", "820-840h");
        row("chip 6 Air V2", nordic, slow, 6, "Oskel X12 Air V2", "820-840h");
        row("chip 6 MAX V2", nordic, slow, 6, "Oskel X12 MAX V2", "820-840h");
        row("chip 6 Air only", nordic, slow, 6, "Oskel X12 Air", "");
        row("chip 3 MAX", nordic, slow, 3, "Vantri V7 MAX", "450-470h");
        row("chip 3 MAX Air", nordic, slow, 3, "Vantri V7 MAX Air", "160-180h");
        row("chip 3 without MAX", nordic, slow, 3, "Vantri V2", "");
        row("chip 3 lower-case max", nordic, slow, 3, "Vantri V7 max", "");
        row("chip 17 MAX", nordic, slow, 17, "Sylvo S7 MAX", "820-840h");
        row("chip 17 MAX Air", nordic, slow, 17, "Sylvo S7 MAX Air", "265-285h");
        row("chip 17 without MAX", nordic, slow, 17, "Sylvo S5 Air", "");
        row("package 2", nordic, {0, 0, 0, 3, 2}, 6, "Oskel X1", "");
        row("package -1", nordic, {0, 0, 0, 3, -1}, 6, "Oskel X12 MAX", "");
        row("chip 11 is the internet-bar's", nordic, fast, 11, "Ludex N8 MAX", "");
        row("chip 0", nordic, slow, 0, "Oskel X12 MAX", "");

        row("chip 11 PRO", internet, fast, 11, "Ludex N8 PRO", "175-195h");
        row("chip 11 PRO before MAX", internet, {3, 3, 0, 3, 1}, 11, "PRO MAX", "165-185h");
        row("chip 11 PRO, key scan 4", internet, {3, 3, 0, 4, 1}, 11, "Ludex N8 PRO", "");
        row("chip 11 MAX", internet, fast, 11, "Ludex N8 MAX", "165-185h");
        row("chip 11 ACE, key scan 4", internet, {3, 3, 0, 4, 1}, 11, "Ludex N8 ACE", "145-165h");
        row("chip 11 ACE below 1000 Hz", internet, {2, 2, 0, 4, 1}, 11, "Ludex N8 ACE", "");
        row("chip 11 lower-case ace", internet, fast, 11, "Ludex N8 ace", "");
        row("chip 11 plain", internet, fast, 11, "Ludex N8", "");
        row("chip 11, package 2", internet, {3, 3, 0, 3, 2}, 11, "Ludex N8 MAX", "");
        row("chip 6 is not the internet-bar's", internet, fast, 6, "Oskel X12 MAX", "");
    }
    void choices()
    {
        QFETCH(Estimate, estimate);
        QFETCH(QList<int>, key);
        QFETCH(int, chipType);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(estimate(key[0], key[1], key[2], key[3], key[4], chipType, name), expected);
    }

    // The device classes add their catalogue chip type and name; the
    // internet-bar station answers from the internet-bar tables, the
    // station it derives from from the nRF54 ones.
    void devices()
    {
        OpenedNordic54Mouse mouse("Oskel X12 MAX", "wired");
        QVERIFY(mouse.open());
        QCOMPARE(mouse.device.getBatteryLife(0, 0, 0, 3, 0), QString("990-1010h"));
        QCOMPARE(mouse.device.getBatteryLife(0, 0, 0, 4, 0), QString("820-840h"));

        QCOMPARE(MouseForInternetNordic54("Ludex N8 ACE", "wired").getBatteryLife(3, 3, 0, 4, 1), QString("145-165h"));
        QCOMPARE(BaseStationForInternet("Ludex Station S8 MAX", "wired").getBatteryLife(3, 3, 0, 3, 1),
                 QString("155-175h"));
        QVERIFY(BaseStationForInternet("Ludex Station S7", "wired").getBatteryLife(3, 3, 0, 3, 1).isEmpty());
        QVERIFY(BaseStation("Caldo Hub H1", "wired").getBatteryLife(3, 3, 0, 3, 1).isEmpty());
    }
};

TAVIX_TEST_MAIN(TestBatteryLife)

#include "tst_batterylife.moc"
