#include "app/qt_presenter.h"

namespace tindora {

void QtPresenter::WindowShown(Window& window) {
  view_.ShowWindow(window);
  view_.ShowScene();
}

void QtPresenter::WindowHidden(Window& window) {
  view_.HideWindow(window);
  if (view_.Empty()) view_.hide();  // hidden records keep the program running
}

void QtPresenter::WindowUnloaded(Window& window) {
  view_.HideWindow(window);
  // The program ends when its last window is unloaded.
  if (view_.Empty()) view_.CloseFromProgram();
}

void QtPresenter::WindowChanged(Window& window, Rect area) {
  view_.WindowChanged(window, area);
}

void QtPresenter::WindowRefresh(Window& window) {
  view_.RepaintNow(window);
}

}  // namespace tindora
