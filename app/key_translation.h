#pragma once
// The game's own code for a key the toolkit reports.
#include <Qt>
#include <optional>

#include "ui/key_map.h"

namespace tindora {

// None for a key held with Ctrl, Alt or Meta (the desktop's shortcuts) or
// one the game has no code for. Keypad keys count as the same keys.
std::optional<Key> GameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace tindora
