/*
 * Turns a toolkit key code and its modifiers into the game's Key. Letters, digits and F1 to F12
 * are mapped by their distance from the first key of their run, and the remaining keys by a fixed
 * table. Any other key, or any key held with Ctrl, Alt or Meta, gives no key.
 */
#include "app/key_translation.h"

namespace tindora {

namespace {

// The key `by` places after `first` in the Key enumeration's values, found by adding on the
// underlying integers.
Key Offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<Key> GameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Shift and the keypad flag are not in the mask, so a shifted key or a keypad key still maps.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  // For example, Qt::Key_C is Qt::Key_A plus 2, which gives Offset(Key::A, 2).
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Offset(Key::A, qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Offset(Key::Digit0, qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return Offset(Key::F1, qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Tab:
      return Key::Tab;
    case Qt::Key_Backspace:
      return Key::Backspace;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift on most layouts
      return Key::Plus;
    case Qt::Key_Minus:
      return Key::Minus;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    case Qt::Key_Question:
      return Key::Question;
    default:
      return std::nullopt;
  }
}

}  // namespace tindora
