#pragma once
// Checks a wave file before it reaches the audio output: audio back ends
// divide by what the header claims, and a header with a 1 Hz rate once
// brought the whole game down at the first reel stop.
#include <string>
#include <string_view>

namespace tindora {

inline constexpr int kLowestSampleRate = 8000;
inline constexpr int kHighestSampleRate = 192000;

// Empty when `bytes` (a whole file) is a wave file the game plays: RIFF/WAVE
// with a "fmt " chunk of integer PCM (8, 16, 24 or 32 bits) or 32-bit float,
// one or two channels, a sample rate of 8 to 192 kHz, a block size and byte
// rate that agree with those, and a "data" chunk with at least one whole
// frame. Otherwise what is wrong, for a warning.
std::string WaveProblem(std::string_view bytes);

}  // namespace tindora
