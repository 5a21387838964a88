#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/CustomDisplayTextModel.h"
#include "shell/models/PicModel.h"
#include "shell/models/ScreenPictureModel.h"

using TextStep = ModelStep<CustomDisplayTextModel>;
using PicStep = ModelStep<PicModel>;
using PictureStep = ModelStep<ScreenPictureModel>;
Q_DECLARE_METATYPE(TextStep)
Q_DECLARE_METATYPE(PicStep)
Q_DECLARE_METATYPE(PictureStep)

namespace {

void threePics(PicModel& model)
{
    model.append(1, QStringLiteral("home"), QStringLiteral("/p/home.png"));
    model.append(2, QStringLiteral("cat"), QStringLiteral("/p/cat.png"));
    model.append(3, QStringLiteral("sea"), QString());
}

QVector<int> pictureIds(const ScreenPictureModel& model)
{
    QVector<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row), 258).toInt();
    return ids;
}

} // namespace

class TestStationModels : public QObject
{
    Q_OBJECT

private slots:
    void displayTextNotifications_data()
    {
        QTest::addColumn<TextStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("append") << TextStep([](CustomDisplayTextModel& m) { m.append(3, "c", true, "", 5); })
                                << QStringList {"inserted 2-2"};
        QTest::newRow("remove") << TextStep([](CustomDisplayTextModel& m) { m.remove(1); })
                                << QStringList {"removed 1-1"};
        QTest::newRow("remove at count") << TextStep([](CustomDisplayTextModel& m) { m.remove(2); }) << QStringList {};
        QTest::newRow("update") << TextStep([](CustomDisplayTextModel& m) { m.update(0, 0, "h", true, "/h.png", 9); })
                                << QStringList {"changed 0 [257,258,259,260,261]"};
        QTest::newRow("update past end") << TextStep([](CustomDisplayTextModel& m) { m.update(2, 0, "", 0, "", 0); })
                                         << QStringList {};
        QTest::newRow("time") << TextStep([](CustomDisplayTextModel& m) { m.setTime(1, 5); })
                              << QStringList {"changed 1 [261]"};
        QTest::newRow("show") << TextStep([](CustomDisplayTextModel& m) { m.setShow(1, false); })
                              << QStringList {"changed 1 [259]"};
        QTest::newRow("path") << TextStep([](CustomDisplayTextModel& m) { m.setPath(0, "/new.png"); })
                              << QStringList {"changed 0 [260]"};
        QTest::newRow("time past end") << TextStep([](CustomDisplayTextModel& m) { m.setTime(-1, 5); })
                                       << QStringList {};
        QTest::newRow("clear") << TextStep([](CustomDisplayTextModel& m) { m.clear(); }) << QStringList {"reset"};
        QTest::newRow("unknown role") << TextStep([](CustomDisplayTextModel& m) {
            QVERIFY(!m.setData(m.index(0), 1, 262));
        }) << QStringList {};
    }

    void displayTextNotifications()
    {
        QFETCH(TextStep, step);
        QFETCH(QStringList, events);
        CustomDisplayTextModel model;
        model.append(0, QStringLiteral("home"), true, QString(), 3);
        model.append(4, QStringLiteral("cat"), true, QStringLiteral("/cat.png"), 3);
        QCOMPARE(eventsOf(model, step), events);
    }

    void displayTextReadBack()
    {
        CustomDisplayTextModel model;
        model.append(0, QStringLiteral("home"), true, QString(), 3);
        model.append(4, QStringLiteral("cat"), false, QStringLiteral("/cat.png"), 7);
        model.append(5, QStringLiteral("cat"), true, QString(), 2);

        const QVariantMap first = model.get(0);
        QCOMPARE(first.value("id"), QVariant(0));
        QVERIFY(!first.contains("itemId"));
        QCOMPARE(first.keys(), (QStringList {"id", "isShow", "name", "picPath", "time"}));
        QVERIFY(model.get(3).isEmpty());
        QCOMPARE(model.findIndexByName("cat"), 1);
        QCOMPARE(model.findIndexByName("Cat"), -1);
        QCOMPARE(model.data(model.index(1), 259), QVariant(false));
        QCOMPARE(model.data(model.index(1), 261), QVariant(7));
        QVERIFY(!model.data(model.index(1), 0).isValid());
    }

    void picNotifications_data()
    {
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<PicStep>("step");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("endIndex");

        QTest::newRow("append") << 0 << PicStep([](PicModel& m) { m.append(4, "d", ""); })
                                << QStringList {"countChanged", "inserted 3-3"} << 4 << 0;
        QTest::newRow("delete last, front was first")
            << 0 << PicStep([](PicModel& m) { QVERIFY(m.deleteAtIndex(2)); })
            << QStringList {"countChanged", "currentIndexChanged", "removed 2-2"} << 2 << 1;
        // The front passes through -1 and ends on the new first picture.
        QTest::newRow("delete first, front was first")
            << 0 << PicStep([](PicModel& m) { QVERIFY(m.deleteAtIndex(0)); })
            << QStringList {"countChanged", "currentIndexChanged", "currentIndexChanged", "removed 0-0"} << 2 << 0;
        QTest::newRow("delete first, no front")
            << -1 << PicStep([](PicModel& m) { QVERIFY(m.deleteAtIndex(0)); })
            << QStringList {"countChanged", "currentIndexChanged", "removed 0-0"} << 2 << 0;
        QTest::newRow("delete second, front stays") << 0 << PicStep([](PicModel& m) { QVERIFY(m.deleteAtIndex(1)); })
                                                    << QStringList {"countChanged", "removed 1-1"} << 2 << 0;
        QTest::newRow("delete past end") << 2 << PicStep([](PicModel& m) { QVERIFY(!m.deleteAtIndex(3)); })
                                         << QStringList {"log [ERROR]PicModel::deleteAtIndex() Invalid index: 3"} << 3
                                         << 2;
        QTest::newRow("clear keeps the front")
            << 2 << PicStep([](PicModel& m) { m.clearAll(); }) << QStringList {"countChanged", "reset"} << 0 << 2;
        QTest::newRow("setData also announces the front")
            << 0 << PicStep([](PicModel& m) { QVERIFY(m.setData(m.index(1), "dog", 1)); })
            << QStringList {"changed 1 [1]", "currentIndexChanged"} << 3 << 0;
        QTest::newRow("setData unknown role")
            << 0 << PicStep([](PicModel& m) { QVERIFY(!m.setData(m.index(1), "dog", 3)); })
            << QStringList {"log [ERROR]PicModel::setData() Invalid role name: 3"} << 3 << 0;
        QTest::newRow("get past end") << 0 << PicStep([](PicModel& m) { QVERIFY(m.get(-1).isEmpty()); })
                                      << QStringList {"log [ERROR]PicModel::get() Invalid index: -1"} << 3 << 0;
        QTest::newRow("count can be written")
            << 0 << PicStep([](PicModel& m) { m.setProperty("count", 9); }) << QStringList {"countChanged"} << 9 << 0;
        QTest::newRow("front accepts any value")
            << 0 << PicStep([](PicModel& m) { m.setCurrentIndex(8); }) << QStringList {"currentIndexChanged"} << 3 << 8;
    }

    void picNotifications()
    {
        QFETCH(int, currentIndex);
        QFETCH(PicStep, step);
        QFETCH(QStringList, events);
        QFETCH(int, count);
        QFETCH(int, endIndex);
        PicModel model;
        threePics(model);
        model.setCurrentIndex(currentIndex);

        QCOMPARE(eventsOf(model, step), events);
        QCOMPARE(model.count(), count);
        QCOMPARE(model.currentIndex(), endIndex);
    }

    void picReadBack()
    {
        PicModel model;
        QCOMPARE(eventsOf<PicModel>(model, [](PicModel& m) { m.clearAll(); }), QStringList {});
        threePics(model);
        QCOMPARE(model.get(1), (QVariantMap {{"id", 2}, {"name", "cat"}, {"picPath", "/p/cat.png"}}));
        QCOMPARE(model.data(model.index(2), 0), QVariant(3));
        int rows = 0;
        QVERIFY(QMetaObject::invokeMethod(&model, "rowCount", Q_RETURN_ARG(int, rows)));
        QCOMPARE(rows, 3);
    }

    void pictureNumbering()
    {
        ScreenPictureModel model;
        for (const char* name : {"a", "b", "c"})
            model.addPicture(QStringLiteral("/p/%1.png").arg(name), QString::fromLatin1(name), false, true);
        QCOMPARE(pictureIds(model), (QVector<int> {1, 2, 3}));

        model.removePicture(2);
        model.addPicture("/p/d.png", "d", false, true);
        QCOMPARE(pictureIds(model), (QVector<int> {1, 3, 4}));

        model.clearAll();
        model.addPicture("/p/e.png", "e", false, true);
        QCOMPARE(pictureIds(model), QVector<int> {1});
        QCOMPARE(model.getPicturePath(1), QStringLiteral("/p/e.png"));
        QCOMPARE(model.getPictureName(1), QStringLiteral("e"));
        QVERIFY(model.getPictureName(2).isEmpty());
    }

    void pictureNotifications_data()
    {
        QTest::addColumn<PictureStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("add") << PictureStep([](ScreenPictureModel& m) { m.addPicture("/x", "x", false, false); })
                             << QStringList {"inserted 3-3"};
        QTest::newRow("upload status") << PictureStep([](ScreenPictureModel& m) { m.setUploadStatus(2, true); })
                                       << QStringList {"changed 1 [260]"};
        QTest::newRow("unknown number") << PictureStep([](ScreenPictureModel& m) { m.setUploadStatus(7, true); })
                                        << QStringList {};
        QTest::newRow("path") << PictureStep([](ScreenPictureModel& m) { m.setPicturePath(1, "/q"); })
                              << QStringList {"changed 0 [257]"};
        QTest::newRow("name") << PictureStep([](ScreenPictureModel& m) { m.setName(3, "z"); })
                              << QStringList {"changed 2 [259]"};
        QTest::newRow("shown, unchanged value")
            << PictureStep([](ScreenPictureModel& m) { m.setIsShow(1, true); }) << QStringList {"changed 0 [261]"};
        QTest::newRow("upload by name, first match")
            << PictureStep([](ScreenPictureModel& m) { m.setUploadStatusByName("same", true); })
            << QStringList {"changed 1 [260]"};
        QTest::newRow("remove by name, first match")
            << PictureStep([](ScreenPictureModel& m) { m.removePictureByName("same"); }) << QStringList {"removed 1-1"};
        QTest::newRow("remove by name, no match")
            << PictureStep([](ScreenPictureModel& m) { m.removePictureByName("Same"); }) << QStringList {};
        QTest::newRow("remove unknown number")
            << PictureStep([](ScreenPictureModel& m) { m.removePicture(9); }) << QStringList {};
        QTest::newRow("clear") << PictureStep([](ScreenPictureModel& m) { m.clearAll(); }) << QStringList {"reset"};
    }

    void pictureNotifications()
    {
        QFETCH(PictureStep, step);
        QFETCH(QStringList, events);
        ScreenPictureModel model;
        model.addPicture("/p/a.png", "a", false, true);
        model.addPicture("/p/b.png", "same", false, true);
        model.addPicture("/p/c.png", "same", false, true);
        QCOMPARE(eventsOf(model, step), events);
    }

    void pictureRoles()
    {
        ScreenPictureModel model;
        model.addPicture("/p/a.png", "a", true, false);
        QCOMPARE(model.data(model.index(0), 257), QVariant(QStringLiteral("/p/a.png")));
        QCOMPARE(model.data(model.index(0), 260), QVariant(true));
        QCOMPARE(model.data(model.index(0), 261), QVariant(false));
        QVERIFY(!model.data(model.index(0), 0).isValid());
        QVERIFY(!model.setData(model.index(0), "x", 259));
        QCOMPARE(model.roleNames(), ScreenPictureModel().roleNames());
        QCOMPARE(model.roleNames().value(259), QByteArray("pictureName"));
    }

    void passModelTester()
    {
        CustomDisplayTextModel texts;
        PicModel pics;
        ScreenPictureModel pictures;
        const QStringList failures = modelTesterFailures(&texts,
                                                         [&] {
                                                             texts.append(0, "h", true, "", 3);
                                                             texts.append(1, "a", false, "/a", 3);
                                                             texts.update(1, 1, "b", true, "/b", 4);
                                                             texts.setTime(0, 9);
                                                             texts.remove(0);
                                                             texts.clear();
                                                         })
            + modelTesterFailures(&pics,
                                  [&] {
                                      threePics(pics);
                                      pics.deleteAtIndex(0);
                                      pics.setData(pics.index(0), "n", 1);
                                      pics.clearAll();
                                  })
            + modelTesterFailures(&pictures, [&] {
                                         pictures.addPicture("/a", "a", false, false);
                                         pictures.addPicture("/b", "b", false, false);
                                         pictures.setUploadStatus(2, true);
                                         pictures.removePicture(1);
                                         pictures.clearAll();
                                     });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestStationModels)
#include "tst_stationmodels.moc"
