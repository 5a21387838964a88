#pragma once

#include <QString>

// Where this build's checkout and program binaries are. They are compiled
// into one generated file, not into every test, so a clone in another folder
// still finds the tests' objects in the compiler cache.
namespace TestPaths {

// A path in the checkout, e.g. source("README.md").
QString source(const QString& relative = QString());
// A path in the build's program folder, e.g. bin("TavixDriver").
QString bin(const QString& relative = QString());
// The short folder that holds the runtime folders CTest gives this build's
// tests.
QString runtimes();

} // namespace TestPaths
