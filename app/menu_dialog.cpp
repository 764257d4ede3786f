#include "app/menu_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include "app/canvas_image.h"
#include "app/key_translation.h"
#include "app/scene_renderer.h"

namespace tindora {

namespace {

QRect ToQRect(Rect r) {
  return QRect(r.x, r.y, r.w, r.h);
}

QPixmap ToPixmap(const PixelCanvas& canvas) {
  if (canvas.Null()) return {};
  return QPixmap::fromImage(ImageOf(canvas).copy());
}

// A button that is nothing but its picture, greyed while disabled. The
// picture is taken from the store when first drawn.
class PictureButton : public QAbstractButton {
 public:
  PictureButton(const PictureStore& pictures, std::string key, QWidget* parent)
      : QAbstractButton(parent), pictures_(pictures), key_(std::move(key)) {
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) picture_ = ToPixmap(pictures_.Get(key_));
    QPainter p(this);
    if (isEnabled()) {
      p.drawPixmap(0, 0, picture_);
      return;
    }
    QStyleOption option;
    option.initFrom(this);
    p.drawPixmap(0, 0, style()->generatedIconPixmap(QIcon::Disabled, picture_, &option));
  }

 private:
  const PictureStore& pictures_;
  std::string key_;
  QPixmap picture_;
};

}  // namespace

MenuDialog::MenuDialog(PlayerMenu& menu, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), menu_(menu) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  setFixedSize(menu_.Width(), menu_.Height());
  Build(pictures);
  menu_.SetPresenter(this);
  Follow();
  if (menu_.Visible()) show();
}

MenuDialog::~MenuDialog() {
  if (menu_.Presenter() == this) menu_.SetPresenter(nullptr);
}

void MenuDialog::Build(const PictureStore& pictures) {
  // The caption font of small dialogs, in the bundled face so the captions
  // fit their designed boxes on every machine.
  SceneRenderer::LoadBundledFonts();
  QFont base(QStringLiteral("DejaVu Sans"));
  base.setPixelSize(11);
  setFont(base);
  // Frames as classic dialogs draw them: the caption sits on the top line.
  setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));

  for (Control* c : menu_.Controls()) {
    QWidget* parent = c->Container() ? widgets_.at(c->Container()) : this;
    QWidget* w = nullptr;
    switch (c->Kind()) {
      case ControlKind::Frame:
        w = new QGroupBox(parent);
        break;
      case ControlKind::OptionButton: {
        auto* radio = new QRadioButton(parent);
        // The record decides which option is selected.
        radio->setAutoExclusive(false);
        w = radio;
        break;
      }
      case ControlKind::Button:
        w = new QPushButton(parent);
        break;
      case ControlKind::PictureBox:
        w = new PictureButton(pictures, c->Picture(), parent);
        break;
      case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setFont(SceneRenderer::FontFor(c->font));
        label->setAlignment((c->alignment == Align::Right    ? Qt::AlignRight
                             : c->alignment == Align::Centre ? Qt::AlignHCenter
                                                             : Qt::AlignLeft) |
                            Qt::AlignTop);
        w = label;
        break;
      }
      case ControlKind::Image:
        w = new QLabel(parent);
        break;
    }
    w->setObjectName(QString::fromStdString(c->Name()) +
                     (c->Index() >= 0 ? QString("(%1)").arg(c->Index()) : QString()));
    w->setGeometry(ToQRect(c->Bounds()));
    Bind(*c, w);
  }
}

void MenuDialog::Bind(Control& control, QWidget* widget) {
  widgets_[&control] = widget;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, &control] {
      control.Click();
      // A choice the record refused (or repeated) changes nothing it reports.
      Follow();
    });
  }
}

QWidget* MenuDialog::WidgetFor(const Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

void MenuDialog::Follow() {
  setWindowTitle(QString::fromStdString(menu_.Caption()));
  for (auto [control, widget] : widgets_) {
    const QString caption = QString::fromStdString(control->Caption());
    widget->setVisible(control->Visible());
    widget->setEnabled(control->Enabled());
    if (auto* box = qobject_cast<QGroupBox*>(widget))
      box->setTitle(caption);
    else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      radio->setText(caption);
      radio->setChecked(control->Value());
    } else if (auto* push = qobject_cast<QPushButton*>(widget))
      push->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
      label->setText(caption);
  }
}

void MenuDialog::WindowShown(Window&) {
  Follow();
  show();
  raise();
  activateWindow();
}

void MenuDialog::WindowHidden(Window&) {
  hide();
}

void MenuDialog::WindowUnloaded(Window&) {
  hide();
}

void MenuDialog::WindowChanged(Window&, Rect) {
  Follow();
}

void MenuDialog::WindowRefresh(Window&) {
  Follow();
}

void MenuDialog::closeEvent(QCloseEvent* event) {
  // The close box discards the menu; the next opening makes it anew.
  if (menu_.Loaded()) menu_.CloseBoxClick();
  event->accept();
}

void MenuDialog::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> key = GameKeyFor(event->key(), event->modifiers());
  if (key && onKey) {
    if (event->isAutoRepeat()) return;
    if (onKey(*key) != KeyOutcome::Ignored) {
      Follow();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void MenuDialog::reject() {
  // Leaves the menu as "Exit" does, keeping its state.
  menu_.exitButton.Click();
  Follow();
}

}  // namespace tindora
