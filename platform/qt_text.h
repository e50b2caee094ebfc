// Texts at the toolkit's edge: the program's GBK strings to and from QString.
#pragma once
#include <QString>
#include <algorithm>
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

// The first `most` UTF-16 units of a text at most, never half of a surrogate
// pair.
inline QString text_start(const QString& text, int most) {
  if (most <= 0) return {};
  qsizetype cut = std::min<qsizetype>(text.size(), most);
  if (cut < text.size() && text.at(cut - 1).isHighSurrogate()) --cut;
  return text.left(cut);
}

// What a control shows of a stored text, which a file may make megabytes
// long: its first `most` characters at most, never part of one, converted no
// further than they reach. A text no longer than that is given whole, as
// qt_text and display_text give it.
inline QString qt_text_start(const std::string& gbk, int most) {
  if (most <= 0) return {};
  // Each character of a GBK text (and each byte that does not convert, as
  // '?') is one unit of at most three UTF-8 bytes.
  bool whole = true;
  return text_start(QString::fromUtf8(to_utf8_start(gbk, 3 * static_cast<size_t>(most), whole)), most);
}
inline QString display_text_start(const std::string& gbk, int most) {
  if (most <= 0) return {};
  // A character of the face is one unit or a CR LF: the start converted
  // makes a character more than is shown, so that a CR LF at the cut is a
  // line break as in the whole text.
  QString text = qt_text_start(gbk, 2 * most + 1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text_start(text, most);
}
