#include "TestMain.h"

#include <QColor>
#include <QImage>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSvgRenderer>

#include <memory>

namespace {

// The palette's names, as the pages read them.
const QStringList kColours =
    QStringLiteral(
        "themeOneColor auxiliaryColor themeTwoColor themeOneColor0 themeOneColor1 themeOneColor2 themeOneColor3 "
        "themeOneColor4 themeOneColor5 themeOneColor6 themeOneColor7 themeOneColor8 themeOneColor9 themeOneColor10 "
        "funcColor1 funcColor2 funcColor3 funcColor4 funcColor5 funcColor6 funcColor7 funcColor8 funcColor9 "
        "funcColor10 "
        "funcColor11 funcColor12 funcColor13 funcColor14 funcColor15 funcColor16 funcColor17 funcColor18 funcColor19 "
        "backgroundColor color1 color2 color3 color4 color5 color6 color7 color8 color9 color10 neutral0 neutral1 "
        "neutral2 neutral3 neutral4 neutral5 neutral6 neutral7 neutral8 neutral9 neutral10 primary primary0 primary1 "
        "primary2 primary3 primary4 primary5 primary6 primary7 primary8 primary9 accent0 accent1 accent2 accent3 red0 "
        "red1 red2 red3 green green3 orange1 universalWhite universalWhite1 universalBlack universalBlack2 textColor")
        .split(' ');

// Pictures whose dark version is the light one with "_day" made "_dark".
const QStringList kDayPictures =
    QStringLiteral(
        "welcomePage_background_zh welcomePage_background_en max_bettary charging device_left_normal device_left_hover "
        "device_left_clicked device_Right_normal device_Right_hover device_Right_clicked chargeBattery_image "
        "keyboard_image mouse_image wired_image wireless_image ble_image dynamic_normal dynamic_checked static_normal "
        "static_checked up_and_down_gradient_normal up_and_down_gradient_hover up_and_down_gradient_pressed "
        "left_and_right_gradient_normal left_and_right_gradient_hover left_and_right_gradient_pressed slow light_speed "
        "fast lighting_delete_normal lightDirection macro_edit_normal macro_edit_hover macro_edit_pressed "
        "macro_delete_normal macro_delete_hover macro_delete_pressed macro_download_normal macro_download_hover "
        "macro_download_pressed macro_return macro_import macro_export macro_rBtn_unchecked "
        "create_new_macro_btn_normal "
        "start_recording_normal recorded_content_panel_ch recorded_content_panel_en key_press key_release "
        "left_mouse_button middle_mouse_button right_mouse_button forward_mouse_button backward_mouse_button "
        "bind_macro_normal bind_macro_hovered bind_macro_pressed clear_macro_normal undo_macro_normal "
        "save_macro_normal "
        "export_macro_normal export_macro_hover export_macro_pressed export_macro_disabled import_macro_normal "
        "import_macro_hover import_macro_pressed import_macro_disabled polygon rt_image plus_vertical minus_vertical "
        "balance_mode power_mode eco_mode trip_mode super_mode balance_background power_background super_background "
        "eco_background trip_background actuation_sensitivity_icon reset_sensitivity_icon dead_bottom_icon "
        "calibration_image calibrationReturn_image toggle_checked rt_increase_normal_unselected rt_increase_disabled "
        "rt_increase_normal_selected rt_increase_hovered rt_increase_clicked rt_decrease_normal_unselected "
        "rt_decrease_disabled rt_decrease_normal_selected rt_decrease_hovered rt_decrease_clicked "
        "device_firmware_update dongle_firmware_update power_setting toggleBtn_off power_setting_control "
        "setting_normal "
        "setting_hover setting_clicked homePage_normal homePage_hover homePage_clicked profile_normal profile_hover "
        "profile_clicked moon_normal moon_hover moon_clicked light_normal light_hover light_clicked close_normal "
        "close_hover close_clicked minus_normal minus_hover minus_clicked restore_normal restore_hover restore_clicked "
        "restore_stop save_normal save_hover save_clicked save_stop pre_step_normal pre_step_hover pre_step_clicked "
        "pre_step_stop switch_normal switch_hover switch_clicked tip_other password pairStepOne pairStepTwo "
        "pairStepTwoMirror pairStepTwo_mouse pairStepThree pairStepFour pairStepOne_Yz pairStepThree_Yz "
        "pairStepFour_Yz "
        "pairStepFour_YzAI convertConfigure_normal convertConfigure_hover convertConfigure_clicked delete_configure "
        "copy_configure list_configure addConfigureList deleteConfigureList editConfigureList updateImage aboutImage "
        "contactImage windowSizeImage bind subsequentlyOverwrite_normal subsequentlyOverwrite_checked "
        "absolutePriorityTrigger_normal absolutePriorityTrigger_checked conflict_normal conflict_checked "
        "remap_disabled_normal remap_disabled_hovered remap_restore_normal remap_restore_hovered "
        "addBtn_liftOffDistance "
        "minusBtn_liftOffDistance nextBtn_hovered nextBtn_normal prevBtn_normal prevBtn_hovered")
        .split(' ');

const QStringList kSharedPictures =
    QStringLiteral(
        "imageSource create_new_macro_btn_hover create_new_macro_btn_pressed start_recording_pressed "
        "plus_vertical_normal "
        "plus_vertical_hot plus_vertical_clicked plus_vertical_disabled minus_vertical_normal minus_vertical_hot "
        "minus_vertical_clicked minus_vertical_disabled plus_horizontal_normal plus_horizontal_hot "
        "plus_horizontal_clicked plus_horizontal_disabled minus_horizontal_normal minus_horizontal_hot "
        "minus_horizontal_clicked minus_horizontal_disabled nodelected")
        .split(' ');

const QStringList kOtherPictures =
    QStringLiteral("lighting_add_normal lighting_add_hover decorative_lights rechargeable_lights key_press_checked "
                   "key_release_checked toggle_image login_background pressDebounceDelay liftDebounceDelay")
        .split(' ');

const QStringList kDarkOnly = {"next_step_normal", "next_step_hover", "next_step_clicked", "next_step_stop"};

using Palette = QVariantMap;

// A picture value as a resource file path, or empty when it is no resource.
QString resourcePath(const QVariant& value)
{
    const QString text = value.userType() == QMetaType::QUrl ? value.toUrl().toString() : value.toString();
    return text.startsWith(QLatin1String("qrc:/")) ? text.mid(3) : QString();
}

bool isPicture(const QVariant& value)
{
    return value.userType() == QMetaType::QUrl || value.userType() == QMetaType::QString;
}

} // namespace

class TestThemeFiles : public QObject
{
    Q_OBJECT

private:
    QQmlEngine engine;

    // Every property the theme object declares, by name.
    Palette load(const QString& file)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Theme/") + file));
        std::unique_ptr<QObject> theme(component.create());
        if (!theme) {
            qWarning() << component.errors();
            return {};
        }
        Palette palette;
        const QMetaObject* meta = theme->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            palette.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(theme.get()));
        return palette;
    }

private slots:
    void bothThemesDefineEveryProperty()
    {
        const Palette light = load("LightTheme.qml");
        const Palette dark = load("DarkTheme.qml");
        const QStringList listed = kColours + kDayPictures + kSharedPictures + kOtherPictures;
        QCOMPARE(listed.size(), 82 + 182 + 21 + 10);

        QStringList lightNames = light.keys();
        QStringList expected = listed;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(lightNames, expected);
        expected += kDarkOnly;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(dark.keys(), expected);

        for (const QString& name : kColours) {
            QCOMPARE(light.value(name).userType(), int(QMetaType::QColor));
            QCOMPARE(dark.value(name).userType(), int(QMetaType::QColor));
        }
    }

    void coloursHoldTheirValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");

        QTest::newRow("backgroundColor") << "backgroundColor"
                                         << "#f4f6f7"
                                         << "#111111";
        QTest::newRow("color1") << "color1"
                                << "#000000"
                                << "#ffffff";
        QTest::newRow("themeOneColor8") << "themeOneColor8"
                                        << "#d7e0f3"
                                        << "#4a556e";
        QTest::newRow("funcColor13") << "funcColor13"
                                     << "#ebfff8"
                                     << "#00120d";
        QTest::newRow("neutral10") << "neutral10"
                                   << "#ffffff"
                                   << "#1d1d21";
        QTest::newRow("primary0") << "primary0"
                                  << "#5271b1"
                                  << "#ebf2ff";
        QTest::newRow("universalWhite1 with alpha") << "universalWhite1"
                                                    << "#a3ffffff"
                                                    << "#a3ffffff";
        QTest::newRow("universalBlack2 with alpha") << "universalBlack2"
                                                    << "#33000000"
                                                    << "#33000000";
        QTest::newRow("textColor") << "textColor"
                                   << "#ffffff"
                                   << "#ffffff";
    }

    void coloursHoldTheirValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QCOMPARE(load("LightTheme.qml").value(name).value<QColor>(), QColor(light));
        QCOMPARE(load("DarkTheme.qml").value(name).value<QColor>(), QColor(dark));
    }

    void darkPicturesFollowTheLightNames()
    {
        const Palette light = load("LightTheme.qml");
        const Palette dark = load("DarkTheme.qml");
        for (const QString& name : kDayPictures) {
            const QString day = light.value(name).toString();
            QVERIFY2(day.contains(QLatin1String("_day")), qPrintable(name));
            QCOMPARE(dark.value(name).toString(), QString(day).replace(QLatin1String("_day"), QLatin1String("_dark")));
        }
        for (const QString& name : kSharedPictures)
            QCOMPARE(dark.value(name), light.value(name));
        QCOMPARE(light.value("imageSource").userType(), int(QMetaType::QUrl));
        QCOMPARE(light.value("key_press_checked").toString(),
                 QStringLiteral("qrc:/Image/Function/Remap/key_press_dark.svg"));
        QCOMPARE(dark.value("toggle_image").toString(),
                 QStringLiteral("qrc:/Image/Function/Performance/toggle_image_drak.svg"));
        QCOMPARE(dark.value("next_step_stop").toString(),
                 QStringLiteral("qrc:/Image/TitleView/NextStep_stop_dark.svg"));
    }

    // Every picture a theme names is in the resources and draws.
    void everyPictureResolves_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("light") << "LightTheme.qml";
        QTest::newRow("dark") << "DarkTheme.qml";
        QTest::newRow("neutral") << "NeutralTheme.qml";
    }

    void everyPictureResolves()
    {
        QFETCH(QString, file);
        const Palette palette = load(file);
        QVERIFY(!palette.isEmpty());
        int pictures = 0;
        for (auto it = palette.cbegin(); it != palette.cend(); ++it) {
            if (!isPicture(it.value()))
                continue;
            const QString path = resourcePath(it.value());
            QVERIFY2(!path.isEmpty(), qPrintable(it.key() + " is no resource: " + it.value().toString()));
            QVERIFY2(QFile::exists(path), qPrintable(it.key() + ": " + path));
            if (path.endsWith(QLatin1String(".svg")))
                QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
            else
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++pictures;
        }
        QVERIFY(pictures > 0);
    }
};

TAVIX_TEST_MAIN(TestThemeFiles)
#include "tst_themefiles.moc"
