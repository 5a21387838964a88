#pragma once

#include <QString>

// The edition the program runs as: the build's ProductSeries, unless a test
// set another (an empty series gives the build's back). Read on any thread:
// the device list decides on the worker whether a device works in the
// account's copies.
namespace Edition {

QString series();
// The internet-bar edition.
bool isCybercafe();
void setForTest(const QString& series);

} // namespace Edition
