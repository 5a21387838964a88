#include "TestMain.h"

#include "shell/models/MQmlListModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

#include <memory>

class TestMQmlListModel : public QObject
{
    Q_OBJECT

private:
    QQmlEngine engine;

    // The program's own QML list component, as a page creates it.
    std::unique_ptr<QAbstractListModel> createList()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Component/MListModel.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return std::unique_ptr<QAbstractListModel>(qobject_cast<QAbstractListModel*>(object.release()));
    }

    static QString nameAt(QAbstractListModel* list, int row)
    {
        const int role = list->roleNames().key("name", -1);
        return list->data(list->index(row, 0), role).toString();
    }

private slots:
    void fillsTheQmlList()
    {
        std::unique_ptr<QAbstractListModel> list = createList();
        QVERIFY(list);
        MQmlListModel adapter;
        QCOMPARE(adapter.setQQmlListModel(list.get()), &adapter);

        adapter.append({{"id_num", 1}, {"name", "Home"}, {"img", "home.svg"}});
        adapter.append({{"id_num", 2}, {"name", "Lighting"}, {"img", "light.svg"}});
        QCOMPARE(adapter.count(), 2);
        QCOMPARE(QQmlProperty::read(list.get(), "count").toInt(), 2);

        QObject* second = adapter.get(1);
        QVERIFY(second);
        QCOMPARE(second->property("name").toString(), QStringLiteral("Lighting"));
        QCOMPARE(second->property("id_num").toInt(), 2);

        adapter.insert(0, {{"id_num", 0}, {"name", "Overview"}, {"img", ""}});
        adapter.set(2, {{"id_num", 2}, {"name", "Keys"}, {"img", "keys.svg"}});
        QCOMPARE(nameAt(list.get(), 0), QStringLiteral("Overview"));
        QCOMPARE(nameAt(list.get(), 2), QStringLiteral("Keys"));

        adapter.remove(1);
        QCOMPARE(adapter.count(), 2);
        QCOMPARE(nameAt(list.get(), 1), QStringLiteral("Keys"));

        adapter.clear();
        QCOMPARE(adapter.count(), 0);
        QVERIFY(!adapter.get(0));
    }

    void inertOnceTheListIsGone()
    {
        MQmlListModel unbound;
        QCOMPARE(unbound.count(), 0);
        unbound.append({{"name", "x"}});
        QVERIFY(!unbound.get(0));

        std::unique_ptr<QAbstractListModel> list = createList();
        QVERIFY(list);
        MQmlListModel adapter;
        adapter.setQQmlListModel(list.get());
        adapter.append({{"name", "Home"}});
        QCOMPARE(adapter.count(), 1);

        list.reset();
        QCOMPARE(adapter.count(), 0);
        adapter.append({{"name", "Late"}});
        adapter.insert(0, {{"name", "Late"}});
        adapter.set(0, {{"name", "Late"}});
        adapter.remove(0);
        adapter.clear();
        QVERIFY(!adapter.get(0));
        QCOMPARE(adapter.count(), 0);
    }

    void rebindingReplacesTheList()
    {
        std::unique_ptr<QAbstractListModel> first = createList();
        std::unique_ptr<QAbstractListModel> second = createList();
        MQmlListModel adapter;
        adapter.setQQmlListModel(first.get())->append({{"name", "a"}});
        adapter.setQQmlListModel(second.get())->append({{"name", "b"}});
        QCOMPARE(first->rowCount(), 1);
        QCOMPARE(second->rowCount(), 1);
        QCOMPARE(nameAt(second.get(), 0), QStringLiteral("b"));
    }
};

TAVIX_TEST_MAIN(TestMQmlListModel)
#include "tst_mqmllistmodel.moc"
