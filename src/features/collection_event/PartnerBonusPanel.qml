import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a PartnerBonusPanel: both faces joined by a heart, and the partner's two shares.
RowLayout {
    property real faceSize: 100

    spacing: Theme.gap
    visible: false

    Thumbnail { objectName: "myThumbnailIconButton"; size: parent.faceSize }
    Icon { address: "Icon/heart"; size: parent.faceSize * 0.36 }
    Thumbnail { objectName: "shareUserThumbnailIconButton"; size: parent.faceSize }
    ColumnLayout {
        spacing: 0

        Label { objectName: "firstShareText"; size: Theme.smallText }
        Label { objectName: "secondShareText"; size: Theme.smallText }
    }
}
