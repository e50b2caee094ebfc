#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/qt_text.h"

namespace {

struct Substitution {
  const char16_t* name;
  // Order matters: Qt tries substitutes from first to last.
  QStringList faces;
};

const std::vector<Substitution>& substitutions() {
  static const std::vector<Substitution> table = {
      {u"宋体", {"WenQuanYi Zen Hei", "Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN"}},
      {u"华文中宋", {"Noto Serif CJK SC", "WenQuanYi Zen Hei", "Noto Sans CJK SC", "AR PL UMing CN"}},
      {u"Arial", {"Liberation Sans", "DejaVu Sans"}},
  };
  return table;
}

bool has_installed_face(const QStringList& faces, const QStringList& installed) {
  for (const QString& face : faces)
    if (installed.contains(face, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

void install_font_substitutions() {
  for (const Substitution& s : substitutions()) QFont::insertSubstitutions(QString::fromUtf16(s.name), s.faces);
}

TextArray font_family_names() {
  const QStringList installed = QFontDatabase::families();
  TextArray names;
  for (const Substitution& s : substitutions()) {
    const QString name = QString::fromUtf16(s.name);
    // An installed font is skipped here because the next loop adds it, which avoids a duplicate.
    if (!installed.contains(name) && has_installed_face(s.faces, installed)) names.push_back(gbk_text(name));
  }
  for (const QString& family : installed) {
    const std::string gbk = gbk_text(family);
    // Drops families that GBK cannot carry, since font_for would decode their bytes to another
    // name.
    if (qt_text(gbk) != family) continue;
    names.push_back(gbk);
  }
  return names;
}

QFont font_for(const std::string& gbk_name, int point_size) {
  QFont font(qt_text(gbk_name));
  // Zero or less keeps the default size; Qt requires a positive one.
  if (point_size > 0) font.setPointSize(point_size);
  return font;
}
