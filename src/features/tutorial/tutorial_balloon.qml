import QtQuick
import Velmora

TutorialBalloon {}
