import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AGE_VERIFICATION]"
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "item"
            spacing: Theme.gap
            Layout.fillWidth: true

            Paragraph { key: "[AGE_VERIFICATION_UPLOAD_CONTENT]" }
            MenuRow { objectName: "termsButton"; key: "[TERMS_OF_SERVICE]"; icon: "Icon/info"; implicitHeight: 96 }
            MenuRow { objectName: "privacyPolicyButton"; key: "[PRIVACY_POLICY]"; icon: "Icon/lock"; implicitHeight: 96 }
            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: 480

                Picture {
                    objectName: "previewImage"
                    anchors { fill: parent; margins: Theme.gap }
                    fillMode: Picture.Fit
                }
                Paragraph {
                    objectName: "previewPlaceholderText"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    key: "[AGE_VERIFICATION_PREVIEW_PLACEHOLDER]"
                }
            }
            Button {
                objectName: "albumButton"
                key: "[AGE_VERIFICATION_PICK_IMAGE]"
                icon: "Icon/search_white"
                tone: "water"
                Layout.alignment: Qt.AlignHCenter
            }
            Button {
                objectName: "uploadButton"
                key: "[AGE_VERIFICATION_UPLOAD]"
                icon: "Icon/send_white"
                Layout.alignment: Qt.AlignHCenter

                GrayOut { objectName: "uploadGrayOut"; radius: height / 2 }
            }
            Note { key: "[AGE_VERIFICATION_UPLOAD_CAUTION]" }
            MenuRow {
                objectName: "privacyCertificationButton"
                key: "[PRIVACY_CERTIFICATION]"
                icon: "Icon/done"
                implicitHeight: 96
            }
        }
    }
}
