#include "UnbuiltMouse.h"

UnbuiltMouse::UnbuiltMouse(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
{
    m_familyBuilt = false;
}

QVariantMap UnbuiltMouse::getSupportParameterInfo()
{
    return BaseDevice::getSupportParameterInfo();
}

QVariantMap UnbuiltMouse::getKeySupportInfo()
{
    return BaseDevice::getKeySupportInfo();
}

QVariantMap UnbuiltMouse::getDPISupportInfo()
{
    return BaseDevice::getDPISupportInfo();
}

QVariantMap UnbuiltMouse::getBleDPISupportInfo()
{
    return BaseDevice::getBleDPISupportInfo();
}

bool UnbuiltMouse::resDefaultSet()
{
    return BaseDevice::resDefaultSet();
}

bool UnbuiltMouse::keyRelease()
{
    return BaseDevice::keyRelease();
}

bool UnbuiltMouse::keyPressed()
{
    return BaseDevice::keyPressed();
}

bool UnbuiltMouse::saveKeyCalib()
{
    return BaseDevice::saveKeyCalib();
}
