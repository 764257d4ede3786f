#pragma once
// The score card's pay-table picture, drawn from the engine's own pay table
// and scatter awards, so the picture cannot tell another story than the game
// pays: every paying symbol with its pays by count, the features box, the
// substitute's pays and the scatter awards.
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/pictures.h"

namespace tindora {

// Where everything goes and which words and numbers it says.
struct PayTableLayout {
  struct Text {
    std::string text;
    Rect where;
    bool bold = false;
    int pixelSize = 14;
    bool wrap = false;
  };
  struct Pay {
    int count;  // 5, 4, 3, 2, 1
    Text amount;
  };
  struct Symbol {
    int symbol;
    Rect picture;
    std::vector<Pay> pays;  // highest count first, only the counts that pay
  };
  std::vector<Symbol> symbols;  // every symbol but the scatter, the substitute last
  Rect featureBox;              // yellow frame, top right
  Rect featureSymbol;           // the substitute beside the first feature text
  std::vector<Text> featureTexts;
  Text scatterHeading;
  struct ScatterRow {
    int count;  // 5, 4, 3, 2
    std::vector<Rect> apples;
    Text award;
  };
  std::vector<ScatterRow> scatter;
};

inline constexpr int kPayTableWidth = 800;
inline constexpr int kPayTableHeight = 600;

PayTableLayout LayOutPayTable();

class ScaledPictures;

// The picture, 800 by 600 on black; symbol pictures from the store
// ("symbol-0" ...). Fonts: the bundled DejaVu Sans (loaded here if needed).
// At another size the same drawing is made for that size, its symbols from
// `scaled` when given.
QImage DrawPayTableImage(const PictureStore& pictures,
                         const PayTableLayout& layout = LayOutPayTable(),
                         QSize size = QSize(800, 600), ScaledPictures* scaled = nullptr);

// The same picture as the store keeps it, for the key "paytable".
PixelCanvas DrawPayTablePicture(const PictureStore& pictures);

}  // namespace tindora
