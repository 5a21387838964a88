import QtGraphicalEffects 1.15

// The pages import effects from this folder, so the effect module can be
// swapped in one place.
Glow {
}
