import QtQuick
import Velmora

ItemIcon { size: 110 }
