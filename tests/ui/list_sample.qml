import QtQuick
import Velmora

FullScreen {
    RecyclingList { objectName: "rows"; width: 1080; height: 900; emptyKey: "[UNSET]" }
    RecyclingList { objectName: "grid"; y: 920; width: 1080; height: 600; inlineItemCount: 3 }
    RecyclingList { objectName: "strip"; y: 1600; width: 1080; height: 200; horizontal: true }
}
