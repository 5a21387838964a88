// The bottom dead zone in millimetres, bottom to top (internet-bar edition).
StepSlider {
    vertical: true
    from: 0
    to: 0.69
    stepSize: 0.01
    valueText: "≈" + shownValue.toFixed(2) + "mm"
    fromLabel: "0mm"
    toLabel: "0.69mm"
}
