// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the coming-up window as the menu does, with a heavy user's
// holidays: built, shown and painted once, for 7 and for 365 days.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "dialogs/coming_up/coming_up_window.h"
#include "folk/folk_calendar.h"
#include "settings/settings_store.h"
#include "tests/support/sample_holidays.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "orbelin-window-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    files = holidays::OpenHolidayFiles(dir);
    if (!files.Ok() || !sample::WriteSampleHolidays(files)) std::abort();
  }
  ~Scratch() {
    files.Close();
    fs::remove_all(dir);
  }
  fs::path dir;
  holidays::HolidayFiles files;
};

void BM_ComingUpWindow(benchmark::State& state) {
  static Scratch scratch;
  app::SettingsStore settings(QString::fromStdString((scratch.dir / "Orbelin.ini").string()));
  settings.WriteInt(QStringLiteral("Show days"), static_cast<int>(state.range(0)));
  const coming_up::FolkDayProvider folk = [](const core::OldStyleDate& day, int year) {
    return folk::FolkDayText(day, year);
  };
  core::MonthLengths lengths;
  const coming_up::ComingUpEnv env{
      settings, scratch.files, core::MakeDate(2026, 3, 1), true, folk, lengths, {}, {}, {}};
  for (auto _ : state) {
    coming_up::ComingUpWindow window(env);
    window.show();
    window.repaint();  // painted now, the list laid out for it
    QApplication::processEvents();
    window.hide();
  }
}
BENCHMARK(BM_ComingUpWindow)->Arg(7)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbelin

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
