import QtQuick
import Velmora

Row { width: 824; height: 96; spacing: 8 }
