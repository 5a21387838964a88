#include "DrawnItems.h"
#include "PageFit.h"
#include "PictureContrast.h"
#include "TestMain.h"
#include "WrappedLines.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

namespace {

// A caption in a pill, as the travel page's selection buttons hold theirs,
// and a value beside a slider's round handle.
const char* const PillScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 400; height: 200; color: "white"
    Rectangle {
        x: 20; y: 20; width: 120; height: 30; radius: 15; color: "#E8EAED"
        Text { anchors.centerIn: parent; font.pixelSize: 12; text: "%1" }
    }
    Rectangle {
        x: 200; y: 100; width: 16; height: 16; radius: 8; color: "#205EFF"
        Text { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.top; text: "36 (0.49mm)" }
    }
}
)qml";

// A caption in an outlined button, with that margin either side, and one
// in a key cap, which it fills.
const char* const ButtonScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 400; height: 200; color: "white"
    Rectangle {
        x: 20; y: 20; width: caption.implicitWidth + 2 * %1; height: 36; radius: 8; color: "transparent"
        border.width: 1; border.color: "#C0C4CC"
        Text { id: caption; anchors.centerIn: parent; font.pixelSize: 14; text: "Export selected" }
    }
    Rectangle {
        x: 20; y: 100; width: key.implicitWidth + 2; height: 40; radius: 6; color: "#E8EAED"
        Text { id: key; anchors.centerIn: parent; font.pixelSize: 12; text: "Caps Lock" }
    }
}
)qml";

// A label and its value in a dialog, as the overview lists them.
const char* const LabelScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: %1; height: 200; color: "white"; radius: 16
    Text {
        id: label
        x: 20; y: 20; width: 60; font.pixelSize: 14; textFormat: Text.PlainText
        wrapMode: %2; text: "%3"
    }
    Text { x: label.x + label.width + 10; y: 20; font.pixelSize: 14; text: "1000Hz" }
}
)qml";

// A card's text beside or over the faint picture drawn on the card.
const char* const WatermarkScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 400; height: 300; color: "white"
    Rectangle {
        x: 20; y: 20; width: 200; height: 240; radius: 12; color: "#EBF2FF"
        Image {
            x: 100; y: %1; width: 80; height: 80; opacity: 0.35
            source: "qrc:/Image/Function/Performance/balance_mode_day.svg"
        }
        Text { x: 20; y: 120; width: 160; font.pixelSize: 13; text: "Battery life: 550+h" }
    }
}
)qml";

// A mark beside its caption on a filled tile, as the light-mode grid
// draws a mode.
const char* const TileScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 300; height: 100; color: "white"
    Rectangle {
        x: 20; y: 20; width: 160; height: 40; radius: 8; color: "%1"
        Row {
            anchors.centerIn: parent
            spacing: 6
            Image { width: 16; height: 16; sourceSize: Qt.size(16, 16); opacity: %3; source: "%2" }
            Text { color: "white"; font.pixelSize: 13; text: "Wave" }
        }
    }
}
)qml";

// A Japanese note wrapped at that width, with a break written into it.
const char* const NoteScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 400; height: 200; color: "white"
    Text {
        objectName: "note"
        x: 10; y: 10; width: %1; font.pixelSize: 14; wrapMode: Text.Wrap; textFormat: Text.PlainText
        text: "%2"
    }
}
)qml";

// A needle turned on a dial's pivot at (150, 100) and a reading placed
// near the pivot, as the travel page's gauge draws them; and a caption on
// its tile, part of it under a panel laid over it.
const char* const DialScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 300; height: 200; color: "white"
    Rectangle {
        x: 150 - width / 2; y: 100 - height; width: 3; height: 70; color: "#303133"
        transformOrigin: Item.Bottom; rotation: %1
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter; anchors.horizontalCenterOffset: %2; y: %3
        font.pixelSize: 12; text: "(0.00mm)"
    }
    Rectangle {
        x: 20; y: 150; width: 100; height: 30; radius: 8; color: "#E8EAED"
        Text { anchors.centerIn: parent; font.pixelSize: 12; text: "Wave" }
    }
    Rectangle { x: 64; y: 160; width: 200; height: 40; color: "white" }
}
)qml";

// A key with its glow's ring, a label fitted to that margin on either side
// in it, and a caption outside the ring.
const char* const RingScene = R"qml(
import QtQuick 2.15
Rectangle {
    width: 200; height: 100; color: "white"
    Item {
        x: 20; y: 20; width: 45; height: 45
        Rectangle {
            anchors.fill: parent; radius: 6; color: "#FFFFFF"; border.width: 1; border.color: "#C0C4CC"
            Rectangle {
                anchors.fill: parent; anchors.margins: 3; radius: 6; color: "transparent"
                border.width: 2; border.color: "%2"
            }
        }
        Text {
            anchors.centerIn: parent; width: parent.width - 2 * %1; height: parent.height
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap; fontSizeMode: Text.Fit; minimumPixelSize: 6; font.pixelSize: 12
            text: "Delete"
        }
    }
    Text { x: 80; y: 35; font.pixelSize: 12; text: "Num Lock" }
}
)qml";

// Tiles in three columns of a grid that scrolls, as the light-mode grid
// lists the modes, its cells leaving that room for the scroll bar; and a
// list of whole-width rows, their captions that far from the right.
const char* const ScrollingScene = R"qml(
import QtQuick 2.15
import QtQuick.Controls 2.15
Rectangle {
    width: 700; height: 200; color: "white"
    GridView {
        objectName: "tiles"
        x: 10; y: 10; width: 420; height: 96; clip: true
        cellWidth: (width - %1) / 3; cellHeight: 48
        model: 12
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Item {
            width: GridView.view.cellWidth; height: 48
            Rectangle { anchors.fill: parent; anchors.margins: 4; radius: 8; color: "#E8EAED" }
        }
    }
    ListView {
        objectName: "rows"
        x: 450; y: 10; width: 200; height: 90; clip: true
        model: 10
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Rectangle {
            width: ListView.view.width; height: 30; color: index % 2 ? "#F5F7FA" : "#E8EAED"
            Text { anchors.right: parent.right; anchors.rightMargin: %2; text: "Row " + index }
        }
    }
}
)qml";

} // namespace

class TestPageFitChecks : public QObject
{
    Q_OBJECT

    // What check finds in the scene made of qml.
    static QStringList foundIn(
        const QString& qml, const std::function<QStringList(const DrawnItems&)>& check = [](const DrawnItems& drawn) {
            return PageFit::misfits(drawn, nullptr);
        })
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return {QStringLiteral("the scene was not made")};
        }
        QQuickWindow window;
        window.resize(int(root->width()), int(root->height()));
        root->setParentItem(window.contentItem());
        return check(DrawnItems(&window));
    }

    static QStringList misfitsOf(const QString& qml) { return foundIn(qml); }

private slots:
    void textInARoundedShape_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fits");
        QTest::newRow("within the pill") << "Select All Keys" << true;
        QTest::newRow("past both ends") << "Deselect every one of the keys" << false;
    }

    void textInARoundedShape()
    {
        QFETCH(QString, caption);
        QFETCH(bool, fits);
        const QStringList found = misfitsOf(QString::fromLatin1(PillScene).arg(caption));
        QVERIFY2(found.filter(QStringLiteral("past its rounded")).isEmpty() == fits, qPrintable(found.join('\n')));
        // The value over the handle stands beside it, not in it.
        QVERIFY2(found.filter(QStringLiteral("36 (0.49mm)")).isEmpty(), qPrintable(found.join('\n')));
    }

    // The rounded-shape check above passes a caption up to its shape's
    // sides; a button's caption needs a margin inside it.
    void captionTouchingItsButton_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("a dialog button's") << 16 << false;
        QTest::newRow("a few pixels") << 4 << true;
        QTest::newRow("none") << 0 << true;
    }

    void captionTouchingItsButton()
    {
        QFETCH(int, margin);
        QFETCH(bool, flagged);
        const QStringList found = misfitsOf(QString::fromLatin1(ButtonScene).arg(margin));
        QVERIFY2(!found.filter(QStringLiteral("\"Export selected\" ")).filter(QStringLiteral("touching the sides")).isEmpty()
                     == flagged,
                 qPrintable(found.join('\n')));
        // A key cap's caption fills it.
        QVERIFY2(found.filter(QStringLiteral("Caps Lock")).isEmpty(), qPrintable(found.join('\n')));
    }

    void labelBrokenInsideAWord_data()
    {
        QTest::addColumn<int>("dialogWidth");
        QTest::addColumn<QString>("wrap");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("mid-word, with room") << 400 << "Text.WrapAnywhere"
                                             << "Polling rate" << true;
        QTest::newRow("at a space") << 400 << "Text.WordWrap"
                                    << "Polling rate" << false;
        QTest::newRow("at a newline") << 400 << "Text.WrapAnywhere"
                                      << "Polling\\nrate" << false;
        QTest::newRow("a sentence") << 400 << "Text.WrapAnywhere"
                                    << "Keys pressed, then held." << false;
        QTest::newRow("no room beside its value") << 150 << "Text.WrapAnywhere"
                                                  << "Polling rate" << false;
    }

    void labelBrokenInsideAWord()
    {
        QFETCH(int, dialogWidth);
        QFETCH(QString, wrap);
        QFETCH(QString, label);
        QFETCH(bool, flagged);
        const QStringList found = misfitsOf(QString::fromLatin1(LabelScene).arg(dialogWidth).arg(wrap, label));
        QVERIFY2(!found.filter(QStringLiteral("broken inside a word")).isEmpty() == flagged,
                 qPrintable(found.join('\n')));
    }

    void textOnAWatermark_data()
    {
        QTest::addColumn<int>("pictureTop");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("under the text") << 100 << true;
        QTest::newRow("below the text") << 150 << false;
    }

    void textOnAWatermark()
    {
        QFETCH(int, pictureTop);
        QFETCH(bool, flagged);
        const QStringList found = misfitsOf(QString::fromLatin1(WatermarkScene).arg(pictureTop));
        QVERIFY2(!found.filter(QStringLiteral("over the watermark")).isEmpty() == flagged,
                 qPrintable(found.join('\n')));
    }

    // A mark that vanishes into its tile; a faint one is a watermark,
    // faint on purpose.
    void pictureOnItsOwnColour_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("flagged");
        const QString accentMark = QStringLiteral("qrc:/Image/Function/Lighting/up_and_down_gradient_pressed_day.svg");
        QTest::newRow("accent on accent") << "#205EFF" << accentMark << 1.0 << true;
        QTest::newRow("accent on white") << "#FFFFFF" << accentMark << 1.0 << false;
        QTest::newRow("faint on purpose") << "#205EFF" << accentMark << 0.35 << false;
        // The grid's chosen modes, light and dark.
        QTest::newRow("chosen static mode, light")
            << "#205EFF" << QStringLiteral("qrc:/Image/Function/Lighting/static_checked_day.svg") << 1.0 << false;
        QTest::newRow("chosen dynamic mode, light")
            << "#205EFF" << QStringLiteral("qrc:/Image/Function/Lighting/dynamic_checked_day.svg") << 1.0 << false;
        QTest::newRow("chosen static mode, dark")
            << "#4A7BFF" << QStringLiteral("qrc:/Image/Function/Lighting/static_checked_dark.svg") << 1.0 << false;
    }

    void pictureOnItsOwnColour()
    {
        QFETCH(QString, tile);
        QFETCH(QString, picture);
        QFETCH(double, opacity);
        QFETCH(bool, flagged);
        const QStringList found =
            foundIn(QString::fromLatin1(TileScene).arg(tile, picture).arg(opacity), &PictureContrast::unseen);
        QVERIFY2(found.isEmpty() != flagged, qPrintable(found.join('\n')));
    }

    // A needle is looked at as it is turned, not by the box around it; a
    // tile holding its caption does not cross it, nor does a panel laid
    // over both.
    void textCrossedByAShape_data()
    {
        QTest::addColumn<int>("needle");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("at rest, on the reading's top") << 261 << 0 << 102 << true;
        QTest::newRow("at rest, the reading lower") << 261 << 0 << 114 << false;
        QTest::newRow("upright") << 0 << 0 << 102 << false;
        QTest::newRow("turned down through the reading") << 225 << 0 << 102 << true;
        // The box around the turned needle takes in the reading's left end.
        QTest::newRow("turned down beside the reading") << 225 << 28 << 130 << false;
    }

    void textCrossedByAShape()
    {
        QFETCH(int, needle);
        QFETCH(int, across);
        QFETCH(int, top);
        QFETCH(bool, flagged);
        const QStringList found = misfitsOf(QString::fromLatin1(DialScene).arg(needle).arg(across).arg(top));
        QVERIFY2(!found.filter(QStringLiteral("crossed by")).filter(QStringLiteral("\"(0.00mm)\"")).isEmpty()
                     == flagged,
                 qPrintable(found.join('\n')));
        QVERIFY2(found.filter(QStringLiteral("Wave")).isEmpty(), qPrintable(found.join('\n')));
    }

    // A key's label fitted to the key crosses its glow's ring; one kept
    // inside the ring's line does not, nor does one beside the key.
    void textAcrossARing_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("glow");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("fitted to the key") << 2 << "#FF0000" << true;
        QTest::newRow("inside the ring") << 7 << "#FF0000" << false;
        QTest::newRow("no glow") << 2 << "transparent" << false;
    }

    void textAcrossARing()
    {
        QFETCH(int, margin);
        QFETCH(QString, glow);
        QFETCH(bool, flagged);
        const QStringList found = misfitsOf(QString::fromLatin1(RingScene).arg(margin).arg(glow));
        QVERIFY2(!found.filter(QStringLiteral("\"Delete\" ")).filter(QStringLiteral("across the ring")).isEmpty()
                     == flagged,
                 qPrintable(found.join('\n')));
        QVERIFY2(found.filter(QStringLiteral("Num Lock")).isEmpty(), qPrintable(found.join('\n')));
    }

    // The grid's tiles under its scroll bar, or clear of it; a list's rows
    // may run under theirs, their captions may not.
    void contentUnderAScrollBar_data()
    {
        QTest::addColumn<int>("barRoom");
        QTest::addColumn<int>("captionRoom");
        QTest::addColumn<bool>("tilesFlagged");
        QTest::addColumn<bool>("captionsFlagged");
        QTest::newRow("room for both") << 14 << 16 << false << false;
        QTest::newRow("tiles to the edge") << 0 << 16 << true << false;
        QTest::newRow("captions to the edge") << 14 << 2 << false << true;
    }

    void contentUnderAScrollBar()
    {
        QFETCH(int, barRoom);
        QFETCH(int, captionRoom);
        QFETCH(bool, tilesFlagged);
        QFETCH(bool, captionsFlagged);
        const QStringList found = misfitsOf(QString::fromLatin1(ScrollingScene).arg(barRoom).arg(captionRoom));
        const QStringList under = found.filter(QStringLiteral("under the scroll bar"));
        QVERIFY2(!under.filter(QStringLiteral("in tiles")).isEmpty() == tilesFlagged, qPrintable(found.join('\n')));
        QVERIFY2(!under.filter(QStringLiteral("\"Row ")).isEmpty() == captionsFlagged, qPrintable(found.join('\n')));
        QVERIFY2(under.filter(QStringLiteral("QQuickRectangle in rows")).isEmpty(), qPrintable(found.join('\n')));
    }

    // A Japanese line wrapped where the words meet, or inside one.
    void japaneseBrokenInsideAWord_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("flagged");
        const QString hint = QStringLiteral("右側の文字を上の仮想キーにドラッグすると、キーの割り当てができます");
        // Each of the hint's lines ends where its width runs out.
        QTest::newRow("inside a word") << 360 << hint << true;
        QTest::newRow("at a written break")
            << 360 << QStringLiteral("右側の文字を上の仮想キーにドラッグすると、\\nキーの割り当てができます") << false;
        QTest::newRow("between words") << 300 << hint << false;
        QTest::newRow("one line") << 360 << QStringLiteral("キーの割り当てができます") << false;
    }

    void japaneseBrokenInsideAWord()
    {
        QFETCH(int, width);
        QFETCH(QString, note);
        QFETCH(bool, flagged);
        const QStringList found =
            foundIn(QString::fromLatin1(NoteScene).arg(width).arg(note), &WrappedLines::brokenInsideWords);
        QVERIFY2(found.isEmpty() != flagged, qPrintable(found.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestPageFitChecks)
#include "tst_pagefitchecks.moc"
