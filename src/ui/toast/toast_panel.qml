import QtQuick
import Velmora

FullScreen {}
