import QtQuick
import Velmora

Thumbnail {}
