#pragma once

#include "SimModel.h"

#include <memory>

// A catalogue model plugged in as it leaves the factory, through the fixture
// of its own family: a mouse or station of a chip family with a fixture of
// its own gets it (SimNordic54Mouse, SimTelinkMouse, ...; SimMouse for the
// mice on the mouse base's map), any other model the plain SimModel, which
// gives a keyboard its factory image. For the tests that plug in models of
// every kind alike.
std::unique_ptr<SimModel> plugFamilyModel(SimHidBackend& backend, const QString& model, const QString& connectType,
                                          const QString& path = SimModel::DefaultPath);
