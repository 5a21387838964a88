#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Internet-cafe mice on a Nordic nRF54 chip: the nRF54 mouse with its eight
// areas used as four user and four factory configurations. The mouse knows
// only the position within a group; which group is in use is the host's.
// Its status reports also go out as internet-bar changes.
class TAVIX_DEVICE_EXPORT MouseForInternetNordic54 : public MouseForNordic54
{
    Q_OBJECT

public:
    MouseForInternetNordic54(QString name, QString connectType, QObject* parent = nullptr);

    // IDs 0-3 are the user configurations, 4-7 the factory ones; another ID
    // is refused with nothing sent.
    bool setCurConfig(int id) override;
    bool setDefaultConfig(int id) override;
    // Sets the mouse's default position alone; the selected area stays.
    bool setOnlyDefaultConfig(int id) override;
    QVariantMap getDefaultConfig() override;
    // The four configurations of the group in use.
    QVariantMap getConfigInfo() override;
    QVariantMap getSupportParaInfo() override;
    QString getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType) override;

    // Status reports (id 7, sub-id 0xB0).
    void RecvSlot(unsigned char* report) override;

protected:
    int configAreaCount() const override;

private:
    bool isConfigId(int id) const;
    // The position the mouse keeps for an ID, within its group.
    int position(int id) const;
    // The ID whose area is selected; -1 for none.
    int selectedId() const;
    QString configName(int id) const;
    // Selects the ID's area once the mouse took its position.
    void select(int id);

    void decodeStatus(const QByteArray& report);
};
