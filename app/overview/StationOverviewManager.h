#pragma once

#include "LightModeTable.h"
#include "dataengine/OverviewReads.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BaseDevice;
class OverviewModel;
class ReadDataHandler;

// The read-only overview of a base station: its basics, its light strip, and
// its screen or its nameplate light. Each binding reads the station in one
// data-engine request on its worker (see OverviewReads); the lists fill from
// the answer and stay empty, told by errorOccured, when it could not be
// read. Nothing is written.
class StationOverviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool hasNameplate READ hasNameplate WRITE setHasNameplate NOTIFY hasNameplateChanged)
    Q_PROPERTY(OverviewModel* basicModel READ basicModel WRITE setBasicModel NOTIFY basicModelChanged)
    Q_PROPERTY(
        OverviewModel* lightStripModel READ lightStripModel WRITE setLightStripModel NOTIFY lightStripModelChanged)
    Q_PROPERTY(OverviewModel* screenModel READ screenModel WRITE setScreenModel NOTIFY screenModelChanged)
    Q_PROPERTY(OverviewModel* nameplateLightModel READ nameplateLightModel WRITE setNameplateLightModel NOTIFY
                   nameplateLightModelChanged)
public:
    explicit StationOverviewManager(QObject* parent = nullptr);

    // The engine that reads the bound stations; without one a binding fails.
    void setDataEngine(ReadDataHandler* engine);
    // Binds a station and asks for its values; busy until they came. Null
    // empties the lists.
    Q_INVOKABLE void setDevice(BaseDevice* device);
    bool busy() const { return m_busy; }

    // The lists' builders, from the answer being taken.
    void initBasicModel();
    void initLightStripModel();
    void initScreenModel();
    void initNameplateLightModel();
    void loadLightStripConfig();
    void loadNameplateLightConfig();
    void clearModel();
    void loadTranslation() { }

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    bool hasNameplate() const { return m_hasNameplate; }
    void setHasNameplate(bool hasNameplate);
    OverviewModel* basicModel() const { return m_basicModel; }
    void setBasicModel(OverviewModel* model);
    OverviewModel* lightStripModel() const { return m_lightStripModel; }
    void setLightStripModel(OverviewModel* model);
    OverviewModel* screenModel() const { return m_screenModel; }
    void setScreenModel(OverviewModel* model);
    OverviewModel* nameplateLightModel() const { return m_nameplateLightModel; }
    void setNameplateLightModel(OverviewModel* model);

signals:
    void busyChanged();
    // The bound station could not be read.
    void errorOccured();
    void basicModelChanged();
    // Of no property; kept for the QML that listens to it.
    void lightModelChanged();
    void screenModelChanged();
    void lightStripModelChanged();
    void nameplateLightModelChanged();
    void hasNameplateChanged();
    void deviceNameChanged();

private:
    OverviewReadPlan readPlan() const;
    void onReadAnswered(const QVariantMap& answer);
    void setBusy(bool busy);
    // What the station answered to operation; empty when it was not read.
    QVariantMap answered(const char* operation) const;
    bool hasScreenController() const;
    static QString translated(const QString& source);
    QString firmwareText();
    // Appends the rows of the mode's speed and brightness, where it has them.
    void appendLevels(OverviewModel* model, const LightEffectInfo& mode, const QVariantMap& settings);

    QPointer<ReadDataHandler> m_engine;
    int m_requestId = 0;
    bool m_busy = false;
    QVariantMap m_answers;
    // The bound station's identity, as it was at binding.
    QVariantMap m_info;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_chipType = -1;
    OverviewModel* m_basicModel;
    OverviewModel* m_lightStripModel;
    OverviewModel* m_nameplateLightModel;
    OverviewModel* m_screenModel;
    bool m_hasNameplate = false;
    LightModeTable::Modes m_lightStripModes;
    LightModeTable::Modes m_nameplateLightModes;
};
