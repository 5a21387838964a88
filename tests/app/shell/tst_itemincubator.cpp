#include "TestMain.h"

#include "shell/ItemIncubator.h"
#include "shell/MQuickView.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

QString writeItemFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("Key.qml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The binding shows whether the setup ran before it.
    file.write("import QtQuick 2.15\nItem { property int index: -1; property int seen: index }\n");
    return path;
}

} // namespace

class TestItemIncubator : public QObject
{
    Q_OBJECT

private slots:
    // A shown window: its engine incubates on the window's beat.
    void init()
    {
        m_view = std::make_unique<MQuickView>(0, 0);
        m_view->resize(100, 100);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    // Many items, made a few at a time: every index comes once, set up
    // before its bindings ran, and finished() follows the last.
    void makesEveryItemOnce()
    {
        ItemIncubator maker(m_view.get(), itemFile());
        QVector<int> made;
        std::vector<std::unique_ptr<QQuickItem>> items;
        connect(&maker, &ItemIncubator::made, this, [&](QQuickItem* item, int index) {
            made.append(index);
            QVERIFY(item);
            QCOMPARE(item->property("seen").toInt(), index);
            items.emplace_back(item);
        });
        QSignalSpy finished(&maker, &ItemIncubator::finished);
        constexpr int Count = 60;
        maker.make(Count, [](QQuickItem* item, int index) { item->setProperty("index", index); });
        QVERIFY(finished.wait(10000));
        std::sort(made.begin(), made.end());
        QVector<int> expected(Count);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(made, expected);
        QTest::qWait(20);
        QCOMPARE(finished.count(), 1);
    }

    // Gone while making: the items still coming are dropped without a word.
    void goneWhileMakingMakesNoMore()
    {
        auto maker = std::make_unique<ItemIncubator>(m_view.get(), itemFile());
        int made = 0;
        connect(maker.get(), &ItemIncubator::made, this, [&made](QQuickItem* item, int) {
            delete item;
            ++made;
        });
        maker->make(60, {});
        maker.reset();
        QTest::qWait(100);
        QCOMPARE(made, 0);
    }

private:
    QString itemFile() const { return QUrl::fromLocalFile(writeItemFile(m_dir)).toString(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MQuickView> m_view;
};

TAVIX_TEST_MAIN(TestItemIncubator)
#include "tst_itemincubator.moc"
