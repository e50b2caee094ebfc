/*
 * Loads the built-in pictures from the Qt resources into the shared `pictures` object, as pixels
 * with red in the low byte. Each name is checked, then read as a PNG through QImage or as a JPEG
 * through decode_jpeg. A picture that is missing or cannot be decoded stays in its place as an
 * empty one with its name, so the numbering of a series never shifts.
 */
#include "platform/picture_loading.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "platform/jpeg_decode.h"

namespace {
Picture from_image(const QImage& loaded, const std::string& name) {
  Picture picture;
  picture.name = name;
  if (loaded.isNull()) return picture;
  QImage image;
  if (loaded.hasAlphaChannel()) {
    // Transparency in the stored form shows as white, the transparent colour of most pictures.
    image = QImage(loaded.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the blend. Half-transparent
    // black comes out mid-grey.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, loaded);
  } else {
    // RGB32 makes each scan line an array of QRgb, which the copy loop below relies on, whatever
    // depth the file has.
    image = loaded.convertToFormat(QImage::Format_RGB32);
  }
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int32_t* out = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    // Red and blue change places and the alpha byte is dropped: RGB (255, 128, 0) becomes
    // 0x0080FF.
    for (int x = 0; x < picture.width; ++x) out[x] = qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16);
  }
  return picture;
}

// `digits` is a minimum width filled with zeros: ("component", 5, 2) gives component_05 and
// ("flask", 3, 1) gives flask_3.
std::string numbered(const char* stem, int n, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s_%0*d", stem, digits, n);
  return buffer;
}

std::vector<Picture> load_series(const char* stem, int count, int digits) {
  std::vector<Picture> list;
  list.reserve(count);
  for (int n = 1; n <= count; ++n) list.push_back(load_builtin_picture(numbered(stem, n, digits).c_str()));
  return list;
}

// Resource names are lower-case words, digits and underscores; anything else
// (a path, an extension) names no picture.
bool is_resource_name(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}
}  // namespace

Picture load_builtin_picture(const char* name) {
  // A std::string must not be built from a null pointer, so null is replaced first.
  const std::string stem = name ? name : "";
  if (!is_resource_name(stem)) {
    Picture missing;
    missing.name = stem;
    return missing;
  }
  const QString path = QStringLiteral(":/pictures/") + QString::fromLatin1(stem.c_str());
  QFile jpeg(path + QStringLiteral(".jpg"));
  // A PNG wins when both forms exist. With neither, control falls through to the PNG line, where
  // the null QImage becomes an empty picture.
  if (!QFile::exists(path + QStringLiteral(".png")) && jpeg.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = jpeg.readAll();
    return decode_jpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                       stem);
  }
  return from_image(QImage(path + QStringLiteral(".png"), "PNG"), stem);
}

// The last number of each series must match the digits in its resource names; a wrong width would
// fill the list with empty pictures and report nothing. A second call replaces the lists, so
// pointers that picture_at() gave into the old ones become invalid.
void load_builtin_pictures() {
  pictures.component_pictures = load_series("component", kComponentPictureCount, 2);
  pictures.fire_picture = load_builtin_picture("fire");
  pictures.flask_pictures = load_series("flask", 7, 1);
  pictures.zeroing_marker_picture = load_builtin_picture("zeroing_marker");
  pictures.meter_screw_pictures = load_series("meter_screw", 10, 2);
  pictures.close_up_face_pictures = load_series("close_up_face", 5, 1);
  pictures.close_up_screw_pictures = load_series("close_up_screw", 10, 2);
  pictures.close_up_turn_cues = load_series("close_up_turn_cue", 2, 1);
  pictures.multimeter_dial_pictures = load_series("multimeter_dial", 20, 2);
  pictures.multimeter_screw_pictures = load_series("multimeter_screw", 10, 2);
  pictures.red_probe_picture = load_builtin_picture("red_probe");
  pictures.black_probe_picture = load_builtin_picture("black_probe");
  pictures.colour_bar_bitmap = load_builtin_picture("colour_bar");
  pictures.colour_bar_bitmap_small = load_builtin_picture("colour_bar_small");
  pictures.toolbox_captions = load_series("toolbox", 20, 2);
}
