#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

// How the travel page shows a trigger record on an on-screen key item: the
// record's fields by their map keys ("TTravel", "PSensitivity",
// "RSensitivity", "CRTSwitch", "DeadZone"), each kept on the item as an
// integer (continuous rapid trigger as the string "crtSwitch") and the
// lengths also as a label in millimetres.
namespace TravelKeyRecord {

inline const QString Travel = QStringLiteral("TTravel");
inline const QString Press = QStringLiteral("PSensitivity");
inline const QString Release = QStringLiteral("RSensitivity");
inline const QString Continuous = QStringLiteral("CRTSwitch");
inline const QString DeadZone = QStringLiteral("DeadZone");
// The fields the page's controls show, in the order the controls stand.
inline const QStringList ShownFields = {Travel, Continuous, DeadZone, Press, Release};

// 155 gives "1.55", 7 gives "0.07".
QString lengthText(int length);
// The field as the item holds it; continuous rapid trigger as 1 or 0.
int value(const QQuickItem* item, const QString& field);
void show(QQuickItem* item, const QString& field, int value);

} // namespace TravelKeyRecord
