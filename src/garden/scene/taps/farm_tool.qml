import QtQuick
import Velmora

// The tool that follows the finger over the farms.
Icon { size: 170 }
