#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
// Owned by the application object, so it goes with it; the guard notices that.
QPointer<QSoundEffect> bell;
}  // namespace

void play_bell_loop() {
  if (!QCoreApplication::instance()) return;
  if (!QFile::exists(QStringLiteral(":/sound/bell.wav"))) return;
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  if (!bell) {
    bell = new QSoundEffect(QCoreApplication::instance());
    bell->setSource(QUrl(QStringLiteral("qrc:/sound/bell.wav")));
    bell->setLoopCount(QSoundEffect::Infinite);
  }
  if (!bell->isPlaying()) bell->play();
}

void stop_bell_loop() {
  if (bell) bell->stop();
}
