#pragma once

#include "DevicePageWindow.h"
#include "FamilyModel.h"

#include "core/ModelData.h"

// The main window with one catalogue model plugged in through the fixture
// of its family (plugFamilyModel), as it leaves the factory: for the window
// tests that go over models of several families alike. The fixture is made
// as it plugs in, so start() takes no set-up.
//
//     FamilyPageWindow window;
//     QVERIFY(window.start("Astrel A1", "wired"));
//     QVERIFY(window.openPage(RemapModule));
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
    void unplug() override { m_device.reset(); }
    QString devicePath() const override { return m_device->path(); }
    int deviceType() const override
    {
        const ModelData::CatalogueEntry* entry = ModelData::findModel(m_model);
        return entry ? int(entry->row[RowField::DeviceType]) : 0;
    }

private:
    SimHidBackend* m_hid = nullptr;
    QString m_model;
    QString m_connectType;
    std::unique_ptr<SimModel> m_device;
};
