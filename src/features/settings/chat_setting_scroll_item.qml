import QtQuick
import QtQuick.Layouts
import Velmora

Section {
    implicitWidth: 860

    ChatFontSizeChoices {}
}
