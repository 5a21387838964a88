#pragma once

#include "DevicePageWindow.h"
#include "FamilyModel.h"

#include "core/DeviceCatalogue.h"
#include "core/ModelData.h"

// The main window with one catalogue model of any kind plugged in through
// the fixture of its family (plugFamilyModel), for the window tests that
// walk keyboards, mice and stations alike. The model is made as it is
// plugged in: start() takes no set-up of its firmware.
//
//     FamilyPageWindow window;
//     QVERIFY(window.start("Caldo Dock D1", "wired"));
//     QVERIFY(window.enterFromHome());
class FamilyPageWindow : public DevicePageWindow
{
public:
    SimModel& device() const { return *m_device; }

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override
    {
        m_hid = &hid;
        m_model = model;
        m_connectType = connectType;
    }
    void plugIn() override { m_device = plugFamilyModel(*m_hid, m_model, m_connectType); }
    void unplug() override
    {
        if (m_device)
            m_device->device->unplug();
        m_device.reset();
    }
    QString devicePath() const override { return m_device ? m_device->path() : SimModel::DefaultPath; }
    int deviceType() const override
    {
        const ModelData::CatalogueEntry* entry = ModelData::findModel(m_model);
        return entry ? int(entry->row[RowField::DeviceType]) : -1;
    }

private:
    SimHidBackend* m_hid = nullptr;
    QString m_model;
    QString m_connectType;
    std::unique_ptr<SimModel> m_device;
};
