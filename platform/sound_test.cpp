#include "platform/sound.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/gui_test_app.h"

namespace {
// The test program carries a short silent ":/sound/bell.wav"; the machines
// that run the tests have no audio device, which is the case to survive.
TEST(SoundTest, BellLoopStartsAndStopsQuietlyWithoutAnAudioDevice) {
  stop_bell_loop();  // before any start: nothing to stop
  ensure_gui_application();
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/sound/bell.wav")));
  play_bell_loop();
  play_bell_loop();
  stop_bell_loop();
  stop_bell_loop();
  play_bell_loop();
  stop_bell_loop();
}
}  // namespace
