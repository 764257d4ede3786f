// Tindora: the program's entry.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Tindora");
  window.showFullScreen();
  return app.exec();
}
