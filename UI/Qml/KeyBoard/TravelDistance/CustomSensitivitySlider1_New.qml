// A rapid-trigger sensitivity as a level of the physical travel, from the
// lowest level allowed to 100.
StepSlider {
    property int lowestLevel: 7

    from: lowestLevel
    to: 100
    stepSize: 1
    fromLabel: String(lowestLevel)
    toLabel: "100"
}
