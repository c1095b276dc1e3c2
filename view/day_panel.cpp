// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_panel.h"

#include <QString>
#include <vector>

#include "church/fasts.h"
#include "church/feasts.h"
#include "church/saints.h"
#include "folk/eastern.h"
#include "folk/folk_calendar.h"

namespace orbelin::view {

core::Date ChurchDateOf(core::Date gregorianDay) { return core::ChurchDateOf(gregorianDay); }

std::string MarkFragment(const std::string& text, const std::string& fragment) {
  const QString needle = QString::fromStdString(fragment);
  if (needle.trimmed().isEmpty()) return text;
  QString t = QString::fromStdString(text);
  qsizetype from = 0;
  for (;;) {
    const qsizetype i = t.indexOf(needle, from, Qt::CaseInsensitive);
    if (i < 0) break;
    t.insert(i + needle.size(), QLatin1Char('>'));
    t.insert(i, QLatin1Char('<'));
    from = i + 2;
  }
  return t.toStdString();
}

std::string MarkFragmentHtml(const std::string& text, const std::string& fragment) {
  // The marking walk of MarkFragment, remembering which characters are marks.
  QString t = QString::fromStdString(DisplayLines(text));
  std::vector<bool> mark(static_cast<std::size_t>(t.size()), false);
  const QString needle = QString::fromStdString(fragment);
  if (!needle.trimmed().isEmpty()) {
    qsizetype from = 0;
    for (;;) {
      const qsizetype i = t.indexOf(needle, from, Qt::CaseInsensitive);
      if (i < 0) break;
      t.insert(i + needle.size(), QLatin1Char('>'));
      mark.insert(mark.begin() + i + needle.size(), true);
      t.insert(i, QLatin1Char('<'));
      mark.insert(mark.begin() + i, true);
      from = i + 2;
    }
  }
  QString html;
  int depth = 0;  // marks found inside a marked occurrence nest
  for (qsizetype k = 0; k < t.size(); ++k) {
    const QChar c = t[k];
    if (mark[static_cast<std::size_t>(k)] && c == QLatin1Char('<') && depth++ == 0) html += QStringLiteral("<b>");
    if (c == QLatin1Char('\n')) {
      html += QStringLiteral("<br>");
    } else {
      html += QString(c).toHtmlEscaped();
    }
    if (mark[static_cast<std::size_t>(k)] && c == QLatin1Char('>') && --depth == 0) html += QStringLiteral("</b>");
  }
  return html.toStdString();
}

std::string DisplayLines(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\r') c = '\n';
  }
  // Each line of the feasts ends with a break; the last one would only leave
  // a blank line before the next label.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

DayTexts ComposeChurchTexts(core::Date gregorianDay, int paschaYear, bool textsReady) {
  const core::OldStyleDate o = core::OldStyleDateOf(gregorianDay);
  DayTexts t;
  t.feasts = church::FeastsBlock(o, paschaYear, textsReady);
  t.saints = church::SaintsText(o, paschaYear, textsReady);
  t.fasts = church::FastsText(o, paschaYear, textsReady);
  return t;
}

DayTexts ComposeDayTexts(core::Date gregorianDay, int paschaYear, bool textsReady) {
  const core::OldStyleDate o = core::OldStyleDateOf(gregorianDay);
  DayTexts t = ComposeChurchTexts(gregorianDay, paschaYear, textsReady);
  if (textsReady) {
    // The folk rules read the same church texts: build each once.
    const std::string fastsDayBefore = church::FastsText(core::AddDays(o, -1), paschaYear, true);
    t.folk = folk::FolkDayText(o, paschaYear,
                               folk::ChurchTexts{t.feasts, t.fasts, fastsDayBefore, t.saints});
  } else {
    t.folk = folk::FolkDayText(o, paschaYear);
  }
  return t;
}

DayTexts ComposeDayTexts(core::Date gregorianDay, int paschaYear, KnownFasts& last) {
  const core::OldStyleDate o = core::OldStyleDateOf(gregorianDay);
  DayTexts t = ComposeChurchTexts(gregorianDay, paschaYear, true);
  const core::OldStyleDate before = core::AddDays(o, -1);
  const std::string fastsDayBefore =
      last.known && last.day == before && last.paschaYear == paschaYear
          ? std::move(last.text)
          : church::FastsText(before, paschaYear, true);
  t.folk = folk::FolkDayText(o, paschaYear,
                             folk::ChurchTexts{t.feasts, t.fasts, fastsDayBefore, t.saints});
  last = {o, paschaYear, t.fasts, true};
  return t;
}

DayPanel ComposeDayPanel(const DayPanelInput& in) {
  const core::ViewState& state = *in.state;
  const core::Date day = state.selectedDate;
  DayPanel panel;
  panel.date = ComposeDateLabels(state);

  const core::Ymd g = core::ToYmd(day);
  const int monthLength = core::MonthLength(g.year, g.month, core::CalendarStyle::Gregorian);
  holidays::FixedHolidayRecord record;
  holidays::MoveableHolidayMonth month;
  if (in.files) {
    if (!in.fixed) record = in.files->ReadFixed(core::DayIndex(day, false, 0));
    if (!in.moveable) month = in.files->ReadMoveable(g.month);
  }
  const holidays::FixedHolidayRecord& fixed = in.fixed ? *in.fixed : record;
  const holidays::MoveableHolidayMonth& moveable = in.moveable ? *in.moveable : month;
  // The wall calendar's marks: a working Sunday is not red unless the user
  // marked it.
  WallMarks wall(in.toggles.wall);
  const WallMark mark = wall.Of(day);
  if (mark.WorkingWeekend() && panel.date.red && core::Weekday(day) == 7) panel.date.red = false;
  if (mark.Red()) panel.date.red = true;
  panel.date.official = OfficialDayLine(in.toggles.wall.country, day, mark.official);
  if (fixed.isRedDay) panel.date.red = true;
  for (const holidays::MoveableHolidayEntry& e : moveable.entries) {
    if (e.isRedDay && holidays::MatchesMoveableEntry(e, day, monthLength, true)) panel.date.red = true;
  }

  const core::OldStyleDate o = core::OldStyleDateOf(day);
  const int paschaYear = state.displayedYear;
  switch (state.calendarBlock) {
    case core::CalendarBlock::Orthodox:
      if (in.texts) {
        panel.pravCal = in.texts->feasts + in.texts->saints;
        panel.pravSv = in.texts->fasts;
      } else {
        panel.pravCal = church::FeastsBlock(o, paschaYear, in.textsReady) +
                        church::SaintsText(o, paschaYear, in.textsReady);
        panel.pravSv = church::FastsText(o, paschaYear, in.textsReady);
      }
      break;
    case core::CalendarBlock::Folk:
      panel.pravCal = in.texts ? in.texts->folk : folk::FolkDayText(o, paschaYear);
      break;
    case core::CalendarBlock::DayHoliday:
    case core::CalendarBlock::None:
      break;
  }
  if (!QString::fromStdString(in.search).trimmed().isEmpty()) {
    panel.pravCalHtml = MarkFragmentHtml(panel.pravCal, in.search);
    panel.pravSvHtml = MarkFragmentHtml(panel.pravSv, in.search);
  }
  panel.pravCal = MarkFragment(panel.pravCal, in.search);
  panel.pravSv = MarkFragment(panel.pravSv, in.search);

  panel.holidayText =
      holidays::DayHolidayText(moveable, fixed, day, monthLength, in.toggles.Edit());
  return panel;
}

EasternBlock EasternBlockOf(int year) {
  const folk::EasternCaptions c = folk::EasternYearCaptions(year);
  return {c.title, DisplayLines(c.details)};
}

}  // namespace orbelin::view
