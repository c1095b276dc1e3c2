// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/holiday_editor_widget.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QTextOption>
#include <QToolButton>

#include "app/main_window/holiday_text_hint.h"
#include "view/day_hints.h"
#include "view/day_panel.h"
#include "view/holiday_text_room.h"
#include "widgets/icons.h"

namespace orbelin::app {

using core::Date;

HolidayEditorWidget::HolidayEditorWidget(WindowContext context, SettingsStore& settings,
                                         const MainWindowEnv& env, QWidget* parent)
    : QWidget(parent),
      ctx_(context),
      settings_(settings),
      warn_(env.warn),
      inform_(env.inform),
      ask_(env.ask) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  chkPrazConst_ = MakeBlockButton(QStringLiteral("chkPrazConst"), FixedEditIcon(),
                                  QStringLiteral("Редактировать праздники с фиксированной датой"), this);
  chkPrazVar_ = MakeBlockButton(QStringLiteral("chkPrazVar"), MoveableEditIcon(),
                                QStringLiteral("Редактировать переходящие праздники"), this);
  chkShowPraz_ = MakeBlockButton(QStringLiteral("chkShowPraz"), MarksIcon(),
                                 QStringLiteral("Отображать праздничные даты"), this);
  // Each toggle says what it does beside its name; screen readers get both.
  const QString how[3] = {
      QStringLiteral("Праздник повторяется каждый год в этот день. Правая кнопка мыши на дне сетки "
                     "отмечает его красным днём."),
      QStringLiteral("Праздник повторяется в тот же день недели: например, во 2-е воскресенье месяца, "
                     "а с 29-го числа — в последний такой день. Правая кнопка мыши отмечает день красным."),
      QStringLiteral("В сетке праздники дня — синим (в воскресенье — фиолетовым), красные дни — красным."),
  };
  int i = 0;
  for (QToolButton* b : {chkPrazConst_, chkPrazVar_, chkShowPraz_}) {
    b->setIconSize(b->iconSize() * 3 / 4);
    b->setAccessibleName(b->toolTip());
    b->setAccessibleDescription(how[i]);
    b->setToolTip(b->toolTip() + QStringLiteral("\n") + how[i++]);
    row->addWidget(b);
  }
  // A toggle's click is the user's own try to store: a failure is told again.
  connect(chkPrazConst_, &QToolButton::clicked, this, [this](bool pressed) {
    toldText_.reset();
    SetFixedEdit(pressed);
  });
  connect(chkPrazVar_, &QToolButton::clicked, this, [this](bool pressed) {
    toldText_.reset();
    SetMoveableEdit(pressed);
  });
  connect(chkShowPraz_, &QToolButton::clicked, this, &HolidayEditorWidget::SetShowMarks);
  typingPause_.setSingleShot(true);
  typingPause_.setInterval(kTypingPauseMs);
  connect(&typingPause_, &QTimer::timeout, this, [this] {
    if (!pauseStoreFailed_ && !CommitOpenEdit()) pauseStoreFailed_ = true;
  });
}

QTextEdit* HolidayEditorWidget::BuildBox(QWidget* parent) {
  txtPrazdnik_ = new QTextEdit(parent);
  txtPrazdnik_->setObjectName(QStringLiteral("txtPrazdnik"));
  txtPrazdnik_->setAccessibleName(QStringLiteral("Праздник дня"));
  txtPrazdnik_->setAcceptRichText(false);
  txtPrazdnik_->setReadOnly(true);
  txtPrazdnik_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette red = txtPrazdnik_->palette();
  red.setColor(QPalette::Text, ReadableOn(kRedText, red.color(QPalette::Base)));
  txtPrazdnik_->setPalette(red);
  QFont boxFont = font();
  boxFont.setPointSizeF(font().pointSizeF() * 1.15);
  txtPrazdnik_->setFont(boxFont);
  txtPrazdnik_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  txtPrazdnik_->hide();
  connect(txtPrazdnik_, &QTextEdit::textChanged, this, [this] {
    if (!txtPrazdnik_->isReadOnly() && !Untouched()) typingPause_.start();
  });
  return txtPrazdnik_;
}

QString HolidayEditorWidget::Text() const { return txtPrazdnik_->toPlainText(); }

void HolidayEditorWidget::FocusBox() {
  if (!txtPrazdnik_->isVisible()) return;
  txtPrazdnik_->setFocus(Qt::MouseFocusReason);
}

void HolidayEditorWidget::FillBox(const QString& text) {
  toldText_.reset();
  txtPrazdnik_->setPlainText(text);
  shownText_ = txtPrazdnik_->toPlainText();
  // Filling is no typing; the text before was stored by whoever refills.
  typingPause_.stop();
  pauseStoreFailed_ = false;
}

QLabel* HolidayEditorWidget::BuildRuleLabel(QWidget* parent) {
  lblPrazRule_ = MakeLabel(QStringLiteral("lblPrazRule"), QString(), parent);
  lblPrazRule_->setAlignment(Qt::AlignCenter);
  lblPrazRule_->setWordWrap(true);
  lblPrazRule_->hide();
  return lblPrazRule_;
}

// Stored on day 22 to 28 a holiday keeps its "4-й" weekday, on 29 to 31 it
// moves to the last one: the user sees which before typing.
void HolidayEditorWidget::UpdateRule() {
  if (!lblPrazRule_) return;
  const bool shown = ctx_.toggles.moveableEdit && txtPrazdnik_->isVisibleTo(txtPrazdnik_->parentWidget());
  if (shown) lblPrazRule_->setText(Q(view::MoveableRuleText(ctx_.state.selectedDate)));
  lblPrazRule_->setVisible(shown);
}

QLabel* HolidayEditorWidget::BuildTextHint(QWidget* parent) {
  hint_ = new HolidayTextHint(txtPrazdnik_, parent);
  return hint_;
}

void HolidayEditorWidget::SetHintLimit(std::size_t maxChars) {
  if (hint_) hint_->SetLimit(maxChars);
}

bool HolidayEditorWidget::TextStorable() {
  const std::size_t limit = ctx_.toggles.fixedEdit ? holidays::kFixedTextMax : holidays::kMoveableTextMax;
  const view::HolidayTextRoom room = view::MeasureHolidayText(Text().toStdString(), limit);
  if (room.Storable()) return true;
  storeFailed_ = true;
  if (FirstTelling() && warn_) warn_(window(), QString::fromStdString(room.Refusal()));
  return false;
}

bool HolidayEditorWidget::StoredRedDay(Date day) const {
  return ctx_.files.ReadFixed(core::DayIndex(day, false, 0)).isRedDay;
}

void HolidayEditorWidget::ShowDayText(const QString& text, const QString& search) {
  // A redraw of the same day must not take what could not be stored.
  if (storeFailed_ && !txtPrazdnik_->isReadOnly()) {
    UpdateRule();
    return;
  }
  FillBox(text);
  UpdateRule();
  if (!search.trimmed().isEmpty() && txtPrazdnik_->isVisible()) {
    const int at = txtPrazdnik_->toPlainText().indexOf(search, 0, Qt::CaseInsensitive);
    if (at >= 0) {
      QTextCursor cursor = txtPrazdnik_->textCursor();
      cursor.setPosition(at);
      cursor.setPosition(at + static_cast<int>(search.size()), QTextCursor::KeepAnchor);
      txtPrazdnik_->setTextCursor(cursor);
      txtPrazdnik_->setFocus();
    }
  }
}

void HolidayEditorWidget::SetTogglesVisible(bool visible) {
  for (QToolButton* b : {chkPrazConst_, chkPrazVar_, chkShowPraz_}) b->setVisible(visible);
  setVisible(visible);
}

// A text that could not be stored keeps the edit open for as long as it
// fails: the user deletes it, or frees the disk, to move on. A mark is
// reported each time, as each click is a new try.
void HolidayEditorWidget::ReportWriteFailure(holidays::RecordStatus status,
                                             const holidays::FileStatus& file) {
  if (storingText_) storeFailed_ = true;
  if ((!storingText_ || FirstTelling()) && warn_) {
    warn_(window(), QString::fromStdString(view::StoreFailureMessage(status, file)));
  }
}

bool HolidayEditorWidget::FirstTelling() {
  if (toldText_ == Text()) return false;
  toldText_ = Text();
  return true;
}

bool HolidayEditorWidget::CommitOpenEdit() {
  typingPause_.stop();
  if (ctx_.toggles.fixedEdit) return WritePrazConst();
  if (ctx_.toggles.moveableEdit) return WritePrazVar(ctx_.state.selectedDate, false, false);
  return true;
}

// Stored for the selected day even when its cell is not on the grid shown:
// the text belongs to the day, and leaving it unstored would lose it.
bool HolidayEditorWidget::WritePrazConst() {
  storeFailed_ = false;
  if (Untouched()) return true;
  if (!TextStorable()) return false;
  const int record = core::DayIndex(ctx_.state.selectedDate, false, 0);
  holidays::FixedHolidayRecord fixed = ctx_.files.ReadFixed(record);
  const std::string text = view::CutText(Text().toStdString(), 1000);
  // The box hands back LF for a stored CR LF: that text was not edited.
  const bool sameText = holidays::SameHolidayText(fixed.text, text);
  if (sameText && (fixed.dayIndex == record || fixed.damaged)) return true;
  fixed.dayIndex = static_cast<std::int16_t>(record);
  if (!sameText) view::StoreFixedText(fixed, text);
  storingText_ = true;
  const bool stored = StoreFixed(record, fixed);
  storingText_ = false;
  return stored;
}

bool HolidayEditorWidget::StoreFixed(int record, const holidays::FixedHolidayRecord& fixed) {
  holidays::HolidayFiles& files = ctx_.files;
  // A text that could not be read is given up only by the user's choice;
  // the damaged file is copied aside before the write in any case.
  const bool replace = fixed.damaged;
  if (replace && !(ask_ && ask_(window(), QString::fromStdString(view::ReplaceDamagedQuestion(
                                              files.FixedStatus()))))) {
    return false;
  }
  const holidays::RecordStatus status = files.WriteFixed(record, fixed, replace);
  if (status == holidays::RecordStatus::Ok) return true;
  ReportWriteFailure(status, files.FixedStatus());
  return false;
}

bool HolidayEditorWidget::WritePrazVar(Date date, bool markOnly, bool red) {
  holidays::HolidayFiles& files = ctx_.files;
  const int monthNumber = core::Month(date);
  holidays::MoveableHolidayMonth month = files.ReadMoveable(monthNumber);
  const std::string text = Text().toStdString();
  if (!markOnly) {
    storeFailed_ = false;
    if (Untouched()) return true;
    if (!TextStorable()) return false;
    // Nothing typed on a day without an entry: nothing to store.
    const holidays::MoveableHolidayEntry* entry = view::EditedMoveableEntry(month, date);
    const std::string cut = view::CutText(text, 500);
    if (entry == nullptr ? cut.empty() : holidays::SameHolidayText(entry->text, cut)) return true;
  }
  if (!view::StoreMoveable(month, date, markOnly, red, text)) {
    QString message = QString::fromStdString(view::MoveableOverflowMessage());
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (inform_) inform_(window(), QStringLiteral("К сведению"), message);
    emit storeRefused();
    return false;
  }
  month.month = static_cast<std::int16_t>(monthNumber);
  const holidays::RecordStatus status = files.WriteMoveable(monthNumber, month);
  if (status != holidays::RecordStatus::Ok) {
    storingText_ = !markOnly;
    ReportWriteFailure(status, files.MoveableStatus());
    storingText_ = false;
    return false;
  }
  return true;
}

void HolidayEditorWidget::SetFixedEdit(bool pressed) {
  view::HolidayToggles& toggles = ctx_.toggles;
  emit editAboutToSwitch();
  if (pressed && toggles.moveableEdit) {
    SetMoveableEdit(false);
    if (toggles.moveableEdit) {
      chkPrazConst_->setChecked(false);
      return;
    }
  }
  chkPrazConst_->setChecked(pressed);
  if (pressed) {
    toggles.fixedEdit = true;
    const holidays::FixedHolidayRecord fixed =
        ctx_.files.ReadFixed(core::DayIndex(ctx_.state.selectedDate, false, 0));
    FillBox(QString::fromStdString(std::string(holidays::TrimSpaces(fixed.text))));
    SetHintLimit(holidays::kFixedTextMax);
    txtPrazdnik_->setReadOnly(false);
    txtPrazdnik_->setFocus();
  } else if (toggles.fixedEdit) {
    if (!WritePrazConst() && storeFailed_) {
      KeepEditOpen(chkPrazConst_);
      return;
    }
    toggles.fixedEdit = false;
    SetHintLimit(0);
    txtPrazdnik_->setReadOnly(true);
    emit editClosed();
  }
  emit editSwitched();
}

void HolidayEditorWidget::SetMoveableEdit(bool pressed) {
  view::HolidayToggles& toggles = ctx_.toggles;
  emit editAboutToSwitch();
  if (pressed && toggles.fixedEdit) {
    SetFixedEdit(false);
    if (toggles.fixedEdit) {
      chkPrazVar_->setChecked(false);
      return;
    }
  }
  chkPrazVar_->setChecked(pressed);
  if (pressed) {
    toggles.moveableEdit = true;
    const holidays::MoveableHolidayMonth month = ctx_.files.ReadMoveable(core::Month(ctx_.state.selectedDate));
    const holidays::MoveableHolidayEntry* entry = view::EditedMoveableEntry(month, ctx_.state.selectedDate);
    FillBox(entry ? QString::fromStdString(std::string(holidays::TrimSpaces(entry->text)))
                  : QString());
    SetHintLimit(holidays::kMoveableTextMax);
    txtPrazdnik_->setReadOnly(false);
    txtPrazdnik_->setFocus();
  } else if (toggles.moveableEdit) {
    if (!WritePrazVar(ctx_.state.selectedDate, false, false) && storeFailed_) {
      KeepEditOpen(chkPrazVar_);
      return;
    }
    toggles.moveableEdit = false;
    SetHintLimit(0);
    txtPrazdnik_->setReadOnly(true);
    emit editClosed();
  }
  UpdateRule();
  emit editSwitched();
}

void HolidayEditorWidget::KeepEditOpen(QToolButton* toggle) {
  toggle->setChecked(true);
  txtPrazdnik_->setFocus();
}

void HolidayEditorWidget::SetShowMarks(bool pressed) {
  ShowMarks(pressed);
  settings_.WriteInt(QStringLiteral("Show dates of events"), pressed ? 1 : 0);
}

void HolidayEditorWidget::ShowMarks(bool pressed) {
  chkShowPraz_->setChecked(pressed);
  ctx_.toggles.showMarks = pressed;
  emit marksSwitched();
}

std::optional<view::CellColor> HolidayEditorWidget::SwitchFixedRedDay(Date day, bool wasRed) {
  const int record = core::DayIndex(day, false, 0);
  holidays::FixedHolidayRecord fixed = ctx_.files.ReadFixed(record);
  fixed.dayIndex = static_cast<std::int16_t>(record);
  view::CellColor color = view::CellColor::Red;
  if (wasRed) {
    fixed.isRedDay = false;
    color = ctx_.toggles.showMarks && !holidays::TrimSpaces(fixed.text).empty() ? view::CellColor::Blue
                                                                                : view::CellColor::ButtonText;
  } else {
    fixed.isRedDay = true;
  }
  if (!StoreFixed(record, fixed)) return std::nullopt;
  return color;
}

bool HolidayEditorWidget::StoreMoveableMark(bool red) { return WritePrazVar(ctx_.state.selectedDate, true, red); }

}  // namespace orbelin::app
