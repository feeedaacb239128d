import QtQuick
import Velmora

Icon { size: 180 }
