import QtQuick
import Velmora

Picture {
    width: 130
    height: 130
}
