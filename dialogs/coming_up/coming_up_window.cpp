// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/coming_up/coming_up_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/coming_up/coming_up_list.h"
#include "dialogs/coming_up/coming_up_look.h"
#include "dialogs/coming_up/setup_dialog.h"
#include "settings/settings_records.h"

namespace orbelin::coming_up {
namespace {

constexpr double kTwipsPerInch = 1440;
// The window's width is kept within these, in twips.
constexpr double kMinWidthTwips = 5535;
constexpr double kMaxWidthTwips = 10000;
constexpr double kDefaultWidthTwips = 6500;
// The designed height of the window's inside, where it first opens.
constexpr double kHeightTwips = 3585;
// The countdown label keeps this much of its width free of text.
constexpr int kCaptionMarginTwips = 70;

constexpr int kMaxDays = 365;
constexpr int kDefaultDays = 7;

const QString kShowDays = QStringLiteral("Show days");
const QString kWidth = QStringLiteral("CUwidth");
// Size and place as the user left them, beside the width of the design.
const QString kGeometry = QStringLiteral("CUGeometry");
const QString kShowPrav = QStringLiteral("ShowPrav");
const QString kShowCath = QStringLiteral("ShowCath");
const QString kShowPraz = QStringLiteral("ShowPraz");
const QString kControlDay = QStringLiteral("ControlDay");
const QString kControlMonth = QStringLiteral("ControlMonth");

constexpr std::array<const char*, 12> kShortMonths = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн",
                                                      "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};

// A kind's switch: anything but a stored 0 lists it.
bool ReadKind(const app::SettingsStore& settings, const QString& key) {
  return settings.ReadInt(key, 1) != 0;
}

int ReadDays(const app::SettingsStore& settings) {
  const int days = settings.ReadInt(kShowDays, kDefaultDays);
  return days >= 1 && days <= kMaxDays ? days : kDefaultDays;
}

// Every write takes the settings file's lock and flushes it: none for a
// value the file already holds, as on every opening.
void WriteIfNew(app::SettingsStore& settings, const QString& key, int value) {
  if (settings.GetSetting(key, QString()) != QString::number(value)) settings.WriteInt(key, value);
}

}  // namespace

// ---------------------------------------------------------------------------
// frmComingUp

ComingUpWindow::ComingUpWindow(const ComingUpEnv& env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      env_(env) {
  BuildControls();

  // The start-up's own reading: a fresh profile shows the box unticked, as
  // the window will not open at start-up.
  chkLoadAtStartup_->setChecked(app::ReadShowComingUpAtStartup(env_.settings));
  const int days = ReadDays(env_.settings);

  // The width within its bounds and as stored; the height is the user's, so
  // that a taller window shows more of the coming days.
  ensurePolished();
  layout()->activate();
  // Whole pixels inside the twip bounds, so that the stored width stays in them.
  const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
  const int minWidth = std::max(layout()->minimumSize().width(),
                                static_cast<int>(std::ceil(kMinWidthTwips * pixelsPerTwip)));
  const int maxWidth =
      std::max(minWidth, static_cast<int>(std::floor(kMaxWidthTwips * pixelsPerTwip)));
  setMinimumWidth(minWidth);
  setMaximumWidth(maxWidth);
  setMinimumHeight(layout()->minimumSize().height());
  const double storedWidth = env_.settings.ReadSingle(kWidth, kDefaultWidthTwips);
  const double widthTwips = std::isfinite(storedWidth)
                                ? std::clamp(storedWidth, kMinWidthTwips, kMaxWidthTwips)
                                : kDefaultWidthTwips;
  const int designedHeight = std::max(layout()->minimumSize().height(), TwipsToPixels(kHeightTwips));
  const QByteArray geometry =
      QByteArray::fromBase64(env_.settings.GetSetting(kGeometry, QString()).toLatin1());
  if (!restoreGeometry(geometry)) {
    resize(std::clamp(TwipsToPixels(widthTwips), minWidth, maxWidth), designedHeight);
    if (const QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
  }
  FitOnScreen();

  if (env_.showMain) env_.showMain();

  lblControlDate_->clear();
  LoadControlDate();
  frmSetup_->SetKinds({ReadKind(env_.settings, kShowPrav), ReadKind(env_.settings, kShowCath),
                       ReadKind(env_.settings, kShowPraz)});
  // The selection's handler builds the list and stores the count.
  cboNDay_->setCurrentIndex(days - 1);
  ShowComingDay(days);
  WriteIfNew(env_.settings, kShowDays, days);
  // The day's line is known only now: the window is at least as wide and
  // tall as its filled controls need.
  // The card's minimum has grown with the line; its layout item learns so.
  lblToday_->parentWidget()->updateGeometry();
  const QSize filled = layout()->totalMinimumSize();
  setMinimumSize(std::min(std::max(minimumWidth(), filled.width()), maximumWidth()),
                 std::max(minimumHeight(), filled.height()));
  resize(size().expandedTo(minimumSize()));
  FitOnScreen();
  cmdOK_->setFocus();
}

void ComingUpWindow::BuildControls() {
  setObjectName(QStringLiteral("frmComingUp"));
  setWindowTitle(QStringLiteral("Чего не миновать"));

  // Picture1: the day, the countdown and the list on one card.
  auto* picture = new QFrame(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setFrameShape(QFrame::StyledPanel);
  picture->setAutoFillBackground(true);
  QPalette card = picture->palette();
  card.setColor(QPalette::Window, CardColor(this));
  card.setColor(QPalette::WindowText, card.color(QPalette::Text));
  picture->setPalette(card);

  lblToday_ = new QLabel(picture);
  lblToday_->setObjectName(QStringLiteral("lblToday"));
  lblToday_->setAlignment(Qt::AlignCenter);
  QFont todayFont = lblToday_->font();
  todayFont.setBold(true);
  lblToday_->setFont(todayFont);

  lblControlDate_ = new QLabel(picture);
  lblControlDate_->setObjectName(QStringLiteral("lblControlDate"));
  lblControlDate_->setAlignment(Qt::AlignCenter);
  lblControlDate_->setTextFormat(Qt::PlainText);
  lblControlDate_->setWordWrap(true);
  SetTextColor(lblControlDate_, kCaptionColor);
  // Two lines of its own font.
  lblControlDate_->setFixedHeight(2 * QFontMetrics(lblControlDate_->font()).lineSpacing());
  lblControlDate_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  // The designed 135-twip white strip along the list's left edge: half of it
  // here, the other half is the card's margin.
  txtPrazdniki_ = new ComingUpListView(TwipsToPixels(135) / 2.0, picture);

  auto* separator = new QFrame(picture);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Plain);
  QPalette line = separator->palette();
  line.setColor(QPalette::WindowText, palette().color(QPalette::Mid));
  separator->setPalette(line);

  auto* pictureLayout = new QVBoxLayout(picture);
  pictureLayout->setContentsMargins(6, 6, 2, 2);
  pictureLayout->setSpacing(4);
  pictureLayout->addWidget(lblToday_);
  pictureLayout->addWidget(lblControlDate_);
  pictureLayout->addWidget(separator);
  pictureLayout->addWidget(txtPrazdniki_, 1);

  // fraSize: the buttons and lists on the right.
  auto* side = new QWidget(this);
  side->setObjectName(QStringLiteral("fraSize"));

  cmdOK_ = new QPushButton(QStringLiteral("OK"), side);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdOK_->setAutoDefault(true);

  auto* label1 = new QLabel(QStringLiteral("Показывать ближайшие дни"), side);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setWordWrap(true);
  cboNDay_ = new QComboBox(side);
  cboNDay_->setObjectName(QStringLiteral("cboNDay"));
  cboNDay_->setToolTip(QStringLiteral("Число дней"));
  for (int n = 1; n <= kMaxDays; ++n) cboNDay_->addItem(QString::number(n));
  label1->setBuddy(cboNDay_);

  auto* label4 = new QLabel(QStringLiteral("Количество дней до"), side);
  label4->setObjectName(QStringLiteral("Label4"));
  label4->setWordWrap(true);
  cboDay_ = new QComboBox(side);
  cboDay_->setObjectName(QStringLiteral("cboDay"));
  cboMonth_ = new QComboBox(side);
  cboMonth_->setObjectName(QStringLiteral("cboMonth"));
  for (const char* month : kShortMonths) cboMonth_->addItem(QString::fromUtf8(month));
  chkControl_ = new QCheckBox(QStringLiteral("П&оказать"), side);
  chkControl_->setObjectName(QStringLiteral("chkControl"));
  chkControl_->setChecked(true);

  cmdSetup_ = new QPushButton(QStringLiteral("&Настройка"), side);
  cmdSetup_->setObjectName(QStringLiteral("cmdSetup"));
  cmdSetup_->setAutoDefault(false);

  auto* controlDate = new QHBoxLayout;
  controlDate->setSpacing(4);
  controlDate->addWidget(cboDay_);
  controlDate->addWidget(cboMonth_);

  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->setSpacing(4);
  sideLayout->addWidget(cmdOK_);
  sideLayout->addSpacing(6);
  sideLayout->addWidget(label1);
  sideLayout->addWidget(cboNDay_);
  sideLayout->addSpacing(6);
  sideLayout->addWidget(label4);
  sideLayout->addLayout(controlDate);
  sideLayout->addWidget(chkControl_);
  sideLayout->addStretch(1);
  sideLayout->addWidget(cmdSetup_);
  side->setFixedWidth(side->sizeHint().width());
  // Wrapped captions keep the room of all their lines, whatever the font.
  for (QLabel* caption : {label1, label4}) caption->setMinimumHeight(caption->heightForWidth(side->width()));

  chkLoadAtStartup_ = new QCheckBox(QStringLiteral("&Показывать при старте"), this);
  chkLoadAtStartup_->setObjectName(QStringLiteral("chkLoadAtStartup"));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(9, 9, 9, 6);
  layout->setHorizontalSpacing(9);
  layout->setVerticalSpacing(4);
  layout->addWidget(picture, 0, 0);
  layout->addWidget(side, 0, 1);
  layout->addWidget(chkLoadAtStartup_, 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);

  frmSetup_ = new SetupDialog(this);
  txtPrazdniki_->installEventFilter(this);

  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSetup_, &QPushButton::clicked, frmSetup_, &QDialog::exec);
  connect(frmSetup_, &SetupDialog::Confirmed, this, &ComingUpWindow::OnSetupConfirmed);
  connect(cboNDay_, &QComboBox::activated, this, &ComingUpWindow::OnNDayClick);
  connect(cboDay_, &QComboBox::activated, this, &ComingUpWindow::OnDayClick);
  connect(cboMonth_, &QComboBox::activated, this, &ComingUpWindow::OnMonthClick);
  connect(chkControl_, &QCheckBox::clicked, this, &ComingUpWindow::OnControlClick);
  connect(chkLoadAtStartup_, &QCheckBox::clicked, this, [this](bool checked) {
    app::WriteShowComingUpAtStartup(env_.settings, checked);
  });
}

int ComingUpWindow::TwipsToPixels(double twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiX() / kTwipsPerInch));
}

double ComingUpWindow::PixelsToTwips(int pixels) const {
  return pixels * kTwipsPerInch / logicalDpiX();
}

// The caption is fitted to the width of the list's column, which is known
// only once the window is laid out, and follows the window's width.
bool ComingUpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtPrazdniki_ && event->type() == QEvent::Resize && chkControl_->isChecked()) {
    CalcControlDate();
  }
  return QDialog::eventFilter(watched, event);
}

// Inside the available area of the screen it is on, whatever was stored.
void ComingUpWindow::FitOnScreen() {
  const QScreen* where = screen();
  if (!where) return;
  const QRect area = where->availableGeometry();
  // Room for a title bar and borders, which are not known before showing.
  const QSize room = (area.size() - QSize(16, 48)).expandedTo(minimumSize());
  resize(size().boundedTo(room));
  QPoint at = pos();
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width() - 16)));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height() - 48)));
  move(at);
}

void ComingUpWindow::done(int result) {
  {
    const app::SettingsStore::Batch batch(env_.settings);
    env_.settings.WriteSingle(kWidth, static_cast<float>(PixelsToTwips(width())));
    env_.settings.SaveSetting(kGeometry, QString::fromLatin1(saveGeometry().toBase64()));
  }
  QDialog::done(result);
}

// ---------------------------------------------------------------------------
// The list.

void ComingUpWindow::ShowComingDay(int n) {
  ComingUpRequest request;
  request.selectedDate = env_.selectedDate;
  request.today = env_.today;
  request.days = std::clamp(n, 1, kMaxDays);
  request.kinds = frmSetup_->Kinds();
  request.textsReady = env_.textsReady;
  request.wall = env_.wall;
  const ComingUpList list = ComposeComingUp(request, env_.files, env_.folk);

  lblToday_->setText(QString::fromStdString(list.todayLine));
  txtPrazdniki_->Show(list);
}

void ComingUpWindow::OnNDayClick() {
  const int n = cboNDay_->currentIndex() + 1;
  ShowComingDay(n);
  env_.settings.WriteInt(kShowDays, n);
}

void ComingUpWindow::OnSetupConfirmed() {
  const ComingUpKinds kinds = frmSetup_->Kinds();
  {
    const app::SettingsStore::Batch batch(env_.settings);
    env_.settings.WriteInt(kShowPrav, kinds.prav ? 1 : 0);
    env_.settings.WriteInt(kShowCath, kinds.cath ? 1 : 0);
    env_.settings.WriteInt(kShowPraz, kinds.praz ? 1 : 0);
  }
  ShowComingDay(ReadDays(env_.settings));
}

// ---------------------------------------------------------------------------
// The countdown.

int ComingUpWindow::TextWidthTwips(const std::string& text) const {
  const int pixels = QFontMetrics(lblControlDate_->font()).horizontalAdvance(QString::fromStdString(text));
  return static_cast<int>(std::lround(PixelsToTwips(pixels)));
}

void ComingUpWindow::CalcControlDate() {
  ControlRequest request;
  request.selectedDate = env_.selectedDate;
  request.day = cboDay_->currentIndex() + 1;
  request.month = cboMonth_->currentIndex() + 1;
  // The label shares the list's column; the list is laid out even while the
  // label is hidden.
  request.availableWidth =
      static_cast<int>(std::lround(PixelsToTwips(txtPrazdniki_->width()))) - kCaptionMarginTwips;
  std::string caption = ComposeControlCaption(
      request, env_.files, [this](const std::string& text) { return TextWidthTwips(text); });
  std::replace(caption.begin(), caption.end(), '\r', '\n');
  lblControlDate_->setText(QString::fromStdString(caption));
}

void ComingUpWindow::FillDays(int month) {
  const int length = std::clamp<int>(env_.monthLengths[std::clamp(month, 1, 12)], 1, 31);
  cboDay_->clear();
  for (int d = 1; d <= length; ++d) cboDay_->addItem(QString::number(d));
}

void ComingUpWindow::LoadControlDate() {
  loading_ = true;
  FillDays(1);
  cboDay_->setCurrentIndex(0);
  cboMonth_->setCurrentIndex(0);
  loading_ = false;

  const int day = env_.settings.ReadByte(kControlDay, 0);
  const int month = env_.settings.ReadByte(kControlMonth, 0);
  // A day beyond 31 or a month outside the year is no control date; a day
  // beyond a shorter February is its last day.
  if (day >= 1 && day <= 31 && month >= 1 && month <= 12) {
    FillDays(month);
    cboDay_->setCurrentIndex(std::min(day, cboDay_->count()) - 1);
    cboMonth_->setCurrentIndex(month - 1);
    OnMonthClick();
    return;
  }
  cboDay_->setEnabled(false);
  cboMonth_->setEnabled(false);
  chkControl_->setChecked(false);
  OnControlClick();
}

void ComingUpWindow::StoreControlDate() {
  const app::SettingsStore::Batch batch(env_.settings);
  env_.settings.WriteInt(kControlDay, cboDay_->currentIndex() + 1);
  env_.settings.WriteInt(kControlMonth, cboMonth_->currentIndex() + 1);
}

void ComingUpWindow::OnDayClick() {
  if (loading_) return;
  StoreControlDate();
  CalcControlDate();
}

void ComingUpWindow::OnMonthClick() {
  if (loading_) return;
  StoreControlDate();
  CalcControlDate();
  const int day = cboDay_->currentIndex() + 1;
  FillDays(cboMonth_->currentIndex() + 1);
  cboDay_->setCurrentIndex(std::min(day, cboDay_->count()) - 1);
  OnDayClick();
}

void ComingUpWindow::OnControlClick() {
  const bool on = chkControl_->isChecked();
  cboDay_->setEnabled(on);
  cboMonth_->setEnabled(on);
  if (on) {
    OnDayClick();
    PrazdnikiMove(-1);
  } else {
    WriteIfNew(env_.settings, kControlDay, 0);
    WriteIfNew(env_.settings, kControlMonth, 0);
    PrazdnikiMove(1);
  }
}

// The list takes the caption's room while the countdown is off (+1) and
// gives it back when it is on (-1); the caption keeps its text.
void ComingUpWindow::PrazdnikiMove(int direction) { lblControlDate_->setVisible(direction < 0); }

int ShowComingUp(QWidget* mainWindow, const ComingUpEnv& env) {
  ComingUpWindow window(env, mainWindow);
  return window.exec();
}

}  // namespace orbelin::coming_up
