#pragma once

#include "shell/BuildConstants.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class BaseDevice;

// What a device page offers: the modules of its bottom bar and the tabs of
// its remap and lighting pages, by device type, model, chip, connection,
// the signed-in user's permission and the build's edition. Every answer is
// computed afresh; nothing is kept.
class InteractiveManager : public QObject
{
    Q_OBJECT
public:
    // The pages of a device page ("id_num" of a menu entry).
    enum ModuleId : int {
        KbLighting = 0,
        KbPerformance = 1,
        KbRemap = 2,
        KbScreen = 3,
        KbSettings = 4,
        KbTravel = 5,
        MsDpi = 20,
        MsRemap = 21,
        MsPerformance = 22,
        MsParameter = 23,
        MsSettings = 24,
        ScreenDevices = 25,
        ScreenPlayShow = 26,
        ScreenLights = 27,
        StationSettings = 28,
        HpAudio = 40,
        HpSurround = 41,
        HpMicrophone = 42,
        HpSettings = 43,
        HpSoundEffects = 44,
        CrossDevice = 50,
    };

    InteractiveManager() = delete;

    // The bar's entries in display order, each {"id_num", "name", "img"}.
    // For a station with a screen, device is asked synchronously whether it
    // has one. edition is the build's; tests pass the others.
    static QVariantList getUIMenuList(int deviceType, const QString& deviceName, int chipType,
                                      const QString& connectType, BaseDevice* device, int permission,
                                      const QString& edition = ProductSeries);
    // The module ids of the same menu.
    static QVector<int> getMenuConfig(int deviceType, const QString& deviceName, int chipType,
                                      const QString& connectType, BaseDevice* device, int permission,
                                      const QString& edition = ProductSeries);

    // The tabs of a keyboard remap page on layer layerId, or of a mouse remap
    // page (layer 0).
    static QStringList getRemapSubmoduleNames(int deviceType, const QString& deviceName, const QString& connectType,
                                              int chipType, int layerId, int permission);
    // The sections of the mouse remap page's Common tab.
    static QStringList getCommonModuleNames(const QString& deviceName);
    // The tabs of the keyboard lighting page.
    static QStringList getLightSubmoduleNames(int deviceType, const QString& deviceName);
};
