pragma Singleton

import QtQuick
import Velmora

// Every colour, radius and text size of the interface.
QtObject {
    readonly property color ink: "#5b4032"
    readonly property color softInk: "#927660"
    readonly property color faintInk: "#bba78f"
    readonly property color white: "#fffefa"
    readonly property color cream: "#fff8e7"
    readonly property color parchment: "#f6ead0"
    readonly property color sand: "#ecd9b2"
    readonly property color outline: "#b08a5e"
    readonly property color leaf: "#6cb44e"
    readonly property color pine: "#468a4f"
    readonly property color coral: "#f47a84"
    readonly property color blush: "#ffe3e1"
    readonly property color berry: "#dd4a57"
    readonly property color gold: "#f8c84a"
    readonly property color butter: "#fff1b8"
    readonly property color water: "#5cb0de"
    readonly property color sky: "#dff2fa"
    readonly property color mint: "#e6f4d5"
    readonly property color shadow: "#2e40281a"
    readonly property color dim: "#99302319"
    readonly property color veil: "#805b4032"
    readonly property color night: "#e04a352a"

    // By RarityType: none, N, R, SR, UR.
    readonly property var rarityColors: [sand, "#c9a678", water, gold, "#c58be0"]
    // By GardenColorType, like the gardens' hearts.
    readonly property var gardenColors: [
        sand, "#e5505a", "#79bd5a", "#454a6b", "#f8c84a", "#f79a45", "#8f62b5", "#5f92dc", "#4c9460",
        "#fdeb9b", "#ffc79a", "#c9955e", "#96683f", "#ae4a4a", "#b5dc86", "#a9e3c6", "#56b8b0", "#bfe6f5",
        "#7688a2", "#74c3ea", "#ffc9cb", "#f7838a", "#c9aeea", "#7a5481", "#524449"
    ]

    // The colours of a raised face. Leaf is the main action, coral the pair, cream the way out, gold a purchase,
    // berry what cannot be undone.
    readonly property var tones: ({
        leaf: { top: "#8bcd66", face: "#68b24b", lip: "#52993f", edge: "#467f39", ink: "#fffefa" },
        coral: { top: "#fb9ea2", face: "#f27882", lip: "#dc616e", edge: "#b9535e", ink: "#fffefa" },
        cream: { top: "#fffefa", face: "#fbf0d6", lip: "#e8d3a8", edge: "#b08a5e", ink: "#5b4032" },
        gold: { top: "#fde486", face: "#f8c84a", lip: "#e5a938", edge: "#b38332", ink: "#5b4032" },
        water: { top: "#84cbee", face: "#58acdc", lip: "#4794c6", edge: "#417ba3", ink: "#fffefa" },
        berry: { top: "#ee717a", face: "#dd4a57", lip: "#c03c4a", edge: "#9c3943", ink: "#fffefa" },
        stone: { top: "#e2dccf", face: "#d5cebf", lip: "#c3baa9", edge: "#aca290", ink: "#8c8170" }
    })

    readonly property int tinyText: 24
    readonly property int smallText: 30
    readonly property int bodyText: 36
    readonly property int largeText: 42
    readonly property int titleText: 46
    readonly property int hugeText: 72

    readonly property int smallRadius: 18
    readonly property int radius: 28
    readonly property int largeRadius: 52
    readonly property int line: 4
    readonly property int thinLine: 3

    readonly property int smallGap: 12
    readonly property int gap: 24
    readonly property int margin: 44

    // The currency bar's strip at the top of the screen.
    readonly property int barHeight: 110
}
