import QtQuick
import Velmora

ItemIcon {
    Badge { visible: false }
}
