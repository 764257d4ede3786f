// The four wave files, synthesised: 16-bit PCM, mono, 44.1 kHz, each ending
// in a quarter second of silence (audio back ends drop the last moments).
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/picture_catalogue.h"
#include "tools/art/art.h"

namespace art {

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTailSeconds = 0.25;

using Samples = std::vector<double>;

// Truncates to whole samples: 0.25 s gives 11025 samples and 0.12 s gives 5292.
Samples Silence(double seconds) {
  return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// A struck tone: partials at given ratios, each dying away on its own.
struct Partial {
  double ratio;
  double amplitude;
  double decay;  // seconds to fall to 1/e
};

// Adds into out rather than overwriting, so several strikes sum. The tone runs from start to the
// end of the buffer, so the buffer sets its length, not the decays. A start past the end adds
// nothing.
void Strike(Samples& out, double start, double frequency, double amplitude,
            const std::vector<Partial>& partials, double attack = 0.002) {
  const size_t first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kRate;
    // Linear fade-in over attack seconds. The default 0.002 s reaches full level after about 88
    // samples, which softens the click of a sudden start.
    const double rise = std::min(1.0, t / attack);
    double v = 0;
    for (const Partial& p : partials) {
      v += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * kPi * frequency * p.ratio * t);
    }
    out[i] += amplitude * rise * v;
  }
}

// Deterministic noise through a one-pole low-pass, dying away.
void Thump(Samples& out, double amplitude, double decay, double smoothing, std::uint32_t seed) {
  double state = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // A 32-bit linear congruential step whose modulus is the unsigned wraparound. A fixed seed
    // makes the noise the same on every run.
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 span 0 to just under 2, and subtracting 1 centres the noise
    // on zero.
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    // One-pole low-pass: a smaller smoothing such as 0.08 gives a duller thump than 0.35.
    state += (white - state) * smoothing;
    const double t = static_cast<double>(i) / kRate;
    out[i] += amplitude * std::exp(-t / decay) * state;
  }
}

// Scales to a peak, fades the last moments out and adds the silent tail.
Samples Finish(Samples s, double peak, double fadeSeconds) {
  double top = 0;
  for (double v : s) top = std::max(top, std::fabs(v));
  // An all-silent buffer stays at zero instead of being divided by zero.
  if (top > 0) {
    for (double& v : s) v *= peak / top;
  }
  const size_t fade = std::min(s.size(), static_cast<size_t>(fadeSeconds * kRate));
  // k counts back from the last sample, so the gain (k/fade)^2 is 0 at the final sample and nears
  // 1 fade samples earlier; 0.05 s fades the last 2205 samples.
  for (size_t k = 0; k < fade; ++k) {
    const double g = static_cast<double>(k) / fade;
    s[s.size() - 1 - k] *= g * g;
  }
  const Samples tail = Silence(kTailSeconds);
  // The tail is appended after normalising and fading, so it stays exactly zero.
  s.insert(s.end(), tail.begin(), tail.end());
  return s;
}

const std::vector<Partial> kChime = {
    {1.0, 1.0, 0.30}, {2.0, 0.45, 0.16}, {3.0, 0.22, 0.09}, {4.16, 0.1, 0.05}};

Samples WinJingle() {
  Samples s = Silence(0.8);
  const double notes[] = {523.25, 659.26, 783.99, 1046.5, 1318.5};
  // Five rising notes 0.07 s apart; the last starts at 0.28 s, before the chord at 0.40 s.
  for (int k = 0; k < 5; ++k) Strike(s, 0.07 * k, notes[k], 0.5, kChime);
  // A closing chord.
  for (double f : {783.99, 1046.5, 1318.5, 1567.98}) {
    Strike(s, 0.40, f, 0.3, {{1.0, 1.0, 0.22}, {2.0, 0.4, 0.12}, {3.0, 0.18, 0.07}});
  }
  return Finish(s, 0.72, 0.06);
}

Samples QuietClonk() {
  Samples s = Silence(0.12);
  Strike(s, 0, 210, 1.0, {{1.0, 1.0, 0.028}, {2.47, 0.55, 0.014}, {5.8, 0.25, 0.006}}, 0.0008);
  Thump(s, 0.6, 0.006, 0.35, 7);
  // A peak of 0.2 keeps this sound well below the others, which peak at 0.7 to 0.75.
  return Finish(s, 0.2, 0.02);
}

Samples Ding() {
  Samples s = Silence(0.6);
  Strike(s, 0, 1318.5, 1.0,
         {{1.0, 1.0, 0.32}, {2.756, 0.38, 0.12}, {5.404, 0.16, 0.05}, {0.5, 0.12, 0.4}}, 0.001);
  return Finish(s, 0.7, 0.05);
}

Samples DullClonk() {
  Samples s = Silence(0.3);
  // A low knock whose pitch sags as it dies.
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Frequency glides from 155 Hz at the start toward 85 Hz with a 0.05 s time constant.
    const double f = 85 + 70 * std::exp(-t / 0.05);
    // Accumulating phase, instead of computing sin(2πft), keeps the wave continuous while its
    // frequency changes.
    phase += 2 * kPi * f / kRate;
    s[i] += std::min(1.0, t / 0.002) * std::exp(-t / 0.085) * std::sin(phase);
  }
  Strike(s, 0, 240, 0.4, {{1.0, 1.0, 0.04}, {2.3, 0.3, 0.02}}, 0.001);
  Thump(s, 1.2, 0.02, 0.08, 11);
  return Finish(s, 0.75, 0.05);
}

// Little-endian. For a negative sample, the low 16 bits of its two's-complement int are written.
void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>((v >> 8) & 0xff));
}
void Put32(QByteArray& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xff));
}

void WriteWave(const QString& path, const Samples& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray b;
  b.append("RIFF");
  // The RIFF size counts everything after its own field: the 36 header bytes that follow plus the
  // sample data.
  Put32(b, 36 + dataBytes);
  b.append("WAVE");
  b.append("fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  // Byte rate here, then block align: two bytes per mono 16-bit sample.
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  b.append("data");
  Put32(b, dataBytes);
  for (double v : samples) {
    // Clamped to ±1 and scaled by 32767, so full scale maps to 32767 and -32767.
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    Put16(b, static_cast<int>(q));
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(b) != b.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace

void WriteSounds(const QString& folder) {
  const QDir dir(folder);
  WriteWave(dir.filePath(tindora::kWinSound), WinJingle());
  WriteWave(dir.filePath(tindora::kReelStopSound), QuietClonk());
  WriteWave(dir.filePath(tindora::kGambleWinSound), Ding());
  WriteWave(dir.filePath(tindora::kGambleLoseSound), DullClonk());
  // After the writes, every catalogue name must exist in the folder, so a catalogue entry with no
  // synthesis above stops the run with an exception. Only the file's presence is checked.
  for (const std::string& name : tindora::SoundCatalogue()) {
    if (!QFile::exists(dir.filePath(QString::fromStdString(name)))) {
      throw std::runtime_error("no synthesis for " + name);
    }
  }
}

}  // namespace art
