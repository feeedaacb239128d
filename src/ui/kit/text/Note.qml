import QtQuick
import Velmora

// Small print.
Paragraph {
    size: Theme.smallText
    color: Theme.softInk
}
