import QtQuick
import Velmora

Row { width: 852; height: 132; spacing: 12 }
