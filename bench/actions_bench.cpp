// SPDX-License-Identifier: GPL-3.0-or-later
// Whole user actions through the widget-free layer, as the windows run them,
// with a heavy user's holiday files (tests/support/sample_holidays.h).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/paschal.h"
#include "folk/eastern.h"
#include "folk/folk_calendar.h"
#include "tests/support/sample_holidays.h"
#include "view/coming_up_view.h"
#include "view/date_labels.h"
#include "view/day_cache.h"
#include "view/day_panel.h"
#include "view/day_search.h"
#include "view/holidays_view.h"
#include "view/month_grid.h"
#include "view/month_marks.h"
#include "view/sky_rows.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

// The holiday files in a scratch folder, removed at exit.
class SampleFiles {
 public:
  SampleFiles() {
    std::string pattern = (fs::temp_directory_path() / "orbelin-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    files_ = holidays::OpenHolidayFiles(dir_);
    if (!files_.Ok() || !sample::WriteSampleHolidays(files_)) std::abort();
  }
  ~SampleFiles() {
    files_.Close();
    fs::remove_all(dir_);
  }
  const holidays::HolidayFiles& Files() const { return files_; }

 private:
  fs::path dir_;
  holidays::HolidayFiles files_;
};

const holidays::HolidayFiles& Files() {
  static const SampleFiles files;
  return files.Files();
}

// Moscow with its winters' clock.
core::Location Moscow() {
  core::Location l;
  l.latitudeDegrees = 55, l.latitudeMinutes = 45, l.longitudeDegrees = 37, l.longitudeMinutes = 37;
  l.gmtOffsetHours = 3;
  return l;
}

core::ViewState StateOf(core::Date day, core::CalendarBlock block) {
  core::ViewState s;
  const core::Ymd g = core::ToYmd(day);
  s.selectedDate = day;
  s.displayedYear = s.referenceYear = static_cast<std::int16_t>(g.year);
  s.displayedMonth = static_cast<std::uint8_t>(g.month);
  s.calendarBlock = block;
  return s;
}

// Every day of 2026 in turn, so that months and feasts vary.
core::Date NextDay(int& i) {
  const core::Date day = core::MakeDate(2026, 1, 1) + i;
  i = (i + 1) % 365;
  return day;
}

// A click on a day: the date, the church texts and the holidays, and the
// Sun and the Moon of the header.
void BM_DayPanel(benchmark::State& state) {
  const core::Location place = Moscow();
  const core::SummerTimeRule summer;
  int i = 0;
  for (auto _ : state) {
    const core::ViewState s = StateOf(NextDay(i), core::CalendarBlock::Orthodox);
    view::DayPanelInput in;
    in.state = &s;
    in.files = &Files();
    benchmark::DoNotOptimize(view::ComposeDayPanel(in));
    benchmark::DoNotOptimize(view::ComposeSkyRows(view::SkyInput{&s, &place, &summer, ","}));
  }
}
BENCHMARK(BM_DayPanel)->Unit(benchmark::kMicrosecond);

// A run of days' church and folk texts, as orbelin-cli day and the year's
// lists compose them: the folk rules read each day's church texts.
void BM_DayTexts(benchmark::State& state) {
  view::DayCache cache([](core::Date) { return 3.0; }, nullptr);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cache.Texts(NextDay(i), 2026));
}
BENCHMARK(BM_DayTexts)->Unit(benchmark::kMicrosecond);

// A new month in the grid: captions and holiday colours of its days, its
// moon days and the Easter labels of its year.
void BM_MonthGridFill(benchmark::State& state) {
  const core::Location place = Moscow();
  const core::SummerTimeRule summer;
  const view::HolidayToggles toggles{false, false, true};
  int month = 0;
  for (auto _ : state) {
    core::ViewState s = StateOf(core::MakeDate(2026, month + 1, 15), core::CalendarBlock::Orthodox);
    month = (month + 1) % 12;
    core::MonthLengths lengths;
    std::array<std::optional<holidays::MoveableHolidayMonth>, 13> months;
    auto marker = [&](int cell, int record, core::Date day, view::CellColor base) {
      const core::Ymd g = core::ToYmd(day);
      auto& m = months[static_cast<std::size_t>(g.month)];
      if (!m) m = Files().ReadMoveable(g.month);
      const int length = core::MonthLength(g.year, g.month, core::CalendarStyle::Gregorian);
      return view::ApplyHolidayMarks(base, cell % 7 == 6, Files().ReadFixed(record), *m, day,
                                     length, toggles);
    };
    benchmark::DoNotOptimize(view::FillMonthGrid(s, lengths, toggles.EditOpen(), marker));
    benchmark::DoNotOptimize(view::ComposeMonthMoonLabels(s, lengths, place, summer));
    benchmark::DoNotOptimize(core::ShowPaskha(s.displayedYear, s.style));
  }
}
BENCHMARK(BM_MonthGridFill)->Unit(benchmark::kMicrosecond);

// The window's fill with every wall-calendar mark on: the official days of
// Russia, the red feasts, week numbers and the neighbouring days.
void BM_MarkedMonthFill(benchmark::State& state) {
  view::HolidayToggles toggles{false, false, true};
  toggles.wall = {official::Country::Russia, true, true, true};
  int month = 0;
  for (auto _ : state) {
    core::ViewState s = StateOf(core::MakeDate(2026, month + 1, 15), core::CalendarBlock::Orthodox);
    month = (month + 1) % 12;
    core::MonthLengths lengths;
    benchmark::DoNotOptimize(view::ComposeMarkedMonth(s, lengths, Files(), toggles));
  }
}
BENCHMARK(BM_MarkedMonthFill)->Unit(benchmark::kMicrosecond);

// The coming-up window over its longest span, every kind shown.
void BM_ComingUp365(benchmark::State& state) {
  const coming_up::FolkTextProvider folk = [](core::Date j, int year) {
    return folk::FolkDayText(j, year);
  };
  coming_up::ComingUpRequest request;
  request.selectedDate = core::MakeDate(2026, 3, 1);
  request.days = 365;
  for (auto _ : state) benchmark::DoNotOptimize(coming_up::ComposeComingUp(request, Files(), folk));
}
BENCHMARK(BM_ComingUp365)->Unit(benchmark::kMillisecond);

// "Find next" over the whole year in one block, the fragment nowhere.
void BM_YearSearch(benchmark::State& state, core::CalendarBlock block) {
  const view::FolkTextFn folk = [](core::Date j, int year) { return folk::FolkDayText(j, year); };
  const view::BlockTextFn text = view::SearchedText(block, &Files(), folk);
  const core::ViewState s = StateOf(core::MakeDate(2026, 6, 1), block);
  for (auto _ : state)
    benchmark::DoNotOptimize(view::FindNextDay(s, "Несуществующий фрагмент", text));
}
BENCHMARK_CAPTURE(BM_YearSearch, orthodox, core::CalendarBlock::Orthodox)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearSearch, folk, core::CalendarBlock::Folk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearSearch, holidays, core::CalendarBlock::DayHoliday)
    ->Unit(benchmark::kMillisecond);

// The Eastern block on a change of year: both captions.
void BM_EasternCaptions(benchmark::State& state) {
  int year = 2000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(folk::EasternYearCaptions(year));
    year = year == 2059 ? 2000 : year + 1;
  }
}
BENCHMARK(BM_EasternCaptions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbelin
