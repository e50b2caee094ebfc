// Texts at the toolkit's edge: the program's GBK strings to and from QString.
#pragma once
#include <QString>
#include <string>

#include "base/gbk.h"

inline QString qt_text(const std::string& gbk) { return QString::fromUtf8(to_utf8(gbk)); }
inline std::string gbk_text(const QString& text) { return from_utf8(text.toUtf8().toStdString()); }
// A text for a control's face: the program's "\r\n" line breaks become the toolkit's.
inline QString display_text(const std::string& gbk) {
  QString text = qt_text(gbk);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}
