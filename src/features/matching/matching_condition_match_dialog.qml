import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    title: " "
    frameHeight: 1680

    Paragraph { objectName: "contentText"; color: Theme.softInk }
    MatchingDeck {}
}
