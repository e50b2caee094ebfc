// Renders the picture manifest: every line's SVG template is filled in with
// its parameters, drawn at the stored size and written as PNG or JPEG.
//   render_pictures <manifest> <template dir> <output dir>
// Transparent-white pictures get hard silhouettes: a pixel is either pure
// white (left out when drawn) or the body's own colour, never a pale fringe,
// and no body pixel is left so close to white that it could be mistaken for it.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <clocale>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/picture_fragments.h"
#include "tools/picture_parameters.h"
#include "tools/svg_template.h"

namespace {

// Sets ok from the open alone, before reading, so an empty file gives an empty string with ok
// still true.
std::string read_text(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps the body's own colour up to the silhouette and turns the rest into
// the transparent colour.
void apply_white_key(QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      QRgb p = row[x];
      int a = qAlpha(p);
      // Coverage below half becomes pure white, the colour left out when drawn. It also means the
      // division below never sees an alpha under 128.
      if (a < 128) {
        row[x] = qRgb(255, 255, 255);
        continue;
      }
      // The canvas is premultiplied, so each channel is divided by the alpha to get the body's
      // colour back: a stored red of 100 at alpha 200 becomes 100 * 255 / 200 = 127.
      int r = std::min(255, qRed(p) * 255 / a), g = std::min(255, qGreen(p) * 255 / a),
          b = std::min(255, qBlue(p) * 255 / a);
      // Only a pixel with all three channels at 0xFB or more is pulled down, so 255,255,255 turns
      // into 250,250,250 while 255,255,240 stays as it is.
      if (r >= 0xFB && g >= 0xFB && b >= 0xFB) r = g = b = 0xFA;
      row[x] = qRgb(r, g, b);
    }
  }
}

void flatten_on_white(QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      QRgb p = row[x];
      int rest = 255 - qAlpha(p);
      // Premultiplied colour over white is the stored channel plus the uncovered share: red 64 at
      // alpha 128 gives 64 + 127 = 191. A premultiplied channel is at most its alpha, so the sum
      // stays within 255.
      row[x] = qRgb(qRed(p) + rest, qGreen(p) + rest, qBlue(p) + rest);
    }
  }
}

// One instance is shared by all worker threads. Once they run, only the file cache changes, and
// cache_lock guards it; the places and the two directories must be set before the threads start.
struct Renderer {
  std::map<std::string, std::string> places = picture_geometry_parameters();
  std::string template_dir;
  std::string output_dir;
  std::mutex cache_lock;
  std::map<std::string, std::string> files;

  // The lock is held across the disk read, so two threads asking for the same file don't both load
  // it. A failed read is not cached, so each picture that needs the file reports it.
  int file_text(const std::string& name, std::string& text, std::string& error) {
    std::lock_guard<std::mutex> hold(cache_lock);
    auto it = files.find(name);
    if (it == files.end()) {
      bool ok = false;
      std::string t = read_text(template_dir + "/" + name, ok);
      if (!ok) {
        error = "cannot read " + name;
        return 0;
      }
      it = files.emplace(name, t).first;
    }
    text = it->second;
    return 1;
  }

  int render(const ManifestEntry& e, std::string& error) {
    std::string source, svg;
    if (!file_text(e.templ, source, error)) return 0;
    // The manifest line's own parameters, then the program's places.
    std::map<std::string, std::string> params = e.params;
    // insert leaves existing keys alone, so a manifest parameter wins over a place of the same
    // name. W and H are assigned afterwards and replace both.
    params.insert(places.begin(), places.end());
    params["W"] = std::to_string(e.canvas_width);
    params["H"] = std::to_string(e.canvas_height);
    FragmentGenerator generate = [this](const std::string& name, const std::vector<std::string>& args, std::string& out,
                                        std::string& err) {
      if (name == "include") {
        if (args.size() != 1) {
          err = "include takes one file";
          return 0;
        }
        // The text comes back unexpanded and expand_template expands it with the same parameters,
        // so an included file may include others. By then file_text has released its lock, which a
        // nested include has to take again.
        return file_text(args[0], out, err);
      }
      return generate_picture_fragment(name, args, out, err);
    };
    if (!expand_template(source, params, generate, svg, error)) {
      error = e.templ + ": " + error;
      return 0;
    }
    QSvgRenderer svg_renderer(QByteArray::fromStdString(svg));
    if (!svg_renderer.isValid()) {
      error = e.templ + ": not a valid SVG after expansion";
      return 0;
    }
    // Both pixel passes below do premultiplied arithmetic and depend on this format.
    QImage canvas(e.canvas_width, e.canvas_height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
      svg_renderer.render(&painter, QRectF(0, 0, e.canvas_width, e.canvas_height));
    }
    // parse_manifest has already checked that this rectangle lies inside the canvas.
    QImage img = canvas.copy(e.crop_x, e.crop_y, e.width, e.height);
    bool saved = false;
    std::string path = output_dir + "/" + e.name + "." + e.format;
    if (e.key == "alpha") {
      saved = img.convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(path), "PNG");
    } else {
      if (e.key == "white") apply_white_key(img);
      else flatten_on_white(img);
      // Both passes leave each pixel opaque, so dropping the alpha channel loses nothing.
      QImage rgb = img.convertToFormat(QImage::Format_RGB32);
      saved = e.format == "jpg" ? rgb.save(QString::fromStdString(path), "JPG", 92)
                                : rgb.save(QString::fromStdString(path), "PNG");
    }
    if (!saved) {
      error = "cannot write " + path;
      return 0;
    }
    return 1;
  }
};

}  // namespace

// Exits with 2 on wrong usage, 1 when the manifest cannot be used or a picture failed, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_pictures <manifest> <template dir> <output dir>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  // The toolkit takes the desktop's locale; the SVG numbers we write and read use points.
  setlocale(LC_NUMERIC, "C");
  bool ok = false;
  std::string manifest = read_text(argv[1], ok);
  if (!ok) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<ManifestEntry> entries;
  std::string error;
  if (!parse_manifest(manifest, entries, error, picture_geometry_parameters())) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  QDir().mkpath(QString::fromLocal8Bit(argv[3]));

  Renderer renderer;
  renderer.template_dir = argv[2];
  renderer.output_dir = argv[3];
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex report_lock;
  auto work = [&] {
    // The atomic counter hands each index to exactly one thread, and a failed picture does not
    // stop the rest, so one run reports all the failures.
    for (size_t i = next++; i < entries.size(); i = next++) {
      std::string err;
      if (!renderer.render(entries[i], err)) {
        std::lock_guard<std::mutex> hold(report_lock);
        std::fprintf(stderr, "%s (manifest line %d): %s\n", entries[i].name.c_str(), entries[i].line, err.c_str());
        ++failures;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, which becomes one thread; 16
  // cores are held to 8.
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  return failures ? 1 : 0;
}
