#pragma once

#include "mouse/Mouse.h"
#include "mouse/SingleBankMacros.h"

// The mice on the mouse base's memory map with one fixed configuration and
// single-bank macros: the nRF52 and Realtek mice. Their configuration is
// the factory one, answered without asking the mouse. Their macros are
// images in fixed slots, read back with the family's images, wheel steps
// included. The mouse base's multi-macro names would lie inside the first
// macro slot, so these mice offer no multi-macros and refuse their writes.
class TAVIX_DEVICE_EXPORT FactoryConfigMouse : public Mouse
{
    Q_OBJECT

public:
    FactoryConfigMouse(QString name, QString connectType, QObject* parent = nullptr);

    bool setCurConfig(int index) override;
    QVariantMap getCurConfig() override;
    bool setDefaultConfig(int index) override;
    QVariantMap getDefaultConfig() override;
    QVariantMap getConfigInfo() override;
    // The mouse base's map with RF strengthening, sensor modes, key-scan
    // rate, package type and multi-macros off.
    QVariantMap getSupportParameterInfo() override;

    QVariantMap getMacroInfo() override;
    QVariantMap getMacro(int id) override;
    bool setMacro(QVariantMap macro) override;
    bool setMacroName(int id, QString name) override;
    bool deleteMacro(int id) override;
    bool setMultMacro(QVariantMap macro) override;
    bool setMultMacroName(int id, QString name) override;
    bool deleteMultMacro(int id) override;

protected:
    static const QString FactoryConfigName;

    // The chip classes of another family of single-bank macros choose it in
    // their constructors.
    void setMacroFamily(const SingleBankMacros::Family& family) { m_macros.setFamily(family); }

private:
    SingleBankMacros m_macros {*this};
};
