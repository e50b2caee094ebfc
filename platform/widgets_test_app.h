// Widget tests need a QApplication; one is made on first use and kept for
// the whole test program.
#pragma once
#include <QApplication>

inline void ensure_widget_application() {
  static int argc = 1;
  static char name[] = "widgets_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}
