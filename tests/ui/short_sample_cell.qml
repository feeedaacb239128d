import QtQuick
import Velmora

Label { height: 80 }
