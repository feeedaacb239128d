import QtQuick
import Velmora

Row { width: 852; height: 96; spacing: 8 }
