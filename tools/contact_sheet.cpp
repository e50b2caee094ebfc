// Lays every rendered picture of the manifest out on one sheet, with its
// name, so the whole set can be looked at in one go.
//   contact_sheet <manifest> <picture dir> <sheet.png> [prefix,prefix...] [width]
// Pictures with the transparent white show on a pale ground, as they would
// over the experiment area's wires; pure white there means "left out".
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <clocale>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/picture_parameters.h"
#include "tools/svg_template.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    std::fprintf(stderr, "usage: contact_sheet <manifest> <picture dir> <sheet.png> [prefix,prefix...] [width]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  // The toolkit takes the desktop's locale; the SVG numbers we write and read use points.
  setlocale(LC_NUMERIC, "C");
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ManifestEntry> entries;
  std::string error;
  if (!in || !parse_manifest(text.str(), entries, error, picture_geometry_parameters())) {
    std::fprintf(stderr, "%s\n", error.empty() ? "cannot read the manifest" : error.c_str());
    return 1;
  }
  // Comma-separated name prefixes; none shows everything.
  std::vector<std::string> prefixes;
  std::stringstream list(argc >= 5 ? argv[4] : "");
  for (std::string p; std::getline(list, p, ',');) prefixes.push_back(p);
  auto wanted = [&](const std::string& name) {
    if (prefixes.empty()) return true;
    for (const std::string& p : prefixes)
      if (name.rfind(p, 0) == 0) return true;
    return false;
  };
  const int sheet_width = argc >= 6 ? std::atoi(argv[5]) : 1800;
  const int gap = 8, caption = 13;
  const QColor ground(0xE4, 0xE9, 0xEC);

  // In name order, so numbered sets read 01, 02, ... whatever the manifest's order.
  std::sort(entries.begin(), entries.end(),
            [](const ManifestEntry& a, const ManifestEntry& b) { return a.name < b.name; });
  struct Placed {
    QImage image;
    QString name;
    int x, y;
    bool keyed;
  };
  std::vector<Placed> placed;
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  const QFontMetrics metrics(font);
  int x = gap, y = gap, row_height = 0;
  for (const ManifestEntry& e : entries) {
    if (!wanted(e.name)) continue;
    QImage img(QString::fromStdString(std::string(argv[2]) + "/" + e.name + "." + e.format));
    if (img.isNull()) {
      std::fprintf(stderr, "missing %s\n", e.name.c_str());
      return 1;
    }
    img = img.convertToFormat(QImage::Format_ARGB32);
    int w = std::max(img.width(), metrics.horizontalAdvance(QString::fromStdString(e.name)));
    if (x + w + gap > sheet_width && x > gap) {
      x = gap;
      y += row_height + caption + gap;
      row_height = 0;
    }
    placed.push_back({img, QString::fromStdString(e.name), x, y, e.key == "white"});
    x += w + gap;
    row_height = std::max(row_height, img.height());
  }
  int height = y + row_height + caption + gap;
  QImage sheet(sheet_width, height, QImage::Format_RGB32);
  sheet.fill(ground);
  QPainter painter(&sheet);
  painter.setFont(font);
  for (Placed& p : placed) {
    QImage img = p.image;
    if (p.keyed)
      for (int yy = 0; yy < img.height(); ++yy)
        for (int xx = 0; xx < img.width(); ++xx)
          if ((img.pixel(xx, yy) & 0xFFFFFF) == 0xFFFFFF) img.setPixel(xx, yy, 0);
    painter.drawImage(p.x, p.y, img);
    painter.setPen(Qt::black);
    painter.drawText(p.x, p.y + img.height() + 10, p.name);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
