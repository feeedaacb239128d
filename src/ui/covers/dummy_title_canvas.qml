import QtQuick
import Velmora

TapArea {
    component EffectGroup: Column {
        objectName: "effectGroup"
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        spacing: 80
        visible: false
    }

    width: 1080
    height: 1920

    Picture { anchors.fill: parent; address: "Title/scenery"; fillMode: Picture.Stretch }
    Column {
        objectName: "titleImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300

        Picture { objectName: "logo"; property string key: "Title/[LANGUAGE_FOLDER_NAME]/logo" }
        OutlinedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "[TITLE_TAGLINE]"
            size: Theme.titleText
            outline: Theme.pine
            thickness: 6
        }
    }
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
    Item { objectName: "startButtonBase"; anchors.fill: parent }
    TapArea { objectName: "screenButton"; anchors.fill: parent; visible: false }
}
