#include "app/menu_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTimer>

#include "app/canvas_image.h"
#include "app/game_dialog_style.h"
#include "app/key_translation.h"
#include "app/scaled_pictures.h"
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
// picture is taken when first drawn at a size: the store's own at 1x, else
// one made for the widget's device pixels.
class PictureButton : public QAbstractButton {
 public:
  PictureButton(const PictureStore& pictures, ScaledPictures* const& scaled, std::string key,
                QWidget* parent)
      : QAbstractButton(parent), pictures_(pictures), scaled_(scaled), key_(std::move(key)) {
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (picture_.isNull() || picture_.size() != device) picture_ = Picture(device, ratio);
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
  QPixmap Picture(QSize device, qreal ratio) const {
    const PixelCanvas& own = pictures_.Get(key_);
    QPixmap picture;
    if (own.Null() || (device.width() == own.Width() && device.height() == own.Height()))
      picture = ToPixmap(own);
    else if (const auto made =
                 scaled_ ? scaled_->Get(key_, device.width(), device.height()) : nullptr)
      picture = ToPixmap(*made);
    else
      picture = QPixmap::fromImage(
          ImageOf(own).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return picture;
  }

  const PictureStore& pictures_;
  ScaledPictures* const& scaled_;  // the dialog's, set after the buttons are made
  std::string key_;
  QPixmap picture_;
};

}  // namespace

MenuDialog::MenuDialog(PlayerMenu& menu, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), menu_(menu) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  Build(pictures);
  // Enter with no button of its own leaves the menu, as Exit; never a
  // button that moves credits.
  if (auto* exit = qobject_cast<QPushButton*>(WidgetFor(menu_.exitButton))) exit->setDefault(true);
  SetScale(1);
  if (parent) parent->installEventFilter(this);
  menu_.SetPresenter(this);
  Follow();
  if (menu_.Visible()) WindowShown(menu_);
}

MenuDialog::~MenuDialog() {
  if (menu_.Presenter() == this) menu_.SetPresenter(nullptr);
}

void MenuDialog::Build(const PictureStore& pictures) {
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
      case ControlKind::CheckBox:
        // The record decides whether it is on (Follow).
        w = new QCheckBox(parent);
        break;
      case ControlKind::Button:
        w = new QPushButton(parent);
        break;
      case ControlKind::PictureBox:
        w = new PictureButton(pictures, scaled_, c->Picture(), parent);
        break;
      case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment((c->alignment == Align::Right    ? Qt::AlignRight
                             : c->alignment == Align::Centre ? Qt::AlignHCenter
                                                             : Qt::AlignLeft) |
                            Qt::AlignTop);
        label->setWordWrap(c->wordWrap);
        w = label;
        break;
      }
      case ControlKind::Image:
        w = new QLabel(parent);
        break;
    }
    w->setObjectName(QString::fromStdString(c->Name()) +
                     (c->Index() >= 0 ? QString("(%1)").arg(c->Index()) : QString()));
    // The game's keys reach the menu whatever widget has the keyboard.
    w->installEventFilter(this);
    Bind(*c, w);
  }
}

void MenuDialog::SetScale(double scale) {
  if (scale <= 0 || scale == scale_) return;
  scale_ = scale;
  LayOut();
}

void MenuDialog::LayOut() {
  const double scale = scale_;
  // Every widget gets its font itself: a style sheet would otherwise keep
  // the children at the desktop's.
  setFont(GameDialogFont(scale));
  setStyleSheet(GameDialogStyleSheet(scale));
  setFixedSize(ScaledPlace(QRect(0, 0, menu_.Width(), menu_.Height()), scale).size());
  for (auto [control, widget] : widgets_) {
    widget->setGeometry(ScaledPlace(ToQRect(control->Bounds()), scale));
    // Labels keep the record's own font (the amount's large bold digits).
    widget->setFont(control->Kind() == ControlKind::Label
                        ? SceneRenderer::FontFor(control->font, scale)
                        : GameDialogFont(scale));
  }
}

void MenuDialog::FitToParent() {
  QWidget* scene = parentWidget();
  if (!scene) return;
  SetScale(SceneScaleIn(*scene));
  if (isVisible()) CentreOverScene(*this, *scene);
}

bool MenuDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) FitToParent();
  // A focused button would take the arrows to move the focus: Up and Down
  // change the amount, whatever has the keyboard.
  if (event->type() == QEvent::KeyPress && watched != parentWidget() && onKey) {
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<Key> game = GameKeyFor(key->key(), key->modifiers());
    if (game && (*game == Key::Up || *game == Key::Down)) {
      if (!key->isAutoRepeat() && onKey(*game) != KeyOutcome::Ignored) Follow();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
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
  // The record grows by a row when it says why it opened.
  if (scale_ > 0 &&
      size() != ScaledPlace(QRect(0, 0, menu_.Width(), menu_.Height()), scale_).size())
    LayOut();
  for (auto [control, widget] : widgets_) {
    const QString caption = QString::fromStdString(control->Caption());
    widget->setVisible(control->Visible());
    widget->setEnabled(control->Enabled());
    if (auto* box = qobject_cast<QGroupBox*>(widget))
      box->setTitle(caption);
    else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      radio->setText(caption);
      radio->setChecked(control->Value());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setText(caption);
      check->setChecked(control->Value());
    } else if (auto* push = qobject_cast<QPushButton*>(widget))
      push->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
      label->setText(caption);
  }
}

void MenuDialog::WindowShown(Window&) {
  Follow();
  FitToParent();
  // Each opening gives the keyboard to Exit: a key meant for the game behind
  // (Space or Enter to play again) leaves the menu rather than choosing a
  // game type or moving credits.
  if (QWidget* exit = WidgetFor(menu_.exitButton)) exit->setFocus(Qt::OtherFocusReason);
  show();
  FitToParent();  // centred once its frame is known
  raise();
  // The keyboard goes to the menu, with or without a window manager.
  activateWindow();
}

void MenuDialog::WindowHidden(Window&) {
  hide();
  ReleaseWindow();
}

void MenuDialog::WindowUnloaded(Window&) {
  hide();
  ReleaseWindow();
}

void MenuDialog::ReleaseWindow() {
  // A hidden menu gives back its window and the pixels behind it (megabytes
  // on a large screen); the next opening makes them again. Later, so never
  // inside the window's own event.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() && testAttribute(Qt::WA_WState_Created)) destroy();
  });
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
