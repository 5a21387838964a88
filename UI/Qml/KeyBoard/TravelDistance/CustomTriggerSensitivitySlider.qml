// A rapid-trigger sensitivity in millimetres (internet-bar edition).
StepSlider {
    from: 0.1
    to: 3.3
    stepSize: 0.1
    valueText: "≈" + shownValue.toFixed(1) + "mm"
    fromLabel: "0.1"
    toLabel: "3.3"
}
