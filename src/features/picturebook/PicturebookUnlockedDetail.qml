import QtQuick
import QtQuick.Layouts
import Velmora

// The unlocked detail: the facts of both, the count so far and the stages with their rewards.
PicturebookDetail {
    Section {
        LabeledRow { objectName: "totalNumTitleText"; Label { objectName: "totalNumText"; size: Theme.largeText } }
    }
    // How a crop grows: sprout, young plant, then the ripe crop.
    Section {
        objectName: "growthPanel"

        Heading { key: "[PICTUREBOOK_GROWTH]" }
        RowLayout {
            spacing: Theme.smallGap
            Layout.alignment: Qt.AlignHCenter

            Picture { objectName: "growthPatternImage"; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
            Icon { address: "Icon/arrow_right"; size: 44 }
            Picture { objectName: "growthPatternImage"; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
            Icon { address: "Icon/arrow_right"; size: 44 }
            Picture { objectName: "growthPatternImage"; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
        }
    }
    Section {
        objectName: "qualityBonusPanel"

        RowLayout {
            spacing: Theme.smallGap
            Layout.alignment: Qt.AlignHCenter

            Heading { key: "[PICTUREBOOK_QUALITY_REWARD]" }
            // The best quality harvested so far.
            Picture { objectName: "maxQualityImage"; visible: address !== ""; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        }
        Row { objectName: "qualityScoreList"; spacing: Theme.smallGap; Layout.preferredHeight: 160 }
        Item {
            implicitWidth: 300
            implicitHeight: 84
            Layout.alignment: Qt.AlignHCenter

            Button { objectName: "qualityRewardReceiveButton"; key: "[RECEIVE]"; small: true; anchors.fill: parent }
            GrayOut { objectName: "qualityRewardReceiveButtonGrayOutImage"; radius: height / 2; visible: false }
        }
    }
    Section {
        objectName: "numBonusPanel"

        Heading { key: "[PICTUREBOOK_NUM_REWARD]" }
        Row { objectName: "numScoreList"; spacing: Theme.smallGap; Layout.preferredHeight: 160 }
        Item {
            implicitWidth: 300
            implicitHeight: 84
            Layout.alignment: Qt.AlignHCenter

            Button { objectName: "numRewardReceiveButton"; key: "[RECEIVE]"; small: true; anchors.fill: parent }
            GrayOut { objectName: "numRewardReceiveButtonGrayOutImage"; radius: height / 2; visible: false }
        }
    }
}
