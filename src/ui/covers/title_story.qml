import QtQuick
import Velmora

// The title's story of what the app is about, group by group, over its cover.
Item {
    component EffectGroup: Column {
        objectName: "effectGroup"
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        spacing: 80
        visible: false
    }

    anchors.fill: parent

    EffectGroup {
        ConceptImage { key: "[CONCEPT_SOW]"; icons: ["sprout", "watering_can", "sun"] }
        ConceptImage { key: "[CONCEPT_GROW]"; icons: ["harvest", "house", "garden"] }
    }
    EffectGroup {
        ConceptImage { key: "[CONCEPT_MEET]"; icons: ["dress_up", "matching", "mail"] }
        ConceptImage { key: "[CONCEPT_SHARE]"; icons: ["chat", "pair", "present"] }
    }
    EffectGroup {
        ConceptImage { key: "[CONCEPT_BLOOM]"; icons: ["flower", "heart", "flower"] }
    }
}
