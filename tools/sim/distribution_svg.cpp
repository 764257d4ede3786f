// The win distribution of a simulation as an SVG picture: for each bucket of
// whole-game win / stake, the share of games (log scale) and the share of
// the return (linear).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/sim/simulation.h"
#include "tools/sim/svg.h"

namespace tindora::sim {

namespace {

// Only the three characters that would break element text are replaced; quotes pass through
// unchanged because labels go only between tags.
std::string Escape(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '<') {
      s += "&lt;";
    } else if (c == '>') {
      s += "&gt;";
    } else if (c == '&') {
      s += "&amp;";
    } else {
      s += c;
    }
  }
  return s;
}

// 10^(2 - decade) written out as a person writes a percentage: 100, 10, 1,
// 0.1, 0.01...
std::string PercentOfDecade(int decade) {
  // Traced: decade 0 gives "100", 1 gives "10" and 2 gives "1"; decade 5 gives "0." + "00" + "1" =
  // "0.001".
  if (decade <= 2) return std::string("100").substr(0, 3 - decade);
  return "0." + std::string(decade - 3, '0') + "1";
}

}  // namespace

// Draws two panels of kPanel height, one above the other, sharing one column per bucket; each bar
// fills the middle 70% of its slot.
void WriteDistributionSvg(std::ostream& out, const SimulationOptions& o,
                          const SimulationResult& r) {
  constexpr int kWidth = 900, kHeight = 620;
  constexpr int kLeft = 80, kRight = 20, kPanel = 220, kTop1 = 60, kTop2 = 350;
  const double slot = static_cast<double>(kWidth - kLeft - kRight) / kBuckets;
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "Whole-game win / stake: %lld games, %d lines at %d, return %.3f%% +/- %.3f%%",
                static_cast<long long>(r.games), o.lines, o.bet, 100 * r.Rtp(), 100 * r.RtpCi99());
  SvgStart(out, kWidth, kHeight, kLeft, buf);

  // Share of games on a log scale from 100 % down to 0.000001 %.
  constexpr double kDecades = 8;
  std::snprintf(buf, sizeof buf, "<text x=\"%d\" y=\"%d\">Share of games, %% (log scale)</text>\n",
                kLeft, kTop1 - 8);
  out << buf;
  // Grid line d sits at a share of 10^-d, which is 100% at the top and 0.000001% at d = 8.
  for (int d = 0; d <= kDecades; ++d)
    SvgGridLine(out, kLeft, kWidth - kRight, kTop1 + kPanel * d / kDecades, PercentOfDecade(d));
  // Share of the return, linear.
  double maxShare = 0;
  for (int b = 0; b < kBuckets; ++b)
    maxShare = std::max(maxShare, r.won > 0 ? 100.0 * r.bucketWon[b] / r.won : 0.0);
  // The scale rounds the largest share up to a multiple of 5, with 5 as the least: a largest share
  // of 12.3 gives a top of 15.
  const double top = std::max(5.0, std::ceil(maxShare / 5) * 5);
  std::snprintf(buf, sizeof buf, "<text x=\"%d\" y=\"%d\">Share of the return, %%</text>\n", kLeft,
                kTop2 - 8);
  out << buf;
  for (int tick = 0; tick <= 5; ++tick) {
    std::snprintf(buf, sizeof buf, "%.0f", top * tick / 5);
    SvgGridLine(out, kLeft, kWidth - kRight, kTop2 + kPanel - kPanel * tick / 5.0, buf);
  }

  for (int b = 0; b < kBuckets; ++b) {
    const double x = kLeft + slot * b + slot * 0.15;
    const double w = slot * 0.7;
    // Dividing by at least 1 keeps a run of zero games from dividing by zero.
    const double share = static_cast<double>(r.bucketGames[b]) / std::max<std::int64_t>(r.games, 1);
    if (share > 0) {
      // A share of 0.01 is 2 decades down, giving h = 220 * (1 - 2/8) = 165; shares below 10^-8
      // are clamped to zero height, and a share of 0 draws no bar at all.
      const double decades = std::min(kDecades, -std::log10(share));
      const double h = kPanel * (1 - decades / kDecades);
      std::snprintf(buf, sizeof buf,
                    "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" "
                    "fill=\"#3b6ea5\"/>\n",
                    x, kTop1 + kPanel - h, w, h);
      out << buf;
    }
    const double ret = r.won > 0 ? 100.0 * r.bucketWon[b] / r.won : 0;
    // The return bar is linear against `top`, so the largest bucket reaches at most the panel's
    // full height.
    const double h2 = kPanel * ret / top;
    std::snprintf(buf, sizeof buf,
                  "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#c8553d\"/>\n"
                  "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" font-size=\"10\">%s</text>\n",
                  x, kTop2 + kPanel - h2, w, h2, x + w / 2, kTop2 + kPanel + 16,
                  Escape(BucketLabel(b)).c_str());
    out << buf;
  }
  out << "</svg>\n";
}

}  // namespace tindora::sim
