// Tests of the drawing layer need a QGuiApplication (fonts, image plugins,
// resources); one is made on first use and kept for the whole test program.
#pragma once
#include <QGuiApplication>

inline void ensure_gui_application() {
  static int argc = 1;
  static char name[] = "platform_draw_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}
