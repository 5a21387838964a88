// The bottom dead zone as a level 0-50 of the physical travel, bottom to top.
StepSlider {
    vertical: true
    from: 0
    to: 50
    stepSize: 1
    fromLabel: "0"
    toLabel: "50"
    fromNote: "0mm"
    toNote: "0.69mm"
}
