import QtQuick
import Velmora

ObjeCard { size: 296 }
