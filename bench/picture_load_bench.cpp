// How long the start-up spends on the built-in pictures: the goal is well
// under a second for the whole list.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "platform/jpeg_decode.h"
#include "platform/picture_loading.h"

namespace {
// Counts the non-empty pictures across the lists and the single pictures; an empty entry adds
// nothing, so a picture that failed to load shows as a lower total.
int loaded_count() {
  int n = 0;
  auto count = [&n](const Picture& p) { n += p.empty() ? 0 : 1; };
  for (const auto* list :
       {&pictures.component_pictures, &pictures.flask_pictures, &pictures.meter_screw_pictures,
        &pictures.close_up_face_pictures, &pictures.close_up_screw_pictures, &pictures.close_up_turn_cues,
        &pictures.multimeter_dial_pictures, &pictures.multimeter_screw_pictures, &pictures.toolbox_captions})
    for (const Picture& p : *list) count(p);
  for (const Picture* p :
       {&pictures.fire_picture, &pictures.zeroing_marker_picture, &pictures.red_probe_picture,
        &pictures.black_probe_picture, &pictures.colour_bar_bitmap, &pictures.colour_bar_bitmap_small})
    count(*p);
  return n;
}

void BM_LoadBuiltinPictures(benchmark::State& state) {
  for (auto _ : state) {
    load_builtin_pictures();
    benchmark::DoNotOptimize(pictures.component_pictures.data());
  }
  // Counted once after the timed loop, so the walk over the lists adds nothing to the measured
  // load and the figure reflects the last run.
  state.counters["pictures"] = loaded_count();
}
BENCHMARK(BM_LoadBuiltinPictures)->Unit(benchmark::kMillisecond);

// A close-up face: the stored one when the resources hold it, else a
// synthetic one of the same size, so the decoder is measured either way.
QByteArray close_up_face_bytes() {
  QFile stored(QStringLiteral(":/pictures/close_up_face_1.jpg"));
  if (stored.open(QIODevice::ReadOnly)) return stored.readAll();
  QImage face(441, 232, QImage::Format_RGB32);
  // Red follows x, green the product, blue y, each wrapped to a byte: at x = 300, y = 2 the pixel
  // is (44, 88, 2). Blue never wraps, as y stays below 232.
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) face.setPixel(x, y, qRgb(x % 256, (x * y) % 256, y % 256));
  QByteArray bytes;
  // The buffer writes straight into `bytes`, which therefore has to outlive it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  face.save(&buffer, "JPG", 90);
  return bytes;
}

void BM_DecodeCloseUpFace(benchmark::State& state) {
  // Fetched before the loop so that only decoding is timed, and held here because each run reads
  // through its raw pointer.
  const QByteArray bytes = close_up_face_bytes();
  for (auto _ : state) {
    Picture face = decode_jpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<size_t>(bytes.size()), "close_up_face_1");
    benchmark::DoNotOptimize(face.pixels.data());
  }
}
BENCHMARK(BM_DecodeCloseUpFace)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Takes the benchmark flags out of argv, so whatever remains is unknown and ends the program
  // with 1 before any benchmark runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
