import QtQuick
import Velmora

Row { width: 824; height: 132; spacing: 12 }
