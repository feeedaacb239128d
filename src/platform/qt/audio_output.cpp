#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

#include "base/log.h"
#include "platform/audio/audio.h"
#include "platform/qt/desktop.h"

namespace velmora::Desktop {
namespace {

// Short enough for a click to sound with its tap.
constexpr qint64 kBufferMicroseconds = 60'000;

class MixerStream : public QIODevice {
 public:
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return kAudioSampleRate * sizeof(int16_t); }

 protected:
  qint64 readData(char* data, qint64 size) override {
    const std::span samples(reinterpret_cast<int16_t*>(data), size / sizeof(int16_t));
    AudioMixer::Render(samples);
    return static_cast<qint64>(samples.size_bytes());
  }
  qint64 writeData(const char*, qint64) override { return -1; }
};

// On a thread of its own, so that looking for a device delays nothing and a long frame leaves no gap in the music.
class OutputThread : public QThread {
 public:
  ~OutputThread() override {
    quit();
    wait();
  }

 protected:
  void run() override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      Log("There is no audio device, so the app stays silent.");
      return;
    }
    QAudioFormat format;
    format.setSampleRate(kAudioSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    MixerStream stream;
    stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(&stream);
    exec();
  }
};

std::unique_ptr<OutputThread> output;

}  // namespace

void StartAudioOutput() {
  if (output) return;
  output = std::make_unique<OutputThread>();
  output->start(QThread::HighPriority);
  qAddPostRoutine([] { output.reset(); });
}

}  // namespace velmora::Desktop
