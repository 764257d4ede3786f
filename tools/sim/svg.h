#pragma once
// The parts the tool's SVG charts share: a white page with a title, and
// grid lines labelled at the left.
#include <cstdio>
#include <ostream>
#include <string>

namespace tindora::sim {

// The opening tag, the white page and the title (text, already escaped) at x.
inline void SvgStart(std::ostream& out, int width, int height, int x, const std::string& title) {
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << x << "\" y=\"24\" font-size=\"16\">" << title << "</text>\n";
}

// A horizontal grid line from x1 to x2 at y, with its label left of x1.
inline void SvgGridLine(std::ostream& out, int x1, int x2, double y, const std::string& label) {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n",
                x1, y, x2, y, x1 - 6, y + 4, label.c_str());
  out << buf;
}

}  // namespace tindora::sim
