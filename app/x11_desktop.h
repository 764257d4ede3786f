#pragma once
// What the game asks of an X desktop directly: whether a window manager runs
// that takes a window full screen, and ending a launch's startup notice.
// Elsewhere (Wayland, offscreen) these answer from the platform's name.
#include <QByteArray>

class QWidget;
class QWindow;

namespace tindora {

// True when a window manager handles full screen and maximised windows
// itself: on X, one names itself on the root window
// (_NET_SUPPORTING_WM_CHECK) and lists _NET_WM_STATE_FULLSCREEN among what
// it supports; a Wayland compositor always does; offscreen nobody does.
bool WindowManagerTakesFullScreen();

// Ends the desktop's launch feedback for the startup id `id` (the
// DESKTOP_STARTUP_ID a start was given): on X a "remove" message on the root
// window, and the id on `window` so the window manager lets it take the
// keyboard. Nothing elsewhere.
void EndStartupNotice(QWindow* window, const QByteArray& id);

// Gives `widget`'s window the keyboard once it shows, where no window
// manager runs to do so (with one, Qt's own activation asks it).
void GiveKeyboardWhenShown(QWidget* widget);

// The startup notice message for `id`, as it goes to the root window: the
// id's spaces, quotes and backslashes escaped, ending in a zero byte.
QByteArray StartupRemoveMessage(const QByteArray& id);

}  // namespace tindora
