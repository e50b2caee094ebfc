// Synthesises the bell sound: a classroom electric bell, whose hammer strikes
// a steel gong about 22 times a second while the current flows. Written as a
// 16-bit mono PCM WAV at 22050 Hz that loops without a click: the strikes
// repeat with the loop's period and the ringing that runs past the loop's end
// is folded back onto its start, so the last sample leads into the first.
//   make_bell <output.wav>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr int kStrikePeriod = 980;  // samples: 22.5 strikes a second
constexpr int kStrikes = 18;        // 0.8 s
constexpr double kPi = 3.14159265358979323846;

// Partials of a small steel gong (inharmonic, as a struck dome rings); the
// hammer resting on the gong between blows damps them quickly.
struct Partial {
  double ratio, amplitude, decay;
};
constexpr Partial kPartials[] = {
    {1.00, 1.00, 24.0}, {2.32, 0.55, 30.0}, {3.98, 0.40, 40.0}, {5.93, 0.22, 55.0}, {8.21, 0.12, 70.0}};
constexpr double kFundamental = 1250.0;

void put16(std::vector<uint8_t>& b, int v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bell <output.wav>\n");
    return 2;
  }
  const int length = kStrikePeriod * kStrikes;
  std::vector<double> loop(length, 0.0);
  uint32_t noise = 12345;
  for (int k = 0; k < kStrikes; ++k) {
    // The hammer does not hit equally hard every time.
    double force = 0.8 + 0.2 * std::sin(k * 2.1) * std::cos(k * 0.7);
    int start = k * kStrikePeriod;
    // Let each strike ring for two loop lengths, folded back into the loop.
    for (int i = 0; i < 2 * length; ++i) {
      double t = static_cast<double>(i) / kRate;
      double v = 0;
      for (const Partial& p : kPartials)
        // A partial above half the sample rate would fold back as a false tone.
        if (kFundamental * p.ratio < kRate / 2.0)
          v += p.amplitude * std::exp(-p.decay * t) * std::sin(2 * kPi * kFundamental * p.ratio * t);
      // The click of the hammer and the buzz of the contact breaker.
      if (i < 90) {
        noise = noise * 1664525u + 1013904223u;
        v += 0.6 * (1 - i / 90.0) * ((noise >> 16) / 32768.0 - 1.0);
      }
      loop[(start + i) % length] += force * v;
    }
  }
  double peak = 0;
  for (double v : loop) peak = std::fmax(peak, std::fabs(v));
  std::vector<uint8_t> data;
  for (double v : loop) put16(data, static_cast<int>(std::lround(v / peak * 0.85 * 32767)));

  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  put32(wav, 36 + static_cast<uint32_t>(data.size()));
  for (char c : std::string_view("WAVEfmt ")) wav.push_back(c);
  put32(wav, 16);
  put16(wav, 1);  // PCM
  put16(wav, 1);  // mono
  put32(wav, kRate);
  put32(wav, kRate * 2);  // bytes per second
  put16(wav, 2);          // block align
  put16(wav, 16);         // bits per sample
  for (char c : std::string_view("data")) wav.push_back(c);
  put32(wav, static_cast<uint32_t>(data.size()));
  wav.insert(wav.end(), data.begin(), data.end());

  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}
