// Qt's keys in the game's codes: every key the key map binds has one, and
// keys held with the desktop's modifiers have none.
#include "app/key_translation.h"

#include <gtest/gtest.h>

#include <set>

namespace tindora {
namespace {

// Each case runs one Qt key code and modifier set through GameKeyFor and compares the optional
// result, where nullopt means no game key. Shift and the keypad flag still translate, while
// Control, Alt and Meta give none. Return and the keypad's Enter both give Enter, and Equal shares
// Plus with Plus. F13 and Asterisk have no game key.
TEST(KeyTranslationTest, EachKeyOfTheGameComesFromItsQtKey) {
  struct Case {
    int qt;
    Qt::KeyboardModifiers modifiers;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, Key::A},
      {Qt::Key_Z, Qt::ShiftModifier, Key::Z},
      {Qt::Key_0, Qt::NoModifier, Key::Digit0},
      {Qt::Key_9, Qt::KeypadModifier, Key::Digit9},
      {Qt::Key_F1, Qt::NoModifier, Key::F1},
      {Qt::Key_F12, Qt::NoModifier, Key::F12},
      {Qt::Key_Return, Qt::NoModifier, Key::Enter},
      {Qt::Key_Enter, Qt::KeypadModifier, Key::Enter},
      {Qt::Key_Escape, Qt::NoModifier, Key::Escape},
      {Qt::Key_Up, Qt::KeypadModifier, Key::Up},
      {Qt::Key_End, Qt::NoModifier, Key::End},
      {Qt::Key_A, Qt::ControlModifier, std::nullopt},
      {Qt::Key_F4, Qt::AltModifier, std::nullopt},
      {Qt::Key_S, Qt::MetaModifier, std::nullopt},
      {Qt::Key_F13, Qt::NoModifier, std::nullopt},
      {Qt::Key_Plus, Qt::NoModifier, Key::Plus},
      {Qt::Key_Equal, Qt::NoModifier, Key::Plus},
      {Qt::Key_Minus, Qt::KeypadModifier, Key::Minus},
      {Qt::Key_Asterisk, Qt::NoModifier, std::nullopt},
  };
  for (const Case& c : cases) {
    // The trace prints the failing case's Qt code, since one loop carries every case.
    SCOPED_TRACE(c.qt);
    EXPECT_EQ(GameKeyFor(c.qt, c.modifiers), c.key);
  }
}

TEST(KeyTranslationTest, EveryKeyTheGameKnowsHasAQtKey) {
  const int qtKeys[] = {Qt::Key_Space,     Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,
                        Qt::Key_Backspace, Qt::Key_Plus,   Qt::Key_Minus,  Qt::Key_Up,
                        Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,
                        Qt::Key_PageDown,  Qt::Key_Home,   Qt::Key_End,    Qt::Key_Question};
  // A set keeps each game key once, so two Qt keys reaching the same Key add one entry, not two.
  std::set<Key> reached;
  // The letter, digit and F1 to F12 loops count upward because Qt numbers those keys consecutively
  // in its Key enum.
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) reached.insert(*GameKeyFor(k, Qt::NoModifier));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) reached.insert(*GameKeyFor(k, Qt::NoModifier));
  for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) reached.insert(*GameKeyFor(k, Qt::NoModifier));
  for (int k : qtKeys) reached.insert(*GameKeyFor(k, Qt::NoModifier));
  // The size matches kKeyCount only when these Qt keys together reach every distinct Key the game
  // has.
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(kKeyCount));
  // ? is typed with Shift on most layouts, and Shift is the player's own.
  EXPECT_EQ(GameKeyFor(Qt::Key_Question, Qt::ShiftModifier), Key::Question);
}

}  // namespace
}  // namespace tindora
