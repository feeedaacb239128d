import QtQuick
import Velmora

ItemIcon { size: 130 }
