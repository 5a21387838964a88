#include "BatteryLife.h"

QString BatteryLife::getBatteryLife(int, int, int, int, int, int, QString)
{
    return QString();
}

QString BatteryLife::getBatteryLifeForInternet(int, int, int, int, int, int, QString)
{
    return QString();
}
