import QtQuick
import Velmora

ItemIcon { size: 104; group: parent }
