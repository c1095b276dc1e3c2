// SPDX-License-Identifier: GPL-3.0-or-later
// Holiday editing: the fixed, moveable and marks toggles (this widget, in the
// calendar block's head), the box the day's holidays are shown and typed in,
// and the stores into the holiday files.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "settings/settings_store.h"
#include "widgets/window_context.h"
#include "widgets/window_env.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace orbelin::app {

class HolidayTextHint;

class HolidayEditorWidget : public QWidget {
  Q_OBJECT

 public:
  HolidayEditorWidget(WindowContext context, SettingsStore& settings, const MainWindowEnv& env, QWidget* parent);

  // txtPrazdnik, made where the calendar block lays it out.
  QTextEdit* BuildBox(QWidget* parent);
  QTextEdit* Box() const { return txtPrazdnik_; }
  QToolButton* FixedToggle() const { return chkPrazConst_; }
  QToolButton* MoveableToggle() const { return chkPrazVar_; }
  QToolButton* MarksToggle() const { return chkShowPraz_; }
  QString Text() const;
  // The box takes the focus, its cursor where filling the box put it.
  void FocusBox();
  // The day's holidays; a search text found in them is selected.
  void ShowDayText(const QString& text, const QString& search);
  void SetTogglesVisible(bool visible);

  // The toggles as their clicks and the menu items work them.
  void SetFixedEdit(bool pressed);
  void SetMoveableEdit(bool pressed);
  void SetShowMarks(bool pressed);
  // The same without storing it: for the value just read from the settings.
  void ShowMarks(bool pressed);
  // Stores an open edit; false when it could not be written.
  bool CommitOpenEdit();
  // What is typed is stored once typing has paused this long, so that an
  // end without warning (a kill, a lost display) loses at most that.
  static constexpr int kTypingPauseMs = 800;
  // The last store failed or its text could not be stored as typed (not
  // one the user declined): the text is still only in the box, and nothing
  // may show another day until it is stored or deleted.
  bool TextUnstored() const { return storeFailed_; }
  // A right click on a day in the fixed edit: its red mark switched and
  // stored; the colour its cell takes, or nothing when it was not stored.
  std::optional<view::CellColor> SwitchFixedRedDay(core::Date day, bool wasRed);
  // A right click on the selected day in the moveable edit.
  bool StoreMoveableMark(bool red);
  // The red-day flag stored in the day's fixed record.
  bool StoredRedDay(core::Date day) const;

  // The yearly rule of the moveable holiday being edited, under the box.
  QLabel* BuildRuleLabel(QWidget* parent);
  void UpdateRule();
  // The room left and the letters that cannot be stored, under the box
  // while an edit is open.
  QLabel* BuildTextHint(QWidget* parent);

 signals:
  // An edit is about to open or close: the selected day must be framed.
  void editAboutToSwitch();
  // A closed edit was stored: the day panel shows the stored texts.
  void editClosed();
  // An edit opened or closed, or the marks were switched: the grid's colours change.
  void editSwitched();
  void marksSwitched();
  // A moveable holiday did not fit its month record.
  void storeRefused();

 private:
  // Sets the box's text and remembers it as the box hands it back.
  void FillBox(const QString& text);
  // Nothing typed since the box was filled. The box hands back its own form
  // of a stored text (LF for CR LF or CR, a blank for a no-break space), and
  // a text the user did not edit must not be rewritten in that form.
  bool Untouched() const { return Text() == shownText_; }
  // False, with the reason told, when the typed text cannot be stored as it
  // stands; nothing is then cut or changed behind the user's back.
  bool TextStorable();
  void SetHintLimit(std::size_t maxChars);
  void KeepEditOpen(QToolButton* toggle);
  bool WritePrazConst();
  bool WritePrazVar(core::Date date, bool markOnly, bool red);
  // Writes a fixed record; one read as damaged only when the user agrees to
  // replace it.
  bool StoreFixed(int record, const holidays::FixedHolidayRecord& fixed);
  void ReportWriteFailure(holidays::RecordStatus status, const holidays::FileStatus& file);
  // True, the text noted, when this text's failure has not been told yet.
  bool FirstTelling();

  WindowContext ctx_;
  SettingsStore& settings_;
  WarnFn warn_;
  InformFn inform_;
  AskFn ask_;
  QToolButton* chkPrazConst_ = nullptr;
  QToolButton* chkPrazVar_ = nullptr;
  QToolButton* chkShowPraz_ = nullptr;
  QTextEdit* txtPrazdnik_ = nullptr;
  QString shownText_;  // the box's text when it was last filled
  QTimer typingPause_;
  // A store after a pause failed and was reported: the next try is the
  // edit's move or close, not every pause of typing.
  bool pauseStoreFailed_ = false;
  QLabel* lblPrazRule_ = nullptr;
  HolidayTextHint* hint_ = nullptr;
  // The last store failed (or was refused for its text): the edit stays
  // open with the text, so nothing typed is lost.
  bool storeFailed_ = false;
  // The text whose failure was last told: moving about with it again is
  // refused without a second box for the same failure.
  std::optional<QString> toldText_;
  bool storingText_ = false;  // a text is being stored, not a red mark
};

}  // namespace orbelin::app
