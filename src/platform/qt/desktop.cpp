/*
 * Reaches the desktop's clipboard and address opener through single Qt calls, and lets the user
 * pick a picture in a window of its own. That window is QML held as a string, filled with a list
 * of files gathered before it is created. A choice is written to the window's `chosen` property,
 * and the path is read from there once the window hides. Each pick has its own QML engine, which
 * owns the window, so deleting the engine removes both.
 */
#include "platform/qt/desktop.h"

#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickWindow>

namespace velmora::Desktop {
namespace {

// Applied after sorting, so the oldest files are the ones left out: of 500 found, the last 200 are
// dropped.
constexpr qsizetype kMaxPictures = 300;

// It stands for the phone's own picker, so it borrows nothing from the game's looks and needs no words.
constexpr char kPickerWindow[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: picker

    required property var pictures
    property url chosen

    function choose(picture) { chosen = picture; close() }

    width: 600; height: 640
    color: "#26242b"
    modality: Qt.ApplicationModal
    flags: Qt.Dialog

    GridView {
        anchors { fill: parent; margins: 4 }
        cellWidth: Math.floor(width / 4); cellHeight: cellWidth
        model: picker.pictures
        delegate: MouseArea {
            width: GridView.view.cellWidth; height: width
            hoverEnabled: true
            onClicked: picker.choose(modelData)
            Image {
                anchors { fill: parent; margins: parent.containsMouse ? 1 : 4 }
                source: modelData
                sourceSize: Qt.size(192, 192)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                autoTransform: true
            }
        }
    }
    Text {
        anchors.centerIn: parent
        visible: picker.pictures.length === 0
        text: "↓\nPNG / JPEG"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 32
        color: "#9a96a5"
    }
    DropArea {
        anchors.fill: parent
        onDropped: drop => { if (drop.hasUrls) picker.choose(drop.urls[0]) }
    }
    // A window manager may give the window no frame of its own, so the way out is inside it, and on Escape.
    Shortcut { sequence: "Escape"; onActivated: picker.close() }
    MouseArea {
        objectName: "closeButton"
        anchors { top: parent.top; right: parent.right; margins: 8 }
        width: 56; height: 56
        hoverEnabled: true
        onClicked: picker.close()
        Rectangle { anchors.fill: parent; radius: width / 2; color: parent.containsMouse ? "#4a4652" : "#37343d" }
        Text { anchors.centerIn: parent; text: "✕"; font.pixelSize: 28; color: "#d8d4e0" }
    }
}
)";

// The gallery folder is searched with its subfolders, the user's picture and download folders only
// at their top level. Qt matches these patterns without regard to case, so a .JPG is found too.
QVariantList NewestPictures(const QString& galleryFolder) {
  const QStringList patterns{"*.png", "*.jpg", "*.jpeg"};
  QFileInfoList files;
  for (QDirIterator gallery(galleryFolder, patterns, QDir::Files, QDirIterator::Subdirectories); gallery.hasNext();) {
    files << gallery.nextFileInfo();
  }
  for (const auto place : {QStandardPaths::PicturesLocation, QStandardPaths::DownloadLocation}) {
    files << QDir(QStandardPaths::writableLocation(place)).entryInfoList(patterns, QDir::Files);
  }
  std::ranges::sort(files, [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });

  QVariantList urls;
  // Made into proper file URLs, since a '#' in a plain path would be read as the start of a
  // fragment.
  for (const QFileInfo& file : files.mid(0, kMaxPictures)) urls << QUrl::fromLocalFile(file.absoluteFilePath());
  return urls;
}

}  // namespace

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void OpenUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

Observable<std::string> PickImage(const std::string& galleryFolder) {
  return Observable<std::string>::Create([galleryFolder](Observer<std::string> observer) {
    auto* engine = new QQmlEngine;
    // Its picture loader cannot be stopped once the application is being destroyed.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, engine, &QObject::deleteLater);
    // The engine may already have gone with the quitting application, hence the QPointer. Deletion
    // is deferred because the lifetime can end inside a signal of the window that the engine owns.
    observer.lifetime().Add([engine = QPointer(engine)] {
      if (engine) engine->deleteLater();
    });

    QQmlComponent component(engine);
    component.setData(kPickerWindow, {});
    // `pictures` is a required property, so it must be given at creation; set afterwards, it would
    // come too late.
    const QVariantMap properties{{"pictures", NewestPictures(QString::fromStdString(galleryFolder))}};
    auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
    if (!window) throw std::runtime_error(component.errorString().toStdString());

    // QWindow has a setParent of its own that takes a window, so the QObject one is named in full.
    window->QObject::setParent(engine);
    // Read before show(), after which the picker itself may have the focus.
    window->setTransientParent(QGuiApplication::focusWindow());
    window->show();
    // Connected after show(), so the first change heard is the hiding, whichever way the window
    // was closed. `choose` sets `chosen` before it closes, so the path is there by now. A dropped
    // web address has no local file and gives an empty path, as closing without a choice does.
    QObject::connect(window, &QWindow::visibleChanged, engine, [window, observer] {
      observer.Finish(window->property("chosen").toUrl().toLocalFile().toStdString());
    });
  });
}

}  // namespace velmora::Desktop
