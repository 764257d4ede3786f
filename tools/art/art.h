#pragma once
// The picture and sound makers of the artwork generator. Each picture maker
// answers a null image for a key it does not draw.
#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace art {

QImage DrawSymbol(const std::string& key, int width, int height);   // symbol-N
QImage DrawControl(const std::string& key, int width, int height);  // main window, menu
QImage DrawGamble(const std::string& key, int width, int height);   // gamble screen

// Writes every wave file of the sound catalogue into a folder; throws on failure.
void WriteSounds(const QString& folder);

// The sheet of every picture at its real size, its key beneath.
QImage ContactSheet(const std::vector<std::pair<std::string, QImage>>& pictures);

}  // namespace art
